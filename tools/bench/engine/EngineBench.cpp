// One match of engine frames (7,200: two minutes at 60 frames a second) on the headless stage, three
// ways: 10 bare bodies in a walled box (the collision pass and physics step alone); the match engine
// itself, a ball and ten players (two keepers, four field players a side) on a pitch with scripted
// forces; and two whole sides (Team: phases, AI frame, defence order, tile map) with scripted brains,
// the goal-replay recorder and the camera. Prints frames per second and microseconds per frame of the
// best of five runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../../../tests/support/engine/BodiesInBox.h"
#include "../../../tests/support/engine/ChaseTeamAI.h"
#include "../../../tests/support/engine/FrameDriver.h"
#include "../../../tests/support/engine/ScriptedMatch.h"
#include "../../../tests/support/engine/TeamMatch.h"
#include "gameplay/log/Recorder.h"
#include "platform/stage/NativeStage.h"
#include "view/match/Camera.h"

// Times three workloads one after another on a single headless stage: loose bodies, a scripted
// match, and two full sides with recorder and camera. For each, a loop builds a new driver and
// world per run from the same seed, plays all the frames against the clock and stores the rate;
// the sorted rates then give the best and the median. Contacts, goals and hashes are overwritten
// on each pass, so the printed ones belong to the last run. The stage is created before the first
// driver and destroyed after the last.
int main(int argc, char** argv) {
    const int frames = 7200;
    const int bodies = 10;
    // Text that is not a number reads as 0 and is raised to 1, so the rate vectors are never empty
    // when back() is taken.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    platform::StageOptions options;
    options.headless = true;
    options.render = false;
    auto& stage = platform::NativeStage::create(options);

    std::vector<double> fps;
    long long contacts = 0;
    unsigned long long hash = 0;
    for (int r = 0; r < runs; ++r) {
        // The world takes the driver in its constructor, so the driver is declared first and
        // destroyed last.
        enginetest::FrameDriver driver(stage);
        enginetest::BodiesInBox box(driver, bodies, 2026);
        auto start = std::chrono::steady_clock::now();
        driver.frames(frames);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fps.push_back(frames / s);
        contacts = box.contacts();
        hash = box.hash();
    }
    std::sort(fps.begin(), fps.end());
    std::printf("bench_engine: %d bodies, %d frames, collision pass + physics step\n", bodies, frames);
    // Sorted upwards, so the last is the best. Five runs give index 2, the middle one; four also
    // give index 2, the upper of the two middle ones.
    std::printf("frames per second: best %.0f, median %.0f (%d runs)\n", fps.back(), fps[fps.size() / 2],
                runs);
    std::printf("contacts %lld, state hash %016llx\n", contacts, hash);

    std::vector<double> matchFps;
    int goals = 0, shots = 0;
    unsigned long long matchHash = 0;
    for (int r = 0; r < runs; ++r) {
        enginetest::FrameDriver driver(stage);
        enginetest::ScriptedMatch match(driver, 2026);
        auto start = std::chrono::steady_clock::now();
        driver.frames(frames);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        matchFps.push_back(frames / s);
        goals = match.goals;
        shots = match.shots;
        matchHash = match.hash();
    }
    std::sort(matchFps.begin(), matchFps.end());
    std::printf("bench_engine: ball and 10 players, %d frames, scripted forces (goal: 100000 frames/s)\n",
                frames);
    // Microseconds come from the best rate: 100000 frames a second would print as 10.00.
    std::printf("frames per second: best %.0f, median %.0f (%d runs); %.2f us per frame\n", matchFps.back(),
                matchFps[matchFps.size() / 2], runs, 1e6 / matchFps.back());
    std::printf("goals %d, kicks %d, state hash %016llx\n", goals, shots, matchHash);

    std::vector<double> teamFps;
    int teamGoals = 0;
    unsigned long long teamHash = 0;
    for (int r = 0; r < runs; ++r) {
        enginetest::FrameDriver driver(stage);
        // The setups hold plain pointers to these two, so they are declared ahead of the match and
        // outlive it.
        enginetest::ChaseTeamAI upAI(11), downAI(12);
        enginetest::SideSetup up, down;
        up.ai = &upAI;
        down.ai = &downAI;
        enginetest::TeamMatch match(driver, 2026, up, down);
        match.play();
        gameplay::Recorder* recorder = match.ground->map()->recorder();
        recorder->registerItem(match.ball.get());
        for (gameplay::Team* side : {match.up.get(), match.down.get()})
            for (gameplay::Player* p : side->allPlayers()) recorder->registerItem(p);
        match.ground->scale = 0.64;
        view::Camera camera(
            *match.ground, match.ball.get(), [] { return 1u; }, 960, 640);
        // Holds the camera, recorder and match by reference, so their cost is part of the timed
        // frames.
        match.afterTeams = [&] {
            recorder->advanceTime(match.down->userPl(), match.up->userPl(), true);
            camera.update();
            // A goal is cleared only on a frame count divisible by 60: one scored at frame 130
            // stands until 180, then the ball goes back to the centre.
            if (match.ground->goalScored() && match.frameCount % 60 == 0) {
                match.ground->reset();
                match.ball->reset();
                match.ball->translate(match.ground->fieldWidth / 2, match.ground->fieldHeight / 2);
            }
        };
        // The clock starts here, so building the sides and registering items stay out of the
        // figure.
        auto start = std::chrono::steady_clock::now();
        driver.frames(frames);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        teamFps.push_back(frames / s);
        teamGoals = match.goals;
        teamHash = match.hash();
        // The camera is destroyed before the match, so the hook that refers to it is dropped
        // first.
        match.afterTeams = nullptr;
    }
    std::sort(teamFps.begin(), teamFps.end());
    std::printf(
        "bench_engine: two sides with scripted brains, recorder and camera, %d frames (goal: 100000 "
        "frames/s)\n",
        frames);
    std::printf("frames per second: best %.0f, median %.0f (%d runs); %.2f us per frame\n", teamFps.back(),
                teamFps[teamFps.size() / 2], runs, 1e6 / teamFps.back());
    std::printf("goals %d, state hash %016llx\n", teamGoals, teamHash);
    platform::NativeStage::destroy();
    return 0;
}
