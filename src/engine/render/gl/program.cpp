/*
 * Builds a driver program from a material's fragment shader and the one vertex shader, and sets
 * its uniforms for drawing. The constructor compiles both stages with Attach, links them and has
 * FindUniforms sort the uniforms once: texture units are set there for good, while numbers are
 * remembered for Use, which writes them at each call. A failure deletes the program before it is
 * reported, as no destructor runs for an object whose constructor throws.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/core/error.h"
#include "engine/render/material.h"

namespace zorvath::gl {
namespace {

// Maps the view to the -1 to 1 that OpenGL clips to. With a view from (10, 20) of size 4 by 2,
// view.zw is (0.25, 0.5), so the point (12, 21) gives 0.5 on both axes and lands on 0, the centre.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 imagePoint;
layout(location = 2) in vec4 vertexColor;
uniform vec4 view;  // the bottom left corner, and one over the size
out vec2 uv;
out vec2 world;
out vec4 tint;
void main() {
  uv = imagePoint;
  world = position;
  tint = vertexColor;
  gl_Position = vec4((position - view.xy) * view.zw * 2.0 - 1.0, 0.0, 1.0);
})";

// What material.h promises every shader.
constexpr const char* PRELUDE = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec2 world;
in vec4 tint;
uniform vec4 view;
uniform sampler2D _MainTex;
uniform sampler2D behind;
out vec4 color;
vec4 Behind(vec2 point) { return texture(behind, (point - view.xy) * view.zw); }
#line 1
)";

// The bias keeps a sprite sharp until it is drawn at well under its size. The device counts on it to leave the smaller
// levels out of the calls of what is drawn at half its size or more.
constexpr const char* NORMAL_SHADER = "void main() { color = texture(_MainTex, uv, -0.6) * tint; }";

using Text = std::array<char, 1024>;

std::size_t NumbersIn(GLenum type) {
  switch (type) {
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    default: return 1;
  }
}

}  // namespace

Program::Program(const Material& material) : m_name(glCreateProgram()) {
  const std::string file = material.HasShader() ? material.ShaderPath() : "the normal material";
  Attach(GL_VERTEX_SHADER, VERTEX_SHADER, "the vertex shader");
  // GLSL takes #version only at the start, so the prelude comes first and a material's source must
  // not bring its own.
  Attach(GL_FRAGMENT_SHADER, PRELUDE + (material.HasShader() ? material.ShaderSource() : NORMAL_SHADER), file);
  glLinkProgram(m_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
  if (!linked) {
    Text log{};
    glGetProgramInfoLog(m_name, log.size(), nullptr, log.data());
    glDeleteProgram(m_name);
    Fail("{}: {}", file, log.data());
  }
  FindUniforms();
}

Program::~Program() { glDeleteProgram(m_name); }

void Program::Attach(GLenum stage, const std::string& source, std::string_view file) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(m_name, shader);
  glDeleteShader(shader);  // It lives on with the program.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  Text log{};
  // Read before the program is deleted, for the shader goes with it.
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glDeleteProgram(m_name);
  Fail("{}: {}", file, log.data());
}

void Program::FindUniforms() {
  glUseProgram(m_name);
  GLint count = 0;
  glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    Text text{};
    Uniform uniform{};
    glGetActiveUniform(m_name, i, text.size(), nullptr, &uniform.count, &uniform.type, text.data());
    uniform.location = glGetUniformLocation(m_name, text.data());
    uniform.name = text.data();
    // An array is listed as, say, weights[0], but Use looks it up in the material as weights.
    if (uniform.name.ends_with("[0]")) uniform.name.erase(uniform.name.rfind('['));

    if (uniform.name == "view") {
      m_view = uniform.location;
    } else if (uniform.name == "_MainTex") {
      glUniform1i(uniform.location, IMAGE_UNIT);
    } else if (uniform.name == "behind") {
      glUniform1i(uniform.location, BEHIND_UNIT);
      // Every shader declares it through the prelude, but only uniforms in use are listed, so this
      // stays false for a shader that leaves it alone.
      m_readsBehind = true;
    } else if (uniform.type == GL_SAMPLER_2D) {
      // The name's index in m_samplers gives its unit: the first gets 2, the next 3.
      glUniform1i(uniform.location, FIRST_FREE_UNIT + static_cast<GLint>(m_samplers.size()));
      m_samplers.push_back(uniform.name);
    } else {
      m_numbers.push_back(uniform);
    }
  }
}

void Program::Use(const Material& material, const Rect& view) const {
  glUseProgram(m_name);
  glUniform4f(m_view, view.min.x, view.min.y, 1 / view.Size().x, 1 / view.Size().y);
  for (const auto& [name, location, type, count] : m_numbers) {
    const Material::Parameter* parameter = material.Find(name);
    std::vector<float> numbers = parameter ? parameter->numbers : std::vector<float>();
    // Pads with zeros or cuts to what the driver will read: a vec3[2] takes 6 floats, so 4 given
    // are followed by two zeros. A missing parameter becomes all zeros, which also clears what an
    // earlier material left in the program.
    numbers.resize(NumbersIn(type) * count);
    switch (type) {
      case GL_FLOAT_VEC2: glUniform2fv(location, count, numbers.data()); break;
      case GL_FLOAT_VEC3: glUniform3fv(location, count, numbers.data()); break;
      case GL_FLOAT_VEC4: glUniform4fv(location, count, numbers.data()); break;
      case GL_INT: glUniform1iv(location, count, std::vector<GLint>(numbers.begin(), numbers.end()).data()); break;
      default: glUniform1fv(location, count, numbers.data());
    }
  }
}

}  // namespace zorvath::gl
