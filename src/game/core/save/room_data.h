#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvath {

// The library name under which the game's records are written. Any name is read.
constexpr std::string_view RECORD_LIBRARY = "Zorvath";

// The records below are a file format: their class names, member names and member order must stay as they are.

struct SerializableVector3 {
  float x = 0, y = 0, z = 0;

  static constexpr std::string_view CLASS_NAME = "SerializableVector3";
  static void Members(auto& self, auto&& visit) {
    visit("x", self.x);
    visit("y", self.y);
    visit("z", self.z);
  }
  bool operator==(const SerializableVector3&) const = default;
};

struct SerializableQuaternion {
  float x = 0, y = 0, z = 0, w = 1;

  // Weapons only ever turn about z.
  static SerializableQuaternion FromDegrees(float angle);
  float Degrees() const;

  static constexpr std::string_view CLASS_NAME = "SerializableQuaternion";
  static void Members(auto& self, auto&& visit) {
    visit("x", self.x);
    visit("y", self.y);
    visit("z", self.z);
    visit("w", self.w);
  }
  bool operator==(const SerializableQuaternion&) const = default;
};

// One placed weapon.
struct ObjectType {
  SerializableVector3 pos;
  SerializableVector3 scale{1, 1, 1};
  SerializableQuaternion rotation;
  int type = 0;
  int placementType = 0;
  float rotationSpeed = 0;

  // False when its numbers could not have come from a weapon on the grid.
  bool IsSound() const;

  static constexpr std::string_view CLASS_NAME = "ObjectType";
  static void Members(auto& self, auto&& visit) {
    visit("pos", self.pos);
    visit("scale", self.scale);
    visit("rotation", self.rotation);
    visit("type", self.type);
    visit("placementType", self.placementType);
    visit("rotationSpeed", self.rotationSpeed);
  }
  bool operator==(const ObjectType&) const = default;
};

// The content of a room file: the weapons, and the mode and upgrade levels they were placed under.
struct RoomData {
  static constexpr int ROOM_DATA_SAVE_VERSION_2 = 2;

  std::string m_roomName;
  int m_saveVersion = ROOM_DATA_SAVE_VERSION_2;
  std::vector<ObjectType> m_objects;
  std::vector<int> m_weaponsLevels;
  bool m_isSandMode = false;  // the desert
  bool m_isDungeonMode = false;
  bool m_isLabSandMode = false;
  bool m_isHandRoom = false;

  // The two readers throw std::exception on anything that is not a room.
  static RoomData FromBytes(std::string_view bytes);
  static RoomData FromJson(std::string_view json);
  std::string ToBytes() const;
  std::string ToJson() const;

  static constexpr std::string_view CLASS_NAME = "RoomData";
  static void Members(auto& self, auto&& visit) {
    visit("m_roomName", self.m_roomName);
    visit("m_saveVersion", self.m_saveVersion);
    visit("m_objects", self.m_objects);
    visit("m_weaponsLevels", self.m_weaponsLevels);
    visit("m_isSandMode", self.m_isSandMode);
    visit("m_isDungeonMode", self.m_isDungeonMode);
    visit("m_isLabSandMode", self.m_isLabSandMode);
    visit("m_isHandRoom", self.m_isHandRoom);
  }
  bool operator==(const RoomData&) const = default;
};

}  // namespace zorvath
