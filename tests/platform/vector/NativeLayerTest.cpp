/*
 * Runs a headless stage with the NativeLayer on top and checks drawing, mouse, focus, keyboard and
 * lifetime. Nodes are added under the layer's root; mouse events go straight into handleSdlEvent,
 * while some keys go through the SDL queue to test who gets them. Pixels are read with
 * renderToBitmap after frames() has let the layer redraw. The layer is reached through a static
 * instance(), so its state must be reset when a new stage starts.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/stage/InputGate.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"
#include "support/HeadlessApp.h"

using namespace platform;

namespace {

class NativeLayerOnStage : public testsupport::HeadlessApp {
  protected:
    // Handles three event types: motion, button down and button up. Everything but motion is
    // filled in as a left button event, because SDL_Event is a union and only the member matching
    // the type may be set. The layer handles the event before push returns, so a test can check
    // states at once; pixels need a frame first.
    void push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        // Straight to the layer, as the stage's input hook hands it over.
        NativeLayer::instance().handleSdlEvent(&e);
    }
    static std::unique_ptr<VShape> box(uint32_t rgb, double w, double h) {
        auto s = std::make_unique<VShape>();
        s->beginFill(rgb);
        s->drawRect(0, 0, w, h);
        return s;
    }
};

// Drops the alpha byte so a pixel can be compared with a plain 0xRRGGBB value.
uint32_t rgb(const BitmapData& b, int x, int y) {
    return b.pixel(x, y) & 0xffffff;
}

}  // namespace

TEST_F(NativeLayerOnStage, DrawsAboveTheStageAndRedrawsOnlyOnChange) {
    stage().setColor(0x000000);
    auto& layer = NativeLayer::instance();
    auto* rect = layer.root().addChild(box(0xff0000, 50, 30));
    rect->setX(10), rect->setY(10);
    // A stroke 4 wide along y = 100 covers y from 98 to 102, so the sample at (150, 100) falls
    // inside it.
    auto* line = layer.root().addChild(std::make_unique<VShape>());
    line->lineStyle(4, 0x00ff00);
    line->moveTo(100, 100);
    line->lineTo(200, 100);
    frames(3);
    // Both nodes were added before the first frame, so their changes fold into one redraw and the
    // two frames after it add none.
    EXPECT_EQ(layer.redrawCount(), 1);
    BitmapData shot = stage().renderToBitmap();
    EXPECT_EQ(rgb(shot, 30, 20), 0xff0000u);
    EXPECT_EQ(rgb(shot, 150, 100), 0x00ff00u);
    EXPECT_EQ(rgb(shot, 300, 300), 0x000000u);
    // The box now covers x from 400 to 450. The old place must turn black again, so a redraw has
    // to clear what the layer showed before.
    rect->setX(400);
    frames(2);
    EXPECT_EQ(layer.redrawCount(), 2);
    shot = stage().renderToBitmap();
    EXPECT_EQ(rgb(shot, 30, 20), 0x000000u);
    EXPECT_EQ(rgb(shot, 420, 20), 0xff0000u);
}

TEST_F(NativeLayerOnStage, ButtonsFollowTheMouseAndClick) {
    auto& layer = NativeLayer::instance();
    // The three boxes are the up, over and down art, each in its own colour, so a pixel tells
    // which state is showing. Placed at (100, 100), the button takes the mouse from x 100 to 200
    // and y 100 to 140.
    auto* b = layer.root().addChild(
        std::make_unique<VButton>(box(0x888888, 100, 40), box(0x4444ff, 100, 40), box(0x44ff44, 100, 40)));
    b->setX(100), b->setY(100);
    int clicks = 0, downs = 0, bubbled = 0;
    b->addEventListener(VNode::CLICK, [&](Event&) { ++clicks; });
    b->addEventListener(VNode::MOUSE_DOWN, [&](Event&) { ++downs; });
    // Listens on the root, not the button, to show that a click travels up through the parents.
    layer.root().addEventListener(VNode::CLICK, [&](Event&) { ++bubbled; });

    push(SDL_MOUSEMOTION, 120, 120);
    EXPECT_EQ(b->state(), VButton::State::Over);
    push(SDL_MOUSEBUTTONDOWN, 120, 120);
    EXPECT_EQ(b->state(), VButton::State::Down);
    frames(1);
    EXPECT_EQ(rgb(stage().renderToBitmap(), 150, 120), 0x44ff44u);
    // Released one pixel away from the press: a click needs both on the same button, not at the
    // same point.
    push(SDL_MOUSEBUTTONUP, 121, 121);
    EXPECT_EQ(b->state(), VButton::State::Over);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(bubbled, 1);
    // Pressed on the button, released elsewhere: no click.
    push(SDL_MOUSEBUTTONDOWN, 120, 120);
    push(SDL_MOUSEMOTION, 500, 500);
    push(SDL_MOUSEBUTTONUP, 500, 500);
    EXPECT_EQ(clicks, 1);
    // The pointer ended outside the button, so it falls back to Up rather than Over.
    EXPECT_EQ(b->state(), VButton::State::Up);
}

// A button freed while it is pressed (its panel closed under the mouse), or a field freed while it
// has the focus: the next events go on without them (the layer read the freed nodes).
TEST_F(NativeLayerOnStage, ANodeFreedWhilePressedOrFocusedIsForgotten) {
    auto& layer = NativeLayer::instance();
    auto* b = layer.root().addChild(
        std::make_unique<VButton>(box(0x888888, 100, 40), box(0x4444ff, 100, 40), box(0x44ff44, 100, 40)));
    b->setX(100), b->setY(100);
    push(SDL_MOUSEMOTION, 120, 120);
    push(SDL_MOUSEBUTTONDOWN, 120, 120);
    // The returned owner is dropped at once, so b dangles from here on and must not be used again.
    // The layer still saw a press on it, and the move and release below must not reach for it.
    layer.root().removeChild(b);  // freed
    push(SDL_MOUSEMOTION, 130, 130);
    push(SDL_MOUSEBUTTONUP, 130, 130);

    auto* tf = layer.root().addChild(std::make_unique<VTextField>());
    tf->setType(VTextField::Type::Input);
    tf->setX(300), tf->setY(100), tf->setWidth(120), tf->setHeight(24);
    push(SDL_MOUSEBUTTONDOWN, 310, 110);
    push(SDL_MOUSEBUTTONUP, 310, 110);
    // An assert, since the rest only means something if the click really gave the field the focus.
    ASSERT_EQ(layer.focus(), tf);
    EXPECT_TRUE(stage().textEntryActive());
    layer.root().removeChild(tf);
    // Removing the field clears the focus immediately, without waiting for another event, and
    // hands text entry back to the stage in the same step.
    EXPECT_EQ(layer.focus(), nullptr);
    EXPECT_FALSE(stage().textEntryActive()) << "the keys are the stage's again";
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "x");
    // Text that arrives with no focus must be dropped, and the click after it, where the field
    // used to be, must find nothing to focus.
    layer.handleSdlEvent(&text);
    push(SDL_MOUSEBUTTONDOWN, 310, 110);
    EXPECT_EQ(layer.focus(), nullptr);
}

TEST_F(NativeLayerOnStage, InputFieldsTakeTextAndCommit) {
    auto& layer = NativeLayer::instance();
    auto* tf = layer.root().addChild(std::make_unique<VTextField>());
    tf->setType(VTextField::Type::Input);
    tf->setBorder(true), tf->setBackground(true), tf->setBackgroundColor(0x00d900);
    tf->setX(300), tf->setY(100), tf->setWidth(120), tf->setHeight(24);
    std::vector<std::string> commits;
    // The event carries the committed text as a std::string; it is copied here, so the list stays
    // valid after the event is gone.
    tf->addEventListener("commit", [&](Event& e) { commits.push_back(*e.dataAs<std::string>()); });
    push(SDL_MOUSEBUTTONDOWN, 310, 110);
    push(SDL_MOUSEBUTTONUP, 310, 110);
    EXPECT_EQ(layer.focus(), tf);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "250");
    layer.handleSdlEvent(&text);
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    // Return commits but does not give up the focus: the Backspace further down still edits this
    // field.
    layer.handleSdlEvent(&enter);
    EXPECT_EQ(commits, std::vector<std::string>{"250"});

    // While the field types, Backspace and letters are its own; Escape still reaches the stage.
    std::vector<uint32_t> stageKeys;
    stage().addEventListener(platform::NativeStage::KEY_DOWN, [&](Event& e) {
        stageKeys.push_back(e.dataAs<platform::KeyboardEventData>()->keyCode);
    });
    // Goes through the SDL queue rather than straight to the layer, so step() has to route each
    // key to the field or the stage as in a running program.
    auto key = [](SDL_Keycode sym) {
        SDL_Event k{};
        k.type = SDL_KEYDOWN;
        k.key.keysym.sym = sym;
        SDL_PushEvent(&k);
    };
    key(SDLK_BACKSPACE), key(SDLK_s), key(SDLK_ESCAPE);
    stage().step();
    // Backspace and Escape both reach the stage as KEY_BACK, so this single entry does not tell
    // which one it was; the commit of "25" below settles it. The s adds no letter, since text
    // comes in through SDL_TEXTINPUT and not through key presses.
    EXPECT_EQ(stageKeys, std::vector<uint32_t>{platform::NativeStage::KEY_BACK});

    // A press on empty ground takes the focus away, and losing it commits the text as Return does.
    push(SDL_MOUSEBUTTONDOWN, 700, 500);
    EXPECT_EQ(layer.focus(), nullptr);
    EXPECT_EQ(commits, (std::vector<std::string>{"250", "25"}));  // the Backspace deleted a letter
    stageKeys.clear();
    key(SDLK_BACKSPACE), key(SDLK_s);
    stage().step();
    // With no field focused both keys go to the stage; 83 is the code of capital S, so letters are
    // reported by their upper case code.
    EXPECT_EQ(stageKeys, (std::vector<uint32_t>{platform::NativeStage::KEY_BACK, 83}));
}

TEST_F(NativeLayerOnStage, APanelUpBlocksGpuTouches) {
    auto& layer = NativeLayer::instance();
    layer.setPanelUp(true);
    EXPECT_TRUE(InputGate::gpuTouchesBlocked());
    layer.setPanelUp(false);
    EXPECT_FALSE(InputGate::gpuTouchesBlocked());
}

// Leaves a child, a raised panel and a redraw count behind, then restarts the stage. All three
// must be back at their initial values, or one session would leak into the next and touches would
// stay blocked.
TEST_F(NativeLayerOnStage, AFreshStageStartsAFreshLayer) {
    NativeLayer::instance().root().addChild(box(0xff0000, 10, 10));
    NativeLayer::instance().setPanelUp(true);
    frames(1);
    ASSERT_GT(NativeLayer::instance().redrawCount(), 0);
    stop();
    // The next stage without GL: bringing the driver up twice in one process is not what this is about.
    start(false);
    EXPECT_EQ(NativeLayer::instance().root().numChildren(), 0);
    EXPECT_EQ(NativeLayer::instance().redrawCount(), 0);
    EXPECT_FALSE(InputGate::gpuTouchesBlocked());
    frames(1);
}

TEST_F(NativeLayerOnStage, JoiningTheStageIsHeardInTheCapturePhase) {
    auto& layer = NativeLayer::instance();
    std::vector<std::string> joined;
    ListenerOptions capture;
    capture.useCapture = true;
    // In the capture phase an event passes the ancestors on its way down to its target, so one
    // listener on the root hears of every node below it. The target is the node that joined, not
    // the root.
    layer.root().addEventListener(
        VNode::ADDED_TO_STAGE, [&](Event& e) { joined.push_back(static_cast<VNode*>(e.target())->name()); },
        capture);
    // A detached panel is not on the stage yet.
    auto panel = std::make_unique<VContainer>();
    panel->setName("panel");
    auto caption = std::make_unique<VTextField>();
    caption->setName("caption");
    auto state = std::make_unique<VContainer>();
    state->addChild(std::move(caption));
    auto button = std::make_unique<VButton>(std::move(state));
    button->setName("button");
    panel->addChild(std::move(button));
    EXPECT_TRUE(joined.empty());
    layer.root().addChild(std::move(panel));
    // Four nodes join, parents before their children. Entry 2 is the container without a name of
    // its own, which is why it is not compared.
    ASSERT_EQ(joined.size(), 4u);
    EXPECT_EQ(joined[0], "panel");
    EXPECT_EQ(joined[1], "button");
    EXPECT_EQ(joined[3], "caption");
}

// The loose shape is drawn on and moved without ever having a parent, so its changes have no way
// up to the layer and the count must hold still over two frames.
TEST_F(NativeLayerOnStage, ChangesOffTheStageDoNotRedrawIt) {
    auto& layer = NativeLayer::instance();
    layer.root().addChild(box(0xff0000, 10, 10));
    frames(1);
    int before = layer.redrawCount();
    VShape elsewhere;
    elsewhere.drawRect(0, 0, 5, 5);
    elsewhere.setX(30);
    frames(2);
    EXPECT_EQ(layer.redrawCount(), before);
}
