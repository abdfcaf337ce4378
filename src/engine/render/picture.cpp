/*
 * Converts between PNG data and pictures whose colours are multiplied by alpha. ReadPng checks the
 * size before it allocates pixels, then multiplies the plain colours that libpng gives. EncodePng
 * drops alpha and keeps the products, which are the colours over black, and WritePng puts its
 * bytes in a file.
 */
#include "engine/render/picture.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/platform/files.h"

namespace zorvath {
namespace {

constexpr png_uint_32 MAX_SIDE = 4096;
// A picture of the largest size, stored without any compression.
constexpr std::size_t MAX_FILE_BYTES = std::size_t{MAX_SIDE} * MAX_SIDE * 4 + (1 << 20);

// Adding 127 rounds to the nearest: 201 at alpha 128 is 25728 / 255, about 100.9, and gives 101
// where plain division would give 100.
uint8_t Scale(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

}  // namespace

void FlipRows(Picture& picture) {
  Picture flipped(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    // Row 0 of three goes to row 2. A second picture takes the rows, as writing in place would
    // overwrite some not yet copied.
    std::copy_n(&picture.At(0, y), picture.width, &flipped.At(0, picture.height - 1 - y));
  }
  picture = std::move(flipped);
}

std::optional<Picture> ReadPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Read whole first, so that a named pipe in the picture's place is skipped rather than waited on.
  const std::optional<std::string> bytes = ReadFile(file, MAX_FILE_BYTES);
  if (!bytes || !png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) return std::nullopt;
  if (image.width > MAX_SIDE || image.height > MAX_SIDE) {
    // png_image_finish_read frees libpng's state itself, but this way out never reaches it.
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return std::nullopt;
  for (Pixel& p : picture.pixels) {
    // Opaque pixels would come out unchanged, so they are skipped.
    if (p.a != 255) p = {Scale(p.r, p.a), Scale(p.g, p.a), Scale(p.b, p.a), p.a};
  }
  return picture;
}

std::string EncodePng(const Picture& picture) {
  std::vector<uint8_t> rgb(picture.pixels.size() * 3);
  uint8_t* out = rgb.data();
  for (const Pixel& p : picture.pixels) {
    *out++ = p.r;
    *out++ = p.g;
    *out++ = p.b;
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.width;
  image.height = picture.height;
  image.format = PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for the buffer; the write then sets size to the bytes really used, and the
  // resize below cuts off the rest.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  // The flush is part of the test, so a failure to write buffered bytes throws here and is not
  // lost when the stream closes.
  if (!(out << EncodePng(picture) << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zorvath
