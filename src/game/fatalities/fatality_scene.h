#pragma once

#include <array>
#include <optional>

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "game/core/sound/fatality_sound.h"
#include "game/grid/weapon_type.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {

class FatalityText;

// The frame of every finishing scene: a joke in three beats (set-up, blow, title), told by one coroutine, Run.
// Its template extends fatalities/scene. When it starts the room is dark and still, only the three pieces of the trunk
// are left, and the camera shows little but the layer "fatality". It never ends by itself: the player's stop does that.
class FatalityScene : public Component {
 public:
  // Called before Run with the killing weapon's object, which may be missing.
  virtual void SetUp(Object* /*weapon*/) {}
  bool HasAnnounced() const { return m_announced; }

  // -- For the scene and its props

  static Ragdoll& ragdoll();
  // The chest, the belly and the hips.
  static RagdollPart& body0() { return *ragdoll().GetPartByType(T_BODY_0); }
  static RagdollPart& body1() { return *ragdoll().GetPartByType(T_BODY_1); }
  static RagdollPart& body2() { return *ragdoll().GetPartByType(T_BODY_2); }
  static std::array<RagdollPart*, 3> Trunk() { return {&body0(), &body1(), &body2()}; }
  // The piece of the trunk that a collider belongs to, or null.
  static RagdollPart* TrunkPartOf(const Collider& collider);
  // Makes the trunk kinematic and stops it; or lets it fall again.
  static void HoldTrunk();
  static void ReleaseTrunk();
  // Pushes each piece of the trunk in a random direction; or towards a random point of the square from (-1, -1) to
  // (1, 1), which favours the diagonals (none for a point at the centre).
  static void ScatterTrunk(float impulse);
  static void ScatterTrunkBySquare(float impulse);
  // One splash of blood within `scatter` of a point on each axis, thrown left and a little down (50 times in 99) or up.
  enum class Splash { both, decal, particles };
  static void Bleed(Vec2 position, Vec2 scatter, Splash splash = Splash::both, float scale = 1);
  // A splash thrown along `aim`.
  static void Spray(Vec2 position, Vec2 aim);
  // So many splashes straight up from the dummy.
  static void Fountain(int count, float scale);
  // -1 or 1, as a coin falls; a coin that favours one side comes up -1 with that chance.
  static float EitherWay(float chanceOfMinus = 0.5f) { return Random::Chance(chanceOfMinus) ? -1 : 1; }
  // The chance that a whole number from 0 to 99 is 50 or less; and one from 1 to 99.
  static constexpr float FIFTY_OR_LESS = 0.51f;
  static constexpr float FIFTY_OR_LESS_OF_99 = 50.f / 99;
  // Straight up, turned by a whole number of degrees drawn from `from` to `to`, both included.
  static Vec2 RoughlyUp(int from, int to) { return Rotated({0, 1}, static_cast<float>(Random::Int(from, to))); }
  // A unit vector within so many degrees of straight up.
  static Vec2 RoughlyUp(int degrees) { return RoughlyUp(-degrees, degrees); }
  // What takes a prop from one point to the other in that time, under the room's gravity.
  static Vec2 ThrowVelocity(Vec2 source, Vec2 target, float seconds);
  // Takes a part out of the simulation, and keeps it where it is on the carrier from then on, turning with it.
  static Sequence StickTo(RagdollPart& part, const Object& carrier);
  // Where in the room the first finger, or the mouse, has come down in this frame; and where it is held.
  static std::optional<Vec2> PressedAt();
  static std::optional<Vec2> HeldAt();
  // Ends when a piece of the trunk has fallen to the floor.
  static Sequence LetTrunkLand();
  // Ends when the trunk has fallen to the floor and the chest is no faster than `speed`; until then each frame
  // multiplies the chest's velocity by `braking`.
  static Sequence LetTrunkSettle(float speed, float braking);

  // Does nothing once the player has pressed stop.
  static void SetSpeed(float speed);
  // For that many seconds of game time, and then back to 1.
  static Sequence SlowMotion(float speed, float seconds);

  // On the scene's own source, and on the one that all scenes share.
  void Play(FatalitySoundType sound, float volume = 1) const;
  static void PlayShared(FatalitySoundType sound) { FatalitySound::PlayFatalitySound(sound); }

  // Shows a hidden prop, such as one of the rocket scene's holes, after so many seconds of game time.
  static Sequence ShowAfter(Ref<Object> prop, float seconds);
  // A prop that does not move with the scene's object, but goes when the scene does.
  static Object& Spawn(const Template& prop, Vec2 position, float angle = 0);
  // Where a word at the middle of the room would cover that point, or the trunk: a height above or below it instead.
  static Vec2 ClearOf(Vec2 point);
  static Vec2 ClearOfTrunk() { return ClearOf(ragdoll().GetPos()); }
  // The scene's `m_word`: popped up in place, or flown down to `m_wordEnd`. Only the first call of either makes it.
  Object& ShowWord(Vec2 position = {0, 0});
  FatalityText& DropWord();
  bool IsWordShown() const { return static_cast<bool>(m_shownWord); }
  // Has the announcer say the line of the weapon `m_voice`.
  void Announce();
  // The word comes down and the announcer speaks.
  void Conclude();
  // For a scene that speaks its own line.
  void NoteAnnounced() { m_announced = true; }

  // Also declares ShowWord, DropWord, Announce, SetSpeed and Play as actions, and BreakApart.
  void Declare(Fields& fields) override;
  void Start() final;

 protected:
  virtual Sequence Run() = 0;
  // A damage category's scene counts itself, beside the killing weapon.
  static void CountCategoryScene();
  // Speaks a line of the scene's own on its source.
  void Say(const Clip& line);

 private:
  void BreakApart() { ragdoll().BreakApart(); }
  void ShowWordAtCentre() { ShowWord(); }
  void SetSpeedAction(float speed) { SetSpeed(speed); }
  void PlayAction(FatalitySoundType sound) { Play(sound); }

  Template m_word;
  Vec2 m_wordEnd{0, 1};
  WeaponType m_voice = UNKNOWN_WEAPON;
  // Of each piece. A lighter trunk flies further from the same blow.
  float m_trunkMass = 1;
  // Of each piece, so that the trunk reads beside props drawn larger than life.
  float m_trunkScale = 1;

  Ref<Object> m_shownWord;
  bool m_announced = false;
};

}  // namespace zorvath
