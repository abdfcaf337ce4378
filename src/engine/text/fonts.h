#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvath {

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Pango's state, for this folder's sources only. All shaping happens unhinted at one size and is scaled afterwards,
// so a text breaks at the same places on every screen and each typeface is loaded once.
class Fonts {
 public:
  static constexpr float SHAPING_SIZE = 64;

  static Fonts& instance();

  GObjectPtr<PangoLayout> NewLayout(std::string_view text, const char* language);
  uint32_t IdOf(PangoFont* font);
  cairo_font_face_t* Face(uint32_t id) const;

 private:
  Fonts();

  GObjectPtr<PangoFontMap> m_map;
  GObjectPtr<PangoContext> m_context;
  std::vector<GObjectPtr<PangoFont>> m_used;
};

}  // namespace zorvath
