/*
 * Cuts SVG drawings into one PNG per named top-level group, with an index of boxes and borders. A
 * job builds a Sheet, which parses the file with pugixml to find the groups and their data
 * attributes, while librsvg does the drawing. A group with a data-box is rendered to exactly that
 * box; another is rendered with ample room and then cropped to its ink. Boxes are kept in the
 * drawing's units on the sheet, and become relative to the pivot only for the index.
 */
#include "bake/sprites.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace zorvath::bake {
namespace {

constexpr std::string_view RECIPE = "sprites 1";
// Limits the sides of a rendered surface, and is also the sheet size assumed for a drawing without
// a viewBox.
constexpr int MAX_SIDE = 4096;
// Blurs reach beyond the extents that librsvg reports.
constexpr double BLUR_ALLOWANCE = 48;
// Clear pixels round the ink, which keep the edge of a turned sprite smooth.
constexpr int INK_MARGIN = 1;

using Box = RsvgRectangle;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The box is in the drawing's units and the surface in pixels: at scale 2, a box 20 wide has 40
// pixels across.
struct Picture {
  Surface pixels;
  Box box;  // on the sheet
};

// A new image surface starts out clear, so what is not painted stays transparent.
Surface MakeSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

// The pixels that are not clear; no width if there are none.
cairo_rectangle_int_t InkedPixels(cairo_surface_t* surface) {
  // Cairo may hold back drawing, so it must be flushed before the bytes are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Rows of 4-byte pixels have no padding, which lets y * width + x find a pixel. Colours are
  // premultiplied by alpha, so a fully clear pixel is 0.
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  // The edges start inside out, so the first inked pixel sets all four. Right and bottom lie one
  // past the ink: columns 3 to 5 give left 3, right 6 and width 3. With no ink, the differences
  // are not positive and end as 0.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[y * width + x] == 0) continue;
      if (x < left) left = x;
      if (x >= right) right = x + 1;
      if (y < top) top = y;
      bottom = y + 1;
    }
  }
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// One SVG file, whose top-level groups are sprites.
class Sheet {
 public:
  // The text is kept after parsing, because LineAt counts line breaks in it. m_file must stay
  // declared before m_text, which is read from it.
  explicit Sheet(fs::path file) : m_file(std::move(file)), m_text(ReadFile(m_file)) {
    const pugi::xml_parse_result parsed = m_document.load_string(m_text.c_str());
    if (!parsed) throw SourceError(m_file, LineAt(parsed.offset), parsed.description());
    m_root = m_document.child("svg");
    if (!m_root) throw SourceError(m_file, 1, "the root element must be <svg>");
  }

  void BakeInto(const fs::path& folder) {
    fs::create_directory(folder);
    std::string index;
    std::set<std::string> names;
    for (const pugi::xml_node group : m_root.children("g")) {
      const std::string name = group.attribute("id").value();
      // A group without an id is no sprite and is passed over without an error.
      if (name.empty()) continue;
      if (name.find_first_of("/ ") != std::string::npos) Fail(group, "a sprite's name holds no space or slash");
      if (!names.insert(name).second) Fail(group, "there is another sprite of this name");
      index += fmt::format("{} {}\n", name, BakeSprite(group, folder / (name + ".png")));
    }
    // Written after the sprites, so a failure in one of them leaves no index behind.
    WriteFile(folder / "index.txt", index);
  }

 private:
  // Returns the numbers of the sprite's line in the index.
  std::string BakeSprite(pugi::xml_node group, const fs::path& png) {
    const double scale = Numbers(group, "data-scale", {1})[0];
    if (scale <= 0) Fail(group, "data-scale must be positive");
    const auto [pivotX, pivotY] = Pivot(group);
    const std::vector<double> box = Numbers(group, "data-box", {0, 0, 0, 0});
    // A data-box is given relative to the pivot and is moved onto the sheet here: pivot 100, 50
    // with box -10 -20 20 40 gives 90 30 20 40.
    const Picture picture = group.attribute("data-box")
                                ? Render(group, {pivotX + box[0], pivotY + box[1], box[2], box[3]}, scale)
                                : RenderInk(group, scale);
    const std::vector<double> slice = Numbers(group, "data-slice", {0, 0, 0, 0});
    // The order is left, top, right, bottom, in the drawing's units whatever the scale. Borders
    // that just touch are allowed.
    if (slice[0] + slice[2] > picture.box.width || slice[1] + slice[3] > picture.box.height) {
      Fail(group, "the borders of data-slice overlap");
    }
    if (cairo_surface_write_to_png(picture.pixels.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + png.string());
    }
    return fmt::format("{:g} {:g} {:g} {:g} {:g}", picture.box.x - pivotX, picture.box.y - pivotY, picture.box.width,
                       picture.box.height, fmt::join(slice, " "));
  }

  Picture Render(pugi::xml_node group, const Box& box, double scale) {
    const int width = static_cast<int>(std::lround(box.width * scale));
    const int height = static_cast<int>(std::lround(box.height * scale));
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
      Fail(group, fmt::format("{} x {} pixels: a side must have 1 to {} (see data-scale)", width, height, MAX_SIDE));
    }
    Surface surface = MakeSurface(width, height);
    const Painter painter(cairo_create(surface.get()), cairo_destroy);
    // The viewport fills the surface while Open makes `box` the view, so the box covers the whole
    // PNG. Rounding is taken up by a slight stretch: 10.3 units at scale 2 are drawn across 21
    // pixels.
    const Box viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_layer(Open(box).get(), painter.get(), Link(group).c_str(), &viewport, &error);
    Check(group, error);
    return {std::move(surface), box};
  }

  Picture RenderInk(pugi::xml_node group, double scale) {
    // The spare room counts towards MAX_SIDE too: at scale 4, the blur allowance alone adds 2 * 48
    // * 4 = 384 pixels to each side.
    const Picture loose = Render(group, RoomFor(group, scale), scale);
    const cairo_rectangle_int_t ink = InkedPixels(loose.pixels.get());
    if (ink.width == 0) Fail(group, "it draws nothing; a sprite that is meant to be empty needs a data-box");

    // Ink from pixel 30 on, 20 wide, gives x = 29 and width = 22, so it lands at pixel 1 of the
    // tight surface. Here x may be -1, which merely leaves a clear column.
    const int x = ink.x - INK_MARGIN, width = ink.width + 2 * INK_MARGIN;
    const int y = ink.y - INK_MARGIN, height = ink.height + 2 * INK_MARGIN;
    Surface tight = MakeSurface(width, height);
    const Painter painter(cairo_create(tight.get()), cairo_destroy);
    cairo_set_source_surface(painter.get(), loose.pixels.get(), -x, -y);
    cairo_paint(painter.get());
    // Turns pixels back into the drawing's units: a loose box at 10, with x = 29 at scale 2, puts
    // the tight one at 10 + 14.5 = 24.5.
    return {std::move(tight), {loose.box.x + x / scale, loose.box.y + y / scale, width / scale, height / scale}};
  }

  // A box of whole pixels that surely holds all of the group's ink.
  Box RoomFor(pugi::xml_node group, double scale) {
    const std::vector<double> view = Numbers(m_root, "viewBox", {0, 0, MAX_SIDE, MAX_SIDE});
    const Box sheet{view[0], view[1], view[2], view[3]};
    Box ink{};
    GError* error = nullptr;
    // View box and viewport are the same here, so the extents come back in the sheet's own units.
    rsvg_handle_get_geometry_for_layer(Open(sheet).get(), Link(group).c_str(), &sheet, &ink, nullptr, &error);
    Check(group, error);
    // Rounds to whole pixels, so that Render has nothing to stretch and the crop moves by exact
    // pixels. At scale 2, an edge at 100.3 becomes floor(52.3 * 2) / 2 = 52, and a length of 10.2
    // becomes ceil(106.2 * 2) / 2 = 106.5.
    const auto before = [&](double edge) { return std::floor((edge - BLUR_ALLOWANCE) * scale) / scale; };
    const auto across = [&](double length) { return std::ceil((length + 2 * BLUR_ALLOWANCE) * scale) / scale; };
    return {before(ink.x), before(ink.y), across(ink.width), across(ink.height)};
  }

  // The drawing, framed on `view`. Filters and masks are clipped to the frame, so moving the painter would not do.
  Handle Open(const Box& view) const {
    // Works on a copy, as m_root serves the other sprites too. The whole drawing is copied, not
    // just the group, so that gradients and styles defined elsewhere in it still resolve.
    pugi::xml_document framed;
    pugi::xml_node root = framed.append_copy(m_root);
    for (const char* name : {"viewBox", "preserveAspectRatio", "width", "height"}) root.remove_attribute(name);
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height).c_str();
    // Without this, librsvg would keep the proportions and centre the view, leaving a gap where
    // rounding changed them.
    root.append_attribute("preserveAspectRatio") = "none";
    std::ostringstream out;
    framed.save(out, "", pugi::format_raw);
    const std::string text = out.str();
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    Check(m_root, error);
    return handle;
  }

  // The pivot is the point to which the group's leading translate moves its origin. A group
  // without a transform has it at the sheet's origin.
  std::pair<double, double> Pivot(pugi::xml_node group) const {
    constexpr std::string_view TRANSLATE = "translate(";
    const std::string transform = group.attribute("transform").value();
    if (transform.empty()) return {0, 0};
    if (!transform.starts_with(TRANSLATE)) Fail(group, "a sprite's transform must start with translate(x y)");
    // Reading stops at the closing bracket, so `translate(12,34) rotate(5)` yields 12 and 34. With
    // `translate(12)` the resize adds a y of 0, as SVG does.
    std::vector<double> offset = ParseNumbers(transform.substr(TRANSLATE.size()));
    offset.resize(2);
    return {offset[0], offset[1]};
  }

  // The numbers of an attribute, which must be as many as the defaults.
  std::vector<double> Numbers(pugi::xml_node node, const char* name, std::vector<double> defaults) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return defaults;
    std::vector<double> numbers = ParseNumbers(attribute.value());
    if (numbers.size() != defaults.size()) Fail(node, fmt::format("{} takes {} numbers", name, defaults.size()));
    return numbers;
  }

  // Takes commas as spaces and stops at the first thing that is not a number, without an error.
  // Numbers checks the count afterwards; Pivot relies on the stop.
  static std::vector<double> ParseNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number = 0; in >> number;) numbers.push_back(number);
    return numbers;
  }

  static std::string Link(pugi::xml_node group) { return fmt::format("#{}", group.attribute("id").value()); }

  // Takes ownership of the error, which may be null, and frees it even when Fail throws.
  void Check(pugi::xml_node node, GError* error) const {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    if (error) Fail(node, error->message);
  }

  // Names the node by its id, or by its tag if it has none, as the root may.
  [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const {
    const char* name = node.attribute("id").as_string(node.name());
    throw SourceError(m_file, LineAt(node.offset_debug()), fmt::format("{}: {}", name, problem));
  }

  int LineAt(ptrdiff_t offset) const {
    const auto end = m_text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(m_text));
    return 1 + static_cast<int>(std::count(m_text.begin(), end, '\n'));
  }

  fs::path m_file;
  std::string m_text;
  pugi::xml_document m_document;
  pugi::xml_node m_root;
};

}  // namespace

std::vector<Job> SpriteJobs(const Folders& folders) {
  std::vector<Job> jobs;
  for (const fs::path& file : FindFiles(folders.content, ".svg")) {
    // The drawing is opened inside the job, so a broken one fails there and not while the jobs are
    // gathered. The path is captured by value because the loop variable is gone by then.
    jobs.push_back({.output = "sprites" / file.lexically_relative(folders.content),
                    .inputs = {file},
                    .recipe = std::string(RECIPE),
                    .run = [file](const fs::path& output) { Sheet(file).BakeInto(output); }});
  }
  return jobs;
}

}  // namespace zorvath::bake
