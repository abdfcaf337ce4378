/*
 * Builds the GIF through giflib, whose output reaches `m_bytes` by way of `Append`. The
 * constructor writes the header and the looping mark. `AddFrame` then gathers the shades of the
 * changed pixels, splits them into clusters, and writes each cluster's mean as a palette entry,
 * followed by the frame's indices. `m_previous` carries the last frame from one call to the next,
 * so frames must come in the order shown. `Finish` closes the stream and hands over the bytes.
 */
#include "engine/render/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

namespace zorvath {
namespace {

constexpr int PALETTE_BITS = 8;
constexpr int PALETTE_SIZE = 1 << PALETTE_BITS;
// The transparent index, which lets the frame before show through.
constexpr GifPixelType UNCHANGED = PALETTE_SIZE - 1;
// The format's marker for looping, and a count of zero: for ever.
constexpr std::string_view LOOP_EXTENSION = "NETSCAPE2.0";
constexpr GifByteType LOOP_FOR_EVER[] = {1, 0, 0};

// Colours that agree in their six highest bits count as one shade.
constexpr int SHADE_KEYS = 1 << 18;
// Packs six bits a channel and leaves alpha out: (255, 128, 4) gives 63 << 12 | 32 << 6 | 1 =
// 260097, below `SHADE_KEYS`.
int KeyOf(Pixel pixel) { return (pixel.r >> 2) << 12 | (pixel.g >> 2) << 6 | pixel.b >> 2; }

// The colour is that of the first pixel met with this key, not a mean of them all.
struct Shade {
  int key = 0;
  double count = 0;
  std::array<double, 3> color{};
};

// Shades that will share one entry of the palette.
struct Cluster {
  // Each shade weighs as much as the pixels it stands for. With no members the loops over shades
  // do nothing, so nothing is divided by the count of zero, and the error stays 0.
  explicit Cluster(std::span<Shade> members) : shades(members) {
    double count = 0;
    for (const Shade& shade : shades) count += shade.count;
    for (int channel = 0; channel < 3; ++channel) {
      for (const Shade& shade : shades) mean[channel] += shade.color[channel] * shade.count / count;
      double spread = 0;
      for (const Shade& shade : shades) {
        const double offset = shade.color[channel] - mean[channel];
        spread += offset * offset * shade.count;
      }
      if (spread <= error) continue;
      error = spread;
      widest = channel;
    }
  }

  std::span<Shade> shades;
  std::array<double, 3> mean{};
  int widest = 0;
  double error = 0;  // along the widest channel
};

std::vector<Shade> ChangedShades(const Picture& frame, const Picture& previous) {
  std::vector<Shade> shades;
  // For each key, the place of its shade in `shades`, or -1 while none has been met.
  std::vector<int> slots(SHADE_KEYS, -1);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    const Pixel pixel = frame.pixels[i];
    if (pixel == previous.pixels[i]) continue;
    int& slot = slots[KeyOf(pixel)];
    if (slot < 0) {
      slot = static_cast<int>(shades.size());
      shades.push_back({KeyOf(pixel), 0, {1. * pixel.r, 1. * pixel.g, 1. * pixel.b}});
    }
    ++shades[slot].count;
  }
  return shades;
}

// Halves the cluster that fits its shades worst, until the palette is full or every shade has its own.
std::vector<Cluster> ChoosePalette(std::span<Shade> shades) {
  // An unchanged frame has no shades; its one empty cluster has no error, so the loop ends at
  // once. The clusters are spans into the caller's shades, which must outlive them.
  std::vector<Cluster> clusters{Cluster(shades)};
  // Stops at 255 clusters, indices 0 to 254, which keeps 255 free for `UNCHANGED`.
  while (clusters.size() < UNCHANGED) {
    Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
    // Shades that differ by a hair stay together: 3 and 4 in one channel, one pixel each, have the
    // mean 3.5 and an error of 0.5. A larger error means shades on both sides of the mean, so
    // neither half comes out empty.
    if (worst.error < 1) break;
    const auto isLow = [&](const Shade& shade) { return shade.color[worst.widest] < worst.mean[worst.widest]; };
    const std::span<Shade> high = std::ranges::partition(worst.shades, isLow);
    // Must come before `emplace_back`, which may move the clusters and leave `worst` dangling.
    worst = Cluster(worst.shades.first(worst.shades.size() - high.size()));
    clusters.emplace_back(high);
  }
  return clusters;
}

// The write callback of giflib. A return value other than `count` would count as a failed write.
int Append(GifFileType* gif, const GifByteType* bytes, int count) {
  static_cast<std::string*>(gif->UserData)->append(bytes, bytes + count);
  return count;
}

}  // namespace

GifEncoder::GifEncoder(int width, int height, double millisecondsAFrame)
    : m_gif(EGifOpen(&m_bytes, Append, nullptr)), m_millisecondsAFrame(millisecondsAFrame), m_previous(width, height) {
  if (!m_gif) throw std::bad_alloc();
  // Must precede the screen descriptor, which writes the version into the header.
  EGifSetGifVersion(m_gif, /*gif89=*/true);
  // No global palette, since each frame brings its own.
  Check(EGifPutScreenDesc(m_gif, width, height, PALETTE_BITS, 0, nullptr));
  Check(EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE));
  Check(EGifPutExtensionBlock(m_gif, LOOP_EXTENSION.size(), LOOP_EXTENSION.data()));
  Check(EGifPutExtensionBlock(m_gif, sizeof LOOP_FOR_EVER, LOOP_FOR_EVER));
  Check(EGifPutExtensionTrailer(m_gif));
}

GifEncoder::~GifEncoder() {
  if (m_gif) EGifCloseFile(m_gif, nullptr);
}

void GifEncoder::AddFrame(Picture frame) {
  if (frame.width != m_previous.width || frame.height != m_previous.height) {
    throw std::invalid_argument("the frames of a GIF must have one size");
  }
  // The first frame then differs everywhere from the clear picture before it.
  for (Pixel& pixel : frame.pixels) pixel.a = 255;

  std::vector<Shade> shades = ChangedShades(frame, m_previous);
  std::array<GifColorType, PALETTE_SIZE> colors{};
  // Only the entries of changed shades are filled in, and only those are read below.
  std::vector<GifPixelType> indexOfShade(SHADE_KEYS);
  GifPixelType index = 0;
  for (const Cluster& cluster : ChoosePalette(shades)) {
    const auto channel = [&](int which) { return static_cast<GifByteType>(std::lround(cluster.mean[which])); };
    colors[index] = {channel(0), channel(1), channel(2)};
    for (const Shade& shade : cluster.shades) indexOfShade[shade.key] = index;
    ++index;
  }

  std::vector<GifPixelType> indices(frame.pixels.size());
  std::ranges::transform(frame.pixels, m_previous.pixels, indices.begin(),
                         [&](Pixel now, Pixel before) { return now == before ? UNCHANGED : indexOfShade[KeyOf(now)]; });

  // Rounds the time since the start rather than each delay, so errors don't add up: at 25 ms a
  // frame the ends fall at 3, 5, 8 and 10, and the delays are 3, 2, 3 and 2.
  const int shownTime = static_cast<int>(std::lround(++m_frames * m_millisecondsAFrame / 10));
  const int delay = shownTime - std::exchange(m_shownTime, shownTime);
  // The frame is left in place when its time is up, because the `UNCHANGED` pixels of the next one
  // show it.
  const GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, UNCHANGED};
  GifByteType extension[4];
  Check(EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, EGifGCBToExtension(&control, extension), extension));
  const ColorMapObject palette{PALETTE_SIZE, PALETTE_BITS, false, colors.data()};
  Check(EGifPutImageDesc(m_gif, 0, 0, frame.width, frame.height, /*interlace=*/false, &palette));
  Check(EGifPutLine(m_gif, indices.data(), static_cast<int>(indices.size())));
  // Keeps the true colours, not those of the palette, so a pixel is stored again only when its
  // source changes.
  m_previous = std::move(frame);
}

std::string GifEncoder::Finish() {
  // The handle is cleared before the result is looked at, so the destructor won't close it a
  // second time even if this throws. `Check` won't do here, as it reads the error from the handle,
  // which closing frees.
  if (EGifCloseFile(std::exchange(m_gif, nullptr), nullptr) != GIF_OK) throw std::runtime_error("cannot end the GIF");
  return std::move(m_bytes);
}

void GifEncoder::Check(int result) const {
  if (result != GIF_OK) throw std::runtime_error("cannot encode the GIF: error " + std::to_string(m_gif->Error));
}

}  // namespace zorvath
