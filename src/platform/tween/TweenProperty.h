#pragma once
#include <functional>
#include <string>

namespace platform {

// One numeric property a tween drives, read and written through functions. Tweens of one target
// that drive the same key compete: the newer takes over.
struct TweenProperty {
    TweenProperty(std::string key, std::function<double()> get, std::function<void(double)> set, double value)
        : key(std::move(key)), get(std::move(get)), set(std::move(set)), value(value) {}
    // A plain field.
    static TweenProperty field(std::string key, double& ref, double value) {
        double* p = &ref;
        return {std::move(key), [p] { return *p; }, [p](double v) { *p = v; }, value};
    }

    std::string key;
    std::function<double()> get;
    std::function<void(double)> set;
    double value;  // the end value of a "to" tween, the start value of a "from" tween
    double start = 0, end = 0;
};

}  // namespace platform
