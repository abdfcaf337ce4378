#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zorvath {

class Node;
class Texture;
struct PixelRect;

// A picture with a size and a pivot; cheap to copy. As a field it is written `gun.svg#body`, or `none`.
// Its measures are in world units round the pivot, and need no pixels to be loaded.
class SpriteImage {
 public:
  // The whole of a picture in texture coordinates, which run from the bottom left.
  static constexpr Rect WHOLE{{0, 0}, {1, 1}};

  // What a nine-slice keeps unstretched along each edge.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
  };

  SpriteImage() = default;
  // Shows a texture over `bounds`, or only some of its pixels.
  SpriteImage(std::shared_ptr<Texture> texture, const Rect& bounds);
  SpriteImage(std::shared_ptr<Texture> texture, const Rect& bounds, const PixelRect& pixels);
  // By its path from the content folder, such as "effects/blast.svg#ring". Throws when there is none.
  static SpriteImage Load(std::string_view path);
  // The textures of a drawing, such as "effects/blast.svg", or of every drawing in a content folder, such as
  // "fatalities/lab/stakality"; none if there is no such drawing or folder.
  static std::vector<std::shared_ptr<Texture>> TexturesOf(std::string_view path);
  // Plain white, one unit square.
  static const SpriteImage& White();

  explicit operator bool() const { return m_data != nullptr; }
  bool operator==(const SpriteImage&) const = default;

  // What follows the '#'; empty unless it comes from a drawing.
  const std::string& Name() const { return data().name; }
  const Rect& Bounds() const { return data().bounds; }
  Vec2 Size() const { return Bounds().Size(); }
  const Border& GetBorder() const { return data().border; }
  bool IsSliced() const { return GetBorder() != Border{}; }
  const std::shared_ptr<Texture>& GetTexture() const { return data().texture; }
  // The part of the texture that it shows.
  const Rect& TexturePart() const { return data().part; }

 private:
  friend class SpriteSheets;

  struct Data {
    std::shared_ptr<Texture> texture;
    Rect bounds;
    Rect part = WHOLE;
    Border border{};
    std::string name{};
  };

  explicit SpriteImage(Data data) : m_data(std::make_shared<const Data>(std::move(data))) {}
  const Data& data() const { return m_data ? *m_data : NOTHING; }

  static const Data NOTHING;
  std::shared_ptr<const Data> m_data;
};

void ReadField(const Node& node, SpriteImage& value);

}  // namespace zorvath
