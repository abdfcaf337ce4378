#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zorvath {
class Material;
}

namespace zorvath::gl {

// A material's fragment shader, linked with the one vertex shader.
class Program {
 public:
  enum Attribute : GLuint { POSITION, UV, COLOR };
  // The image and the copy of what is behind come first; the material's own textures follow.
  enum TextureUnit : GLint { IMAGE_UNIT, BEHIND_UNIT, FIRST_FREE_UNIT };

  // Throws with the shader's file and line when it does not compile.
  explicit Program(const Material& material);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Makes it current, with the material's numbers.
  void Use(const Material& material, const Rect& view) const;

  bool ReadsBehind() const { return m_readsBehind; }
  // The names of the material's textures, by unit from FIRST_FREE_UNIT.
  const std::vector<std::string>& Samplers() const { return m_samplers; }

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    GLint count;
  };

  void Attach(GLenum stage, const std::string& source, std::string_view file);
  void FindUniforms();

  GLuint m_name;
  GLint m_view = -1;
  bool m_readsBehind = false;
  std::vector<Uniform> m_numbers;
  std::vector<std::string> m_samplers;
};

}  // namespace zorvath::gl
