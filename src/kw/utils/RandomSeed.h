#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kw {

// The process-wide seeded generator (Knuth's subtractive method, signed 32-bit arithmetic that
// wraps). Every random decision two devices must agree on draws from it, in the same order.
class RandomSeed {
  public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    static RandomSeed& instance();

    RandomSeed() { init(0); }
    explicit RandomSeed(int32_t seed) { init(seed); }

    void init(int32_t seed);
    int32_t seed() const { return _seed; }

    int32_t nextInt();
    double nextNumber();
    // Throws std::invalid_argument for a negative maxValue.
    int32_t nextMax(int32_t maxValue);
    // Throws std::invalid_argument when minValue > maxValue.
    int32_t nextMinMax(int32_t minValue, int32_t maxValue);
    // Throws std::invalid_argument for a null buffer.
    void nextBytes(uint8_t* buffer, size_t length);

  private:
    int32_t sample();
    int32_t _seedArray[56] = {};
    int32_t _inext = 0;
    int32_t _inextp = 21;
    int32_t _seed = 0;
};

}  // namespace kw
