// One match of engine frames (7,200: two minutes at 60 frames a second) on the headless stage, two
// ways: 10 bare bodies in a walled box (the collision pass and physics step alone), and the match
// engine itself, a ball and ten players (two keepers, four field players a side) on a pitch with
// scripted forces. Prints frames per second and microseconds per frame of the best of five runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../../../tests/support/engine/BodiesInBox.h"
#include "../../../tests/support/engine/FrameDriver.h"
#include "../../../tests/support/engine/ScriptedMatch.h"
#include "platform/stage/NativeStage.h"

int main(int argc, char** argv) {
    const int frames = 7200;
    const int bodies = 10;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    platform::StageOptions options;
    options.headless = true;
    options.render = false;
    auto& stage = platform::NativeStage::create(options);

    std::vector<double> fps;
    long long contacts = 0;
    unsigned long long hash = 0;
    for (int r = 0; r < runs; ++r) {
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
    std::printf("frames per second: best %.0f, median %.0f (%d runs); %.2f us per frame\n", matchFps.back(),
                matchFps[matchFps.size() / 2], runs, 1e6 / matchFps.back());
    std::printf("goals %d, kicks %d, state hash %016llx\n", goals, shots, matchHash);
    platform::NativeStage::destroy();
    return 0;
}
