/*
 * Feeds touches to the display and records which objects hear them, in which phase and in what
 * order. The first group injects touches directly and sees the result at once, while the second
 * pushes SDL mouse and finger events that wait for the next frame. A touch is bound to the object
 * under it when it begins, and its events go to that object and then up to the stage, so most
 * checks compare what a quad heard with what the stage heard. Several tests remove or free the
 * target while its touch is still active.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/DisplayFixture.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/InputGate.h"

using namespace platform;

namespace {
// One touch as one listener saw it. The list size counts all touches in the event, not only those
// on the listening object; the stage's listener does not record it and stores 0.
struct Heard {
    int id;
    TouchPhase phase;
    size_t listSize;
};

class TouchRouting : public testsupport::DisplayLogicApp {
  protected:
    void SetUp() override {
        testsupport::DisplayLogicApp::SetUp();
        // Quad a covers x 0 to 99 and b covers 200 to 299. The tests choose their coordinates from
        // this layout, with 250 meaning a point on b.
        a = dstage().addNew<Quad>(100, 100);
        b = dstage().addNew<Quad>(100, 100);
        b->setX(200);
        listen(a, heardA);
        listen(b, heardB);
        dstage().addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            // A null target applies no filter, so the stage records every touch in the event,
            // including ones that did not change.
            for (auto* t : TouchEvent::from(e)->getTouches(nullptr))
                heardStage.push_back({t->id, t->phase, 0});
        });
    }
    // The listener keeps a reference to out, so the vector must outlive any event the object can
    // still receive.
    void listen(DisplayObject* o, std::vector<Heard>& out) {
        o->addEventListener(TouchEvent::TOUCH, [o, &out](Event& e) {
            auto* te = TouchEvent::from(e);
            ASSERT_NE(te, nullptr);
            for (auto* t : te->getTouches(o)) out.push_back({t->id, t->phase, te->touches().size()});
        });
    }
    // The stage owns both quads. A test that removes one sets its pointer to null, because
    // dropping the result of removeChild deletes the object.
    Quad* a = nullptr;
    Quad* b = nullptr;
    std::vector<Heard> heardA, heardB, heardStage;
};

std::vector<TouchPhase> phases(const std::vector<Heard>& h, int id) {
    std::vector<TouchPhase> out;
    for (auto& x : h)
        if (x.id == id) out.push_back(x.phase);
    return out;
}
}  // namespace

TEST_F(TouchRouting, TouchStaysWithTheObjectItBeganOn) {
    display().injectTouch(1, TouchPhase::Began, 50, 50);
    display().injectTouch(1, TouchPhase::Moved, 250, 50);  // now over b
    display().injectTouch(1, TouchPhase::Ended, 250, 50);
    EXPECT_EQ(phases(heardA, 1),
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_TRUE(heardB.empty());
    EXPECT_EQ(phases(heardStage, 1), phases(heardA, 1));
    // An ended touch is reported once and then leaves the list.
    EXPECT_TRUE(display().touches().empty());
}

TEST_F(TouchRouting, TwoTouchesAtOnceCarryTheWholeList) {
    display().injectTouch(1, TouchPhase::Began, 10, 10);
    display().injectTouch(2, TouchPhase::Began, 210, 10);
    display().injectTouch(1, TouchPhase::Moved, 20, 10);
    ASSERT_EQ(display().touches().size(), 2u);
    EXPECT_EQ(display().touches()[0].id, 1);  // in the order they began
    // Each event concerns one touch; the others in the list are turned to stationary. Touch 2 had
    // just begun, and the move of touch 1 changes its phase.
    EXPECT_EQ(display().touches()[1].phase, TouchPhase::Stationary);
    display().injectTouch(2, TouchPhase::Ended, 210, 10);
    display().injectTouch(1, TouchPhase::Ended, 20, 10);

    // Quad a hears three phases although five events were sent, since events caused by touch 2 are
    // not delivered to it.
    EXPECT_EQ(phases(heardA, 1),
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(phases(heardB, 2), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    // b heard its touch's end with touch 1 still in the list; a's end came alone.
    EXPECT_EQ(heardB.back().listSize, 2u);
    EXPECT_EQ(heardA.back().listSize, 1u);
    // The stage hears every event with every touch in it: touch 1 stationary while 2 ended.
    std::vector<TouchPhase> stage1 = phases(heardStage, 1);
    // The five entries match the five injected events: 1 begins, 2 begins, 1 moves, 2 ends, 1
    // ends.
    EXPECT_EQ(stage1, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                               TouchPhase::Stationary, TouchPhase::Ended}));
}

TEST_F(TouchRouting, StopPropagationKeepsItFromTheStageAndMovedObjectsStillReport) {
    auto* panel = dstage().addNew<Sprite>();
    auto* c = panel->addNew<Quad>(50, 50);
    c->setPosition(400, 400);
    panel->addEventListener(TouchEvent::TOUCH, [](Event& e) { e.stopPropagation(); });
    display().injectTouch(1, TouchPhase::Began, 410, 410);
    EXPECT_TRUE(heardStage.empty());

    // A target taken off the stage keeps its touch; the stage still hears the end.
    std::vector<Heard> heardC;
    // Listening starts after the touch began, so only its end can show up here.
    listen(c, heardC);
    panel->removeListenersOf(nullptr);
    // The listener that stops propagation has to go, or the end would not reach the stage either.
    panel->removeAllEventListeners();
    // The returned pointer keeps the panel, and with it c, alive off the stage. It is declared
    // after heardC and so destroyed first, while the vector its child refers to still exists.
    auto removed = dstage().removeChild(panel);
    display().injectTouch(1, TouchPhase::Ended, 410, 410);
    EXPECT_EQ(phases(heardC, 1), (std::vector<TouchPhase>{TouchPhase::Ended}));
    EXPECT_EQ(phases(heardStage, 1), (std::vector<TouchPhase>{TouchPhase::Ended}));
}

TEST_F(TouchRouting, DeletedTargetLeavesTheTouchToTheStage) {
    display().injectTouch(3, TouchPhase::Began, 250, 50);
    dstage().removeChild(b);  // the answer dropped: deleted at once
    b = nullptr;
    display().injectTouch(3, TouchPhase::Ended, 250, 50);
    EXPECT_EQ(phases(heardStage, 3), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

// A listener that frees the object it listens on (a button that closes its screen at once): the
// touch goes on to the stage once, and nobody reads the freed object (the game crashed there).
TEST_F(TouchRouting, ATargetFreedByItsOwnListenerIsNotReadAgain) {
    // The recording listener from the set-up was added to b earlier, and the expected list shows
    // it still hears the end before this one frees the quad.
    b->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (TouchEvent::from(e)->getTouch(b, TouchPhase::Ended)) {
            dstage().removeChild(b);  // freed at once
            b = nullptr;
        }
    });
    display().injectTouch(4, TouchPhase::Began, 250, 50);
    display().injectTouch(4, TouchPhase::Ended, 250, 50);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(phases(heardB, 4), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(phases(heardStage, 4), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}))
        << "the stage hears it once";
    // Nothing but the stage is left at this point, so a new touch there must go straight to it.
    display().injectTouch(5, TouchPhase::Began, 250, 50);
    display().injectTouch(5, TouchPhase::Ended, 250, 50);
    EXPECT_EQ(phases(heardStage, 5), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(TouchRouting, MultiTapAndLocations) {
    a->setPosition(100, 100);
    a->setScale(2);
    display().injectTouch(1, TouchPhase::Began, 140, 160);
    Touch t = display().touches().at(0);
    EXPECT_EQ(t.target, a);
    // The stage point is taken back through the position and scale of a: (140 - 100) / 2 = 20 and
    // (160 - 100) / 2 = 30.
    EXPECT_EQ(t.getLocation(a), (Point{20, 30}));
    display().injectTouch(1, TouchPhase::Ended, 140, 160);
    // A second press with the same id, one pixel away and straight after the first, counts as a
    // double tap.
    display().injectTouch(1, TouchPhase::Began, 141, 160);
    EXPECT_EQ(display().touches().at(0).tapCount, 2);
}

// A mouse keeps hovering between presses; a script's mouse jumps. A press far from the last hover
// starts where it is: its previous point was the hover's, and a strip took the jump as a fling.
TEST_F(TouchRouting, APressStartsWhereItIsAfterAHoverElsewhere) {
    display().injectTouch(1, TouchPhase::Hover, 20, 20);
    display().injectTouch(1, TouchPhase::Began, 250, 50);
    Touch pressed = display().touches().at(0);
    EXPECT_EQ(pressed.previousGlobal(), (Point{250, 50}));
    display().injectTouch(1, TouchPhase::Moved, 260, 55);
    EXPECT_EQ(display().touches().at(0).previousGlobal(), (Point{250, 50}))
        << "a move still knows where it was";
}

// Runs with a real SDL event queue, so nothing is heard until a frame has processed the pushed
// events.
class SdlTouch : public testsupport::DisplayApp {};

TEST_F(SdlTouch, MouseEventsBecomeTouchesUnlessTheNativePanelBlocks) {
    auto* q = dstage().addNew<Quad>(100, 100);
    std::vector<TouchPhase> heard;
    q->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        if (auto* t = TouchEvent::from(e)->getTouch(q)) heard.push_back(t->phase);
    });
    auto push = [](Uint32 type, int x, int y, bool down) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the part that belongs to the event type is filled in. The
        // button mask tells a drag from a hover, so down matters only for motion.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = down ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        SDL_PushEvent(&e);
    };
    push(SDL_MOUSEMOTION, 10, 10, false);
    push(SDL_MOUSEBUTTONDOWN, 10, 10, true);
    // x = 300 is outside the 100 wide quad, yet the move and the release must still reach it
    // because the press began there.
    push(SDL_MOUSEMOTION, 300, 10, true);
    push(SDL_MOUSEBUTTONUP, 300, 10, false);
    frames(1);
    EXPECT_EQ(heard, (std::vector<TouchPhase>{TouchPhase::Hover, TouchPhase::Began, TouchPhase::Moved,
                                              TouchPhase::Ended}));
    heard.clear();
    // The block must stay on while the frame handles the queue, not just while events are pushed.
    // It is global, so it is lifted before the check to keep it from leaking into other tests.
    InputGate::setGpuTouchesBlocked(true);
    push(SDL_MOUSEBUTTONDOWN, 10, 10, true);
    push(SDL_MOUSEBUTTONUP, 10, 10, false);
    frames(1);
    InputGate::setGpuTouchesBlocked(false);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SdlTouch, FingersAreNumberedFromOneInTheirSlotsAndScaledToTheStage) {
    std::vector<std::pair<int, Point>> began;
    dstage().addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        for (auto* t : TouchEvent::from(e)->getTouches(nullptr, TouchPhase::Began))
            began.push_back({t->id, t->global()});
    });
    // SDL gives finger positions as fractions of the window from 0 to 1, and finger ids as
    // arbitrary numbers.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
    frames(1);
    EXPECT_EQ(display().touches().size(), 2u);
    // Finger 77 held slot 1 and 78 holds slot 2. Lifting 77 frees slot 1 for 79, while 78 keeps
    // its number.
    finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    finger(SDL_FINGERMOTION, 12345, 0.3f, 0.3f);  // an unknown finger moving: ignored
    finger(SDL_FINGERDOWN, 79, 0.75f, 0.5f);      // takes the free slot
    frames(1);
    ASSERT_EQ(began.size(), 3u);
    // The fractions scale to a 960×640 stage: 0.5 × 960 = 480 and 0.25 × 640 = 160. Only the id of
    // the second finger is checked, as 0.1 has no exact float value.
    EXPECT_EQ(began[0], (std::pair<int, Point>{1, {480, 160}}));
    EXPECT_EQ(began[1].first, 2);
    EXPECT_EQ(began[2], (std::pair<int, Point>{1, {720, 320}}));
    EXPECT_EQ(display().touches().size(), 2u);
}

TEST_F(SdlTouch, LostContextIsLeftAloneWhenNotHandled) {
    display().setHandleLostContext(false);
    SDL_Event e{};
    e.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&e);
    frames(1);
    EXPECT_EQ(display().contextRestoreCount(), 0);
}
