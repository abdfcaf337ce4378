/*
 * Ties parts to a weapon's body with nearly rigid hinges and remembers each tie. Pin and Hold are
 * separate steps: the first makes a joint, the second enters the weapon with the dummy, and LetGo
 * undoes both. Parts and joints may vanish in the meantime, so the entries hold references that
 * are tested before use.
 */
#include "game/weapons/common/part_pins.h"

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "game/grid/base_weapon.h"
#include "game/ragdoll/ragdoll.h"
#include "game/ragdoll/ragdoll_part.h"

namespace zorvath {
namespace {

constexpr HingeJoint::Limits PLAY_IN_A_PIN{-1, 1};

}  // namespace

HingeJoint& PartPins::Pin(RagdollPart& part, Body& holder) {
  auto& joint = part.object().Add<HingeJoint>();
  joint.Connect(&holder);
  joint.SetLimits(PLAY_IN_A_PIN);
  // Nothing looks for an earlier pin, so pinning a part twice gives it two joints and two entries.
  m_pins.push_back({part, joint});
  return joint;
}

// Removal waits for the end of the frame, and the part must be free for the next physics step.
void PartPins::Pull(const Entry& pin) {
  if (!pin.joint) return;
  pin.joint->SetEnabled(false);
  pin.joint->Remove();
}

void PartPins::Unpin(const RagdollPart& part) {
  std::erase_if(m_pins, [&part](const Entry& pin) {
    // Pulling inside the test works because erase_if asks it exactly once for each entry.
    if (pin.part == &part) Pull(pin);
    return pin.part == &part;
  });
}

void PartPins::UnpinAll() {
  for (const Entry& pin : m_pins) Pull(pin);
  m_pins.clear();
}

void PartPins::SetLoose(bool loose) {
  for (const Entry& pin : m_pins) {
    // The entries stay, so a loosened part still counts as pinned.
    if (pin.joint) pin.joint->SetEnabled(!loose);
  }
}

bool PartPins::IsPinned(const RagdollPart& part) const {
  return std::ranges::any_of(m_pins, [&part](const Entry& pin) { return pin.part == &part; });
}

std::vector<Ref<RagdollPart>> PartPins::Parts() const {
  std::vector<Ref<RagdollPart>> parts;
  for (const Entry& pin : m_pins) {
    if (pin.part) parts.push_back(pin.part);
  }
  return parts;
}

void PartPins::Hold(BaseWeapon& weapon, const RagdollPart& part) {
  // A box leaves m_dummy as it was, so heldDummy() can be null while pins exist.
  if (part.IsBoxPartType()) return;
  m_weapon = weapon;
  m_dummy = part.GetRagdoll();
  m_dummy->AddHoldingWeapon(weapon);
}

void PartPins::LetGo() {
  UnpinAll();
  // Either may have been destroyed since Hold.
  if (m_dummy && m_weapon) m_dummy->RemoveHoldingWeapon(*m_weapon);
  // Makes a second LetGo harmless: it finds no pins and no dummy.
  m_dummy = nullptr;
}

}  // namespace zorvath
