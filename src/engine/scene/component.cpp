/*
 * Keeps the component classes by name and moves each component through its life. Create runs once
 * on an active object, and RefreshLiveness then works out from the flags and the object whether
 * the component is live. Removal and the first start are only queued in the World, and sequences
 * go to the Scheduler.
 */
#include "engine/scene/component.h"

#include <unordered_map>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace zorvath {
namespace {

// Asked for each component of every template copied in play.
std::unordered_map<std::string_view, const ComponentType*>& TypesByName() {
  // Local to the function because registrations in other source files fill it during static
  // initialization, whose order across files is not fixed.
  static std::unordered_map<std::string_view, const ComponentType*> types;
  return types;
}

// The call is taken by value, so it lives in the coroutine through the wait.
Sequence CallAfter(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

bool ComponentType::Register(std::string_view name, const ComponentType& type) {
  if (!TypesByName().emplace(name, &type).second) Fail("two components are registered as {}", name);
  return true;
}

std::size_t ComponentType::NextIndex() {
  static std::size_t count = 0;
  return count++;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = TypesByName().find(name);
  return found == TypesByName().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  RefreshLiveness();
}

void Component::Remove() {
  // The exchange lets only the first call queue the component.
  if (!std::exchange(m_doomed, true)) World::instance().m_doomedComponents.emplace_back(this);
}

Task Component::Launch(Sequence sequence) {
  if (!m_object->IsActive() || m_retired) return {};
  return Scheduler::instance().Launch(*this, std::move(sequence));
}

Task Component::After(float seconds, std::function<void()> call) { return Launch(CallAfter(seconds, std::move(call))); }

void Component::StopSequences() { Scheduler::instance().StopOwnedBy(*this); }

void Component::ReportFailure(const std::exception& failure) const {
  ReportError(Format("{} on {}: {}", TypeName(), m_object->Path(), failure.what()));
}

void Component::Create() {
  if (m_created || m_retired || !m_object->IsActive()) return;
  // Set before the callback, so an OnCreate that throws is not run again.
  m_created = true;
  Guarded([this] { OnCreate(); });
}

void Component::RefreshLiveness() {
  const bool live = m_created && m_enabled && !m_retired && m_object->IsActive();
  // Callbacks run only on a change: disabling a component whose object is already inactive calls
  // nothing.
  if (live == m_live) return;
  m_live = live;
  OnLivenessChanged();
  if (live && !m_started) World::instance().m_unstarted.emplace_back(this);
  Guarded([this] { m_live ? OnActivate() : OnDeactivate(); });
}

}  // namespace zorvath
