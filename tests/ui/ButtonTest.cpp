/*
 * Exercises ui::Button on the fixture's stage: how far outside its picture it answers a touch, in
 * what order its callbacks run, and how its caption and icon are placed. Hit tests ask the stage
 * what lies at a point and climb from there to a Button. Touch tests inject the phases one by one,
 * or tap, and then read the clip's frame and the sounds played. Buttons put on the stage stay
 * there until removed, so tests that place several at one spot must take each away first.
 */
#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "ui/Button.h"
#include "ui/ScreenFixture.h"
#include "view/CachedTextField.h"
#include "view/FrameClip.h"

using ui::Button;

namespace {

class ButtonTest : public screentest::ScreenApp {
  protected:
    // An empty button around a picture of that size, on the stage at (300, 300).
    Button* around(double w, double h, double inflate = Button::INFLATED_BOUNDS, bool force = false) {
        // The empty button has no picture of its own, so the quad added next gives it its size,
        // and the quad's top left is the button's (300, 300).
        auto* b = dstage().addChild(Button::createEmptyButton(inflate, force));
        b->addNew<platform::Quad>(w, h, 0xff0000);
        b->setPosition(300, 300);
        return b;
    }
    // The stage may answer with a child such as the quad, so this climbs the parents until a
    // Button turns up. It tells that some button was hit, not which one; the row test below has
    // its own lookup for that.
    bool hits(double x, double y) {
        platform::DisplayObject* hit = dstage().hitTest({x, y});
        for (; hit; hit = hit->parent())
            if (dynamic_cast<Button*>(hit)) return true;
        return false;
    }
};

}  // namespace

TEST_F(ButtonTest, SmallButtonsAreHitInAWidenedArea) {
    struct Case {
        double w, h, inflate;
        bool force;
        double x, y;  // from the picture's top left
        bool hit;
    } cases[] = {
        {80, 40, 40, false, -30, 20, true},    // 30 px left of a small button
        {80, 40, 40, false, -45, 20, false},   // beyond the widened area
        {80, 40, 40, false, 40, -39, true},    // above
        {120, 60, 40, false, -10, 30, false},  // large: only on its children
        {120, 60, 40, false, 10, 30, true},
        {90, 60, 40, false, -30, 30, true},   // narrower than 100 is enough
        {200, 80, 30, true, -29, -29, true},  // forced: 260 × 140 around a 200 × 80 picture
        {200, 80, 30, true, 229, 109, true},
        {200, 80, 30, true, 231, 40, false},
    };
    // Every case uses the same spot, so each button is removed at the end of its pass; one left
    // behind could answer the next case's touch.
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
        Button* b = around(c.w, c.h, c.inflate, c.force);
        // Case points count from the picture's corner. With w = 80 and inflate = 40, x = -30 lands
        // at 270, inside an area that begins at 260, and x = -45 lands at 255, outside it. The
        // forced 200 × 80 case reaches from 270 to 530 across, so 229 (529) hits and 231 (531)
        // misses.
        EXPECT_EQ(hits(300 + c.x, 300 + c.y), c.hit);
        b->setVisible(false);
        // The middle of the picture needs no widening to be hit, so a miss here can only come from
        // the button being hidden, and below from its being untouchable.
        EXPECT_FALSE(hits(300 + c.w / 2, 300 + c.h / 2)) << "hidden: never hit";
        b->setVisible(true);
        b->setTouchable(false);
        EXPECT_FALSE(hits(300 + c.w / 2, 300 + c.h / 2)) << "untouchable: never hit";
        b->removeFromParent(true);
    }
}

TEST_F(ButtonTest, ATouchThatBeganOnTheButtonClicksItWhereverItEnds) {
    auto* b = dstage().addChild(Button::createButton("buttonGreen", false));
    b->setPosition(100, 100);
    std::vector<std::string> calls;
    b->setBeginFunction([&] { calls.push_back("begin"); });
    b->setEndFunction(
        [&] { calls.push_back("end on frame " + std::to_string(b->viewMc()->currentFrame())); });
    std::optional<platform::Touch> clicked;
    b->addEventListener(Button::EVENT_CLICK, [&](platform::Event& e) {
        calls.push_back("click");
        if (auto* t = e.dataAs<platform::Touch>()) clicked = *t;
    });
    // The touch goes down 50 px right and 20 px below the button's corner, and the same touch id 0
    // then carries it far outside.
    display().injectTouch(0, platform::TouchPhase::Began, 150, 120);
    EXPECT_EQ(b->viewMc()->currentFrame(), 1) << "down";
    display().injectTouch(0, platform::TouchPhase::Moved, 700, 500);
    EXPECT_EQ(soundsPlayed(), 0u);
    display().injectTouch(0, platform::TouchPhase::Ended, 700, 500);
    // The end function still sees frame 1, so it runs before the clip returns to frame 0, and the
    // click comes after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end on frame 1", "click"})) << "then back to normal";
    EXPECT_EQ(b->viewMc()->currentFrame(), 0) << "normal again";
    ASSERT_TRUE(clicked.has_value());
    // The click carries the touch as it was released, at 700, not where it began at 150.
    EXPECT_EQ(clicked->globalX, 700);
    // Must stop the test on failure, since the next line reads the first sound of the list.
    ASSERT_EQ(soundsPlayed(), 1u);
    EXPECT_EQ(kw::SoundManager::instance().sounds()[0]->sound(), view::SoundTable::audio("ButtonHit"));
    b->setSoundToPlay("Whistle");
    tap(150, 120);
    EXPECT_EQ(kw::SoundManager::instance().sounds().back()->sound(), view::SoundTable::audio("Whistle"));
    // Called without a name, it goes back to the default sound.
    b->setSoundToPlay();
    EXPECT_EQ(b->soundToPlay(), "ButtonHit");
}

TEST_F(ButtonTest, CaptionsStartAsOkFitTheClipAndGoWithAnEmptyText) {
    loadTextFields();
    auto b = Button::createButton("buttonGreen");
    ASSERT_NE(b->tf(), nullptr);
    ASSERT_NE(b->flattenedTf(), nullptr) << "shows \"ok\" until a text is set";
    // The \"ok\" is drawn only as a placeholder: text() reports what was set, so it is still empty
    // here.
    EXPECT_EQ(b->text(), "");
    EXPECT_EQ(b->tf()->boxWidth(), b->viewMc()->width()) << "as wide as the clip";
    b->setText("Next");
    ASSERT_NE(b->flattenedTf(), nullptr);
    platform::Rectangle clip = b->viewMc()->bounds(), caption = b->flattenedTf()->bounds();
    // The tolerance is a quarter of the clip's width: enough to catch a caption stuck to one side,
    // not one a few pixels off.
    EXPECT_NEAR(caption.x + caption.width / 2, clip.x + clip.width / 2, clip.width / 4) << "centred";
    b->setText("");
    EXPECT_EQ(b->flattenedTf(), nullptr);
    EXPECT_EQ(b->text(), "");
    // This clip is drawn at twice the scale asked for: 1.26 gives 2.52 and 1.3 gives 2.6.
    auto scaled = Button::createButton("buttonGreen", true, b->tf(), 0, 0, 1.26, 1.3);
    EXPECT_DOUBLE_EQ(scaled->viewMc()->scaleX(), 2.52);
    EXPECT_DOUBLE_EQ(scaled->viewMc()->scaleY(), 2.6);
    auto plain = Button::createButton(Button::BTN_COLOR_GREEN, false);
    EXPECT_EQ(plain->tf(), nullptr);
    EXPECT_DOUBLE_EQ(plain->viewMc()->scaleX(), 1) << "smallGreen is not doubled";
    plain->setText("ignored");
    EXPECT_EQ(plain->text(), "") << "no caption field, nothing remembered";
    EXPECT_THROW(Button(nullptr, b->tf()->clone()), std::invalid_argument);
}

TEST_F(ButtonTest, AnIconIsFittedAndCentredOnTheClip) {
    auto b = Button::createButton(Button::BTN_COLOR_BLUE, false);
    double w = b->viewMc()->width(), h = b->viewMc()->height();
    b->setIconScale(0.5);
    // The scale is set before the icon arrives. The quad's own 40 px do not matter: it ends up
    // half as high as the clip, with its middle on the clip's middle.
    b->setIcon(std::make_unique<platform::Quad>(40, 40, 0));
    platform::DisplayObject* icon = b->icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_DOUBLE_EQ(icon->height(), h * 0.5);
    EXPECT_NEAR(icon->x() + icon->width() / 2, w / 2, 1e-9);
    EXPECT_NEAR(icon->y() + icon->height() / 2, h / 2, 1e-9);
    b->setIcon(nullptr);
    EXPECT_EQ(b->icon(), nullptr);
    EXPECT_EQ(b->numChildren(), 1) << "the old icon is gone";
}

// Rows of small buttons a few pixels apart, as the skills panel draws them: a touch on a button, or
// nearer to it than to any other, is that button's, whichever was added last.
TEST_F(ButtonTest, AWidenedAreaGivesWayToTheNeighbourATouchLandsNearer) {
    auto* row = dstage().addNew<platform::Sprite>();
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* b = row->addChild(Button::createEmptyButton());
        b->addNew<platform::Quad>(80, 40, 0xff0000);
        // Pictures 40 px high at a pitch of 48 leave gaps of 8 px, so the widened areas of
        // neighbours overlap.
        b->setPosition(300, 300 + 48 * i);
        buttons.push_back(b);
    }
    // Returns the nearest Button above the hit object, or null, so that the checks can tell the
    // three apart.
    auto owner = [&](double x, double y) -> Button* {
        for (platform::DisplayObject* hit = dstage().hitTest({x, y}); hit; hit = hit->parent())
            if (auto* b = dynamic_cast<Button*>(hit)) return b;
        return nullptr;
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const double top = 300 + 48 * i;
        EXPECT_EQ(owner(340, top + 20), buttons[i]) << "its middle";
        // This point is 2 px inside button i and 10 px above the next one, which was added later
        // and whose widened area covers it too. The button it lies on must win.
        EXPECT_EQ(owner(340, top + 38), buttons[i]) << "its lower edge, 10 px from the next";
        EXPECT_EQ(owner(340, top + 2), buttons[i]) << "its upper edge";
        EXPECT_EQ(owner(290, top + 20), buttons[i]) << "just left of it, in its widened area";
    }
    // The last picture ends at 300 + 96 + 40 = 436, so the touch is 20 px below it and no other
    // button is nearer.
    EXPECT_EQ(owner(340, 300 + 96 + 40 + 20), buttons[2]) << "below the last: only its area reaches";
    EXPECT_EQ(owner(340, 300 - 20), buttons[0]);
    row->removeFromParent(true);
}
