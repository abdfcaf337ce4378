#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zorvath {

class Node;
class Texture;

// How a drawable's pixels are shaded and blended. It is a value: changing one drawable's never changes another's.
// As a field it is a name, or a map of the name and parameters:
//
//   material: additive
//   material: {shader: distortion, _mul: 0.02, _BloodColor: "#c98a2b", _Noise: water.svg#ripples}
//
// `normal` and `additive` share draw calls. Any other name is a fragment shader, content/shaders/<name>.frag, whose
// uniforms (float, int, vec2, vec4, arrays of those, sampler2D) are the parameters, zero unless set. It is given:
//
//   in vec2 uv;                  across the image, from its bottom left
//   in vec2 world;               the pixel's place in the world
//   in vec4 tint;                the drawable's colour
//   uniform sampler2D _MainTex;  the image
//   vec4 Behind(vec2 world);     what has been drawn so far, under the drawable or near it (costs a copy)
//   out vec4 color;              like `tint` and every texture, multiplied by its alpha
class Material {
 public:
  struct Parameter {
    std::vector<float> numbers;
    std::shared_ptr<Texture> texture;

    bool operator==(const Parameter&) const = default;
  };

  // The one named `normal`.
  Material() = default;
  // Throws when there is no such shader.
  static Material Named(std::string_view name);

  void Set(std::string_view name, float value) { Set(name, std::vector{value}); }
  void Set(std::string_view name, Vec2 value) { Set(name, std::vector{value.x, value.y}); }
  void Set(std::string_view name, Color value) { Set(name, std::vector{value.r, value.g, value.b, value.a}); }
  void Set(std::string_view name, std::vector<float> numbers) { Put(name, {std::move(numbers), nullptr}); }
  void Set(std::string_view name, std::shared_ptr<Texture> texture) { Put(name, {{}, std::move(texture)}); }
  // Zeros for what has not been set.
  float GetFloat(std::string_view name) const { return Number(name, 0); }
  Color GetColor(std::string_view name) const;

  // The parameters that every material has unless it sets its own, such as the picture of the room's stains.
  static Material& Shared();

  bool IsAdditive() const { return m_additive; }
  bool HasShader() const { return m_data && !m_data->source.empty(); }
  // Whether one draw call can serve both.
  bool BatchesWith(const Material& other) const;
  // Whether it is an unchanged copy of the other, and so draws as it does.
  bool IsCopyOf(const Material& other) const { return m_data == other.m_data && m_additive == other.m_additive; }

  // For the graphics driver; only with a shader.
  const std::string& ShaderPath() const { return m_data->path; }
  const std::string& ShaderSource() const { return m_data->source; }
  // Its own or else the shared one; null if there is neither.
  const Parameter* Find(std::string_view name) const;

 private:
  struct Data {
    std::string path, source;
    std::map<std::string, Parameter, std::less<>> parameters;
  };

  void Put(std::string_view name, Parameter value);
  float Number(std::string_view name, std::size_t index) const;

  // Shared between copies until one changes.
  std::shared_ptr<Data> m_data;
  bool m_additive = false;
};

void ReadField(const Node& node, Material& value);

}  // namespace zorvath
