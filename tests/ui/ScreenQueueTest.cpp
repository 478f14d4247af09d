/*
 * Checks the screen queue: which screen is current, waiting, previous or disposed after a series
 * of displays and hides, and who gets touches and the back key meanwhile. Short scripts drive most
 * queue cases and are compared with a one-line summary of the queue and the log; the remaining
 * tests look closely at event order, memory, input and layout. The queue holds two screens, the
 * shown one and one waiting, and a hand-over takes a 0.1 s fade unless the screen hides at once.
 * Results therefore depend on how many frames a test runs before it looks.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ui/Button.h"
#include "ui/ScreenFixture.h"

using ui::Screen;

namespace {

class ScreenQueue : public screentest::ScreenApp {
  protected:
    // Runs "display A; show P; hide A; wait 7" (show: display(false); wait: frames; a name made
    // "A-" saves no screen, "A!" hides at once).
    void run(const std::string& script) {
        // Steps are split at ';', and reading with >> skips the blank after it. A "wait" step
        // takes a frame count in place of a name.
        std::istringstream steps(script);
        for (std::string step; std::getline(steps, step, ';');) {
            std::istringstream words(step);
            std::string op, arg;
            words >> op >> arg;
            if (op == "wait") {
                frames(std::stoi(arg));
                continue;
            }
            // Only the first letter is the name. The marks after it count when the screen is first
            // mentioned and are ignored later: "display A-!" makes A with saveScreen and tweenHide
            // both false, and "hide A-!" then finds that same screen.
            std::string name = arg.substr(0, 1);
            if (!named.count(name))
                screen(name, arg.find('-') == std::string::npos, arg.find('!') == std::string::npos);
            Screen* s = named[name];
            // An unknown word records a fatal failure and leaves run(), but the calling test goes
            // on to its next statement.
            if (op == "display")
                s->display();
            else if (op == "show")
                s->display(false);
            else if (op == "hide")
                s->hide();
            else
                FAIL() << "unknown step " << op;
        }
    }
    // Compares addresses without following them, so a stale entry in the map does no harm here.
    // "?" is a screen the test did not name, "-" is no screen.
    std::string nameOf(const Screen* s) {
        for (auto& [name, ptr] : named)
            if (ptr == s) return name;
        return s ? "?" : "-";
    }
    std::string names(const std::vector<Screen*>& list) {
        std::string out;
        for (const Screen* s : list) out += nameOf(s);
        return out.empty() ? "-" : out;
    }
    std::string state() {
        std::string disposed, heard;
        // Relies on one-letter names: "A dispose" is 9 characters and its text starts at index 2.
        // The length checks also keep substr(2) from throwing on a very short line. Letters are
        // added in log order, so "CA" means C was disposed before A.
        for (auto& l : log.lines) {
            if (l.size() > 8 && l.substr(2) == "dispose") disposed += l[0];
            if (l.size() > 7 && l.substr(2) == "hidden") heard += l[0];
        }
        std::ostringstream s;
        s << "root=" << names(onRoot()) << " current=" << nameOf(Screen::currentScreen())
          << " queue=" << names(Screen::queue()) << " previous=" << nameOf(Screen::previousScreen())
          << " disposed=" << (disposed.empty() ? "-" : disposed)
          << " heard=" << (heard.empty() ? "-" : heard);
        return s.str();
    }
};

}  // namespace

TEST_F(ScreenQueue, DisplaysAndHidesGiveTheCurrentScreenDisposalsAndDrops) {
    // For example, "display A; display B; display C; hide A; wait 8" fills the queue with A and B,
    // so C is disposed at once. A's fade then ends within the 8 frames, B takes its place and A is
    // disposed, which gives disposed=CA, queue=B and previous=A.
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {
        {"display A", "root=A current=A queue=A previous=- disposed=- heard=-"},
        // B waits for A's fade; A is disposed, so its hidden_event reaches nobody.
        {"display A; display B; hide A", "root=A current=A queue=AB previous=- disposed=- heard=-"},
        {"display A; display B; hide A; wait 5", "root=A current=A queue=AB previous=- disposed=- heard=-"},
        {"display A; display B; hide A; wait 8", "root=B current=B queue=B previous=A disposed=A heard=-"},
        // A third request while two are queued is dropped after its construction, and disposed.
        {"display A; display B; display C", "root=A current=A queue=AB previous=- disposed=C heard=-"},
        {"display A; display B; display C; hide A; wait 8",
         "root=B current=B queue=B previous=A disposed=CA heard=-"},
        // The previous screen is still there for back navigation when a full queue drops it.
        {"display A!; hide A!; display B; display C; display A!",
         "root=B current=B queue=BC previous=A disposed=- heard=A"},
        // Hiding a screen that waits does nothing.
        {"display A; display B; hide B; hide A; wait 8",
         "root=B current=B queue=B previous=A disposed=A heard=-"},
        // A screen that leaves an otherwise empty queue is not disposed and is heard.
        {"display A!; hide A!", "root=- current=A queue=- previous=A disposed=- heard=A"},
        {"display A!; hide A!; display B", "root=B current=B queue=B previous=A disposed=- heard=A"},
        // A screen that saves nothing does not become the previous one.
        {"display A-!; display B; hide A-!", "root=B current=B queue=B previous=- disposed=A heard=-"},
        // Popups go on top outside the queue, are heard when they hide and are not disposed.
        {"display A; show P!; hide P!", "root=A current=A queue=A previous=- disposed=- heard=P"},
        {"display A; display B; show P!", "root=AP current=A queue=AB previous=- disposed=- heard=-"},
        // Two scene changes in a row: the second waits for the first to finish.
        {"display A; display B; hide A; wait 8; display C; hide B; wait 8",
         "root=C current=C queue=C previous=B disposed=AB heard=-"},
        // Displaying a screen during its own fade-out finishes the fade first.
        {"display A!; display B; hide A!; display B",
         "root=B current=B queue=B previous=A disposed=A heard=-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        run(c.script);
        // The state is read with no further frame, so a script without a final "wait" shows a fade
        // that has barely begun: hiding A still leaves root=A and queue=AB.
        EXPECT_EQ(state(), c.expected);
        // The release must come first, as initRoot throws while a root exists. The names are
        // dropped because their screens are gone, and the log is cleared last so that disposals
        // from this clean-up do not leak into the next case.
        Screen::releaseAll();
        Screen::initRoot(&dstage());
        frames(1);
        named.clear();
        log.lines.clear();
    }
}

TEST_F(ScreenQueue, AScreenDroppedByAFullQueueIsFreedWithItsFrame) {
    auto* a = screen("A");
    auto* b = screen("B");
    a->display();
    b->display();
    // Counted with A and B already in the queue, so growth could come only from the dropped
    // screens.
    const size_t kept = Screen::keptCount();
    for (int i = 0; i < 50; ++i) {
        auto* c = screen("C");
        // Watches the screen's lifetime without prolonging it; `c` itself must not be used after
        // the frame below.
        auto life = c->handle();
        c->display();
        // The drop happens inside display(), since A and B already fill the queue.
        EXPECT_TRUE(c->isDisposed());
        EXPECT_FALSE(life.expired()) << "still valid in the frame that dropped it";
        frames(1);
        ASSERT_TRUE(life.expired()) << "freed once that frame is over";
    }
    EXPECT_EQ(Screen::keptCount(), kept) << "a long run does not grow";
    EXPECT_EQ(log.count("C dispose"), 50u);
    a->hide();
    frames(8);
    EXPECT_EQ(Screen::currentScreen(), b) << "the queue went on as before";
}

TEST_F(ScreenQueue, TheNextScreenIsAddedBeforeTheHiddenOneIsDisposedAndThenTheEventGoes) {
    auto* a = screen("A");
    auto* b = screen("B");
    a->display();
    b->display();
    frames(3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A loadAssets", "A init"})) << "30 ms after it was added";
    log.lines.clear();
    a->hide();
    // The fade ends within these frames, but B's 30 ms timer, which starts when B is added, has
    // not fired yet, so no line of B's is in the log.
    frames(7);  // the 0.1 s fade
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A hideTimeout", "A dispose"}));
    EXPECT_TRUE(b->onRoot()) << "added before A was disposed";
    EXPECT_EQ(a->alpha(), 0) << "faded out";
    EXPECT_EQ(b->alpha(), 1);
    frames(3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A hideTimeout", "A dispose", "B loadAssets", "B init"}));
}

TEST_F(ScreenQueue, TheTopmostScreenOwnsTheBackKeyAndClicksItsBackButtonOncePerBuild) {
    auto* a = screen("A", true, true, true);
    a->display();
    frames(3);
    EXPECT_TRUE(a->listensToBackKey());
    ASSERT_NE(a->backButton(), nullptr);
    EXPECT_TRUE(backKey()) << "handled: the platform does nothing more";
    EXPECT_EQ(log.count("A back"), 1u);
    EXPECT_EQ(soundsPlayed(), 0u) << "the key clicks without the touch's sound";
    // The second press is still reported as handled although it clicks nothing, so the platform
    // does not act on it while the screen is leaving.
    EXPECT_TRUE(backKey());
    EXPECT_EQ(log.count("A back"), 1u) << "the click is no longer listened to";

    // A popup on top takes the key; without a back button it leaves it to the platform.
    auto* p = screen("P", false, false);
    p->display(false);
    EXPECT_FALSE(a->listensToBackKey());
    EXPECT_TRUE(p->listensToBackKey());
    EXPECT_FALSE(backKey());
    // P hides without a fade, so the key is back with A before any frame runs.
    p->hide();
    EXPECT_TRUE(a->listensToBackKey()) << "back to the screen below";

    // Built again, the back button is armed again.
    a->hide();
    // Lets A's fade finish, so that B is displayed straight away and does not wait in the queue.
    frames(8);
    auto* b = screen("B", true, true, true);
    b->display();
    frames(3);
    EXPECT_TRUE(backKey());
    EXPECT_EQ(log.count("B back"), 1u);
    EXPECT_FALSE(a->listensToBackKey());
}

TEST_F(ScreenQueue, BackButtonSitsTopLeftOnItsBackgroundAndClicksByTouch) {
    // The positions below are in pixels at scale 1, so the scale is set before the screen and its
    // button are built.
    view::AssetsManager::scale = 1;
    auto* a = screen("A", true, true, true);
    a->display();
    frames(3);
    ui::Button* back = a->backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->y(), 9);
    EXPECT_NEAR(back->x() + back->width() / 2, 119.0 / 2, 2) << "centred on bgBtnSA";
    // Bounds in stage coordinates, which is what tap() expects; the tap lands in the middle of the
    // button.
    platform::Rectangle r = back->getBounds(nullptr);
    tap(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(log.count("A back"), 1u);
    EXPECT_EQ(soundsPlayed(), 1u) << "ButtonBack";
    EXPECT_EQ(view::SoundTable::audio("ButtonBack"), kw::SoundManager::instance().sounds()[0]->sound());
    // The button is disarmed by the call itself and not at the end of the fade, so a second tap
    // during the fade clicks nothing.
    a->hide();
    EXPECT_FALSE(back->touchable()) << "hiding disarms it";
}

TEST_F(ScreenQueue, AScreenSwallowsTouchesOnlyWhileAsked) {
    auto* a = screen("A");
    a->display();
    // Gives the tap at (50, 50) something of the screen's to hit.
    a->addNew<platform::Quad>(200, 200, 0xffffff);
    int stageHeard = 0;
    dstage().addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event&) { ++stageHeard; });
    tap(50, 50);
    // One tap is two touch events, the press and the release.
    EXPECT_EQ(stageHeard, 2);
    a->inhibateTouch(true);
    tap(50, 50);
    EXPECT_EQ(stageHeard, 2) << "swallowed";
    a->hide();
    EXPECT_FALSE(a->swallowsTouches()) << "hiding lets touches through again";
}

TEST_F(ScreenQueue, ArrangeStacksChildrenAndStageRatiosFitTheStage) {
    // The using declarations take over the constructors and make arrange() callable from the test.
    struct Probe : screentest::RecordingScreen {
        using RecordingScreen::RecordingScreen;
        using Screen::arrange;
    };
    auto* s = Screen::create<Probe>("S", &log);
    auto* box = s->addNew<platform::Sprite>();
    auto* a = box->addNew<platform::Quad>(100, 20, 0);
    auto* b = box->addNew<platform::Quad>(60, 40, 0);
    b->setX(10);
    s->arrange(box, Screen::ORDER_VERTICAL, 10);
    // offset = the greatest left edge, 10; span = the right bound 100 − 10 = 90;
    // x = trunc((span − right) / 2) − left / 2
    EXPECT_EQ(a->x(), -5);
    EXPECT_EQ(a->y(), 0);
    // b's right edge is 10 + 60 = 70, so x = (90 − 70) / 2 − 10 / 2 = 5.
    EXPECT_EQ(b->x(), 5);
    EXPECT_EQ(b->y(), 30) << "20 high and 10 apart";
    // Works on the positions the vertical pass left: b ends at 30 + 40 = 70, which is the box
    // height used below. Along the row, b starts at 100 + 5 = 105.
    s->arrange(box, Screen::ORDER_HORIZONTAL, 5, false);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(b->x(), 105);
    EXPECT_EQ(a->y(), 25) << "(70 − 20) / 2 in a box 70 high";
    EXPECT_EQ(b->y(), 15);
    s->arrange(box, "diagonal");
    EXPECT_EQ(b->x(), 105) << "another order moves nothing";
    EXPECT_DOUBLE_EQ(Screen::stageRatio(), 1.0);
    auto cover = std::make_unique<platform::Quad>(480, 400, 0);
    // The larger of 960 / 480 = 2 and 640 / 400 = 1.6 wins, so the stage is fully covered. The
    // result is 960 × 800, and y = (640 − 800) / 2 = −80 splits the overhang evenly.
    EXPECT_DOUBLE_EQ(Screen::scaleToStageRatio(cover.get()), 2.0);
    EXPECT_EQ(cover->x(), 0);
    EXPECT_EQ(cover->y(), -80);
    // The root made in the set-up still exists, and a second one is refused.
    EXPECT_THROW(Screen::initRoot(&dstage()), std::logic_error);
}

TEST_F(ScreenQueue, StageRatioCoversWideAndTallStages) {
    stop();
    start(false, 1136, 640);
    // The ratio is the larger of width / 960 and height / 640. Here the width decides, as 640 /
    // 640 is only 1.
    EXPECT_DOUBLE_EQ(Screen::stageRatio(), 1136.0 / 960);
    stop();
    start(false, 1024, 768);
    // Now the height decides: 768 / 640 = 1.2 against 1024 / 960, about 1.07.
    EXPECT_DOUBLE_EQ(Screen::stageRatio(), 1.2);
    stop();
    // Ends with a running 960 × 640 stage, so the tear-down has one to take down.
    start(false, 960, 640);
}
