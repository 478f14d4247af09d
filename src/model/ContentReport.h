#pragma once
#include <ostream>

namespace model {

// The built-in content in a form a designer can read: rosters, catalogue, prices, rewards,
// opponents, missions, worlds, pitches and the world-cup teams.
class ContentReport {
  public:
    // Gives the tables their ids and builds the lazily built ones first, when that has not happened.
    static void prepareContent();
    static void write(std::ostream& out);
};

}  // namespace model
