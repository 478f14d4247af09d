#pragma once
#include <string>

namespace app {

// The player profile as the start-up sees it.
class IProfile {
  public:
    virtual ~IProfile() = default;
    // Loads (or creates), saves back and migrates the stored profile.
    virtual void load() = 0;
    virtual bool loaded() const = 0;
    // "loud" or "mute".
    virtual std::string audio() const = 0;
};

}  // namespace app
