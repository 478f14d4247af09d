#pragma once
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/MatchTally.h"

namespace app {

// The --simulate developer entry: whole matches of the computer against itself on the real match
// screen and its flow, headless with drawing off, the user's side on auto. Match k of a run plays
// seed + k, the same match as a run from that seed: each stands on a stage and a MatchRun of its
// own, over the profile of the run's storage folder, and the texts are English whatever the
// environment says.
class SimulateRun {
  public:
    // A two-minute match with its goals, replays and half time takes some 9,000 frames; golden goal
    // may go on: a match still running after this many frames is reported unfinished.
    static constexpr int64_t MATCH_FRAME_LIMIT = 60 * 60 * 15;

    struct Options {
        int64_t seed = 0;
        int matches = 1;
        int level = 1;
        bool worldCup = false;
        int matchLengthMs = 0;  // regular time of every match; 0 for the mode's own
    };

    static constexpr const char* LOCALE = "en_EN";

    SimulateRun(const Options& options, int32_t formatVersion);

    // One match on a headless stage without a renderer, made for it (no other stage may exist).
    // `frame` is called after every stage frame, with whether the match has been handed over to the
    // kick-off (its art loaded, both sides built).
    MatchFigures play(int64_t seed, const std::function<void(bool handedOver)>& frame = nullptr) const;
    // Every match of the options: a line each, then the distributions when there are several.
    // Answers 0, or 1 when a match did not finish.
    int run(std::ostream& out) const;
    // The means and spreads of a set of matches, a few lines.
    static std::string summary(const std::vector<MatchFigures>& matches);

  private:
    Options _options;
    int32_t _formatVersion;
};

}  // namespace app
