#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/covers.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_store.h"

namespace zorvath::gl {

// Draws lists with OpenGL ES 3, joining runs that the atlas lets share a call.
class Device {
 public:
  // Starts on the current context, or on one of its own if there is none.
  static Device& instance();
  static void Release();

  // Draws onto the target, or without one onto the window of that size. Returns the number of draw calls.
  int DrawFrame(const DrawList& list, Texture* target, glm::ivec2 windowSize);
  Picture Read(Texture& target);
  // Whether the driver has the texture's pixels already.
  bool Holds(const Texture& texture) const { return m_textures.Holds(texture); }

 private:
  // Consecutive runs that need no change of state between them.
  struct Call {
    const DrawList::Run* run;  // the first
    const Program* program;
    GLuint image;
    // Whether only the full-size level of the atlas is sampled, without the driver's search for the level. Each
    // triangle is then drawn at half the size of its image or more, where the search finds that level anyway.
    bool fullSize;
    float pixels;  // that the triangles cover, if they are drawn at full size
    std::uint32_t firstIndex;
    std::uint32_t indexEnd;
    // The pieces of the runs that it draws, the last included.
    std::size_t firstPiece, lastPiece;
    // Where what it draws may show.
    Rect open{};
  };

  Device();

  void Draw(const DrawList& list, Texture* target, glm::ivec2 windowSize);
  void CatchUp(Texture& texture);
  std::vector<Call> Plan(const DrawList& list, const Texture* target, glm::ivec2 size,
                         std::vector<DrawList::Vertex>& vertices, std::vector<Piece>& pieces);
  // Joins the call to the last if nothing changes between them.
  static void Append(std::vector<Call>& calls, const Call& call);
  void Upload(const std::vector<DrawList::Vertex>& vertices, const std::vector<std::uint32_t>& indices);
  void Bind(Texture* target);
  void Issue(const Call& call, const DrawList& list, std::span<const std::uint32_t> indices, glm::ivec2 size);
  void CopyBehind(const PixelRect& area, glm::ivec2 size);
  const Program* ProgramFor(const Material& material);

  std::unique_ptr<OffscreenContext> m_ownContext;
  TextureStore m_textures;
  BufferHandle m_vertices{glGenBuffers};
  BufferHandle m_indices{glGenBuffers};
  FramebufferHandle m_framebuffer{glGenFramebuffers};
  // Samples only the full-size level of the atlas.
  SamplerHandle m_fullSize{glGenSamplers};
  // Stands in for a texture that a material has not been given.
  std::shared_ptr<Texture> m_clear;
  TextureHandle m_behind;
  glm::ivec2 m_behindSize{0, 0};
  // By source; null for a shader that does not compile.
  std::map<std::string, std::unique_ptr<Program>, std::less<>> m_programs;
  int m_drawCalls = 0;
};

}  // namespace zorvath::gl
