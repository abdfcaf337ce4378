#pragma once

namespace zorvath {

// A closed room, 18 x 8, with its floor at y = 0, its ceiling at 8 and its walls at -9 and 9, and a figure of twelve
// 1 kg parts on limited hinges, 2.6 units tall, standing in it: what the joints' hold is measured on. The figure's
// parts extend the template "limb", which `FIGURE_LIMB` is.
inline constexpr const char* FIGURE_ROOM = R"(
  layer: walls
  BoxCollider: {offset: [0, -2], size: [26, 4]}
  BoxCollider#2: {offset: [0, 10], size: [26, 4]}
  BoxCollider#3: {offset: [-11, 4], size: [4, 16]}
  BoxCollider#4: {offset: [11, 4], size: [4, 16]})";
inline constexpr const char* FIGURE_LIMB = R"(
  with: {size: [0.2, 0.5], to: ../chest, anchor: [0, 0.22]}
  Body: {}
  BoxCollider: {size: $size}
  HingeJoint: {connected: $to, anchor: $anchor, limits: [-50, 50]})";
inline constexpr const char* FIGURE = R"(
  position: [0, 2]
  layer: ragdoll
  children:
    chest: {position: [0, 0.5], Body: {}, BoxCollider: {size: [0.55, 0.5]}}
    head: {extends: limb, position: [0, 1.05], with: {size: 0.55, anchor: [0, -0.3]}}
    belly: {extends: limb, position: [0, 0.14], with: {size: [0.45, 0.26], anchor: [0, 0.12]}}
    hips: {extends: limb, position: [0, -0.1], with: {size: [0.5, 0.26], anchor: [0, 0.12], to: ../belly}}
    armL: {extends: limb, position: [-0.39, 0.45]}
    armR: {extends: limb, position: [0.39, 0.45]}
    handL: {extends: limb, position: [-0.39, 0], with: {to: ../armL}}
    handR: {extends: limb, position: [0.39, 0], with: {to: ../armR}}
    legL: {extends: limb, position: [-0.15, -0.46], with: {to: ../hips}}
    legR: {extends: limb, position: [0.15, -0.46], with: {to: ../hips}}
    footL: {extends: limb, position: [-0.15, -1], with: {to: ../legL}}
    footR: {extends: limb, position: [0.15, -1], with: {to: ../legR}})";

}  // namespace zorvath
