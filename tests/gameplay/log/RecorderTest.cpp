/*
 * Tests a recorder that keeps each registered object's display state frame by frame and plays it
 * back as a replay. A frame counter serves as the recorded value, so the list of values an object
 * is shown tells which frames came back and in what order. The usual path is to register, advance
 * time to record, cut, replay, then advance time again until the replay stops running. One test
 * uses the ball and real players instead, to follow the selection marks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/EngineFixture.h"
#include "gameplay/log/Recorder.h"

using gameplay::Recorder;
using physic::DisplayStatus;

namespace {

// Records the frame number it is given as its x; writes down every x it is shown.
class Tape : public physic::IRecordable {
  public:
    explicit Tape(int* frame) : _frame(frame) {}
    // The counter is read through the pointer at the moment of recording, so tapes sharing it get
    // the same x for the same frame.
    void record(DisplayStatus& s) override { s.x = *_frame; }
    // MISSING and EXHAUSTED arrive through the same x as the frame numbers, so being hidden or
    // gone leaves its own entry in the list.
    void forward(const DisplayStatus& s) override { shown.push_back(static_cast<int>(s.x)); }
    // Only counts and frees nothing, so a tape can live on the stack and a second disposal would
    // show up.
    void dispose() override { ++disposed; }
    std::vector<int> shown;
    int disposed = 0;

  private:
    int* _frame;
};

class RecorderTest : public enginetest::EngineTest {
  protected:
    void record(Recorder& r, int frames, gameplay::Player* pc = nullptr, gameplay::Player* pc2 = nullptr) {
        for (int i = 0; i < frames; ++i) {
            // Moves before the call, so the first recorded frame is 1. It also moves when the
            // recorder ignores the call, as after a cut.
            ++frame;
            r.advanceTime(pc, pc2, true);
        }
    }
    // Calls advanceTime until the replay ends; answers how many calls it took.
    int play(Recorder& r) {
        int calls = 0;
        // The cap ends the loop if a replay never stops by itself, so the test finishes instead of
        // hanging.
        while (r.running() && calls < 10000) {
            r.advanceTime(nullptr, nullptr, true);
            ++calls;
        }
        return calls;
    }
    int frame = 0;
};

}  // namespace

TEST_F(RecorderTest, AReplayShowsTheRecordedFramesAtHalfSpeedUpToTheCut) {
    Recorder r(3);
    Tape a(&frame), b(&frame);
    r.registerItem(&a);
    r.registerItem(&b);
    record(r, 100);
    r.cut();
    record(r, 5);  // nothing is recorded once cut
    EXPECT_EQ(r.validCount(), 100);

    r.replay();
    EXPECT_TRUE(r.running());
    ASSERT_EQ(a.shown.size(), 2u);
    EXPECT_EQ(a.shown[0], DisplayStatus::MISSING) << "every object hides until its first recorded frame";
    EXPECT_EQ(a.shown[1], 1) << "the oldest recorded frame first";
    EXPECT_EQ(sounds->played, std::vector<std::string>{"loop Replay@0.5"});
    // The same 1 appears in the "stop 1" entry when the replay ends, after which audio is -1.
    EXPECT_EQ(r.audio, 1);

    r.advanceTime(nullptr, nullptr, true);
    EXPECT_EQ(a.shown.size(), 2u) << "every second call shows nothing new";
    r.advanceTime(nullptr, nullptr, true);
    EXPECT_EQ(a.shown.back(), 2);
    // Two calls were already made by hand. Frame k falls on call 2(k - 1), so frame 99 comes on
    // call 196, and the end of the replay in that call adds frame 100.
    int calls = 2 + play(r);
    EXPECT_EQ(calls, 2 * 98) << "99 more frames, one every second call, the last shown by the end";
    EXPECT_FALSE(r.running());
    std::vector<int> expected{DisplayStatus::MISSING};
    for (int f = 1; f <= 100; ++f) expected.push_back(f);
    EXPECT_EQ(a.shown, expected);
    EXPECT_EQ(b.shown, expected);
    EXPECT_EQ(sounds->played.back(), "stop 1");
    EXPECT_EQ(r.audio, -1);
    EXPECT_EQ(r.validCount(), 0) << "after a replay nothing is left to show";

    record(r, 1);
    EXPECT_EQ(r.validCount(), 1) << "recording goes on with the next frame";
    EXPECT_EQ(a.disposed, 0);
}

TEST_F(RecorderTest, TheRingKeepsTheLast240FramesAndATouchSkipsToTheCut) {
    Recorder r(1);
    Tape a(&frame);
    r.registerItem(&a);
    record(r, 300);
    r.cut();
    EXPECT_EQ(r.validCount(), Recorder::FRAMES);
    r.replay();
    // Of 300 frames the ring holds 61 to 300. Frame 61 is passed over, so the replay opens with
    // 62, and the ten calls below bring five more, up to 67.
    EXPECT_EQ(a.shown.back(), 62) << "the oldest frame, at the write position, is the next to go";
    for (int i = 0; i < 10; ++i) r.advanceTime(nullptr, nullptr, true);
    EXPECT_EQ(a.shown.back(), 67);
    r.skip();
    EXPECT_FALSE(r.running());
    EXPECT_EQ(a.shown.back(), 300) << "the objects stand where the recording stopped";
    EXPECT_EQ(sounds->played.back(), "stop 1");
    EXPECT_EQ(r.validCount(), 0);

    // A replay of a ring with nothing recorded does not start.
    r.replay();
    EXPECT_FALSE(r.running());
}

TEST_F(RecorderTest, MoreObjectsThanSlotsGrowEveryRecord) {
    Recorder r(11);
    std::vector<std::unique_ptr<Tape>> tapes;
    for (int i = 0; i < 12; ++i) {
        tapes.push_back(std::make_unique<Tape>(&frame));
        r.registerItem(tapes.back().get());
    }
    EXPECT_EQ(r.ntuples(), 12);
    record(r, 3);
    r.cut();
    r.replay();
    play(r);
    for (auto& t : tapes) EXPECT_EQ(t->shown, (std::vector<int>{DisplayStatus::MISSING, 1, 2, 3}));
    // The argument is added to the present size, not taken as the new one: 12 + 54 = 66.
    r.expandOf(54);
    EXPECT_EQ(r.ntuples(), 66);
}

TEST_F(RecorderTest, AnExhaustedObjectReplaysAsGoneAndIsDisposedAfterTheReplay) {
    Recorder r(2);
    Tape a(&frame), token(&frame);
    r.registerItem(&a);
    r.registerItem(&token);
    record(r, 2);
    // The token stays registered until the replay is over, because its frames 1 and 2 must still
    // be shown. Frames 3 and 4 hold EXHAUSTED instead of a position.
    r.exhaust(&token);
    Tape stranger(&frame);
    r.exhaust(&stranger);  // not registered: nothing happens
    record(r, 2);
    r.cut();
    r.replay();
    play(r);
    EXPECT_EQ(token.shown, (std::vector<int>{DisplayStatus::MISSING, 1, 2, DisplayStatus::EXHAUSTED,
                                             DisplayStatus::EXHAUSTED}));
    EXPECT_EQ(token.disposed, 1);
    EXPECT_EQ(a.disposed, 0);
    EXPECT_EQ(r.size(), 1);
    EXPECT_EQ(r.ntuples(), 1) << "the records are cut down to the registrations left";

    // A skip while recording only drops exhausted registrations.
    Tape later(&frame);
    r.registerItem(&later);
    r.exhaust(&later);
    r.skip();
    EXPECT_EQ(later.disposed, 1);
    EXPECT_EQ(r.size(), 1);
}

TEST_F(RecorderTest, TheReplayKnowsTheSelectedPlayersOfEachFrame) {
    auto& down = addField({}, 100, 100);
    auto& up = addField({}, 200, 200, true);
    auto& other = addField({}, 300, 300);
    Recorder r(4);
    r.registerItem(ball.get());
    r.registerItem(&down);
    r.registerItem(&up);
    r.registerItem(&other);
    r.advanceTime(&down, &up, true);
    r.advanceTime(&other, nullptr, true);
    r.advanceTime(nullptr, nullptr, true);  // marks left as they were
    r.advanceTime(&down, &up, false);       // not a game phase: nothing recorded
    r.advanceTime(&down, &up, true);
    r.cut();
    r.replay();
    std::vector<std::pair<gameplay::FieldPlayer*, gameplay::FieldPlayer*>> seen;
    while (r.running()) {
        r.advanceTime(nullptr, nullptr, true);
        // The call that ends the replay is left out, since the marks are reset to null by then.
        if (r.running()) seen.emplace_back(r.selecDown, r.selecUp);
    }
    // Every frame is read twice, the first frame being shown by replay() itself.
    using P = std::pair<gameplay::FieldPlayer*, gameplay::FieldPlayer*>;
    // Four frames were recorded. The first call already reads frame 2, so calls 1 and 2 give its
    // marks and call 3 those of frame 3. Call 4 ends the replay, so the marks of frame 4 are not
    // collected.
    EXPECT_EQ(seen, (std::vector<P>{P{&other, nullptr}, P{&other, nullptr}, P{nullptr, nullptr}}));
    EXPECT_EQ(r.selecDown, nullptr);
}

TEST_F(RecorderTest, ClearedRegistrationsCannotBeShownAgain) {
    Recorder r(2);
    Tape a(&frame), b(&frame);
    r.registerItem(&a);
    record(r, 3);
    r.clearItems();
    EXPECT_EQ(a.disposed, 0) << "forgotten, not disposed";
    r.registerItem(&b);
    r.cut();
    r.replay();
    play(r);
    EXPECT_EQ(a.shown, std::vector<int>{});
    // The three frames were recorded before this tape was registered, so it is hidden and none of
    // their values reach it.
    EXPECT_EQ(b.shown, std::vector<int>{DisplayStatus::MISSING});

    r.dispose();
    EXPECT_EQ(b.disposed, 1) << "dispose frees every registered item";
    // A second dispose finds no item left to free, so the count stays at 1.
    r.dispose();
    EXPECT_EQ(b.disposed, 1);
    record(r, 1);
    r.replay();
    EXPECT_FALSE(r.running());
}
