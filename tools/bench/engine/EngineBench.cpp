// One match of collision-pass physics: 10 bodies in a walled box for 7,200 frames (two minutes at
// 60 frames a second) on the headless stage. Prints frames per second of the best of five runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../../../tests/support/engine/BodiesInBox.h"
#include "../../../tests/support/engine/FrameDriver.h"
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
    platform::NativeStage::destroy();
    return 0;
}
