/*
 * Produces a repeatable sequence of integers from a seed. init fills the table, and sample, on
 * which the other draws rest, subtracts two entries and writes the result back. Each draw changes
 * the state, so both the order and the number of calls matter.
 */
#include "kw/utils/RandomSeed.h"

#include <cmath>
#include <stdexcept>

namespace kw {

namespace {
// Wrapping signed 32-bit arithmetic, done in unsigned to stay defined.
int32_t sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

RandomSeed& RandomSeed::instance() {
    static RandomSeed generator;
    return generator;
}

void RandomSeed::init(int32_t seed) {
    _seed = seed;
    // |seed| of the most negative value is 2^31; MSEED - 2^31 wraps in 32 bits, so every seed,
    // that one too, draws the same sequence on every machine.
    int64_t absSeed = seed < 0 ? -static_cast<int64_t>(seed) : seed;
    int32_t mj = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(MSEED) - absSeed));
    for (auto& v : _seedArray) v = 0;
    _seedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once, in the order 21, 42, 8
        // and so on. Slot 0 stays unused.
        int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = sub(mj, mk);
        if (mk < 0) mk = add(mk, MBIG);
        mj = _seedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // The partner lies 31 slots ahead, wrapping within 1 to 55: slot 1 uses 32, slot 25
            // uses 1.
            _seedArray[i] = sub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) _seedArray[i] = add(_seedArray[i], MBIG);
        }
    }
    _inext = 0;
    _inextp = 21;
}

int32_t RandomSeed::sample() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    int32_t r = sub(_seedArray[_inext], _seedArray[_inextp]);
    if (r < 0) r = add(r, MBIG);
    _seedArray[_inext] = r;
    return r;
}

int32_t RandomSeed::nextInt() {
    return sample();
}

double RandomSeed::nextNumber() {
    // The factor is 1 / MBIG.
    return sample() * 4.656612875245797e-10;
}

int32_t RandomSeed::nextMax(int32_t maxValue) {
    if (maxValue < 0) throw std::invalid_argument("Argument \"maxValue\" must be positive.");
    return static_cast<int32_t>(nextNumber() * maxValue);
}

int32_t RandomSeed::nextMinMax(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue)
        throw std::invalid_argument("Argument \"minValue\" must be less than or equal to \"maxValue\".");
    // Needs 64 bits: the full int32_t span is 4294967295.
    int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= MBIG) return static_cast<int32_t>(minValue + static_cast<int64_t>(nextNumber() * range));
    // One sample cannot cover so wide a range, so a second one supplies the sign by its parity.
    // This path therefore advances the sequence by two draws, the usual one by a single draw.
    int32_t r = sample();
    if (sample() % 2 == 0) r = -r;
    // Shifts r to start from zero: -2147483646 maps to 0, and 2147483646 to 4294967292 /
    // 4294967293, just under 1.
    double d = (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
    return static_cast<int32_t>(static_cast<int64_t>(d * range) + minValue);
}

void RandomSeed::nextBytes(uint8_t* buffer, size_t length) {
    if (!buffer) throw std::invalid_argument("Argument \"buffer\" cannot be null.");
    for (size_t i = 0; i < length; ++i) buffer[i] = static_cast<uint8_t>(sample() % 256);
}

}  // namespace kw
