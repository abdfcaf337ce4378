#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/grid/weapon_type.h"

namespace zorvath {

// Turns the dummy's death into a finishing scene: stills the room, counts the kill, and creates the scene of the
// killing weapon or of a completed damage category. It clears the stage again behind the wipe.
class FatalityManager : public Component, public Single<FatalityManager> {
 public:
  // The id under which a kill is counted: a side variant or a lingering effect counts as its weapon.
  static int Fold(int weaponType);
  // The killing weapon's id as it was given, or UNKNOWN_WEAPON while no scene runs.
  static int currentFatalityType();

  // `weap` is the killing weapon's object, if there is one.
  void Create(int type, Object* weap);
  // Whether or not a scene runs.
  void DestroyCurrFatality();
  // As a play begins: the pictures that its weapons show, those of the scenes that it may end in, and those of the rest
  // that it may show, are read ahead while it runs.
  void ExpectPictures();
  // The hand has taken a weapon that kills as this one: its scene is read ahead too, until the play ends.
  void ExpectSceneOf(int weaponType);

  // Null for a weapon that has no scene.
  Object* currentFatality() const { return m_currFatality.get(); }
  // The killing weapon's id, or for a category's scene its own.
  int SceneId() const { return m_sceneId; }

  // For trying scenes out: leaves only the trunk, with a hundredth of its health; kills every part.
  static void AttackRagdoll();
  static void DestoryRagdoll();

  void Declare(Fields& fields) override;
  void OnFieldsChanged() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Sequence Begin(int type, Ref<Object> weap, float delay);
  void CreateScene(int id, Object* weap);
  // The scene's folder, if the weapon has a scene.
  std::optional<std::string> SceneFolder(int weaponType) const;
  // Hands them to the picture loader.
  void Expect() const;

  Node m_file;
  std::array<Template, TOTAL_WEAPONS> m_scenes;

  // A layer that the room's cameras draw while building and playing, and leave out during a scene.
  static constexpr auto UNSEEN_IN_SCENES = "Default";
  void VeilTheRoomsStains();
  void UnveilTheRoomsStains();

  Task m_beginning;
  Ref<Object> m_currFatality;
  std::vector<std::pair<Ref<Object>, Layer>> m_veiledStains;
  int m_currFatalityType = UNKNOWN_WEAPON;
  int m_sceneId = UNKNOWN_WEAPON;
  // The drawings that the room's weapons show, and the drawings and folders of the scenes that the play may end in,
  // sorted.
  std::vector<std::string> m_weaponArt, m_expected;
};

}  // namespace zorvath
