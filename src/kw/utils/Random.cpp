/*
 * Draws uniform numbers from a replaceable source, or from an engine created on the first draw
 * without one.
 */
#include "kw/utils/Random.h"

#include <algorithm>
#include <random>
#include <utility>

namespace kw {

namespace {
std::function<double()>& source() {
    static std::function<double()> f;
    return f;
}
}  // namespace

double Random::unit() {
    if (auto& f = source()) return f();
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

int Random::below(int n) {
    if (n < 1) return 0;
    // A source answering exactly 1 would give n; with n = 6 the clamp turns that 6 into 5.
    return std::clamp(static_cast<int>(unit() * n), 0, n - 1);
}

std::function<double()> Random::setSource(std::function<double()> uniform01) {
    return std::exchange(source(), std::move(uniform01));
}

}  // namespace kw
