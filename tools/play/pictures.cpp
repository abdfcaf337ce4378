// Screenshots, and strips of frames for judging motion.

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "play/commands.h"

namespace zorvath {
namespace {

constexpr int SHEET_WIDTH = 1920;
constexpr int GUTTER = 4;

// The whole screen, unless the arguments go on with two corners in the world.
PixelRect ReadRegion(Arguments& arguments) {
  const Vec2 screen = Engine::instance().ScreenSize();
  Rect region{{0, 0}, screen};
  if (!arguments.IsEmpty()) {
    // Both corners are pulled to the screen's edges, and the rectangle grows from the first to
    // take in the second, so they can come in any order.
    const Vec2 corner = region.Clamp(Camera::Main().WorldToScreen(arguments.Point()));
    region = Rect{corner, corner}.Including(region.Clamp(Camera::Main().WorldToScreen(arguments.Point())));
  }
  // Two corners beyond the same edge collapse to no width or height and end here.
  if (region.Size().x < 1 || region.Size().y < 1) Fail("that part is not on the screen");
  // Flips y, since picture rows count from the top: on a screen 1080 high, a region reaching up to
  // 1000 starts at row 80.
  return {static_cast<int>(region.min.x), static_cast<int>(screen.y - region.max.y), static_cast<int>(region.Size().x),
          static_cast<int>(region.Size().y)};
}

Pixel Average(const Picture& picture, const PixelRect& block) {
  std::array<int, 3> sum{};
  for (int y = block.y; y < block.y + block.height; ++y) {
    for (int x = block.x; x < block.x + block.width; ++x) {
      const Pixel& pixel = picture.At(x, y);
      sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b};
    }
  }
  const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / (block.width * block.height)); };
  return {mean(0), mean(1), mean(2), 255};
}

// Copies a region of the screen onto the sheet, `shrink` times smaller.
void PasteScreen(const PixelRect& region, int shrink, Picture& sheet, int left, int top) {
  const Picture screen = Renderer::Screenshot();
  // Rounding down drops a rest narrower than a block, so no average reaches outside the region.
  for (int y = 0; y < region.height / shrink; ++y) {
    for (int x = 0; x < region.width / shrink; ++x) {
      sheet.At(left + x, top + y) = Average(screen, {region.x + x * shrink, region.y + y * shrink, shrink, shrink});
    }
  }
}

void Shot(Play&, Arguments& arguments) {
  const std::string file = arguments.Word();
  if (arguments.IsEmpty()) {
    WritePng(Renderer::Screenshot(), file);
    return;
  }
  const PixelRect region = ReadRegion(arguments);
  Picture part(region.width, region.height);
  PasteScreen(region, 1, part, 0, 0);
  WritePng(part, file);
}

void Strip(Play& play, Arguments& arguments) {
  const std::string file = arguments.Word();
  const int count = arguments.Int();
  const int framesApart = arguments.Int();
  if (count < 1) Fail("a strip needs a picture");
  // Turned into pixels once, before any frame runs: the strip stays on the same part of the screen
  // even if the camera moves.
  const PixelRect region = ReadRegion(arguments);

  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  const int rows = (count + columns - 1) / columns;
  // Rounded up, so that the pictures of a row fit the sheet's width, with the gutters on top. Ten
  // pictures of 1920x1080 make 4 columns and 3 rows, shrunk 4 times to 480x270, on a sheet of
  // 1936x822.
  const int shrink = (columns * region.width + SHEET_WIDTH - 1) / SHEET_WIDTH;
  const int cellWidth = region.width / shrink + GUTTER, cellHeight = region.height / shrink + GUTTER;
  Picture sheet(columns * cellWidth, rows * cellHeight, {0, 0, 0, 255});
  for (int i = 0; i < count; ++i) {
    // The first picture shows the present moment, so 5 pictures 10 frames apart run 40 frames.
    if (i > 0) play.RunFrames(framesApart);
    PasteScreen(region, shrink, sheet, i % columns * cellWidth, i / columns * cellHeight);
  }
  WritePng(sheet, file);
}

const Commands PICTURES{{"shot", Shot}, {"strip", Strip}};

}  // namespace
}  // namespace zorvath
