/*
 * Makes driver copies of textures when they are asked for, and drops them again. Packed, IsOpaque
 * and Alone all go through UpToDate, which restarts the idle count and brings written pixels over.
 * An overflow in Packed only raises a flag; the next Tidy empties the atlas, so places given out
 * until then stay good.
 */
#include "engine/render/gl/texture_store.h"

#include <algorithm>

#include "engine/render/picture_loader.h"
#include "engine/render/texture.h"

namespace zorvath::gl {
namespace {

constexpr int MAX_IDLE_FRAMES = 1800;

// Takes its own picture, as the rows are turned in place; the upload relies on MakeTexture leaving
// the texture bound.
TextureHandle Upload(Picture picture) {
  FlipRows(picture);
  TextureHandle texture = MakeTexture(picture.width, picture.height);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data());
  return texture;
}

}  // namespace

std::optional<PixelRect> TextureStore::Packed(Texture& texture) {
  if (texture.IsRenderTarget()) return std::nullopt;
  Copies& copies = UpToDate(texture);
  // An unpackable texture is not tried again, whereas one that found no room is, at each call.
  if (copies.packed || copies.unpackable) return copies.packed;

  ReadyPicture picture = Ready(texture);
  if (const auto* ready = std::get_if<AtlasPicture>(&picture)) {
    copies.packed = m_atlas.Add(*ready);
    copies.opaque = ready->opaque;
    m_overflowed |= !copies.packed;
  } else {
    copies.unpackable = true;
  }
  // Uses the pixels at hand, so that Alone need not read them again.
  if (!copies.packed && !copies.alone) copies.alone = Upload(Plain(std::move(picture)));
  return copies.packed;
}

bool TextureStore::Holds(const Texture& texture) const {
  const auto copies = m_copies.find(texture.weak_from_this());
  return copies != m_copies.end() && (copies->second.packed || copies->second.alone);
}

bool TextureStore::IsOpaque(Texture& texture) {
  const Copies& copies = UpToDate(texture);
  return copies.packed && copies.opaque;
}

GLuint TextureStore::Alone(Texture& texture) {
  Copies& copies = UpToDate(texture);
  if (!copies.alone) {
    copies.alone = Upload(texture.IsRenderTarget() ? Picture(texture.width(), texture.height()) : texture.Read());
  }
  return copies.alone.name();
}

void TextureStore::Tidy() {
  // Goes first: lock() below would give null for a texture that is gone.
  std::erase_if(m_copies, [](const auto& entry) { return entry.first.expired(); });
  for (auto& [texture, copies] : m_copies) {
    if (m_overflowed) copies.packed.reset();
    // A render target's only pixels are the driver's.
    if (++copies.idleFrames == MAX_IDLE_FRAMES && !texture.lock()->IsRenderTarget()) copies.alone = {};
  }
  if (std::exchange(m_overflowed, false)) m_atlas.Clear();
}

ReadyPicture TextureStore::Ready(Texture& texture) {
  PictureLoader* loader = texture.m_file.empty() ? nullptr : PictureLoader::TryInstance();
  if (std::optional<ReadyPicture> ahead = loader ? loader->Take(texture) : std::nullopt) return *std::move(ahead);
  return MakeReady(texture.Read());
}

TextureStore::Copies& TextureStore::UpToDate(Texture& texture) {
  // The texture must be owned by a shared_ptr: without one weak_from_this() is empty, and all such
  // textures would share an entry.
  Copies& copies = m_copies[texture.weak_from_this()];
  copies.idleFrames = 0;
  if (const std::optional<PixelRect> changed = std::exchange(texture.m_changed, std::nullopt)) {
    if (copies.packed) m_atlas.Update(*copies.packed, texture.m_picture, *changed);
    copies.alone = {};
    // Not looked at again: a texture that is written to is seldom all opaque.
    copies.opaque = false;
  }
  return copies;
}

}  // namespace zorvath::gl
