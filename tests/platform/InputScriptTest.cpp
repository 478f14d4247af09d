/*
 * Checks input scripts from text to game: parsing lines into events, formatting events back into
 * lines, playing a script on a running stage and recording live SDL input into a file that plays
 * back the same. The fixture puts listeners on the stage and notes each touch or key in one list,
 * prefixed with the frame in which it arrived, so a test compares whole histories. A script is
 * handed to the stage first and takes effect as frames are run, so enough frames must follow to
 * reach its last event. Tests that restart the stage must attach the listeners again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/DisplayFixture.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/InputScript.h"
#include "platform/stage/NativeStage.h"

using platform::InputScript;
using platform::NativeStage;

namespace {

using Kind = InputScript::Kind;

// What reached the game, one line an event: "<frame> <what>".
class InputScriptTest : public testsupport::DisplayAppT<true> {
  protected:
    void SetUp() override {
        DisplayAppT<true>::SetUp();
        listen();
    }
    // Touches are dispatched to display objects, so a quad as large as the stage is added to catch
    // them wherever they fall. The listeners belong to the current stage: after stop and start
    // this has to be called again, or nothing more is heard.
    void listen() {
        auto* pad = dstage().addNew<platform::Quad>(dstage().stageWidth(), dstage().stageHeight(), 0x202020);
        pad->addEventListener(platform::TouchEvent::TOUCH, [this, pad](platform::Event& e) {
            const platform::Touch* t = platform::TouchEvent::from(e)->getTouch(pad);
            if (!t) return;
            // Indexed by the numeric value of the phase, so the order here must match the order of
            // the TouchPhase values.
            const char* phase[] = {"began", "moved", "stationary", "ended", "hover"};
            std::ostringstream s;
            s << frame() << " " << phase[static_cast<int>(t->phase)] << " " << t->globalX << " "
              << t->globalY;
            heard.push_back(s.str());
        });
        // The type is captured by value because the loop variable changes; the same handler body
        // then labels both key directions.
        for (const char* type : {NativeStage::KEY_DOWN, NativeStage::KEY_UP})
            stage().addEventListener(type, [this, type](platform::Event& e) {
                auto* k = e.dataAs<platform::KeyboardEventData>();
                heard.push_back(std::to_string(frame()) + " " + type + " " + std::to_string(k->keyCode));
            });
    }
    int64_t frame() { return stage().clock().frameCount(); }
    std::vector<std::string> heard;
};

}  // namespace

TEST(InputScript, ReadsOneEventALineAndNamesTheFaultyLine) {
    std::string error;
    auto script = InputScript::parse(
        "# a comment\n"
        "\n"
        "3 down 100 50.5   # the mouse\n"
        "3 move 120 60\n"
        "4 up 120 60\n"
        "9 key back\n"
        "9 keydown A\n"
        "10 keyup f5\n"
        "11 key 1073741882\n"
        "12 text Reds\xc3\xa9\n"
        "14 shot pause-menu_2\n",
        &error);
    ASSERT_TRUE(script) << error;
    // Fields are frame, kind, x, y, key code, then text. Several events may share a frame and keep
    // their order. The name back stands for Escape, names are read without regard to case (A, f5),
    // and a plain number such as 1073741882 is taken as the key code itself. Comment and blank
    // lines yield no event.
    std::vector<InputScript::Event> expected = {{3, Kind::Down, 100, 50.5, 0},
                                                {3, Kind::Move, 120, 60, 0},
                                                {4, Kind::Up, 120, 60, 0},
                                                {9, Kind::Key, 0, 0, SDLK_ESCAPE},
                                                {9, Kind::KeyDown, 0, 0, SDLK_a},
                                                {10, Kind::KeyUp, 0, 0, SDLK_F5},
                                                {11, Kind::Key, 0, 0, 1073741882},
                                                {12, Kind::Text, 0, 0, 0, "Reds\xc3\xa9"},
                                                {14, Kind::Shot, 0, 0, 0, "pause-menu_2"}};
    EXPECT_EQ(script->events(), expected);
    EXPECT_EQ(InputScript::format(expected[7]), "12 text Reds\xc3\xa9");
    EXPECT_EQ(InputScript::format(expected.back()), "14 shot pause-menu_2");

    struct Bad {
        const char* text;
        const char* error;
    } bad[] = {
        {"0 down 1 2", "line 1: a frame is a whole number from 1"},
        {"5 down 1 2\n4 up 1 2", "line 2: frames never go back"},
        {"5 drag 1 2",
         "line 1: the kind is down, move, up, key, keydown, keyup, blur, focus, text, shot or tap"},
        {"5 shot", "line 1: a shot mark needs one name and may name a screen"},
        {"5 shot map ArcadeScreen now", "line 1: a shot mark needs one name and may name a screen"},
        {"5 shot map ui::ArcadeScreen", "line 1: a screen is named by its class"},
        {"5 tap", "line 1: a tap needs a target and may count which one from 1"},
        {"5 tap dot 0", "line 1: a tap needs a target and may count which one from 1"},
        {"5 tap dot second", "line 1: a tap needs a target and may count which one from 1"},
        {"5 shot ../x", "line 1: a shot name is letters, digits, - and _"},
        {"5 text two words", "line 1: a text is one word of at most 31 bytes"},
        {"5 text 0123456789012345678901234567890123", "line 1: a text is one word of at most 31 bytes"},
        {"5 down 1", "line 1: a touch needs x and y"},
        {"5 down one 2", "line 1: a touch needs x and y"},
        {"5 key", "line 1: a key needs one name"},
        {"\n5 key hyperspace", "line 2: no key is named hyperspace"},
    };
    for (auto b : bad) {
        SCOPED_TRACE(b.text);
        EXPECT_FALSE(InputScript::parse(b.text, &error));
        EXPECT_EQ(error, b.error);
    }
    // A file that cannot be opened has no line to blame, so the message names the path instead.
    EXPECT_FALSE(InputScript::load("/no/such/script.txt", &error));
    EXPECT_EQ(error, "cannot read /no/such/script.txt");
}

TEST(InputScript, EveryEventWritesAsALineThatReadsBackTheSame) {
    // After the key code come the text, the screen and the count of a tap. The values are picked
    // for the edges of the format: fractions that must survive, zero coordinates, key code 12345
    // given as a bare number, and a tap with and without a count. An omitted count equals 1, so
    // format leaves it out for buttonPlay but writes 3 for step.
    std::vector<InputScript::Event> events = {{1, Kind::Down, 479.5, 12.25, 0},
                                              {2, Kind::Move, 0, 640, 0},
                                              {2, Kind::Up, 960, 0, 0},
                                              {7, Kind::KeyDown, 0, 0, SDLK_z},
                                              {7, Kind::KeyUp, 0, 0, SDLK_BACKSPACE},
                                              {8, Kind::Key, 0, 0, 12345},
                                              {9, Kind::Shot, 0, 0, 0, "map", "ArcadeScreen"},
                                              {9, Kind::Tap, 0, 0, 0, "buttonPlay"},
                                              {10, Kind::Tap, 0, 0, 0, "step", "", 3}};
    std::string text;
    for (const auto& e : events) text += InputScript::format(e) + "\n";
    EXPECT_EQ(InputScript::format(events[0]), "1 down 479.5 12.25");
    EXPECT_EQ(InputScript::format(events[4]), "7 keyup backspace");
    EXPECT_EQ(InputScript::format(events[6]), "9 shot map ArcadeScreen");
    EXPECT_EQ(InputScript::format(events[7]), "9 tap buttonPlay");
    EXPECT_EQ(InputScript::format(events[8]), "10 tap step 3");
    auto back = InputScript::parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->events(), events);
}

TEST_F(InputScriptTest, AScriptReachesTheGameAsTouchesAndKeysAtItsFrames) {
    auto script =
        InputScript::parse("3 down 100 50\n4 move 200 60\n5 up 200 60\n6 key back\n7 move 300 70\n");
    ASSERT_TRUE(script);
    stage().playInput(*script);
    EXPECT_TRUE(stage().playingInput());
    // Eight frames run past the last event at frame 7, so the script is used up and playingInput
    // turns false.
    frames(8);
    std::string back = std::to_string(NativeStage::KEY_BACK);
    // Releasing at frame 5 gives two entries, the end of the touch and then a hover, since the
    // pointer still rests there. A key line is a press and a release within one frame, and a move
    // with nothing held down arrives as a hover.
    EXPECT_EQ(heard, (std::vector<std::string>{"3 began 100 50", "4 moved 200 60", "5 ended 200 60",
                                               "5 hover 200 60", "6 keyDown " + back, "6 keyUp " + back,
                                               "7 hover 300 70"}));
    EXPECT_FALSE(stage().playingInput());
}

TEST_F(InputScriptTest, BackspaceIsTheBackKeyOnlyWhileNoTextIsTyped) {
    stage().playInput(*InputScript::parse("2 key backspace\n3 key back\n"));
    // While text is being typed, Backspace must delete a character rather than leave the screen,
    // so the press at frame 2 gives no back key. Escape at frame 3 still does.
    stage().setTextEntryActive(true);
    frames(4);
    std::string back = std::to_string(NativeStage::KEY_BACK);
    EXPECT_EQ(heard, (std::vector<std::string>{"3 keyDown " + back, "3 keyUp " + back})) << "Escape only";
}

TEST_F(InputScriptTest, ReferenceUnitsFollowTheStageSize) {
    // The display goes down before the stage and comes up after it; the listeners come last, as
    // they need the new stage.
    display().stop();
    stop();
    start(true, 480, 320);
    platform::DisplayFramework::start();
    listen();
    // Script positions are in units of a 960 x 640 stage. This stage is half as large each way, so
    // (900, 600) arrives as (450, 300).
    stage().playInput(*InputScript::parse("2 down 900 600\n3 up 480 320\n"));
    frames(4);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "2 began 450 300");
    EXPECT_EQ(heard[1], "3 ended 240 160");
}

TEST_F(InputScriptTest, WhatThePlayerDidIsWrittenAndPlaysBackTheSame) {
    testsupport::TempDir dir;
    auto file = dir.path() / "session.txt";
    ASSERT_TRUE(stage().recordInput(file));
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    // An empty first frame makes the press below fall into frame 2, which shows that the recorder
    // writes the real frame and not a count from the first event.
    frames(1);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = 400;
    down.button.y = 300;
    push(down);
    frames(1);
    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.state = SDL_BUTTON_LMASK;
    drag.motion.x = 410;
    drag.motion.y = 305;
    push(drag);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    up.button.x = 410;
    up.button.y = 305;
    // The drag and the release are queued before the same frame, so the file must keep both under
    // frame 3 and in this order.
    push(up);
    frames(1);
    SDL_Event hover = drag;
    hover.motion.state = 0;
    push(hover);  // not a drag: not written
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    key.type = SDL_KEYUP;
    push(key);
    frames(1);
    // Recording has to end before the file is loaded below.
    stage().stopRecording();
    // A copy is needed because heard is cleared before the replay.
    std::vector<std::string> live = heard;

    std::string error;
    auto script = InputScript::load(file, &error);
    ASSERT_TRUE(script) << error;
    std::vector<InputScript::Event> expected = {{2, Kind::Down, 400, 300, 0},
                                                {3, Kind::Move, 410, 305, 0},
                                                {3, Kind::Up, 410, 305, 0},
                                                {4, Kind::KeyDown, 0, 0, SDLK_ESCAPE},
                                                {4, Kind::KeyUp, 0, 0, SDLK_ESCAPE}};
    EXPECT_EQ(script->events(), expected);

    // The same session played on a fresh stage gives the game the same events at the same frames.
    display().stop();
    stop();
    start(true);
    platform::DisplayFramework::start();
    heard.clear();
    listen();
    stage().playInput(*script);
    frames(5);
    std::vector<std::string> replayed;
    // Hovers are left out on both sides: the recorder does not write them, so the replay cannot be
    // expected to repeat those of the live session.
    for (const auto& line : heard)
        if (line.find("hover") == std::string::npos) replayed.push_back(line);
    std::vector<std::string> recorded;
    for (const auto& line : live)
        if (line.find("hover") == std::string::npos) recorded.push_back(line);
    EXPECT_EQ(replayed, recorded);
    // Press, move, release, key down and key up. Without this count two empty lists would also
    // compare equal.
    EXPECT_EQ(recorded.size(), 5u);
}

TEST_F(InputScriptTest, FocusChangesReachTheStageAsDeactivateAndActivate) {
    auto script = InputScript::parse("2 blur\n4 focus\n5 focus\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(InputScript::format(script->events()[0]), "2 blur");
    // A focus change takes no argument, so a trailing word makes the line invalid.
    EXPECT_FALSE(InputScript::parse("2 blur now"));
    for (const char* type : {NativeStage::DEACTIVATE, NativeStage::ACTIVATE})
        stage().addEventListener(
            type, [this, type](platform::Event&) { heard.push_back(std::to_string(frame()) + " " + type); });
    stage().playInput(*script);
    // The script ends at frame 5; the sixth frame would show a late or repeated notice.
    frames(6);
    // The focus regained twice is one change.
    EXPECT_EQ(heard, (std::vector<std::string>{"2 deactivate", "4 activate"}));
    EXPECT_TRUE(stage().active());
}

// A tap finds its object wherever the stage's shape puts it: here a button kept at the right edge
// of a wide stage, which the reference point of the same place at 960 x 640 would miss.
TEST_F(InputScriptTest, ATapPressesTheShownObjectOfItsNameAtItsMiddleAndReleasesItTwoFramesOn) {
    display().stop();
    stop();
    start(true, 1386, 640);
    platform::DisplayFramework::start();
    listen();
    auto named = [this](const char* name, double x, double y) {
        auto* q = dstage().addNew<platform::Quad>(60, 40, 0x808080);
        q->setName(name);
        q->setPosition(x, y);
        q->addEventListener(platform::TouchEvent::TOUCH, [this, q, name](platform::Event& e) {
            const platform::Touch* t = platform::TouchEvent::from(e)->getTouch(q);
            // Hovers are skipped so that the list holds just what a tap itself causes.
            if (!t || t->phase == platform::TouchPhase::Hover) return;
            const char* phase[] = {"began", "moved", "stationary", "ended", "hover"};
            heard.push_back(std::to_string(frame()) + " " + name + " " + phase[static_cast<int>(t->phase)] +
                            " " + std::to_string(static_cast<int>(t->globalX)) + " " +
                            std::to_string(static_cast<int>(t->globalY)));
        });
        return q;
    };
    named("step", 100, 100);
    named("step", 1300, 560);
    named("hidden", 600, 300);
    // The cover is added after the quad named hidden and so lies above it. It spans (580, 270) to
    // (680, 370) and takes in the whole 60 x 40 quad, including its middle at (630, 320).
    auto* cover = dstage().addNew<platform::Quad>(100, 100, 0x000000);
    cover->setPosition(580, 270);
    named("faded", 800, 300)->setAlpha(0);

    std::vector<std::string> missed;
    // The hook receives the event that found no target. A tap written without a count reports 1.
    stage().setTapMissHook([&](const InputScript::Event& e) {
        missed.push_back(std::to_string(e.frame) + " " + e.text + " " + std::to_string(e.nth));
    });
    // Objects of one name are counted in the order they were added. The second step lies at (1300,
    // 560), so its middle is 1300 + 30 and 560 + 20, which gives (1330, 580). Pressed at frame 2,
    // it is released at 4. There are two steps, so asking for the third is a miss.
    stage().playInput(
        *InputScript::parse("2 tap step 2\n6 tap hidden\n7 tap faded\n8 tap step 3\n9 tap step\n"));
    // The last tap starts at frame 9 and is released at 11, so twelve frames are enough to see it
    // end.
    frames(12);
    // The pad from listen writes into the same list without a name; filtering by name leaves the
    // named quads.
    std::vector<std::string> taps;
    for (const auto& line : heard)
        if (line.find("step") != std::string::npos || line.find("hidden") != std::string::npos ||
            line.find("faded") != std::string::npos)
            taps.push_back(line);
    EXPECT_EQ(taps, (std::vector<std::string>{"2 step began 1330 580", "4 step ended 1330 580",
                                              "9 step began 130 120", "11 step ended 130 120"}));
    // Under another object, faded out, or one more than there are: nothing is pressed.
    EXPECT_EQ(missed, (std::vector<std::string>{"6 hidden 1", "7 faded 1", "8 step 3"}));
    // The hook refers to the local list by reference, so it is removed before that list goes away.
    stage().setTapMissHook({});
}
