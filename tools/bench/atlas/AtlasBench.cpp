// Loading a scene's art: register 300 symbols (players with all their frames, badges, buttons,
// panels, texts), poll the registration queue as a loading screen does (two polls a frame, 14 ms
// of work each, on the real clock), then flush the last atlas. Prints the time to ready, the atlas
// count, the longest single poll, the loading frames the polls need and a digest of the pages
// drawn. Goals: ready in 400 ms or less on one core; no poll over 20 ms.
// The runs share a cache folder of their own: the first finds it empty, the later ones read the
// letters the first drew, as the game's later scenes and starts do.
//   bench_atlas [--runs N]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/display/TextureAtlas.h"
#include "platform/files/Files.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VShape.h"
#include "view/AssetsManager.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace {

void quiet(std::string_view, void*) {}

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// A team badge drawn in code: a shield of two colours, a band, a star and an outline.
std::unique_ptr<platform::VNode> badge(int i) {
    auto b = std::make_unique<platform::VContainer>();
    uint32_t a = 0x102040u * static_cast<uint32_t>(i % 7 + 1) & 0xffffff,
             c = 0xffe14d ^ (i * 0x0a1b2c & 0x7f7f7f);
    auto disc = std::make_unique<platform::VShape>();
    disc->lineStyle(3, 0x1b1b3a);
    disc->beginFill(a);
    disc->drawCircle(32, 32, 30);
    disc->endFill();
    b->addChild(std::move(disc));
    auto band = std::make_unique<platform::VShape>();
    band->beginFill(c);
    band->drawRoundRect(6, 26 + i % 5, 52, 12, 6);
    band->endFill();
    b->addChild(std::move(band));
    auto star = std::make_unique<platform::VShape>();
    star->beginFill(0xffffff);
    for (int k = 0; k <= 10; ++k) {
        double ang = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 6 : 13;
        double x = 32 + r * std::cos(ang), y = 18 + r * std::sin(ang);
        k == 0 ? star->moveTo(x, y) : star->lineTo(x, y);
    }
    star->endFill();
    b->addChild(std::move(star));
    if (i % 3 == 0) b->setFilters({platform::Filter::glow(0x1b1b3a, 4, 2)});
    return b;
}

// A player figure in kit colours.
std::unique_ptr<platform::VNode> player(int i) {
    auto p = platform::SymbolLibrary::create("PlayerSkin");
    if (auto* clip = dynamic_cast<platform::VContainer*>(p.get())) {
        platform::ColorTransform shirt;
        shirt.redMultiplier = 0.4 + 0.2 * (i % 4);
        shirt.blueMultiplier = 1.6 - 0.2 * (i % 4);
        if (auto* part = clip->findByName("_shirt")) part->setColorTransform(shirt);
    }
    return p;
}

struct Result {
    double readyMs = 0, longestPollMs = 0;
    size_t atlases = 0, symbols = 0;
    int polls = 0;
    uint64_t pages = 0;
};

// A digest of every page's pixels and its regions' names and places: whatever the polls' pace,
// the same scene gives the same pages.
uint64_t pagesDigest() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        for (const auto* b = static_cast<const unsigned char*>(data); n-- > 0; ++b)
            h = (h ^ *b) * 1099511628211ull;
    };
    for (size_t i = 0; i < view::TextureCache::uploadedCount(); ++i) {
        platform::TextureAtlas* atlas = view::TextureCache::uploadedAtlas(i);
        const platform::BitmapData& px = atlas->texture()->pixels();
        for (int y = 0; y < px.height(); ++y)
            mix(px.pixels() + static_cast<size_t>(y) * px.width(), px.width() * 4u);
        for (const std::string& name : atlas->getNames()) {
            mix(name.data(), name.size());
            auto r = atlas->getRegion(name);
            double place[4] = {r->x, r->y, r->width, r->height};
            mix(place, sizeof place);
        }
    }
    return h;
}

Result loadScene() {
    auto& assets = view::AssetsManager::instance();
    assets.clearSceneArt();
    Result r;
    double start = nowMs();
    const char* buttons[] = {"buttonBack",       "buttonBlue",     "buttonClose",      "buttonDisabled",
                             "buttonGreen",      "buttonRed",      "buttonSettingsSA", "buttonShareAndroidSA",
                             "buttonShareIOSSA", "buttonTrophySA", "buttonSkin",       "buttonWhite"};
    const char* pieces[] = {"MessageBg",    "bottomPopupBg", "middlePopupBg", "pauseBg",
                            "pauseTitleBg", "retrieveBg",    "topPopupBg",    "unlockBg",
                            "userInfoBg",   "cash",          "coin",          "stars",
                            "bgBtnSA",      "plusMenuBar",   "topMenuBar",    "PlayerSkillsSkin"};
    for (int i = 0; i < 6; ++i, ++r.symbols)
        assets.registerDisplayObject(player(i), "player" + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        for (const char* b : buttons) {
            auto node = platform::SymbolLibrary::create(b);
            platform::ColorTransform tint;
            tint.greenMultiplier = 1 - 0.2 * i;
            node->setColorTransform(tint);
            assets.registerDisplayObject(std::move(node), std::string(b) + "_" + std::to_string(i));
            ++r.symbols;
        }
    for (const char* p : pieces) {
        assets.registerDisplayObject(platform::SymbolLibrary::create(p), p);
        ++r.symbols;
    }
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
    assets.registerSkinnedObject(
        std::make_unique<view::SkinnedTextfields>(platform::SymbolLibrary::create("MainTextfields")),
        "mainTextFields");
    r.symbols += 2;
    for (int i = 0; r.symbols < 300; ++i, ++r.symbols)
        assets.registerDisplayObject(badge(i), "_badge" + std::to_string(i));

    double done = 0;
    while (done < 1) {
        for (int k = 0; k < 2 && done < 1; ++k) {
            double t0 = nowMs();
            done = assets.progress();
            r.longestPollMs = std::max(r.longestPollMs, nowMs() - t0);
            ++r.polls;
        }
    }
    double t0 = nowMs();
    view::TextureCache::flushAtlas();
    r.longestPollMs = std::max(r.longestPollMs, nowMs() - t0);
    r.readyMs = nowMs() - start;
    r.atlases = view::TextureCache::uploadedCount();
    r.pages = pagesDigest();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    platform::Debug::setSink(&quiet, nullptr);
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvolo-bench-atlas-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "bench_atlas: no temporary folder\n");
        return 1;
    }
    platform::Files::setCacheDirectory(pattern);
    platform::StageOptions o;
    o.headless = true;
    o.render = false;
    platform::NativeStage::create(o);
    double t0 = nowMs();
    view::AssetsManager::create([] { return static_cast<int64_t>(nowMs()); });
    std::printf("common atlas built in %.1f ms\n", nowMs() - t0);
    std::vector<Result> results;
    for (int i = 0; i < runs; ++i) {
        results.push_back(loadScene());
        const Result& r = results.back();
        std::printf(
            "run %d: %zu symbols ready in %.1f ms of work, %zu atlases, %d polls (%d loading frames), "
            "longest poll %.1f ms, pages %016llx\n",
            i + 1, r.symbols, r.readyMs, r.atlases, r.polls, (r.polls + 1) / 2, r.longestPollMs,
            static_cast<unsigned long long>(r.pages));
    }
    std::vector<Result> warm(results.begin() + (results.size() > 1 ? 1 : 0), results.end());
    std::sort(results.begin(), results.end(),
              [](const Result& a, const Result& b) { return a.readyMs < b.readyMs; });
    std::sort(warm.begin(), warm.end(),
              [](const Result& a, const Result& b) { return a.readyMs < b.readyMs; });
    const Result& median = results[results.size() / 2];
    double worstPoll = 0, worstWarmPoll = 0;
    for (const auto& r : results) worstPoll = std::max(worstPoll, r.longestPollMs);
    for (const auto& r : warm) worstWarmPoll = std::max(worstWarmPoll, r.longestPollMs);
    std::printf(
        "median: ready in %.1f ms (goal 400), %zu atlases, longest poll over all runs %.1f ms (goal 20)\n",
        median.readyMs, median.atlases, worstPoll);
    // A poll goes on with slices and tasks while its budget lasts: the frames are the work's.
    std::printf("at two polls a frame: %d frames, %.0f ms at 60 frames a second\n", (median.polls + 1) / 2,
                std::max(median.readyMs, (median.polls + 1) / 2 * 1000.0 / 60));
    const Result& warmMedian = warm[warm.size() / 2];
    std::printf(
        "from the second run on (letters from the cache): median ready in %.1f ms, %d frames, longest poll "
        "%.1f ms\n",
        warmMedian.readyMs, (warmMedian.polls + 1) / 2, worstWarmPoll);
    view::AssetsManager::instance().clearSceneArt();
    platform::NativeStage::destroy();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return 0;
}
