#pragma once
#include <string>

#include "app/IProfile.h"

namespace app {

// Reads the saved sound switch from the profile entry "user" of the local store "user". It writes
// nothing: saving and migrating belong to the profile itself.
class StoredProfile : public IProfile {
  public:
    static constexpr const char* STORE = "user";
    static constexpr const char* ENTRY = "user";

    void load() override;
    bool loaded() const override { return _loaded; }
    std::string audio() const override { return _audio; }

  private:
    bool _loaded = false;
    std::string _audio = "loud";
};

}  // namespace app
