#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace controller {
class RatingManager;
}

namespace ui {

class ChromeScreen;

// The menu chrome on one menu scene: the top bar with its buttons and live counts, the money panel
// with its floating deltas, the menus' text holders and the rating prompt, over the profile of the
// data folder. It builds the objects the game builds for them (display framework and screen root,
// asset manager, sound manager and sound table, the catalogue of `locale`, the rosters, the
// profile of `formatVersion`, the skins' default glyph set and the rating service over the store "rating"),
// starts when made and takes it all down when deleted.
class ChromeDemo {
  public:
    // `skinCharset`: the glyph set of skinned text fields without one of their own, as start-up
    // sets it once the catalogue has loaded.
    ChromeDemo(const std::string& locale, int32_t formatVersion, const std::string& skinCharset);
    ~ChromeDemo();
    ChromeDemo(const ChromeDemo&) = delete;
    ChromeDemo& operator=(const ChromeDemo&) = delete;

    static ChromeScreen* current();

  private:
    bool _ownsMixer = false;
    std::unique_ptr<controller::RatingManager> _rating;
};

}  // namespace ui
