/*
 * Checks that held direction keys act as one finger on the stage, which starts at an anchor and is
 * pushed out by a reach. Keys are injected into the native stage, and a TOUCH listener turns the
 * resulting touches with the keyboard's id into short strings in a list. The tests compare that
 * list, so order, phase and position are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/DisplayFixture.h"
#include "platform/display/KeyboardTouch.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"

using platform::KeyboardTouch;
using platform::TouchPhase;

namespace {

class KeyboardFinger : public testsupport::DisplayLogicApp {
  protected:
    void SetUp() override {
        // Must come first: the stage listened to below exists only once the framework has started.
        testsupport::DisplayLogicApp::SetUp();
        dstage().addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
            for (const auto& t : platform::TouchEvent::from(e)->touches()) {
                if (t.id != KeyboardTouch::TOUCH_ID || t.phase == TouchPhase::Stationary) continue;
                const char* phase = t.phase == TouchPhase::Began   ? "began"
                                    : t.phase == TouchPhase::Moved ? "moved"
                                                                   : "ended";
                // The casts drop the fraction, so 157.57 is recorded as 157.
                seen.push_back(std::string(phase) + " " + std::to_string(int(t.globalX)) + "," +
                               std::to_string(int(t.globalY)));
            }
        });
        keys().setAnchor(200, 500);
        keys().setReach(60, 130);
    }
    KeyboardTouch& keys() { return display().keyboardTouch(); }
    void key(uint32_t code, bool down, bool shift = false) {
        platform::KeyboardEventData k;
        k.keyCode = code;
        k.shift = shift;
        stage().injectKey(k, down);
    }
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(KeyboardFinger, ArrowsAndLettersHoldAFingerAtTheAnchorsReach) {
    key(37, true);
    EXPECT_TRUE(seen.empty()) << "off until a screen enables it";
    key(37, false);
    keys().setEnabled(true);

    key(37, true);  // left
    key(37, true);  // a repeat changes nothing
    EXPECT_EQ(seen, (std::vector<std::string>{"began 200,500", "moved 140,500"}));
    // A diagonal keeps the reach as its length: 60 / √2 is 42.43 per axis, giving 157,457. With
    // the reach of 130 it is 91.92, giving 108,408, and left alone at that reach gives 70,500.
    key('W', true);       // and up: a diagonal
    key(16, true, true);  // Shift: the sprint reach
    key('W', false, true);
    key(16, false);
    key(37, false);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"began 200,500", "moved 140,500", "moved 157,457", "moved 108,408",
                                        "moved 70,500", "moved 140,500", "ended 140,500"}));
    EXPECT_FALSE(keys().down());
    EXPECT_TRUE(display().touches().empty());

    // Opposite keys cancel: the finger lifts. Other keys are not a direction.
    seen.clear();
    key('D', true);
    key('A', true);
    key('X', true);
    EXPECT_EQ(seen, (std::vector<std::string>{"began 200,500", "moved 260,500", "ended 260,500"}));
}

TEST_F(KeyboardFinger, LosingTheFocusOrTheScreenLiftsTheFinger) {
    keys().setEnabled(true);
    key(40, true);
    // The key is still held here, so the lift comes from losing the focus and not from a key
    // release. It ends where the finger last was.
    stage().setActive(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"began 200,500", "moved 200,560", "ended 200,560"}));
    key(40, false);
    stage().setActive(true);
    key(38, true);
    keys().setEnabled(false);
    EXPECT_EQ(seen.back(), "ended 200,440");
    key(38, false);
    EXPECT_TRUE(display().touches().empty());
}
