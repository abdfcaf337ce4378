#pragma once

#include <span>
#include <string>
#include <string_view>

// The seams where a store's build attaches its online services. This build has none: it sends nothing, and every
// question is answered with "nothing there". The game never waits for them.
namespace zorvath {

struct MySteamManager {
  static bool Initialized() { return false; }
  static std::string_view GetSteamUILanguage() { return "english"; }
};

// The phone's game services.
struct GPGManager {
  static bool isAuthenticate() { return false; }
};

// Rooms that players share.
struct SteamWorkshop {
  static void SaveToWorkshop(std::string_view /*fileName*/, std::string_view /*fileData*/, std::string_view /*title*/,
                             std::string_view /*description*/, std::span<const std::string> /*tags*/) {}

  // The download of the rooms that the player has subscribed to.
  static bool inLoading() { return totalRooms() > 0; }
  static int totalRooms() { return 0; }
  static int loadedRooms() { return 0; }
};

}  // namespace zorvath
