/*
 * Keeps a clock in seconds that is driven by a millisecond timer. init() reads both clocks once
 * and stores their difference in whole seconds; a frame listener then calls update(), which adds
 * that difference to the current timer. updateServerTs() replaces the difference, so later frames
 * follow the server's time instead.
 */
#include "kw/Time.h"

#include <cmath>
#include <limits>
#include <string>

#include "kw/i18n/I18n.h"
#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"

namespace kw {

const std::array<const char*, 12> Time::monthLabels = {
    N_("January"), N_("February"), N_("March"),     N_("April"),   N_("May"),      N_("June"),
    N_("July"),    N_("August"),   N_("September"), N_("October"), N_("November"), N_("December")};

namespace {
struct State {
    double universal = std::numeric_limits<double>::quiet_NaN();
    int64_t relative = 0;
    int64_t offset = 0;
    std::function<int64_t()> timer;
    platform::EventDispatcher* frames = nullptr;
    platform::ListenerId listener = 0;
};
State& state() {
    static State s;
    return s;
}
// Rounds down where plain division rounds towards zero: floorDiv(-1500, 1000) is -2, not -1.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

double Time::universal() {
    return state().universal;
}
int64_t Time::relative() {
    return state().relative;
}
bool Time::inited() {
    return static_cast<bool>(state().timer);
}

void Time::init(platform::NativeStage& stage) {
    init(
        stage, [&stage] { return stage.clock().millisNow(); },
        [&stage] {
            return stage.clock().wallMillis() + (stage.clock().millisNow() - stage.clock().millis());
        });
}

void Time::init(platform::EventDispatcher& frames, std::function<int64_t()> timerMs,
                std::function<int64_t()> wallMs) {
    auto& s = state();
    // A repeated init() has to drop the old listener, or update() would run twice per frame. The
    // earlier dispatcher must still exist at this point.
    if (s.frames && s.listener) s.frames->removeEventListener(s.listener);
    s.timer = std::move(timerMs);
    s.frames = &frames;
    // Early in the frame, so every frame handler reads this frame's time.
    s.listener = frames.addEventListener(
        platform::NativeStage::ENTER_FRAME, [](platform::Event&) { update(); },
        platform::ListenerOptions{1000000, &state()});
    s.relative = s.timer();
    int64_t timerSecs = floorDiv(s.relative, 1000);
    int64_t wallSecs = floorDiv(wallMs(), 1000);
    s.universal = static_cast<double>(wallSecs);
    // With the timer at 5300 ms and the wall clock at 1000900 ms this is 1000 - 5 = 995; when the
    // timer reaches 6000 ms, update() gives 995 + 6 = 1001.
    s.offset = wallSecs - timerSecs;
    platform::Debug::trace("time initialized " + std::to_string(wallSecs) + " " + std::to_string(timerSecs));
}

void Time::updateServerTs(double serverTs) {
    auto& s = state();
    int64_t timerSecs = floorDiv(s.timer ? s.timer() : s.relative, 1000);
    s.universal = serverTs;
    // The offset is whole seconds, so a fraction in serverTs shows in universal() only until the
    // next update().
    s.offset = static_cast<int64_t>(serverTs) - timerSecs;
}

void Time::update() {
    auto& s = state();
    s.relative = s.timer();
    s.universal = static_cast<double>(s.offset + floorDiv(s.relative, 1000));
}

void Time::resetForTests() {
    auto& s = state();
    if (s.frames && s.listener && platform::NativeStage::exists() &&
        s.frames == &platform::NativeStage::instance())
        s.frames->removeEventListener(s.listener);
    s = State{};
}

}  // namespace kw
