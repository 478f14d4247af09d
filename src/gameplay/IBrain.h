#pragma once
#include <string_view>

namespace gameplay {

// What steers one player or keeper each frame: the match AI's agents, the kick-off scripts, or a
// scripted test. The answer is "" in an ordinary frame, or the event the frame produced
// ("passed_off", "kicked_off").
class IBrain {
  public:
    virtual ~IBrain() = default;
    virtual std::string_view update() = 0;
};

// A brain that leaves its player alone: sides play with these until the AI takes over.
class NullBrain : public IBrain {
  public:
    std::string_view update() override { return {}; }
};

}  // namespace gameplay
