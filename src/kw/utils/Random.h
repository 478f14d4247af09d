#pragma once
#include <functional>

namespace kw {

// The one generator of the random draws outside the match simulation (reward ranges, fake names):
// the match itself draws from RandomSeed so both devices agree. Tests give it a fixed source.
class Random {
  public:
    // A real from 0 towards 1.
    static double unit();
    // A whole number from 0 to n - 1 (0 when n < 1).
    static int below(int n);
    // nullptr restores the default engine, seeded from the machine. Answers the source it replaces.
    static std::function<double()> setSource(std::function<double()> uniform01);
};

}  // namespace kw
