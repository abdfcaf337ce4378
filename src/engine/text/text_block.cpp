#include "engine/text/text_block.h"

#include <memory_resource>
#include <span>

#include "engine/engine.h"
#include "engine/render/batch.h"
#include "engine/scene/fields.h"
#include "engine/text/glyph_atlas.h"

namespace zorvath {
namespace {

struct GlyphPass {
  float outline;
  Color ink;
};

// A glyph's picture is measured in font sizes round its origin.
Affine Place(float fontSize, const PlacedGlyph& glyph) { return {{fontSize, 0}, {0, fontSize}, glyph.origin}; }

// A noted text with a glyph that the atlas lacked: the glyphs are drawn in the atlas when the note ends, in the order
// that a look would have asked for them, and the text is laid from them when it is shown.
class NewGlyphs final : public Batch::Drawing {
 public:
  NewGlyphs(const TextLayout& layout, float screenSize, const Affine& frame, std::span<const GlyphPass> passes,
            std::pmr::memory_resource* store)
      : m_size(layout.size),
        m_screenSize(screenSize),
        m_frame(frame),
        m_glyphs(layout.glyphs.begin(), layout.glyphs.end(), store),
        m_passes(passes.begin(), passes.end(), store) {}

  void Prepare() const override {
    for (const GlyphPass& pass : m_passes) {
      for (const PlacedGlyph& glyph : m_glyphs) GlyphAtlas::instance().Get(glyph.id, m_screenSize, pass.outline);
    }
  }

  void Draw(Batch& batch) const override {
    for (const GlyphPass& pass : m_passes) {
      for (const PlacedGlyph& glyph : m_glyphs) {
        batch.Draw(GlyphAtlas::instance().Get(glyph.id, m_screenSize, pass.outline), m_frame * Place(m_size, glyph),
                   pass.ink);
      }
    }
  }

 private:
  float m_size, m_screenSize;
  Affine m_frame;
  std::pmr::vector<PlacedGlyph> m_glyphs;
  std::pmr::vector<GlyphPass> m_passes;
};

}  // namespace

void TextBlock::DeclareText(Fields& fields) {
  fields.Add("text", m_text);
  fields.Add("fontSize", m_format.size);
  fields.Add("minFontSize", m_format.minSize);
  fields.Add("align", m_format.align);
  fields.Add("verticalAlign", m_format.verticalAlign);
  fields.Add("wrap", m_format.wrap);
  fields.Add("outline", m_outline);
  fields.Add("outlineColor", m_outlineColor);
}

const TextLayout& TextBlock::Shaped() const {
  const Vec2 box = TextBox();
  if (!m_cache || m_cache->text != m_text || m_cache->format != m_format || m_cache->box != box ||
      m_cache->language != TextLanguage()) {
    TextFormat format = m_format;
    format.box = box;
    m_cache = Cache{m_text, TextLanguage(), m_format, box, LayOutText(m_text, format)};
  }
  return m_cache->layout;
}

void TextBlock::DrawText(Batch& batch, const Affine& frame, Color color) const {
  if (m_text.empty() || color.a <= 0) return;
  const TextLayout& layout = Shaped();
  const float screenSize = layout.size * Length(frame.y) * Engine::instance().ScreenSize().y / batch.View().Size().y;
  if (!(screenSize > 0)) return;

  // The outline lies under the whole glyph, and would darken a fading text unless it faded sooner.
  const std::array<GlyphPass, 2> passes{
      {{m_outline, m_outlineColor.WithAlpha(m_outlineColor.a * color.a * color.a)}, {0, color}}};
  const std::span<const GlyphPass> drawn = m_outline > 0 ? std::span(passes) : std::span(passes).last(1);
  const std::span<Pictures> pictures = std::span(m_cache->pictures).last(drawn.size());
  // A note asks the atlas for no glyph that it lacks: the first to ask puts it in its place there, and that must be
  // the first that a look would have drawn.
  const auto known = [&](Pictures& kept, float outline) {
    if (kept.screenSize == screenSize && kept.outline == outline) return true;
    std::vector<const SpriteImage*> glyphs;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      glyphs.push_back(GlyphAtlas::instance().Find(glyph.id, screenSize, outline));
      if (!glyphs.back()) return false;
    }
    kept = {screenSize, outline, std::move(glyphs)};
    return true;
  };
  for (std::size_t pass = 0; pass < drawn.size(); ++pass) {
    if (batch.Notes() && !known(pictures[pass], drawn[pass].outline)) {
      return batch.DrawLaterInOrder<NewGlyphs>(layout, screenSize, frame, drawn);
    }
  }

  for (std::size_t pass = 0; pass < drawn.size(); ++pass) {
    Pictures& kept = pictures[pass];
    if (kept.screenSize != screenSize || kept.outline != drawn[pass].outline) {
      kept = {screenSize, drawn[pass].outline, {}};
      for (const PlacedGlyph& glyph : layout.glyphs) {
        kept.glyphs.push_back(&GlyphAtlas::instance().Get(glyph.id, screenSize, drawn[pass].outline));
      }
    }
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
      batch.Draw(*kept.glyphs[i], frame * Place(layout.size, layout.glyphs[i]), drawn[pass].ink);
    }
  }
}

}  // namespace zorvath
