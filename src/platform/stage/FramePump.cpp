#include "platform/stage/FramePump.h"

#include <vector>

#include "platform/core/NeverDestroyed.h"
#include "platform/stage/NativeStage.h"

namespace platform {

namespace {
// Ahead of the game's own frame listeners, so what arrived between frames is seen this frame.
constexpr int PUMP_PRIORITY = 1'000'000;
}  // namespace

FramePump& FramePump::instance() {
    // Never destroyed: singletons that outlive main() still unregister from it at exit.
    static NeverDestroyed<FramePump> pump;
    return pump.get();
}

int FramePump::add(std::function<void()> poll) {
    int id = _nextId++;
    _polls.emplace(id, std::move(poll));
    ensureAttached();
    return id;
}

void FramePump::remove(int id) {
    _polls.erase(id);
}

void FramePump::ensureAttached() {
    if (!_hook.expired() || !NativeStage::exists()) return;
    auto token = std::make_shared<int>(0);
    _hook = token;
    NativeStage::instance().addEventListener(
        NativeStage::ENTER_FRAME, [this, token](Event&) { pumpNow(); }, PUMP_PRIORITY);
}

void FramePump::pumpNow() {
    if (_pumping) return;
    _pumping = true;
    // A poller's listener may throw into the stage's error channel; the pump must still run next frame.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_pumping};
    std::vector<int> ids;
    ids.reserve(_polls.size());
    for (auto& [id, fn] : _polls) ids.push_back(id);
    // A poller may remove itself or others while it runs.
    for (int id : ids) {
        auto it = _polls.find(id);
        if (it == _polls.end()) continue;
        auto fn = it->second;
        fn();
    }
}

}  // namespace platform
