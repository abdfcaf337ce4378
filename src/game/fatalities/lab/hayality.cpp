#include "game/fatalities/fatality_scene.h"
#include "game/weapons/dungeon/hay/hay.h"

namespace zorvath {
namespace {

// The haystack's scene: the trunk burns in slow motion, and a scarecrow comes to toast a marshmallow on it.
class Hayality : public FatalityScene {
 public:
  void Declare(Fields& fields) override {
    FatalityScene::Declare(fields);
    DECLARE_FIELDS(fields, m_holder, m_camp);
  }

  void SetUp(Object* weapon) override {
    if (Hay* hay = weapon ? weapon->TryGet<Hay>() : nullptr) hay->FatalityMode();
    ragdoll().NewStop();
    ragdoll().StartBurn();
  }

 private:
  Sequence Run() override {
    m_camp->SetPosition({body0().Position().x, m_camp->Position().y});
    m_camp->SetLocalScale({Sign(body0().Position().x), 1});
    // Both count down in game time from the start, and act once their time is past.
    SetSpeed(0.25f);
    Launch(ShowCamp());
    co_await MoreThanSeconds(0.75f);
    SetSpeed(1);
  }

  Sequence ShowCamp() {
    co_await MoreThanSeconds(1.5f);
    m_holder->SetActive(true);
    Announce();
  }

  // The camp is drawn with the scarecrow on the left of the fire.
  Ref<Object> m_holder, m_camp;
};

}  // namespace

REGISTER_COMPONENT(Hayality);

}  // namespace zorvath
