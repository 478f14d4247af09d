#include "kw/utils/StageTimeout.h"

#include "platform/stage/NativeStage.h"

namespace kw {

void StageTimeout::start(int64_t delayMs, std::function<void()> fn) {
    cancel();
    _timers = &platform::NativeStage::instance().timers();
    _id = _timers->setTimeout(delayMs, [this, fn = std::move(fn)] {
        _id = 0;
        _timers = nullptr;
        fn();
    });
}

// A timer of a stage that has gone (tests build one stage after another) is not ours to clear.
bool StageTimeout::ours() const {
    return _id && platform::NativeStage::exists() && &platform::NativeStage::instance().timers() == _timers;
}

void StageTimeout::cancel() {
    if (ours()) _timers->clear(_id);
    _id = 0;
    _timers = nullptr;
}

bool StageTimeout::active() const {
    return ours() && _timers->has(_id);
}

}  // namespace kw
