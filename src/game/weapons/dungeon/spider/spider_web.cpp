/*
 * Keeps one spider at its child "baseSpiderPosition" and, when a live part touches it at work,
 * gives the spider that dummy's parts as candidates.
 */
#include "game/weapons/dungeon/spider/spider_web.h"

#include "engine/animation/animator.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"
#include "game/weapons/common/at_work.h"
#include "game/weapons/common/part_sensor.h"
#include "game/weapons/dungeon/spider/spider.h"

namespace zorvath {
namespace {

constexpr float UPGRADED_BITE = 2;

}  // namespace

REGISTER_COMPONENT(SpiderWeb);

void SpiderWeb::Declare(Fields& fields) {
  BaseWeapon::Declare(fields);
  DECLARE_FIELDS(fields, m_spiderPref, m_anim);
}

void SpiderWeb::ReplaceSpider() {
  if (m_spider) {
    m_spider->object().SetActive(false);
    m_spider->object().Destroy();
  }
  m_spider = m_spiderPref.Instantiate(Child("baseSpiderPosition").Position(), &object()).Get<Spider>();
}

void SpiderWeb::ResetForPlayMode() {
  // The spider's default bite of 8 becomes 16, however far the level is above 1.
  if (m_spider && m_lvl > 1) m_spider->SetDamageMul(UPGRADED_BITE);
}

void SpiderWeb::OnTriggerEnter(Collider& other) {
  m_anim->SetTrigger("move");
  RagdollPart* touched = LivePartOf(other);
  if (!touched || !m_spider || !IsAtWork(*this)) return;
  m_spider->AddPart(*touched);
  // The touched part went in first, so it comes before these as a target; AddPart ignores it when
  // the loop brings it again.
  for (const Ref<RagdollPart>& part : touched->GetRagdoll().GetPartsOfRagdollRandomOrder()) m_spider->AddPart(*part);
}

}  // namespace zorvath
