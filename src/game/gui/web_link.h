#pragma once

#include "engine/platform/browser.h"
#include "engine/platform/settings.h"

namespace zorvath {

// A web page whose address is a setting. Whatever leads to it stays hidden while there is none.
struct WebLink {
  std::string_view setting;

  bool IsSet() const { return IsWebAddress(Settings::instance().GetString(setting)); }
  void Open() const { OpenInBrowser(Settings::instance().GetString(setting)); }
};

constexpr WebLink TRANSLATION_PAGE{"translation_url"};
constexpr WebLink STORE_PAGE{"store_url"};

}  // namespace zorvath
