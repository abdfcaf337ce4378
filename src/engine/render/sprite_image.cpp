#include "engine/render/sprite_image.h"

#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace zorvath {

// The baked drawings, each read once for the life of the program. tools/bake/sprites.h has their format.
class SpriteSheets {
 public:
  // Empty if the drawing has no such sprite.
  static SpriteImage Find(std::string_view file, std::string_view name) {
    const Sheet& sheet = Of(Format("{}/sprites/{}", Content::instance().BakedFolder().native(), file));
    const auto sprite = sheet.find(name);
    return sprite == sheet.end() ? SpriteImage() : sprite->second;
  }

  // Each drawing is baked to a folder of its own name.
  static std::vector<std::shared_ptr<Texture>> TexturesOf(std::string_view path) {
    const std::filesystem::path baked = Format("{}/sprites/{}", Content::instance().BakedFolder().native(), path);
    std::vector<std::filesystem::path> drawings;
    if (baked.extension() == ".svg") {
      drawings.push_back(baked);
    } else {
      std::error_code missing;
      for (const auto& entry : std::filesystem::directory_iterator(baked, missing)) {
        if (entry.path().extension() == ".svg") drawings.push_back(entry.path());
      }
    }
    std::vector<std::shared_ptr<Texture>> textures;
    for (const std::filesystem::path& drawing : drawings) {
      if (!exists(drawing / "index.txt")) continue;
      for (const auto& [name, sprite] : Of(drawing.native())) textures.push_back(sprite.GetTexture());
    }
    return textures;
  }

 private:
  using Sheet = std::map<std::string, SpriteImage, std::less<>>;

  static const Sheet& Of(const std::string& folder) {
    static std::map<std::string, Sheet> sheets;
    auto sheet = sheets.find(folder);
    if (sheet == sheets.end()) sheet = sheets.emplace(folder, Read(folder)).first;
    return sheet->second;
  }

  static Sheet Read(const std::filesystem::path& folder) {
    std::ifstream index(folder / "index.txt");
    if (!index) Fail("{} has not been baked", folder.string());
    const auto length = [&index] {
      float pixels = 0;
      index >> pixels;
      return pixels / PIXELS_PER_UNIT;
    };
    Sheet sheet;
    for (std::string name; index >> name;) {
      const float x = length(), y = length(), width = length(), height = length();
      sheet[name] = SpriteImage({.texture = Texture::FromFile(folder / (name + ".png")),
                                 .bounds = {{x, -y - height}, {x + width, -y}},
                                 .border = {length(), length(), length(), length()},
                                 .name = name});
    }
    return sheet;
  }
};

namespace {

// The file and the sprite's name, which is empty if there is no '#'.
std::pair<std::string_view, std::string_view> Split(std::string_view path) {
  const std::size_t mark = path.find('#');
  return {path.substr(0, mark), mark == path.npos ? "" : path.substr(mark + 1)};
}

// The sprites that content has named, by the folder of the file that named them and the text: while the files stay the
// same, that names the same sprite. Finding one costs a thousand instructions, and a template copied in play or an
// animation that switches pictures names the same few again and again.
class NamedSprites {
 public:
  static NamedSprites& instance() {
    static NamedSprites named;
    return named;
  }

  // Null when this text in this folder has not named a sprite yet.
  const SpriteImage* Find(std::string_view folder, std::string_view text) {
    if (m_revision != Content::Revision()) {
      m_folders.clear();
      m_revision = Content::Revision();
    }
    const auto inFolder = m_folders.find(folder);
    if (inFolder == m_folders.end()) return nullptr;
    const auto named = inFolder->second.find(text);
    return named == inFolder->second.end() ? nullptr : &named->second;
  }
  void Add(std::string_view folder, std::string_view text, const SpriteImage& image) {
    auto inFolder = m_folders.find(folder);
    if (inFolder == m_folders.end()) inFolder = m_folders.emplace(folder, ByText()).first;
    inFolder->second.emplace(text, image);
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  using ByText = std::unordered_map<std::string, SpriteImage, Hash, std::equal_to<>>;

  std::size_t m_revision = 0;
  std::unordered_map<std::string, ByText, Hash, std::equal_to<>> m_folders;
};

Rect PartOf(const Texture& texture, const PixelRect& pixels) {
  const Vec2 size(texture.width(), texture.height());
  const Vec2 corner(pixels.x, texture.height() - pixels.y - pixels.height);
  return {corner / size, (corner + Vec2(pixels.width, pixels.height)) / size};
}

}  // namespace

const SpriteImage::Data SpriteImage::NOTHING{};

SpriteImage::SpriteImage(std::shared_ptr<Texture> texture, const Rect& bounds)
    : SpriteImage(Data{std::move(texture), bounds}) {}

SpriteImage::SpriteImage(std::shared_ptr<Texture> texture, const Rect& bounds, const PixelRect& pixels)
    : SpriteImage(Data{texture, bounds, PartOf(*texture, pixels)}) {}

SpriteImage SpriteImage::Load(std::string_view path) {
  const auto [file, name] = Split(path);
  SpriteImage image = SpriteSheets::Find(Content::instance().Resolve(Node(), file), name);
  if (!image) Fail("there is no sprite {}", path);
  return image;
}

std::vector<std::shared_ptr<Texture>> SpriteImage::TexturesOf(std::string_view path) {
  return SpriteSheets::TexturesOf(path);
}

const SpriteImage& SpriteImage::White() {
  static const SpriteImage white(Texture::FromPicture({1, 1, {255, 255, 255, 255}}), Rect::Around({0, 0}, {1, 1}));
  return white;
}

void ReadField(const Node& node, SpriteImage& value) {
  if (!node || node.Text() == "none") {
    value = {};
    return;
  }
  const std::string_view folder = node.File().substr(0, node.File().rfind('/') + 1);
  if (const SpriteImage* named = NamedSprites::instance().Find(folder, node.Text())) {
    value = *named;
    return;
  }
  const auto [file, name] = Split(node.Text());
  value = SpriteSheets::Find(Content::instance().Resolve(node, file), name);
  if (!value) node.Fail(Format("{} has no sprite named \"{}\"", file, name));
  NamedSprites::instance().Add(folder, node.Text(), value);
}

}  // namespace zorvath
