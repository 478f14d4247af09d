/*
 * Checks how listeners are ordered, removed and shielded from each other's errors, then how the
 * stage drives frames, timers, keys and focus, and how a locale string becomes a language. The
 * dispatcher tests build their own EventDispatcher, while the FrameLoop tests work on the
 * fixture's stage. Listeners and timers append to a local log, and the test compares that log with
 * the exact expected order. Time is virtual: it moves on only through frames(), so exact
 * milliseconds can be expected.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <stdexcept>

#include "platform/events/EventDispatcher.h"
#include "support/HeadlessApp.h"

using platform::Event;
using platform::EventDispatcher;
using platform::NativeStage;

TEST(EventDispatcher, PrioritiesOnceAndOwners) {
    EventDispatcher d;
    std::vector<std::string> calls;
    // Only the address of this int matters, as the key that ties listeners together; its value is
    // never read.
    int owner = 0;
    d.addEventListener(
        "e", [&](Event&) { calls.push_back("low"); }, -5);
    d.addEventListener(
        "e", [&](Event&) { calls.push_back("high"); }, 10);
    d.addEventListener("e", [&](Event&) { calls.push_back("mid1"); });
    d.addEventListener("e", [&](Event&) { calls.push_back("mid2"); });
    // Shares priority 10 with "high" but was added later, so it runs second. It is gone by the
    // second dispatch.
    d.addEventListenerOnce(
        "e", [&](Event&) { calls.push_back("once"); }, 10);
    platform::ListenerOptions byOwner;
    byOwner.owner = &owner;
    d.addEventListener(
        "e", [&](Event&) { calls.push_back("owned"); }, byOwner);
    d.addEventListener(
        "other", [&](Event& e) { calls.push_back(*e.dataAs<std::string>()); }, byOwner);

    d.dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"high", "once", "mid1", "mid2", "owned", "low"}));
    calls.clear();
    // One call drops the owner's listeners for both "e" and "other". Had the second one stayed,
    // the "x" sent below would show up in calls.
    d.removeListenersOf(&owner);
    d.dispatchEventWith("e");
    d.dispatchEventWith("other", std::string("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"high", "mid1", "mid2", "low"}));
    EXPECT_FALSE(d.hasEventListener("other"));
}

TEST(EventDispatcher, ChangesDuringDispatchAndFailingListeners) {
    EventDispatcher d;
    std::vector<std::string> calls;
    platform::ListenerId second = 0;
    int errors = 0;
    platform::ErrorChannel::setHandler([&](std::exception_ptr) { ++errors; });
    // Removes, adds and then throws, all within one dispatch: the list changes must hold although
    // the listener fails, and "third" must still get its turn.
    d.addEventListener("e", [&](Event&) {
        calls.push_back("first");
        d.removeEventListener(second);  // removed before its turn: not called
        d.addEventListener("e", [&](Event&) { calls.push_back("added"); });  // waits for the next event
        throw std::runtime_error("boom");
    });
    // The id is known only now, after the first listener was built; that listener captures the
    // variable by reference and so sees the real id when it runs.
    second = d.addEventListener("e", [&](Event&) { calls.push_back("second"); });
    d.addEventListener("e", [&](Event& e) {
        calls.push_back("third");
        e.stopImmediatePropagation();
    });
    d.addEventListener("e", [&](Event&) { calls.push_back("never"); });
    d.dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(errors, 1);
    // The handler is shared by the whole process and refers to the local errors counter, so it has
    // to go before that counter does.
    platform::ErrorChannel::setHandler(nullptr);
}

class FrameLoop : public testsupport::LogicApp {};

TEST_F(FrameLoop, FrameListenersByPriorityAndSurviveErrors) {
    std::vector<std::string> calls;
    std::vector<std::string> reported;
    platform::ErrorChannel::setHandler(
        [&](std::exception_ptr e) { reported.push_back(platform::ErrorChannel::describe(e)); });
    // Added first but at default priority, so the later listener with priority 10 still runs ahead
    // of it.
    stage().addEventListener(NativeStage::ENTER_FRAME, [&](Event&) { calls.push_back("default"); });
    stage().addEventListener(
        NativeStage::ENTER_FRAME,
        [&](Event&) {
            calls.push_back("match");
            throw std::logic_error("match failed");
        },
        10);
    // Two listeners over three frames give 6 calls. The throw in "match" neither stops "default"
    // in the same frame nor the frames that follow.
    frames(3);
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], "match");
    EXPECT_EQ(calls[1], "default");
    EXPECT_EQ(reported, (std::vector<std::string>(3, "match failed")));
    EXPECT_EQ(stage().clock().frameCount(), 3);
}

// Timers fire on the first frame at or after their due time. Frame n starts at floor((n - 1) *
// 1000 / 60) ms, so the starts run 0, 16, 33, 50 and so on, with 100 at frame 7 and 200 at frame
// 13.
TEST_F(FrameLoop, VirtualClockAndTimersAreExact) {
    auto& t = stage().timers();
    std::vector<std::pair<std::string, int64_t>> fired;
    auto at = [&](const std::string& name) { fired.emplace_back(name, stage().getTimer()); };
    t.setTimeout(50, [&] { at("50a"); });
    t.setTimeout(50, [&] { at("50b"); });
    // A zero timeout set from inside a timer waits for the next frame, hence "zero-inner" at 16
    // and not at 0.
    t.setTimeout(0, [&] {
        at("zero");
        t.setTimeout(0, [&] { at("zero-inner"); });
    });
    auto tick = t.setInterval(100, [&] { at("tick"); });
    auto cancelled = t.setTimeout(30, [&] { at("cancelled"); });
    t.clear(cancelled);
    // Due at 210, it runs on the frame at 216 ms, after the tick at 200 and before one at 300.
    // With the interval cleared and the timeouts spent, no timer is left at the end.
    t.setTimeout(210, [&] { t.clear(tick); });

    frames(16);  // frame 16 starts at floor(15 * 1000 / 60) = 250 ms
    EXPECT_EQ(stage().getTimer(), 250);
    EXPECT_EQ(stage().clock().wallMillis(), platform::Clock::DEFAULT_VIRTUAL_EPOCH_MS + 250);
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"zero", 0}, {"zero-inner", 16}, {"50a", 50}, {"50b", 50}, {"tick", 100}, {"tick", 200}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(t.size(), 0u);
}

TEST_F(FrameLoop, KeysAndFocus) {
    std::vector<uint32_t> keys, chars;
    std::vector<std::string> focus;
    stage().addEventListener(NativeStage::KEY_DOWN, [&](Event& e) {
        keys.push_back(e.dataAs<platform::KeyboardEventData>()->keyCode);
        chars.push_back(e.dataAs<platform::KeyboardEventData>()->charCode);
    });
    stage().addEventListener(NativeStage::DEACTIVATE, [&](Event&) { focus.push_back("off"); });
    stage().addEventListener(NativeStage::ACTIVATE, [&](Event&) { focus.push_back("on"); });
    stage().injectKey(NativeStage::mapSdlKey('s', 0), true);
    stage().injectKey(NativeStage::mapSdlKey(27, 0), true);    // Escape
    stage().injectKey(NativeStage::mapSdlKey('\b', 0), true);  // Backspace
    // Shift changes only the character: the key code stays 189 while charCode becomes '_'.
    stage().injectKey(NativeStage::mapSdlKey('-', KMOD_LSHIFT), true);
    EXPECT_EQ(keys, (std::vector<uint32_t>{83, NativeStage::KEY_BACK, NativeStage::KEY_BACK, 189}));
    EXPECT_EQ(chars, (std::vector<uint32_t>{'s', 27, 8, '_'})) << "the back key's two keys apart";
    stage().setActive(false);
    // Repeating the current state sends no event, so focus holds a single "off".
    stage().setActive(false);
    stage().setActive(true);
    EXPECT_EQ(focus, (std::vector<std::string>{"off", "on"}));
}

TEST(Capabilities, LanguageFromLocale) {
    struct Case {
        const char* env;
        const char* language;
        const char* locale;
    };
    // The encoding after '.' and the modifier after '@' are cut off; "C" and a null locale both
    // fall back to en_US.
    for (auto c : {Case{"fr_FR.UTF-8", "fr", "fr_FR"}, Case{"de_DE@euro", "de", "de_DE"},
                   Case{"C", "en", "en_US"}, Case{nullptr, "en", "en_US"}, Case{"pt_PT", "pt", "pt_PT"}}) {
        auto caps = NativeStage::readCapabilities(c.env);
        EXPECT_EQ(caps.language, c.language) << (c.env ? c.env : "null");
        EXPECT_EQ(caps.locale, c.locale);
        EXPECT_EQ(caps.os, "desktop");
        EXPECT_EQ(caps.dpi, 326);
    }
}
