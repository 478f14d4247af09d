#pragma once
#include <functional>
#include <string>

namespace ui {

// How the widgets play their sounds: an identifier of the sound table, played through the sound
// manager. A test hands in its own player to hear which sounds a widget plays.
class UiSounds {
  public:
    using Player = std::function<void(const std::string& identifier)>;

    static void play(const std::string& identifier);
    // An empty player goes back to the sound manager.
    static void setPlayer(Player player);
};

}  // namespace ui
