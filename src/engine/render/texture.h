#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/picture.h"

namespace zorvath {

struct DrawList;
namespace gl {
class Device;
class TextureStore;
}  // namespace gl

// Pixels that can be drawn. A texture is plain state: it reaches the graphics driver only when a frame shows it.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Holds the picture, and can be changed with `Write`. Up to 1024 pixels a side it shares draw calls with sprites.
  static std::shared_ptr<Texture> FromPicture(Picture picture);
  // Reads the PNG when it is first drawn, unless the picture loader has read it ahead.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file);
  // For a camera to render into; clear until one has.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  // Both are 0 for a texture made from a file.
  int width() const { return m_width; }
  int height() const { return m_height; }

  // Replaces the pixels whose top left corner is at x, y. Only for a texture made from a picture.
  void Write(int x, int y, const Picture& patch);

  // Sets what a render target shows. The drawing itself waits until the pixels are needed.
  void Show(std::shared_ptr<const DrawList> list);

  // A copy of the pixels. For a render target this needs the graphics driver, and starts it if need be.
  Picture Read();

 private:
  friend class gl::Device;
  friend class gl::TextureStore;
  friend class PictureLoader;

  bool IsRenderTarget() const { return m_file.empty() && m_picture.pixels.empty(); }

  int m_width = 0;
  int m_height = 0;
  std::filesystem::path m_file;
  Picture m_picture;
  std::optional<PixelRect> m_changed;  // what the driver has not been given yet
  std::shared_ptr<const DrawList> m_undrawn;
};

}  // namespace zorvath
