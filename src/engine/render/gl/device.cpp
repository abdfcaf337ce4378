#include "engine/render/gl/device.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <span>

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace zorvath::gl {
namespace {

// How far beyond its own triangles a shader may look behind, in world units.
constexpr float BEHIND_REACH = 0.5f;

std::unique_ptr<Device> device;

bool HasContext() { return glGetString(GL_VERSION) != nullptr; }

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The pixels under a box of the world, counted as the driver does, from the bottom.
PixelRect PixelsUnder(const Rect& box, const Rect& view, glm::ivec2 size) {
  const auto pixelAt = [&](Vec2 point) {
    return glm::ivec2((view.Clamp(point) - view.min) / view.Size() * Vec2(size) + 0.5f);
  };
  const glm::ivec2 from = pixelAt(box.min), to = pixelAt(box.max);
  return {from.x, from.y, std::max(0, to.x - from.x), std::max(0, to.y - from.y)};
}

// The pixels whose centres lie in `open`, and a sliver beyond it, so that however the driver rounds, all that are left
// out lie under what is drawn later.
PixelRect PixelsInside(const Rect& open, const Rect& view, glm::ivec2 size) {
  constexpr float SLIVER = 1 / 16.f;
  const auto pixelAt = [&](Vec2 point) { return (point - view.min) / view.Size() * Vec2(size); };
  const Vec2 from = pixelAt(open.min) - SLIVER - 0.5f, to = pixelAt(open.max) + SLIVER - 0.5f;
  const int x = std::max(0, static_cast<int>(std::ceil(from.x))), y = std::max(0, static_cast<int>(std::ceil(from.y)));
  const int lastX = std::min(size.x - 1, static_cast<int>(std::floor(to.x)));
  const int lastY = std::min(size.y - 1, static_cast<int>(std::floor(to.y)));
  return {x, y, std::max(0, lastX - x + 1), std::max(0, lastY - y + 1)};
}

PixelRect Overlap(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
          std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

Rect Reach(const DrawList& list, std::span<const std::uint32_t> indices, std::uint32_t firstIndex,
           std::uint32_t indexEnd) {
  const auto corner = [&](std::uint32_t i) { return list.vertices[indices[i]].position; };
  Rect box{corner(firstIndex), corner(firstIndex)};
  for (std::uint32_t i = firstIndex; i < indexEnd; ++i) box = box.Including(corner(i));
  return {box.min - BEHIND_REACH, box.max + BEHIND_REACH};
}

void MoveIntoAtlas(std::span<DrawList::Vertex> vertices, const PixelRect& place, int atlasSide) {
  const Vec2 bottomLeft = Vec2(place.x, place.y + place.height) / static_cast<float>(atlasSide);
  const Vec2 across = Vec2(place.width, -place.height) / static_cast<float>(atlasSide);
  for (DrawList::Vertex& vertex : vertices) vertex.uv = bottomLeft + vertex.uv * across;
}

// Under this many pixels, a call of their own would cost more than sampling only the full-size level spares.
constexpr float MIN_FULL_SIZE_PIXELS = 40000;

// The pixels that the triangles cover, if each is drawn at half the size of its image or more: no pixel then spans
// more than two of the image's pixels across or up. The normal shader's bias keeps the driver on the full-size level
// of the atlas up to 2^1.1 of them, so that such triangles never sample a smaller level.
std::optional<float> PixelsAtHalfSizeOrMore(std::span<const DrawList::Vertex> vertices,
                                            std::span<const std::uint32_t> indices, Vec2 pixelsPerUnit,
                                            float imagePixels) {
  float pixels = 0;
  for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
    const DrawList::Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const Vec2 side1 = (b.position - a.position) * pixelsPerUnit, side2 = (c.position - a.position) * pixelsPerUnit;
    const float area = side1.x * side2.y - side1.y * side2.x;
    if (area == 0) continue;  // it draws nothing
    const Vec2 image1 = (b.uv - a.uv) * imagePixels, image2 = (c.uv - a.uv) * imagePixels;
    // The image's pixels that one pixel across, and one pixel up, spans.
    const Vec2 across = (image1 * side2.y - image2 * side1.y) / area;
    const Vec2 up = (image2 * side1.x - image1 * side2.x) / area;
    if (!(LengthSquared(across) <= 4 && LengthSquared(up) <= 4)) return std::nullopt;
    pixels += std::abs(area) / 2;
  }
  return pixels;
}

void BindTexture(GLint unit, GLuint texture, bool repeats) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Texture* TextureOf(const Material& material, std::string_view name) {
  const Material::Parameter* parameter = material.Find(name);
  return parameter ? parameter->texture.get() : nullptr;
}

}  // namespace

Device& Device::instance() {
  if (!device) {
    device.reset(new Device);
    // Registered after the driver's own handlers, so that it runs before them.
    std::atexit(Release);
  }
  return *device;
}

void Device::Release() { device.reset(); }

Device::Device()
    : m_ownContext(HasContext() ? nullptr : std::make_unique<OffscreenContext>()),
      m_clear(Texture::FromPicture({1, 1})) {
  glSamplerParameteri(m_fullSize.name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glSamplerParameteri(m_fullSize.name(), axis, GL_CLAMP_TO_EDGE);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertices.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.name());
  using Vertex = DrawList::Vertex;
  const auto describe = [](Program::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
  };
  describe(Program::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
  describe(Program::UV, 2, GL_FLOAT, offsetof(Vertex, uv));
  describe(Program::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

int Device::DrawFrame(const DrawList& list, Texture* target, glm::ivec2 windowSize) {
  m_textures.Tidy();
  m_drawCalls = 0;
  Draw(list, target, windowSize);
  return m_drawCalls;
}

Picture Device::Read(Texture& target) {
  CatchUp(target);
  Bind(&target);
  Picture picture(target.width(), target.height());
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  FlipRows(picture);
  return picture;
}

void Device::Draw(const DrawList& list, Texture* target, glm::ivec2 windowSize) {
  std::vector<DrawList::Vertex> vertices = list.vertices;
  std::vector<Piece> pieces;
  const glm::ivec2 size = target ? glm::ivec2(target->width(), target->height()) : windowSize;
  std::vector<Call> calls = Plan(list, target, size, vertices, pieces);
  const std::vector<std::uint32_t> indices = WithoutCovered(list, pieces);
  for (Call& call : calls) {
    call.firstIndex = pieces[call.firstPiece].firstIndex;
    call.indexEnd = pieces[call.lastPiece].indexEnd;
    call.open = pieces[call.lastPiece].open;
  }
  Upload(vertices, indices);

  Bind(target);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  const Color& clear = list.background;
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Call& call : calls) {
    if (call.firstIndex < call.indexEnd) Issue(call, list, indices, size);
    // The driver fills pixels on threads of its own, but only from a flush on: the first call, most often the
    // backdrop, is given to them at once, to be filled while this thread lays down the rest.
    if (&call == &calls.front() && calls.size() > 1) glFlush();
  }
}

void Device::CatchUp(Texture& texture) {
  if (const auto list = std::exchange(texture.m_undrawn, nullptr)) Draw(*list, &texture, {});
}

// Also brings every texture that the list shows into the driver, which may mean drawing other lists first.
std::vector<Device::Call> Device::Plan(const DrawList& list, const Texture* target, glm::ivec2 size,
                                       std::vector<DrawList::Vertex>& vertices, std::vector<Piece>& pieces) {
  const Vec2 pixelsPerUnit = Vec2(size) / list.view.Size();
  std::vector<Call> calls;
  std::uint32_t vertexEnd = 0, indexEnd = 0;
  for (const DrawList::Run& run : list.runs) {
    const std::uint32_t firstVertex = std::exchange(vertexEnd, run.vertexEnd);
    const std::uint32_t firstIndex = std::exchange(indexEnd, run.indexEnd);
    Piece& piece = pieces.emplace_back(Piece{firstIndex, indexEnd});
    const Program* program = ProgramFor(run.material);
    if (!program || run.texture.get() == target) continue;
    for (const std::string& sampler : program->Samplers()) {
      if (Texture* texture = TextureOf(run.material, sampler)) CatchUp(*texture);
    }
    CatchUp(*run.texture);

    // Shaders and repeats count on the image filling its texture.
    const auto place = run.material.HasShader() || run.repeats ? std::nullopt : m_textures.Packed(*run.texture);
    const Atlas& atlas = m_textures.atlas();
    if (place) MoveIntoAtlas(std::span(vertices).subspan(firstVertex, vertexEnd - firstVertex), *place, atlas.side());
    const GLuint image = place ? atlas.name() : m_textures.Alone(*run.texture);
    piece.opaque = place && !run.clip && m_textures.IsOpaque(*run.texture);
    piece.readsBehind = program->ReadsBehind();
    const std::optional<float> fullSizePixels =
        place ? PixelsAtHalfSizeOrMore(vertices, std::span(list.indices).subspan(firstIndex, indexEnd - firstIndex),
                                       pixelsPerUnit, static_cast<float>(atlas.side()))
              : std::nullopt;
    Append(calls, {&run, program, image, fullSizePixels.has_value(), fullSizePixels.value_or(0), firstIndex, indexEnd,
                   pieces.size() - 1, pieces.size() - 1});
  }
  // What is drawn at full size in a few pixels joins the calls beside it, whose levels give it the same pixels.
  std::vector<Call> joined;
  for (Call call : calls) {
    call.fullSize = call.fullSize && call.pixels >= MIN_FULL_SIZE_PIXELS;
    Append(joined, call);
  }
  return joined;
}

void Device::Append(std::vector<Call>& calls, const Call& call) {
  Call* last = calls.empty() ? nullptr : &calls.back();
  if (last && last->indexEnd == call.firstIndex && last->image == call.image && last->fullSize == call.fullSize &&
      last->run->clip == call.run->clip && last->run->repeats == call.run->repeats &&
      last->run->material.BatchesWith(call.run->material)) {
    last->indexEnd = call.indexEnd;
    last->lastPiece = call.lastPiece;
    last->pixels += call.pixels;
  } else {
    calls.push_back(call);
  }
}

void Device::Upload(const std::vector<DrawList::Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void Device::Bind(Texture* target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target ? m_framebuffer.name() : 0);
  if (target) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_textures.Alone(*target), 0);
}

void Device::Issue(const Call& call, const DrawList& list, std::span<const std::uint32_t> indices, glm::ivec2 size) {
  const DrawList::Run& run = *call.run;
  call.program->Use(run.material, list.view);
  if (call.program->ReadsBehind()) {
    CopyBehind(PixelsUnder(Reach(list, indices, call.firstIndex, call.indexEnd), list.view, size), size);
  }
  GLint unit = Program::FIRST_FREE_UNIT;
  for (const std::string& sampler : call.program->Samplers()) {
    glActiveTexture(GL_TEXTURE0 + unit);  // Loading a texture binds it, which must not disturb another unit.
    Texture* texture = TextureOf(run.material, sampler);
    BindTexture(unit++, m_textures.Alone(texture ? *texture : *m_clear), texture && !texture->IsRenderTarget());
  }
  BindTexture(Program::IMAGE_UNIT, call.image, run.repeats);
  glBindSampler(Program::IMAGE_UNIT, call.fullSize ? m_fullSize.name() : 0);

  const std::optional<PixelRect> open =
      call.open == list.view ? std::nullopt : std::optional(PixelsInside(call.open, list.view, size));
  if (run.clip || open) {
    const PixelRect clip = run.clip ? PixelsUnder(*run.clip, list.view, size) : *open;
    const PixelRect area = open ? Overlap(clip, *open) : clip;
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexEnd - call.firstIndex), GL_UNSIGNED_INT,
                 BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
  ++m_drawCalls;
}

void Device::CopyBehind(const PixelRect& area, glm::ivec2 size) {
  glActiveTexture(GL_TEXTURE0 + Program::BEHIND_UNIT);
  // Without alpha, because a window may have none to copy.
  if (std::exchange(m_behindSize, size) != size) m_behind = MakeTexture(size.x, size.y, GL_RGB8);
  glBindTexture(GL_TEXTURE_2D, m_behind.name());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.x, area.y, area.width, area.height);
}

const Program* Device::ProgramFor(const Material& material) {
  const std::string_view source = material.HasShader() ? material.ShaderSource() : std::string_view();
  auto found = m_programs.find(source);
  if (found == m_programs.end()) {
    found = m_programs.emplace(source, nullptr).first;
    try {
      found->second = std::make_unique<Program>(material);
    } catch (const Error& error) {
      ReportError(error.what());
    }
  }
  return found->second.get();
}

}  // namespace zorvath::gl
