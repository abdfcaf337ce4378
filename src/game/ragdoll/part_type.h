#pragma once

namespace zorvath {

// Names a part of the dummy. Segment 0 of a limb is joined to the trunk, and segment 1 is the outer one.
enum PartType : int {
  T_HEAD = 1,
  T_ARM_L_0 = 2,
  T_ARM_L_1 = 3,
  T_ARM_R_0 = 4,
  T_ARM_R_1 = 5,
  T_BODY_0 = 6,
  T_BODY_1 = 7,
  T_BODY_2 = 8,
  T_LEG_L_0 = 9,
  T_LEG_L_1 = 10,
  T_LEG_R_0 = 11,
  T_LEG_R_1 = 12,

  // The hand mode's target boxes, which join the dummy so that weapons hurt them by the same path.
  T_BOX_1 = 13,
  T_BOX_2 = 14,
  T_BOX_3 = 15,
  T_BOX_4 = 16,
};

// The dummy's own parts have the types from 1 to this.
inline constexpr int BODY_PART_COUNT = 12;

constexpr bool IsOwnPartType(int type) { return type >= T_HEAD && type <= BODY_PART_COUNT; }
constexpr bool IsBoxType(int type) { return type >= T_BOX_1 && type <= T_BOX_4; }
constexpr bool IsTrunkType(int type) { return type >= T_BODY_0 && type <= T_BODY_2; }
constexpr bool IsLowerLimbType(int type) {
  return type == T_ARM_L_1 || type == T_ARM_R_1 || type == T_LEG_L_1 || type == T_LEG_R_1;
}

}  // namespace zorvath
