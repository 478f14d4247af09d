#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kw {
struct ClassDefinition;
}
namespace platform {
class Sound;
}

namespace view {

// The game's sounds: one sound object per identifier, played as
// SoundManager::instance().PlaySound(SoundTable::audio("Whistle")). Two identifiers are sounds of
// another class: "ButtonHit" a "ButtonSelect" and "Swipe" a "ButtonSwipe". The same identifiers are
// the application's sound classes ("Sounds.Whistle"), each made from its file in sounds/.
class SoundTable {
  public:
    // The 45 identifiers, in the order the table is filled.
    static const std::vector<std::string>& identifiers();
    static SoundTable& instance();
    // The sound object of an identifier, decoded on first use; null for an unknown one.
    static platform::Sound* audio(const std::string& identifier) { return instance().get(identifier); }
    // The sound class of an identifier, or null.
    static const kw::ClassDefinition* soundClass(const std::string& identifier);
    // Drops every decoded sound (tests; nothing may be playing them).
    static void resetForTests();

    platform::Sound* get(const std::string& identifier);
    // The file an identifier's sound is made from ("sounds/ButtonSelect.ogg" for "ButtonHit").
    static std::string fileOf(const std::string& identifier);

    ~SoundTable();

  private:
    SoundTable();
    std::map<std::string, std::unique_ptr<platform::Sound>> _sounds;
};

}  // namespace view
