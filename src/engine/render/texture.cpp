/*
 * Makes textures of three kinds, told apart by what they hold: a file path, a picture, or neither,
 * which marks a render target. Changes are only noted here: Write grows one changed rectangle and
 * Show keeps the latest draw list until the pixels are needed. Read picks its source by the same
 * three kinds.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl/device.h"
#include "engine/render/picture_loader.h"

namespace zorvath {
namespace {

// The smallest rectangle round both, with any gap between them: x 0, width 2 and x 6, width 2 give
// x 0, width 8.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one pixel");
  auto texture = std::make_shared<Texture>();
  texture->m_width = width;
  texture->m_height = height;
  return texture;
}

std::shared_ptr<Texture> Texture::FromPicture(Picture picture) {
  // Borrows the size check; once the pixels are moved in, the texture no longer counts as a render
  // target.
  std::shared_ptr<Texture> texture = RenderTarget(picture.width, picture.height);
  texture->m_picture = std::move(picture);
  return texture;
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file) {
  auto texture = std::make_shared<Texture>();
  texture->m_file = std::move(file);
  return texture;
}

void Texture::Write(int x, int y, const Picture& patch) {
  if (patch.pixels.empty()) return;
  // Checked before anything is copied, so a refused patch changes nothing. A patch may end right
  // at the edge: 8 pixels at x 56 fit a width of 64.
  if (x < 0 || y < 0 || x + patch.width > m_picture.width || y + patch.height > m_picture.height) {
    throw std::out_of_range("the patch lies outside the texture's picture");
  }
  for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &m_picture.At(x, y + row));
  const PixelRect area{x, y, patch.width, patch.height};
  m_changed = m_changed ? Union(*m_changed, area) : area;
}

void Texture::Show(std::shared_ptr<const DrawList> list) {
  if (!IsRenderTarget()) throw std::logic_error("only a render target can be rendered into");
  m_undrawn = std::move(list);
}

Picture Texture::Read() {
  if (IsRenderTarget()) return gl::Device::instance().Read(*this);
  if (m_file.empty()) return m_picture;
  PictureLoader* loader = PictureLoader::TryInstance();
  // Only a texture made from a file gets this far. Without a loader, or a picture read ahead, the
  // PNG is read here and now.
  if (std::optional<gl::ReadyPicture> ahead = loader ? loader->Take(*this) : std::nullopt) {
    return gl::Plain(*std::move(ahead));
  }
  std::optional<Picture> picture = ReadPng(m_file);
  if (!picture) throw std::runtime_error("cannot read " + m_file.string());
  return *std::move(picture);
}

}  // namespace zorvath
