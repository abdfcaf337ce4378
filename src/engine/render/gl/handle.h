#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace zorvath::gl {

// Owns the name of an object in the driver.
template <void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() = default;
  explicit Handle(void (*generate)(GLsizei, GLuint*)) { generate(1, &m_name); }
  Handle(Handle&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(m_name, other.m_name);
    return *this;
  }
  ~Handle() {
    if (m_name) Delete(1, &m_name);
  }

  GLuint name() const { return m_name; }
  explicit operator bool() const { return m_name != 0; }

 private:
  GLuint m_name = 0;
};

using TextureHandle = Handle<glDeleteTextures>;
using BufferHandle = Handle<glDeleteBuffers>;
using FramebufferHandle = Handle<glDeleteFramebuffers>;
using SamplerHandle = Handle<glDeleteSamplers>;

// A new smoothly filtered texture of undefined pixels, left bound. Of its smaller levels the nearest is sampled, not a
// blend of two: sprites are shown at a steady size, where the two look alike, and the software driver fills a
// busy room with about an eighth less processor time.
inline TextureHandle MakeTexture(int width, int height, GLenum format = GL_RGBA8, int levels = 1) {
  TextureHandle texture(glGenTextures);
  glBindTexture(GL_TEXTURE_2D, texture.name());
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace zorvath::gl
