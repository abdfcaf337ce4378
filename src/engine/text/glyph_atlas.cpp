/*
 * Draws glyphs with Cairo at stepped sizes, packs them into shared texture pages and hands out
 * sprites that refer to those pages. A request is first reduced to a key; a key new to Get is
 * measured, allotted a place and rasterised, and the result stays in the map. Get may therefore
 * write pixels and open a page, while Find only looks up. Both build the key through the same
 * function, so they agree on what is already drawn.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/text/fonts.h"

namespace zorvath {
namespace {

constexpr int PAGE_SIZE = 1024;
// Clear pixels round each glyph, so that filtering never reaches its neighbour.
constexpr int MARGIN = 2;
constexpr float SMALLEST_SIZE = 12, LARGEST_SIZE = 256;
constexpr float STEPS_PER_DOUBLING = 3;

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Cairo NewCairo(int width, int height, GlyphId glyph, float size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  Cairo cairo(cairo_create(surface), cairo_destroy);
  // The context holds its own reference to the surface, so this one can go at once.
  cairo_surface_destroy(surface);

  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cairo.get(), options);
  cairo_font_options_destroy(options);
  cairo_set_font_face(cairo.get(), Fonts::instance().Face(glyph.font));
  cairo_set_font_size(cairo.get(), size);
  return cairo;
}

// The pixels that the glyph needs, counted from its origin with y down; empty if it has no ink.
PixelRect Measure(GlyphId glyph, float size, float outline) {
  const cairo_glyph_t shape{glyph.index, 0, 0};
  cairo_text_extents_t ink;
  cairo_glyph_extents(NewCairo(1, 1, glyph, size).get(), &shape, 1, &ink);
  if (ink.width <= 0 || ink.height <= 0) return {};
  const int border = MARGIN + static_cast<int>(std::ceil(outline * size));
  // The ink's fraction is cut off and its corner is floored, so two more pixels cover both: ink
  // from 0.9 to 10.8 gets 9 + 2 = 11 pixels from 0. The cap keeps a huge glyph within one page by
  // cropping it.
  const auto length = [border](double ink) { return std::min(static_cast<int>(ink) + 2 + 2 * border, PAGE_SIZE); };
  return {static_cast<int>(std::floor(ink.x_bearing)) - border, static_cast<int>(std::floor(ink.y_bearing)) - border,
          length(ink.width), length(ink.height)};
}

Picture Rasterise(GlyphId glyph, float size, float outline, const PixelRect& bounds) {
  const Cairo cairo = NewCairo(bounds.width, bounds.height, glyph, size);
  const cairo_glyph_t shape{glyph.index, static_cast<double>(-bounds.x), static_cast<double>(-bounds.y)};
  cairo_glyph_path(cairo.get(), &shape, 1);
  cairo_fill_preserve(cairo.get());
  cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
  // A stroke is centred on the path, so only half its width fattens the glyph outwards.
  cairo_set_line_width(cairo.get(), 2 * outline * size);
  cairo_stroke(cairo.get());

  cairo_surface_t* surface = cairo_get_target(cairo.get());
  cairo_surface_flush(surface);
  const unsigned char* row = cairo_image_surface_get_data(surface);
  Picture picture(bounds.width, bounds.height);
  for (int y = 0; y < bounds.height; ++y, row += cairo_image_surface_get_stride(surface)) {
    // Coverage in all four channels makes white with its alpha already multiplied in.
    for (int x = 0; x < bounds.width; ++x) picture.At(x, y) = {row[x], row[x], row[x], row[x]};
  }
  return picture;
}

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Key GlyphAtlas::KeyOf(GlyphId glyph, float screenSize, float outline) {
  // Rounds up to a third of a doubling: 45 pixels gives 5.49 * 3 = 16.5, so step 17, which Get
  // draws at 2^(17/3), about 50.8. Sizes beyond the limits share the end steps.
  const float step = std::ceil(std::log2(std::clamp(screenSize, SMALLEST_SIZE, LARGEST_SIZE)) * STEPS_PER_DOUBLING);
  return {glyph, static_cast<int>(step), outline};
}

const SpriteImage& GlyphAtlas::Get(GlyphId glyph, float screenSize, float outline) {
  const auto [entry, isNew] = m_pictures.try_emplace(KeyOf(glyph, screenSize, outline));
  if (isNew)
    entry->second = Draw(glyph, std::exp2(static_cast<float>(std::get<1>(entry->first)) / STEPS_PER_DOUBLING), outline);
  return entry->second;
}

const SpriteImage* GlyphAtlas::Find(GlyphId glyph, float screenSize, float outline) const {
  const auto found = m_pictures.find(KeyOf(glyph, screenSize, outline));
  return found == m_pictures.end() ? nullptr : &found->second;
}

SpriteImage GlyphAtlas::Draw(GlyphId glyph, float size, float outline) {
  const PixelRect bounds = Measure(glyph, size, outline);
  if (bounds.width == 0) return {};
  const PixelRect place = Allot(bounds.width, bounds.height);
  m_page->Write(place.x, place.y, Rasterise(glyph, size, outline, bounds));
  // Flips y from down to up: at size 50, a top of -40 and a height of 50 become -0.2 to 0.8.
  const Rect box{Vec2(bounds.x, -bounds.y - bounds.height) / size, Vec2(bounds.x + bounds.width, -bounds.y) / size};
  return {m_page, box, place};
}

PixelRect GlyphAtlas::Allot(int width, int height) {
  // The row's width is the part already used, and its height is that of its tallest glyph, where
  // the next row begins.
  if (m_row.width + width > PAGE_SIZE) m_row = {0, m_row.y + m_row.height, 0, 0};
  if (!m_page || m_row.y + height > PAGE_SIZE) {
    m_page = Texture::FromPicture(Picture(PAGE_SIZE, PAGE_SIZE));
    m_row = {};
  }
  const PixelRect place{m_row.width, m_row.y, width, height};
  m_row.width += width;
  m_row.height = std::max(m_row.height, height);
  return place;
}

}  // namespace zorvath
