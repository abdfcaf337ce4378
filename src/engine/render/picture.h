#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvath {

// A colour as the renderer stores it: red, green and blue are already multiplied by alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// A rectangle of pixels, counted from a picture's top left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

// Pixels in ordinary memory, the top row first.
struct Picture {
  Picture() = default;
  Picture(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Turns the picture upside down.
void FlipRows(Picture& picture);

// Nothing if the file is missing, damaged or larger than any texture can be.
std::optional<Picture> ReadPng(const std::filesystem::path& file);

// The bytes of a 24-bit PNG file that shows the picture over black.
std::string EncodePng(const Picture& picture);

// Throws if the file cannot be written.
void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace zorvath
