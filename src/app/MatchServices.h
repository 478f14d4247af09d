#pragma once
#include <cstdint>

namespace app {

// What every run that plays matches outside the main menu starts the same way: texts for the
// content tables, the match rules and rewards, the clock, the rosters and the profile, and on a
// headless stage a seeded source for the draws the game leaves unseeded, so that such a run is a
// function of its frames and inputs.
class MatchServices {
  public:
    // True when it installed the seeded source, which the caller must remove when it ends.
    static bool start(int32_t formatVersion, uint64_t headlessSeed);
    // Only the texts for the content tables, the clock, the rosters and the profile: what the
    // screens need that play no match.
    static void startContent(int32_t formatVersion);
};

}  // namespace app
