/*
 * Keeps the tally of reported faults in one shared record.
 */
#include "engine/core/error.h"

#include <set>

namespace zorvath {
namespace {

struct Faults {
  int count = 0;
  std::string latest;
  std::set<std::string> logged;
};
Faults faults;

}  // namespace

void ReportError(const std::string& message) {
  ++faults.count;
  faults.latest = message;
  // A fault repeated every frame still counts each time, but fills the log only once.
  if (faults.logged.insert(message).second) Log::Write(Log::Level::error, message);
}

int ErrorCount() { return faults.count; }

const std::string& LastError() { return faults.latest; }

void ClearErrors() { faults = {}; }

}  // namespace zorvath
