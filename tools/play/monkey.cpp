// A player who does anything at any moment. It acts only through script lines, so a failure can be played again.

#include <iostream>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/user_interface.h"
#include "game/core/game.h"
#include "game/core/game_mode.h"
#include "game/core/player_money.h"
#include "game/core/weapon_levels.h"
#include "game/grid/weapon_table.h"
#include "game/gui/pause/pause_menu.h"
#include "game/gui/replay/gif_preview_gui.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/environment/teleport/teleport.h"
#include "play/commands.h"

namespace zorvath {
namespace {

// A dummy on its way through a teleport is inside the wall for a moment.
constexpr float LONGEST_TIME_OUTSIDE = 3;
// From a teleport's mouth to the far end of the shaft behind it, and a little more.
constexpr float SHAFT_REACH = 5;
constexpr int HAND_WEAPON_TYPES = 24;

bool IsInMode() { return Game::TryInstance() != nullptr; }

bool IsInATeleportShaft(Vec2 point) {
  return std::ranges::any_of(World::instance().Objects(), [point](const auto& object) {
    const Teleport* mouth = object->template TryGet<Teleport>();
    return mouth && Distance(point, mouth->GetAnchorPos()) < SHAFT_REACH;
  });
}

// Every live part, not just the chest: a limb that a weapon pulls through a wall is as wrong. A teleport's shaft is an
// opening in the wall. For five seconds after a part enters a shaft's sensor, the game takes the dummy for one on its
// way through and sends none of it back to the centre; each new entry starts the five seconds again, so a weapon can
// hold a limb in there for as long as it likes. Meanwhile a part outside the room is in the room if it is in a shaft.
bool IsDummyInRoom() {
  const Ragdoll* dummy = IsInMode() ? Game::instance().GetRagdoll() : nullptr;
  if (!dummy || GameMode::IsDesertMode() || Game::state() != GameState::play || Time::Scale() == 0) return true;
  return std::ranges::all_of(dummy->allPart(), [dummy](const Ref<RagdollPart>& part) {
    const Vec2 place = part->GetPosition();
    return part->isDead() || part->IsBoxPartType() || Game::IsInGameArea(place) ||
           (dummy->m_inTeleport && IsInATeleportShaft(place));
  });
}

// What must hold whatever the player has done.
void CheckSanity(Play& play, Arguments&) {
  for (const auto& object : World::instance().Objects()) {
    if (!IsFinite(object->Position()) || !IsFinite(object->Scale())) Fail("{} is nowhere", object->Path());
    const Body* body = object->TryGet<Body>();
    if (body && !(IsFinite(body->Velocity()) && std::isfinite(body->AngularVelocity())))
      Fail("{} moves at no number", object->Path());
  }
  if (!IsInMode()) return;
  if (PlayerMoney::GetDollars() < 0 || PlayerMoney::GetEuros() < 0) Fail("the wallet is negative");
  const Ragdoll* dummy = Game::instance().GetRagdoll();
  if (!dummy && Game::state() != GameState::build) Fail("a play runs without a dummy");
  if (dummy && !std::isfinite(dummy->GetTotalDamage())) Fail("the damage is not a number");
  play.RunUntil(IsDummyInRoom, "the dummy to be in the room", LONGEST_TIME_OUTSIDE / std::max(Time::Scale(), 0.1f));
}

// The game may refuse the command, but must not count an error.
void Try(Play& play, Arguments& arguments) {
  const std::string line = arguments.Rest();
  try {
    play.Run(line);
  } catch (const Error&) {
    if (ErrorCount() > 0) throw;
  }
}

class Monkey {
 public:
  explicit Monkey(Play& play) : m_play(play), m_dice(Engine::instance().Options().seed) {}

  void RunFor(float seconds) {
    try {
      for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) PlayRound();
    } catch (const Error&) {
      std::cerr << "# To play it again, with the same options and in place of the monkey's line:\n" << m_script;
      throw;
    }
  }

 private:
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };

  void Do(const std::string& line) {
    m_script += line + '\n';
    m_play.Run(line);
  }

  template <class T>
  T AnyOf(std::initializer_list<T> choices) {
    return choices.begin()[m_dice.Int(0, static_cast<int>(choices.size()) - 1)];
  }
  std::string AnyPoint() {
    const float x = m_dice.Range(-9.6f, 9.6f);
    return Format("{:.2f} {:.2f}", x, m_dice.Range(-5.7f, 4.9f));
  }

  // Builds a room, fools about in it, and then proves that the game can still be stopped and played.
  void PlayRound() {
    if (IsInMode() && m_dice.Int(0, 3) == 0) Do("menu");
    if (!IsInMode()) EnterMode();
    Do(Format("money {}", AnyOf({0, 400, 5000, 90000, 90000})));
    for (int count = m_dice.Int(0, 14); count > 0; --count) PlaceWeapon();
    Do("try play");

    static constexpr Habit HABITS[] = {{30, &Monkey::Wait},       {12, &Monkey::PressControl}, {8, &Monkey::Tap},
                                       {6, &Monkey::Drag},        {6, &Monkey::Throw},         {4, &Monkey::PressKey},
                                       {4, &Monkey::UsePad},      {3, &Monkey::Kill},          {2, &Monkey::StopOrPlay},
                                       {2, &Monkey::PlaceWeapon}, {14, &Monkey::UseHand},      {2, &Monkey::UseRooms}};
    for (int count = m_dice.Int(5, 40); count > 0 && IsInMode(); --count) {
      (this->*Choose(HABITS))();
      Do("sane");
    }

    Do("frames 45");
    if (!IsInMode()) return;
    Do("settle");
    Do("play");
    Do("stop");
  }

  void (Monkey::*Choose(std::span<const Habit> habits))() {
    int total = 0;
    for (const Habit& habit : habits) total += habit.weight;
    int draw = m_dice.Int(0, total - 1);
    return std::ranges::find_if(habits, [&draw](const Habit& habit) { return (draw -= habit.weight) < 0; })->act;
  }

  void EnterMode() {
    Do("frames 10");
    if (m_dice.Int(0, 5) > 0) Do("skip-tutorials");
    Do(Format("mode {}", AnyOf({1, 2, 2, 2, 3, 4, 5, 5, 6})));
  }

  std::string AnySpot() {
    const float x = m_dice.Range(-8.5f, 8.5f), y = m_dice.Range(-3.5f, 3);
    switch (m_dice.Int(0, 5)) {
      case 0: return Format("left -9.6 {:.2f}", y);
      case 1: return Format("right 9.6 {:.2f}", y);
      case 2: return Format("ceiling {:.2f} 4", x);
      case 3: return Format("floor {:.2f} -4.5", x);
      default: return Format("centre {:.2f} {:.2f}", x, y);
    }
  }

  void PlaceWeapon() {
    const int id = m_dice.Int(0, TOTAL_WEAPONS - 1);
    if (!WeaponTable::IsPlaceable(id) || Game::state() != GameState::build) return;
    Do(Format("try level {} {}", id, m_dice.Int(1, WeaponLevels::GetMaxWeaponLevel(UpgradeIdOf(id)))));
    for (int tries = 0; tries < 6; ++tries) {
      const std::string spot = AnySpot();
      Do(Format("try place {} {} {}", id, spot, m_dice.Int(0, 3)));
    }
  }

  void Wait() { Do(Format("frames {}", AnyOf({1, 2, 5, 17, 40, 90, 150}))); }
  void Tap() { Do("tap " + AnyPoint()); }

  void Drag() {
    const std::string from = AnyPoint();
    Do(Format("drag {} {} 0.3", from, AnyPoint()));
  }

  void Throw() {
    if (Game::state() == GameState::play) Do("push-dummy " + AnyPoint());
  }

  void PressControl() {
    std::vector<Vec2> reachable;
    for (const auto& object : World::instance().Objects()) {
      const Control* control = object->TryGet<Control>();
      if (!control || UserInterface::instance().ReachOf(*control) != Reach::reachable) continue;
      reachable.push_back(Camera::Main().ScreenToWorld(UserInterface::instance().ScreenPointOf(*control)));
    }
    if (reachable.empty()) return;
    const Vec2 point = reachable[m_dice.Int(0, static_cast<int>(reachable.size()) - 1)];
    Do(Format("tap {} {}", point.x, point.y));
  }

  void PressKey() {
    Do(Format("key {}", AnyOf({"escape", "space", "enter", "r", "1", "2", "3", "4", "left", "up", "del", "tab"})));
  }

  void UsePad() {
    if (m_dice.Int(0, 2) > 0)
      return Do(Format("pad {}", AnyOf({"A", "A", "B", "X", "Y", "LB", "RB", "BACK", "START"})));
    const char* axis = AnyOf({"leftX", "leftY", "dpadX", "dpadY", "rightX"});
    Do(Format("axis {} {}", axis, AnyOf({-1, 1})));
    Do("frames 4");
    Do(Format("axis {} 0", axis));
  }

  void Kill() {
    if (Game::state() == GameState::play && Time::Scale() > 0) Do(Format("try kill {}", m_dice.Int(0, M_CENTER_SPEAR)));
  }

  // Saves the room under one of a few names, or loads one that was saved, through the pause menu.
  void UseRooms() {
    if (Game::state() != GameState::build) return;
    Do("try click b_Pause");
    Do("frames 15");
    if (m_dice.Int(0, 1) == 0) {
      Do("try click save_room");
      Do("frames 15");
      Do(Format("try type room{}", m_dice.Int(0, 3)));
      Do("try click panel/save");
    } else {
      Do("try click load_room");
      Do("frames 15");
      Do(Format("try click room{}", m_dice.Int(0, 3)));
      Do("try click room_info/load");
      Do("frames 5");
      Do("try click panel/back");
    }
    Do("frames 20");
  }

  void StopOrPlay() { Do(Game::state() == GameState::build ? "try play" : "try stop"); }

  void UseHand() {
    if (!GameMode::IsHandMode() || Game::state() != GameState::play) return;
    if (m_dice.Int(0, 1) == 0) Do(Format("try hold {}", m_dice.Int(0, HAND_WEAPON_TYPES)));
    const std::string from = AnyPoint(), to = AnyPoint();
    for (const std::string& line : {"touch 1 down " + from, "touch 2 down " + to, "touch 1 move " + to}) {
      Do(line);
      Do(Format("frames {}", m_dice.Int(0, 20)));
    }
    Do("touch 2 up " + to);
    Do("touch 1 up " + to);
  }

  Play& m_play;
  Generator m_dice;
  std::string m_script;
};

// Gets back to building from wherever the player is.
void Settle(Play& play, Arguments&) {
  if (PauseMenu::instance().isShowing()) PauseMenu::instance().Hide();
  play.RunUntil([] { return !GIFPreviewGUI::instance().inGifSave(); }, "the GIF");
  if (GIFPreviewGUI::instance().isShowing()) GIFPreviewGUI::instance().HidePreview();
  play.RunSeconds(1);
  if (Game::state() != GameState::build) Game::instance().StopPlay();
  play.RunUntil([] { return !Game::instance().IsInStop() && Game::instance().GetRagdoll(); }, "a dummy in the door");
}

const Commands MONKEY{
    {"monkey", [](Play& play, Arguments& arguments) { Monkey(play).RunFor(arguments.Float()); }},
    {"try", Try},
    {"sane", CheckSanity},
    {"settle", Settle},
};

}  // namespace
}  // namespace zorvath
