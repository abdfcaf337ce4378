#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/text/world_text.h"
#include "game/achievements/dungeon_hooks.h"
#include "game/core/handy_functions.h"
#include "game/core/localization.h"
#include "game/core/sound/music_controller.h"
#include "game/fatalities/fatality_scene.h"
#include "game/grid/wall_manager.h"
#include "game/gui/gui_manager.h"
#include "game/ragdoll/decal_manager.h"

namespace zorvath {
namespace {

// Half the width of the window in which a mark can be hit.
constexpr float DISTANCE = 0.4f;
constexpr float FAIL_DELAY = 0.2f, PRACTICE_TIME = 5, HELP_FADE = 2;
constexpr int LIVES = 5;
constexpr std::array BONUS_STREAKS{20, 40};
// The colours of the life counter.
constexpr Color LIVING{0, 1, 0, 1}, DEAD{1, 0, 0, 1};

// The skeleton's "state_id". The marks cue the first three.
enum SkeletonMove { NONE, STRUM, NOD, SOLO, SULK, LAST_CHORD, TRIUMPH };

// One mark of the scrolling row.
class GuillotinalityAction : public Component {
 public:
  enum State { WAITING = 1, READY, FAILED, COMPLETED };

  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_skeletonType, m_nextCrowdLvl, m_holdLength); }
  void SetState(State state) { Get<Animator>().SetInt("state", state); }

  int m_skeletonType = NONE, m_nextCrowdLvl = -1;
  // How far the row runs while this mark is held. 0 for a tap.
  float m_holdLength = 0;
};

class GuillotineHearts : public Component {
 public:
  void Declare(Fields& fields) override { DECLARE_FIELDS(fields, m_heartTemplate, m_heartSize); }
  bool IsEmpty() const { return m_hearts.empty(); }

  void AddHeart(bool bonus) {
    Object& heart = m_heartTemplate.Instantiate(&object());
    heart.SetLocalPosition({m_heartSize * static_cast<float>(m_hearts.size()), 0});
    if (bonus) heart.Get<Animator>().SetTrigger("bonus");
    m_hearts.emplace_back(heart.Get<Animator>());
  }

  void DecHeart() {
    if (IsEmpty()) return;
    m_hearts.back()->SetTrigger("hide");
    m_hearts.pop_back();
  }

 private:
  Template m_heartTemplate;
  float m_heartSize = 0.5f;
  std::vector<Ref<Animator>> m_hearts;
};

// The guillotine's scene: a skeleton's rock concert. Keep its beat, and the trunk is the finale's firework.
class MGuillotinality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_dumies, m_rowSpeed, m_centerAnim, m_guitarManAnim, m_crowd, m_fires, m_ragdollPos,
                   m_magic);
    DECLARE_FIELDS(fields, m_hearts, m_streakText, m_lifeText, m_helpText, m_okFXTemplate, m_holdFX, m_failGuitar,
                   m_booSound);
    DECLARE_ACTIONS(fields, &MGuillotinality::SlowTime, &MGuillotinality::StartFire);
  }

  void Update() override {
    m_lifeText->SetText(std::to_string(m_life));
    m_lifeText->SetColor(m_life > 0 ? LIVING : DEAD);
    m_lastFail -= Time::Delta();
    m_dumies->SetLocalPosition(m_dumies->LocalPosition() - Vec2(m_rowSpeed * Time::Delta(), 0));
    if (m_inHideHelp) HideHelp();
  }

  void OnDestroy() override {
    if (GUIManager* gui = GUIManager::TryInstance()) gui->EnableGIFButtonGUI();
  }

 private:
  using Action = GuillotinalityAction;

  static bool IsPressed() {
    const Input& input = Input::instance();
    return input.AnyKeyPressed() || input.MousePressed() || input.Pressed(PadButton::A);
  }

  static bool IsDown() {
    const Input& input = Input::instance();
    return input.AnyKeyHeld() || input.MouseHeld() || input.Held(PadButton::A);
  }

  Sequence Run() override {
    // The finale throws the burning trunk up and out of the room, like a firework. The building puts the roof back.
    WallManager::HideCeiling();
    MusicController::FadeGameMusic();
    GUIManager::instance().DisableGIFButtonGUI();
    DecalManager::instance().HideCenterBlood();
    for (int life = 0; life < m_life; ++life) m_hearts->AddHeart(false);
    m_helpText->SetText(Localization::GetText("guilotine_help_text"));
    After(PRACTICE_TIME, [this] { EndPractice(); });

    for (Action* action : m_dumies->GetAllBelow<Action>()) co_await PlayMark(*action);

    m_centerAnim->SetTrigger("hide");
    SetFires(false);
    if (m_life == 0) {
      Lose();
    } else {
      co_await Win();
    }
  }

  void EndPractice() {
    m_decLifeNow = true;
    m_inHideHelp = true;
  }

  void HideHelp() {
    m_helpText->SetAlpha(m_helpText->Alpha() - HELP_FADE * Time::Delta());
    if (m_helpText->Alpha() > 0) return;
    m_inHideHelp = false;
    m_helpText->object().SetActive(false);
  }

  // Negative while the mark is still coming.
  float Past(const Action& action) const { return m_centerAnim->Position().x - action.Position().x; }

  Sequence PlayMark(Action& action) {
    for (; Past(action) <= -DISTANCE; co_await NextFrame()) {
      if (m_decLifeNow && IsPressed()) WrongPress();
    }

    Cue(action);
    while (Past(action) <= DISTANCE && !IsPressed()) co_await NextFrame();
    const bool pressed = Past(action) <= DISTANCE;
    bool hit = pressed;
    if (pressed && action.m_holdLength > 0) {
      co_await Hold(action);
      hit = Past(action) >= action.m_holdLength;
    }

    m_centerAnim->SetBool("redy", false);
    action.SetState(hit ? Action::COMPLETED : Action::FAILED);
    if (hit) {
      // A held mark is the last, and the win counts it.
      if (action.m_holdLength == 0) {
        Spawn(m_okFXTemplate, m_centerAnim->Position());
        SetStreak(m_streak + 1);
      }
    } else {
      // Letting go too soon costs a life, but not the streak.
      if (!pressed) SetStreak(0);
      LoseLife();
    }
    // The press that hit this mark is no wrong press for the next.
    co_await NextFrame();
  }

  void Cue(Action& action) {
    action.SetState(Action::READY);
    m_centerAnim->SetBool("redy", true);
    if (action.m_skeletonType != NONE) SetSkeleton(action.m_skeletonType);
    if (action.m_skeletonType == SOLO) SetFires(true);
    if (action.m_nextCrowdLvl >= 0) SetCrowdLvl(action.m_nextCrowdLvl);
  }

  // The circle waits at the centre while the bar runs into it.
  Sequence Hold(const Action& action) {
    m_holdFX->Play();
    while (IsDown() && Past(action) < action.m_holdLength) {
      const float done = Clamp01(Past(action) / action.m_holdLength);
      action.object().FindChild("circ")->SetPosition(m_centerAnim->Position());
      action.object().FindChild("bg")->SetLocalScale({1 - done, 1});
      co_await NextFrame();
    }
    m_holdFX->Stop();
  }

  void SetStreak(int streak, bool bonus = true) {
    m_streak = streak;
    m_streakText->SetText(std::to_string(streak));
    if (streak > 0) m_streakText->Get<Animator>().SetTrigger("pulse");
    if (!bonus || std::ranges::count(BONUS_STREAKS, streak) == 0) return;
    ++m_life;
    m_hearts->AddHeart(true);
  }

  // It never counts below 0, so that a bonus after that gives a life back at once.
  void LoseLife() {
    m_life = std::max(m_life - 1, 0);
    m_hearts->DecHeart();
  }

  // The first of the fail sounds is never played.
  void WrongPress() {
    LoseLife();
    if (m_lastFail >= 0 || m_failGuitar.size() < 2) return;
    m_lastFail = FAIL_DELAY;
    Get<SoundSource>().PlayOneShot(m_failGuitar[Random::Int(1, static_cast<int>(m_failGuitar.size()) - 1)], 0.5f);
  }

  void SetSkeleton(int move) { m_guitarManAnim->SetInt("state_id", move); }

  void SetCrowdLvl(int level) {
    for (Animator* fan : m_crowd->object().GetAllBelow<Animator>()) fan->SetInt("lvl", level);
  }

  void SetFires(bool burning) {
    for (Particles* fire : m_fires->GetAllBelow<Particles>()) {
      if (burning != fire->IsEmitting()) burning ? fire->Play() : fire->Stop();
    }
  }

  // The game is over, so the recording may start again.
  void Lose() {
    SetSkeleton(SULK);
    SetCrowdLvl(1);
    Get<SoundSource>().PlayOneShot(m_booSound);
    GUIManager::instance().EnableGIFButtonGUI();
  }

  Sequence Win() {
    SetSkeleton(TRIUMPH);
    SetStreak(m_streak + 1, false);
    m_crowd->Play();
    co_await PullOntoStage();
    co_await Seconds(1);
    SetFires(true);
    SetSkeleton(LAST_CHORD);
    co_await Seconds(4);
    Conclude();
  }

  // In hops: it is lifted while far off, and again to clear the stage's edge.
  Sequence PullOntoStage() {
    Body& chest = body0().rigidbody();
    m_magic->Play();
    for (Vec2 pull; pull = m_ragdollPos->Position() - chest.Position(), std::abs(pull.x) >= 0.2f;) {
      const float far = std::abs(pull.x);
      if (far > 3) pull.y += 5;
      if (far > 0.6f && far < 1.5f) pull.y += 2.5f;
      chest.SetVelocity(pull * (Time::Delta() * 60));
      m_magic->object().SetPosition(chest.object().ToWorld({0, -0.2f}));
      co_await NextFrame();
    }
    chest.SetVelocity({0, 0});
    m_magic->Stop();
  }

  void SlowTime() {
    SetSpeed(0.25f);
    m_guitarManAnim->SetInt("state_id", -1);
  }

  void StartFire() {
    Fountain(7, 1.5f);
    ragdoll().BreakApart();
    for (const auto& part : ragdoll().fatalityParts()) {
      const float sideways = static_cast<float>(Random::Int(-50, 49));
      part->rigidbody().AddForce({sideways, static_cast<float>(Random::Int(100, 149))});
      part->rigidbody().AddTorque(static_cast<float>(Random::Int(-10, 9)));
    }
    Achievement143::Complete();
    m_fires->Get<SoundSource>().Play();
    After(1, [] { SetSpeed(1); });
    GUIManager::instance().EnableGIFButtonGUI();
    Launch(FadeCheering());
  }

  Sequence FadeCheering() {
    while (m_crowd->Volume() > 0) {
      m_crowd->SetVolume(m_crowd->Volume() - Time::Delta());
      co_await NextFrame();
    }
  }

  Ref<Object> m_dumies, m_fires, m_ragdollPos;
  float m_rowSpeed = 1;
  Ref<Animator> m_centerAnim, m_guitarManAnim;
  Ref<SoundSource> m_crowd;
  Ref<Particles> m_magic, m_holdFX;
  Ref<GuillotineHearts> m_hearts;
  Ref<WorldText> m_streakText, m_lifeText, m_helpText;
  Template m_okFXTemplate;
  std::vector<Clip> m_failGuitar;
  Clip m_booSound;

  int m_streak = 0, m_life = LIVES;
  bool m_decLifeNow = false, m_inHideHelp = false;
  // A fail sound may play once this has run below 0.
  float m_lastFail = 0;
};

}  // namespace

REGISTER_COMPONENT(MGuillotinality);
REGISTER_COMPONENT(GuillotinalityAction);
REGISTER_COMPONENT(GuillotineHearts);

}  // namespace zorvath
