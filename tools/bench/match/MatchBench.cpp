// Whole AI-against-AI matches as `tarvolo --simulate` plays them: the real match screen and flow,
// headless with drawing off, the user's side on auto. Prints frames a second (every stage frame of a
// match, its set-up, goals, replays and half time included), matches a second, and the set-up's
// share, with each match's state hash.
//
//   bench_match [MATCHES] [--seed S] [--level L] [--world-cup]
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MobileConfig.h"
#include "app/SimulateRun.h"
#include "kw/errors/ErrorsManager.h"
#include "platform/core/Debug.h"
#include "platform/files/Files.h"

namespace {
void quiet(std::string_view, void*) {}
using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
// The process's own CPU time: on a shared machine the wall clock also counts the other processes.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
}  // namespace

int main(int argc, char** argv) {
    app::SimulateRun::Options options;
    options.seed = 1;
    int matches = 5;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc)
            options.seed = std::atoll(argv[++i]);
        else if (a == "--level" && i + 1 < argc)
            options.level = std::clamp(std::atoi(argv[++i]), 1, 40);
        else if (a == "--world-cup")
            options.worldCup = true;
        else
            matches = std::max(1, std::atoi(a.c_str()));
    }
    // A folder of this run's own: two runs at once must not delete each other's profiles.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvolo-bench-match-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "bench_match: no temporary folder\n");
        return 1;
    }
    const std::filesystem::path data = pattern;
    platform::Debug::setSink(&quiet, nullptr);
    platform::Files::setStorageDirectory(data);
    app::MobileConfig::initInstance();
    app::SimulateRun run(options, app::MobileConfig::instance().version());
    int64_t frames = 0, setUpFrames = 0;
    double total = 0, setUp = 0, cpu = 0, cpuSetUp = 0;
    std::vector<double> perMatch;
    for (int k = 0; k < matches; ++k) {
        auto start = Clock::now();
        double cpuStart = cpuSeconds(), cpuFirst = -1;
        Clock::time_point first{};
        auto m = run.play(options.seed + k, [&](bool handedOver) {
            if (!handedOver) ++setUpFrames;
            if (!handedOver || first != Clock::time_point{}) return;
            first = Clock::now();
            cpuFirst = cpuSeconds();
        });
        auto end = Clock::now();
        cpu += cpuSeconds() - cpuStart;
        cpuSetUp += cpuFirst - cpuStart;
        total += seconds(end - start);
        setUp += seconds(first - start);
        perMatch.push_back(seconds(end - start));
        frames += m.frames;
        std::printf("  %s\n", m.line().c_str());
    }
    std::sort(perMatch.begin(), perMatch.end());
    const auto f = static_cast<double>(frames);
    std::printf("bench_match: %d matches, %" PRId64
                " frames; CPU %.3f s: %.0f frames/s, %.2f matches/s; the set-up (the "
                "art loading) %.1f ms and %" PRId64
                " frames a match; from the kick-off on %.0f frames/s; wall %.3f s: "
                "%.0f frames/s, %.2f matches/s, a match %.3f s (median)\n",
                matches, frames, cpu, f / cpu, matches / cpu, 1000 * cpuSetUp / matches,
                setUpFrames / matches, (f - static_cast<double>(setUpFrames)) / (cpu - cpuSetUp), total,
                f / total, matches / total, perMatch[perMatch.size() / 2]);
    kw::ErrorsManager::uninstall();
    std::filesystem::remove_all(data);
    return 0;
}
