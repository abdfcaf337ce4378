/*
 * Cuts a command's text into typed arguments and finds commands by name in one table for the whole
 * program. Commands objects fill the table as they are constructed, and Find reads it afterwards.
 * Arguments holds only a view, so the text it was given must outlive it.
 */
#include "play/commands.h"

#include <map>
#include <utility>

#include "engine/core/number.h"

namespace zorvath {
namespace {

constexpr std::string_view SPACES = " \t\r";

// Built on first use, so Commands objects in different files can register before main in whatever
// order they are constructed.
std::map<std::string_view, Commands::Function>& Functions() {
  static std::map<std::string_view, Commands::Function> functions;
  return functions;
}

template <class Number>
Number ReadNumber(const std::string& word) {
  const std::optional<Number> number = ParseNumber<Number>(word);
  if (!number) Fail("expected a number, not \"{}\"", word);
  return *number;
}

}  // namespace

std::string Arguments::Word() {
  if (IsEmpty()) Fail("an argument is missing");
  std::string word(m_text.substr(0, m_text.find_first_of(SPACES)));
  m_text.remove_prefix(word.size());
  SkipSpaces();
  return word;
}

float Arguments::Float() { return ReadNumber<float>(Word()); }

int Arguments::Int() { return ReadNumber<int>(Word()); }

Vec2 Arguments::Point() {
  const float x = Float();
  return {x, Float()};
}

std::string Arguments::Rest() {
  if (IsEmpty()) Fail("an argument is missing");
  const std::string_view rest = std::exchange(m_text, {});
  return std::string(rest.substr(0, rest.find_last_not_of(SPACES) + 1));
}

// When only spaces are left the search returns npos, and the min turns that into removing
// everything, so IsEmpty then holds.
void Arguments::SkipSpaces() { m_text.remove_prefix(std::min(m_text.find_first_not_of(SPACES), m_text.size())); }

Commands::Commands(std::initializer_list<Command> commands) {
  // emplace keeps the first entry if a name comes twice. The keys are views, so names must live as
  // long as the table, as literals do.
  for (const Command& command : commands) Functions().emplace(command.name, command.run);
}

Commands::Function Commands::Find(std::string_view name) {
  const auto found = Functions().find(name);
  if (found == Functions().end()) Fail("unknown command \"{}\"", name);
  return found->second;
}

}  // namespace zorvath
