#include "engine/text/text_block.h"

#include "engine/engine.h"
#include "engine/render/batch.h"
#include "engine/scene/fields.h"
#include "engine/text/glyph_atlas.h"

namespace zorvath {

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

  const auto drawGlyphs = [&](Pictures& pictures, float outline, Color ink) {
    if (pictures.screenSize != screenSize || pictures.outline != outline) {
      pictures = {screenSize, outline, {}};
      for (const PlacedGlyph& glyph : layout.glyphs) {
        pictures.glyphs.push_back(&GlyphAtlas::instance().Get(glyph.id, screenSize, outline));
      }
    }
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
      const Affine place{{layout.size, 0}, {0, layout.size}, layout.glyphs[i].origin};
      batch.Draw(*pictures.glyphs[i], frame * place, ink);
    }
  };
  // The outline lies under the whole glyph, and would darken a fading text unless it faded sooner.
  if (m_outline > 0) {
    drawGlyphs(m_cache->pictures[0], m_outline, m_outlineColor.WithAlpha(m_outlineColor.a * color.a * color.a));
  }
  drawGlyphs(m_cache->pictures[1], 0, color);
}

}  // namespace zorvath
