// Start-up time to the main menu, headless: from main() to the frame on which the menu stand-in is
// ready, through the real start-up pieces. Each start runs in a fresh process (the game's singletons
// live for a whole run), with a fresh profile folder. The starts share a cache folder of the run's own:
// the first start finds it empty, as the first start after an install does, and is shown apart.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopStartup.h"
#include "app/Main.h"
#include "app/MobileConfig.h"
#include "kw/errors/ErrorsManager.h"
#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/stage/NativeStage.h"

namespace {

void quiet(std::string_view, void*) {}

int once(const std::filesystem::path& data) {
    auto start = std::chrono::steady_clock::now();
    platform::Debug::setSink(&quiet, nullptr);
    platform::Files::setStorageDirectory(data);
    app::MobileConfig::initInstance();
    platform::StageOptions o;
    o.headless = true;
    auto& stage = platform::NativeStage::create(o);
    auto pieces = std::make_unique<app::DesktopStartup>(stage);
    auto root = std::make_unique<app::Main>(stage, pieces->pieces());
    while (!pieces->mainMenu.ready() && stage.clock().frameCount() < 600) stage.step();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %lld %ld\n", ms, static_cast<long long>(stage.clock().frameCount()),
                usage.ru_maxrss / 1024);
    root.reset();
    kw::ErrorsManager::uninstall();
    pieces.reset();
    platform::NativeStage::destroy();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--once") return once(argv[2]);
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // A folder of this run's own: two runs at once must not delete each other's profiles.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvolo-bench-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "bench_startup: no temporary folder\n");
        return 1;
    }
    const std::filesystem::path folder = pattern, data = folder / "data";
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    runs += 1;  // the cold start, then the counted ones
    std::vector<double> ms;
    long long frames = 0;
    long peak = 0;
    for (int run = 0; run < runs; ++run) {
        std::filesystem::remove_all(data);
        std::string cmd = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' --once '" +
                          data.string() + "'";
        FILE* child = popen(cmd.c_str(), "r");
        double t = 0;
        long rss = 0;
        if (!child || std::fscanf(child, "%lf %lld %ld", &t, &frames, &rss) != 3) {
            std::fprintf(stderr, "bench_startup: a start failed\n");
            std::filesystem::remove_all(folder);
            return 1;
        }
        pclose(child);
        ms.push_back(t);
        peak = std::max(peak, rss);
    }
    std::filesystem::remove_all(folder);
    const double cold = ms.front();
    ms.erase(ms.begin());
    std::sort(ms.begin(), ms.end());
    std::printf(
        "start-up to the main menu: best %.1f ms, median %.1f ms over %d starts (%lld frames); peak RSS %ld "
        "MB; the first start, on an empty cache, %.1f ms\n",
        ms.front(), ms[ms.size() / 2], runs - 1, frames, peak, cold);
    return 0;
}
