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
  TextFormat format = m_format;
  format.box = TextBox();
  if (!m_cache || m_cache->text != m_text || m_cache->format != format || m_cache->language != TextLanguage())
    m_cache = Cache{m_text, TextLanguage(), format, LayOutText(m_text, format)};
  return m_cache->layout;
}

void TextBlock::DrawText(Batch& batch, const Affine& frame, Color color) const {
  if (m_text.empty() || color.a <= 0) return;
  const TextLayout& layout = Shaped();
  const float screenSize = layout.size * Length(frame.y) * Engine::instance().ScreenSize().y / batch.View().Size().y;
  if (!(screenSize > 0)) return;

  const auto drawGlyphs = [&](float outline, Color ink) {
    for (const auto& [id, origin] : layout.glyphs) {
      const SpriteImage& glyph = GlyphAtlas::instance().Get(id, screenSize, outline);
      batch.Draw(glyph, frame * Affine{{layout.size, 0}, {0, layout.size}, origin}, ink);
    }
  };
  // The outline lies under the whole glyph, and would darken a fading text unless it faded sooner.
  if (m_outline > 0) drawGlyphs(m_outline, m_outlineColor.WithAlpha(m_outlineColor.a * color.a * color.a));
  drawGlyphs(0, color);
}

}  // namespace zorvath
