#include "game/core/save/room_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>

#include "game/grid/weapon_type.h"
#include "nrbf/codec.h"

namespace zorvath {
namespace {

using Json = nlohmann::ordered_json;

constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;

// Far beyond any room, and far below what would overflow the physics.
constexpr float MAX_MAGNITUDE = 1e4f;
constexpr float MIN_SCALE = 0.01f;

}  // namespace

// The JSON library finds these two by argument type. A key that is absent leaves its member at the default.
template <nrbf::Record T>
static void to_json(Json& json, const T& record) {
  T::Members(record, [&](const char* name, const auto& member) { json[name] = member; });
}

// A whole number must fit its member: the library would convert one that does not without a word, or with a fault.
template <typename T>
static void ReadValue(const Json& json, T& value) {
  if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
    if (!json.is_number()) throw std::runtime_error("expected a number");
    const double number = json.get<double>();
    if (!(number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max())) {
      throw std::runtime_error("a number is out of range");
    }
  }
  json.get_to(value);
}

template <typename T>
static void ReadValue(const Json& json, std::vector<T>& list) {
  if (!json.is_array()) throw std::runtime_error("expected a JSON array");
  list.assign(json.size(), T{});
  for (std::size_t i = 0; i < list.size(); ++i) ReadValue(json[i], list[i]);
}

template <nrbf::Record T>
static void from_json(const Json& json, T& record) {
  if (!json.is_object()) throw std::runtime_error("expected a JSON object");
  T::Members(record, [&](const char* name, auto& member) {
    if (const auto found = json.find(name); found != json.end() && !found->is_null()) ReadValue(*found, member);
  });
}

SerializableQuaternion SerializableQuaternion::FromDegrees(float angle) {
  const double half = angle / DEGREES_PER_RADIAN / 2;
  return {0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
}

float SerializableQuaternion::Degrees() const {
  // Rounded, so that a quarter turn comes back as exactly 90 however often the room is saved.
  constexpr double STEPS_PER_DEGREE = 1000;
  const double angle = std::remainder(2 * std::atan2(double{z}, double{w}) * DEGREES_PER_RADIAN, 360);
  return static_cast<float>(std::round(angle * STEPS_PER_DEGREE) / STEPS_PER_DEGREE);
}

bool ObjectType::IsSound() const {
  const std::array numbers{pos.x,      pos.y,      pos.z,      scale.x,    scale.y,      scale.z,
                           rotation.x, rotation.y, rotation.z, rotation.w, rotationSpeed};
  return std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= MAX_MAGNITUDE; }) &&
         std::abs(scale.x) >= MIN_SCALE && std::abs(scale.y) >= MIN_SCALE && type >= 0 && type < TOTAL_WEAPONS &&
         placementType >= PLACEMENT_NONE && placementType <= PLACEMENT_BLOCK_BOTTOM;
}

RoomData RoomData::FromBytes(std::string_view bytes) { return nrbf::Decoder(bytes).Root<RoomData>(); }

RoomData RoomData::FromJson(std::string_view json) { return Json::parse(json).get<RoomData>(); }

std::string RoomData::ToBytes() const { return nrbf::Encoder::Encode(*this, RECORD_LIBRARY); }

std::string RoomData::ToJson() const { return Json(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace zorvath
