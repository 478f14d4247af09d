#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/image/ImageCodec.h"
#include "support/HeadlessApp.h"

namespace {
struct Run {
    int status;
    std::string out;
};
// `args` may start with "env ... BINARY #" to run the binary under another environment.
Run run(const std::string& args) {
    std::string cmd =
        args.rfind("env ", 0) == 0 ? args + " 2>&1" : std::string(TARVOLO_BINARY) + " " + args + " 2>&1";
    Run r{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) r.out += buf;
    int rc = p ? pclose(p) : -1;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

// Standard output alone: the developer trace goes to standard error.
std::string stdoutOf(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(TARVOLO_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    if (p) pclose(p);
    return out;
}

uint32_t rgbAt(const platform::BitmapData& b, int x, int y) {
    return b.pixel(x, y) & 0xffffff;
}

// Missing art draws magenta: how many pixels of a screenshot show it.
int magentaPixels(const platform::BitmapData& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            uint32_t c = rgbAt(b, x, y);
            n += ((c >> 16) & 0xff) > 200 && ((c >> 8) & 0xff) < 60 && (c & 0xff) > 200;
        }
    return n;
}
bool near(uint32_t got, uint32_t want, int tolerance = 6) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((got >> s) & 0xff) - int((want >> s) & 0xff)) > tolerance) return false;
    return true;
}
}  // namespace

TEST(Executable, HeadlessScreenshotShowsTheLoadingScreenThenTheMenu) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "shot.png";
    // Five frames of a 480x320 launch: the framework waits ten frames more, the loading screen shows.
    auto r = run("--headless --frames 5 --data-dir " + dir.path().string() + " --screenshot " +
                 shot.string() + " 480 320");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("5 frames"), std::string::npos) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_FALSE(bmp.empty()) << err;
    EXPECT_EQ(bmp.width(), 480);
    EXPECT_EQ(bmp.height(), 320);
    EXPECT_TRUE(near(rgbAt(bmp, 10, 10), 0x1b328e)) << std::hex << rgbAt(bmp, 10, 10) << " (the sky)";
    EXPECT_TRUE(near(rgbAt(bmp, 479, 319), 0x34b24a)) << std::hex << rgbAt(bmp, 479, 319) << " (the pitch)";

    // Later the menu over its demo match: the yellow logo at the top, the green play icon in the
    // middle of the play button.
    r = run("--headless --frames 400 --data-dir " + dir.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    auto count = [&](int x0, int y0, int x1, int y1, auto test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(rgbAt(bmp, x, y)) ? 1 : 0;
        return n;
    };
    auto yellow = [](uint32_t c) {
        return (c >> 16 & 0xff) > 200 && (c >> 8 & 0xff) > 160 && (c & 0xff) < 100;
    };
    auto green = [](uint32_t c) {
        return (c >> 8 & 0xff) > 150 && (c >> 16 & 0xff) < 120 && (c & 0xff) < 120;
    };
    EXPECT_GT(count(260, 40, 700, 200, yellow), 2000) << "the logo";
    EXPECT_GT(count(430, 400, 530, 480, green), 1500) << "the play icon";
}

// The second start reads the letters the first drew from the cache folder, and the menus' chrome it
// shows, texts and counts and all, is the same to the last pixel.
TEST(Executable, TheChromeDrawnFromTheGlyphCacheIsTheChromeDrawnFresh) {
    testsupport::TempDir cache, first, second;
    auto shoot = [&](const testsupport::TempDir& data) {
        auto shot = data.path() / "chrome.png";
        auto r = run("env XDG_CACHE_HOME=" + cache.path().string() + " " + TARVOLO_BINARY +
                     " --headless --chrome-demo --frames 60 --data-dir " + data.path().string() +
                     " --screenshot " + shot.string());
        EXPECT_EQ(r.status, 0) << r.out;
        std::string err;
        auto bmp = platform::ImageCodec::read(shot, &err);
        EXPECT_EQ(bmp.width(), 960) << err;
        return bmp;
    };
    auto fresh = shoot(first);
    auto glyphs = cache.path() / "tarvolo" / "glyphs";
    ASSERT_TRUE(std::filesystem::is_directory(glyphs));
    const auto entries = std::distance(std::filesystem::directory_iterator(glyphs), {});
    EXPECT_GT(entries, 3);
    auto cached = shoot(second);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(glyphs), {}), entries)
        << "the second start drew no new letters";
    ASSERT_EQ(cached.width(), fresh.width());
    ASSERT_EQ(cached.height(), fresh.height());
    int differ = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x) differ += fresh.pixel(x, y) != cached.pixel(x, y);
    EXPECT_EQ(differ, 0);
}

// The drawn art and letters a start keeps go into the cache folder it is given and nowhere else:
// not into the home's own cache, nor beside the profile.
TEST(Executable, ARunWritesItsCacheOnlyIntoTheCacheFolderItIsGiven) {
    namespace fs = std::filesystem;
    testsupport::TempDir cache, home, data;
    auto r = run("env HOME=" + home.path().string() + " XDG_CACHE_HOME=" + cache.path().string() + " " +
                 TARVOLO_BINARY + " --headless --frames 30 --data-dir " + data.path().string());
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* kind : {"art", "glyphs"}) {
        fs::path dir = cache.path() / "tarvolo" / kind;
        ASSERT_TRUE(fs::is_directory(dir)) << kind;
        EXPECT_GT(std::distance(fs::directory_iterator(dir), {}), 0) << kind;
    }
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(home.path()), {}), 0) << "the home";
    for (const auto& e : fs::recursive_directory_iterator(data.path())) {
        const auto ext = e.path().extension();
        EXPECT_TRUE(ext != ".art" && ext != ".glyphs") << e.path();
    }
}

TEST(Executable, HeadlessRunsPutOnlyTheirSummaryOnStandardOutput) {
    testsupport::TempDir dir;
    for (std::string mode : {"", "--screen-demo "}) {
        SCOPED_TRACE(mode);
        std::string out = stdoutOf("--headless " + mode + "--frames 60 --data-dir " + dir.path().string());
        EXPECT_EQ(out.rfind("tarvolo: headless run of 60 frames", 0), 0u) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
}

TEST(Executable, WithoutDisplayRunsAHeadlessDemo) {
    testsupport::TempDir dir;
    auto r = run("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + dir.path().string() + " " +
                 std::string(TARVOLO_BINARY) + " #");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("no display found; headless demo run of 180 frames"), std::string::npos) << r.out;
}

TEST(Executable, DumpsTheAtlasesOfTheArtScenes) {
    testsupport::TempDir dir;
    auto out = dir.path() / "atlases";
    auto r = run("--dump-atlases " + out.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    auto common = platform::ImageCodec::read(out / "common.png", &err);
    ASSERT_EQ(common.width(), 2048) << err;
    EXPECT_TRUE(std::filesystem::exists(out / "common.json"));
    // The buttons scene: a page of the run-time atlas with the buttons' frames named in its list.
    auto page = platform::ImageCodec::read(out / "buttons-atlas0.png", &err);
    ASSERT_EQ(page.width(), 2048) << err;
    EXPECT_LT(page.height(), 2048) << "a partly filled page is a shorter texture";
    std::ifstream json(out / "buttons-atlas0.json");
    std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"buttonGreen#2\""), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(r.out.find("atlases written to"), std::string::npos) << r.out;
}

TEST(Executable, BadOptionsSayWhatIsWrong) {
    for (const char* args :
         {"--frames", "--frames x", "--bogus", "10 20", "-x", "800", "800 600 1", "--dump-atlases"}) {
        auto r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("usage:"), std::string::npos) << args;
    }
}

TEST(Executable, StartsUpToTheMainMenu) {
    testsupport::TempDir dir;
    auto r = run("--headless --frames 8 --verbose --data-dir " + dir.path().string());
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* step : {"display framework started over 960x640", "time initialized",
                             "Localisation loaded", "main menu shown at start"})
        EXPECT_NE(r.out.find(step), std::string::npos) << step << "\n" << r.out;
}

TEST(Executable, TheConsoleShowsWarningsAndTheSummaryButTheTraceOnlyWhenAsked) {
    testsupport::TempDir dir;
    std::ofstream(dir.path() / "rating.json") << "{\"actions\": ";
    auto r = run("--headless --frames 180 --data-dir " + dir.path().string());
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string warning =
        "warning: rating: store \"rating\" unreadable, kept as rating.json.corrupt-1; starting empty\n";
    const std::string summary =
        "tarvolo: headless run of 180 frames (3.00 s of game time) on a 960x640 stage\n";
    // A debug build shows the trace unasked.
    if (platform::Debug::isReleaseBuild()) {
        EXPECT_EQ(r.out, warning + summary);
    } else {
        EXPECT_NE(r.out.find(warning), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(summary), std::string::npos) << r.out;
    }
    r = run("--headless --frames 1 --verbose --data-dir " + dir.path().string());
    EXPECT_NE(r.out.find("Analytics: session started"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("run of 1 frame (0.02 s of game time)"), std::string::npos) << r.out;
}

TEST(Executable, AScreenshotThatCannotBeWrittenIsNotReportedAsTaken) {
    testsupport::TempDir dir;
    std::ofstream(dir.path() / "a-file") << "x";
    auto shot = dir.path() / "a-file" / "shot.png";
    auto r =
        run("--headless --frames 2 --data-dir " + dir.path().string() + " --screenshot " + shot.string());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("tarvolo: cannot write " + shot.string()), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("headless run of 2 frames"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("screenshot in"), std::string::npos) << r.out;
}

TEST(Executable, ADataFolderThatCannotBeUsedEndsTheStart) {
    testsupport::TempDir dir;
    std::ofstream(dir.path() / "a-file") << "x";
    struct Case {
        std::filesystem::path folder;
        std::string problem;
    };
    const Case cases[] = {
        {dir.path() / "missing" / "profile",
         "its parent folder " + (dir.path() / "missing").string() + " does not exist"},
        {dir.path() / "a-file", "it is not a folder"},
    };
    for (const auto& c : cases) {
        auto r = run("--headless --frames 2 --data-dir " + c.folder.string());
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_EQ(r.out,
                  "tarvolo: the data folder " + c.folder.string() + " cannot be used: " + c.problem + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing")) << "no parent is made on the way";
    // A missing folder in an existing one is made, as the game's own would be.
    auto r = run("--headless --frames 2 --data-dir " + (dir.path() / "new").string());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "new" / "rating.json"));
}

TEST(Executable, AProfileNestedTooDeepIsKeptAsideAndTheGameStarts) {
    // Once a crash at every start: writing such a profile back recursed 70,000 deep.
    testsupport::TempDir dir;
    {
        std::ofstream out(dir.path() / "user.json");
        out << "{\"user\": " << std::string(70000, '[') << std::string(70000, ']') << "}";
    }
    auto r = run("--headless --frames 20 --data-dir " + dir.path().string());
    ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "user.json.corrupt-1"));
    std::ifstream saved(dir.path() / "user.json");
    std::string text((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(text.find("\"user\""), std::string::npos) << "the fresh profile was saved";
}

TEST(Executable, ConfigurationFaultEndsTheStartWithStatusOne) {
    // A copy of the game beside an application folder whose configuration lacks a key.
    testsupport::TempDir dir;
    auto exe = dir.path() / "tarvolo";
    std::filesystem::copy_file(TARVOLO_BINARY, exe);
    std::filesystem::create_directories(dir.path() / "assets");
    FILE* f = std::fopen((dir.path() / "assets" / "mobile.config").c_str(), "w");
    std::fputs(R"({"appId": "1", "version": 3})", f);
    std::fclose(f);
    std::string cmd = exe.string() + " --headless --frames 5 --data-dir " + dir.path().string() + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    int rc = p ? pclose(p) : -1;
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 1) << out;
    EXPECT_NE(out.find("tarvolo: kw::ConfigError : missing key 'revision' in config file 'mobile.config'"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("display framework started"), std::string::npos) << out;
}

TEST(Executable, AScenarioScreenshotShowsAPitchWithPlayersKeeperAndBall) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "scenario.png";
    auto r = run("--headless --scenario shot_goal --frames 28 --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    // Mostly grass; the home side's red shirt, the keeper's yellow, the white ball and lines.
    int grass = 0, red = 0, yellow = 0, white = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
            if (G > 150 && R < 110 && B < 120) ++grass;
            if (R > 200 && G < 80 && B < 80) ++red;
            if (R > 220 && G > 180 && B < 90) ++yellow;
            if (R > 240 && G > 240 && B > 240) ++white;
        }
    EXPECT_GT(grass, bmp.width() * bmp.height() / 3);
    EXPECT_GT(red, 40);
    EXPECT_GT(yellow, 40);
    EXPECT_GT(white, 500);

    r = run("--headless --scenario nothing_like_it");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("shot_goal, shot_saved, dribble, tackle"), std::string::npos) << r.out;
}

TEST(Executable, AnInputScriptClicksThroughTheScreenDemo) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "demo.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/screen-demo-clicks.txt";
    auto r = run("--headless --screen-demo --frames 600 --input " + script + " --data-dir " +
                 dir.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("600 frames"), std::string::npos) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    // Screen two with its popup: a blue title band, the paper of the text, the red close button in
    // the corner, and the dim over the screen below.
    uint32_t band = rgbAt(bmp, 480, 70), paper = rgbAt(bmp, 200, 330), close = rgbAt(bmp, 890, 42),
             dimmed = rgbAt(bmp, 20, 630);
    EXPECT_GT(band & 0xff, 200u) << std::hex << band;
    EXPECT_LT((band >> 16) & 0xff, 150u) << std::hex << band;
    EXPECT_GT((paper >> 16) & 0xff, 230u) << std::hex << paper;
    EXPECT_GT(paper & 0xff, 170u) << std::hex << paper;
    EXPECT_GT((close >> 16) & 0xff, 180u) << std::hex << close;
    EXPECT_LT((close >> 8) & 0xff, 120u) << std::hex << close;
    for (int s = 0; s < 24; s += 8) EXPECT_LT((dimmed >> s) & 0xff, 110u) << std::hex << dimmed;
    EXPECT_EQ(magentaPixels(bmp), 0) << "no art is missing";

    // A script that is not one stops the start with the faulty line.
    std::ofstream(dir.path() / "bad.txt") << "1 down 10\n";
    r = run("--headless --screen-demo --input " + (dir.path() / "bad.txt").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("line 1: a touch needs x and y"), std::string::npos) << r.out;
}

TEST(Executable, ATwoSideScenarioScreenshotShowsTheSticksTheTrailAndTheMarkers) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "team.png";
    auto r = run("--headless --scenario team_play --frames 214 --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    // The trail's yellow dots, the selector's green ring, the move stick's grey knob bottom left.
    int yellow = 0, green = 0, knob = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
            if (R > 240 && G > 220 && B > 90 && B < 160) ++yellow;
            if (R < 60 && G > 230 && B < 60) ++green;
            if (x < 320 && y > 320 && R > 150 && R < 235 && std::abs(R - B) < 30 && std::abs(G - B) < 30)
                ++knob;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(green, 50);
    EXPECT_GT(knob, 500);
}

TEST(Executable, AStoryMatchOpensAtOnceAndPlaysOnAuto) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "match.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/match-auto-input.txt";
    auto r = run("--headless --match 1 --frames 1000 --input " + script + " --data-dir " +
                 dir.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("headless run of 1000 frames"), std::string::npos) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    // No stand-in for missing art; the score panel's blue plate top right; the auto toggle lit green
    // top left; the controls hidden while the computer plays.
    int magenta = 0, plate = 0, toggle = 0, knob = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
            if (R > 200 && G < 60 && B > 200) ++magenta;
            if (x > 620 && y < 90 && near(c, 0x1f7ae0, 40)) ++plate;
            if (x < 90 && y < 110 && near(c, 0x25b33a, 40)) ++toggle;
            if (x < 320 && y > 320 && R > 150 && R < 235 && std::abs(R - B) < 30 && std::abs(G - B) < 30)
                ++knob;
        }
    EXPECT_EQ(magenta, 0);
    EXPECT_GT(plate, 2000);
    EXPECT_GT(toggle, 300);
    EXPECT_LT(knob, 100);

    // The same run again draws the same frame: the match is a function of its frames and inputs.
    auto again = dir.path() / "again.png";
    testsupport::TempDir data;
    r = run("--headless --match 1 --frames 1000 --input " + script + " --data-dir " + data.path().string() +
            " --screenshot " + again.string());
    ASSERT_EQ(r.status, 0) << r.out;
    auto other = platform::ImageCodec::read(again, &err);
    ASSERT_EQ(other.width(), 960) << err;
    int differ = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) differ += rgbAt(bmp, x, y) != rgbAt(other, x, y);
    EXPECT_EQ(differ, 0);

    r = run("--headless --match 41");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("--match needs a story level from 1 to 40"), std::string::npos) << r.out;
}

TEST(Executable, TheBoosterScenarioShowsIceTheBumpersAndTheGauge) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "boosters.png";
    auto r = run("--headless --scenario booster_play --frames 200 --screenshot " + shot.string() +
                 " --data-dir " + (dir.path() / "data").string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    // The ice blocks' pale blue, the bumpers' gold down the left wall, the gauge's cyan bottom right.
    int ice = 0, gold = 0, gauge = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
            if (R > 130 && R < 200 && G > 200 && B > 230) ++ice;
            if (x < 320 && R > 240 && G > 170 && G < 215 && B < 60) ++gold;
            if (x > 800 && y > 280 && R < 80 && G > 160 && B > 230) ++gauge;
        }
    EXPECT_GT(ice, 500);
    EXPECT_GT(gold, 300);
    EXPECT_GT(gauge, 300);
}

TEST(Executable, AnInputScriptDrivesTheWidgetsDemo) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "widgets.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/widgets-demo-input.txt";
    auto r = run("--headless --widgets-demo --frames 960 --input " + script + " --data-dir " +
                 dir.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("960 frames"), std::string::npos) << r.out;
    // The S key of the script saved the screen it showed.
    EXPECT_TRUE(
        std::filesystem::exists(dir.path() / "documents" / "Tarvolo_screens" / "screen_960x640_1.png"));
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    // The players' section: the four kits' shirts, and no missing art anywhere.
    int red = 0, blue = 0, yellow = 0, purple = 0, magenta = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
            if (y > 200 && y < 400) {
                if (R > 200 && G < 60 && B < 70) ++red;
                if (B > 200 && R < 60 && G < 140) ++blue;
                if (R > 220 && G > 190 && B < 60) ++yellow;
                if (R > 120 && B > 180 && G < 90) ++purple;
            }
            if (R > 200 && G < 60 && B > 200) ++magenta;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_GT(yellow, 100);
    EXPECT_GT(purple, 100);
    EXPECT_EQ(magenta, 0) << "no art is missing";
}

TEST(Executable, AnInputScriptDrivesTheChromeDemoInFrench) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "chrome.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/chrome-demo-input.txt";
    auto r = run("env LANGUAGE=fr LANG=fr_FR.UTF-8 " + std::string(TARVOLO_BINARY) +
                 " --headless --chrome-demo --frames 600 --input " + script + " --data-dir " +
                 dir.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    // On disk: the reward, the prompt's 5000 coins and the purchase; no more prompts.
    auto json = [&](const char* file) {
        std::ifstream in(dir.path() / file);
        return nlohmann::json::parse(in, nullptr, false);
    };
    auto user = json("user.json");
    ASSERT_TRUE(user.contains("user")) << user.dump();
    EXPECT_EQ(user["user"]["gp"], 1250 + 5000 - 2500);
    EXPECT_EQ(json("rating.json")["actions"], -1);
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    EXPECT_EQ(magentaPixels(bmp), 0) << "no art is missing";
    EXPECT_TRUE(near(rgbAt(bmp, 940, 60), 0x000000)) << std::hex << rgbAt(bmp, 940, 60) << " (the bar)";
}

TEST(Executable, TheStoryMapOpensAndAStepOpensItsBriefing) {
    testsupport::TempDir dir;
    auto count = [](const platform::BitmapData& bmp, int& magenta) {
        long sum = 0;
        magenta = 0;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) {
                uint32_t c = rgbAt(bmp, x, y);
                int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
                if (R > 200 && G < 60 && B > 200) ++magenta;
                sum += R + G + B;
            }
        return sum / (bmp.width() * bmp.height());
    };
    auto map = dir.path() / "map.png";
    auto r = run("--headless --map --frames 140 --data-dir " + dir.path().string() + " --screenshot " +
                 map.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(map, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    int magenta = 0;
    long mapLight = count(bmp, magenta);
    EXPECT_EQ(magenta, 0);

    auto brief = dir.path() / "briefing.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/map-briefing-input.txt";
    r = run("--headless --map --frames 220 --input " + script + " --data-dir " + dir.path().string() +
            " --screenshot " + brief.string());
    ASSERT_EQ(r.status, 0) << r.out;
    auto shot = platform::ImageCodec::read(brief, &err);
    ASSERT_EQ(shot.width(), 960) << err;
    EXPECT_LT(count(shot, magenta), mapLight) << "the briefing's veil darkens the map";
    EXPECT_EQ(magenta, 0);
}

// A special world's map headless, its art all there, and a tap on its first step opens the
// briefing over it; a world past the four is refused.
TEST(Executable, TheSpecialMapOpensAndItsFirstStepOpensTheBriefing) {
    testsupport::TempDir dir;
    auto light = [](const platform::BitmapData& bmp, int& magenta) {
        long sum = 0;
        magenta = 0;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) {
                uint32_t c = rgbAt(bmp, x, y);
                int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
                if (R > 200 && G < 60 && B > 200) ++magenta;
                sum += R + G + B;
            }
        return sum / (bmp.width() * bmp.height());
    };
    std::string err;
    auto map = dir.path() / "special.png";
    auto r = run("--headless --special-map 1 --frames 140 --data-dir " + dir.path().string() +
                 " --screenshot " + map.string());
    ASSERT_EQ(r.status, 0) << r.out;
    auto bmp = platform::ImageCodec::read(map, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    int magenta = 0;
    long mapLight = light(bmp, magenta);
    EXPECT_EQ(magenta, 0) << "no art is missing";

    auto brief = dir.path() / "special-briefing.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/special-map-briefing-input.txt";
    r = run("--headless --special-map 1 --frames 220 --input " + script + " --data-dir " +
            dir.path().string() + " --screenshot " + brief.string());
    ASSERT_EQ(r.status, 0) << r.out;
    auto shot = platform::ImageCodec::read(brief, &err);
    ASSERT_EQ(shot.width(), 960) << err;
    EXPECT_LT(light(shot, magenta), mapLight) << "the briefing's veil darkens the map";
    EXPECT_EQ(magenta, 0);

    r = run("--headless --special-map 5");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("--special-map needs a special world from 1 to 4"), std::string::npos) << r.out;
}

// The team screens headless: the contracts of the first field starter and the team creation pages,
// their art all there.
TEST(Executable, TheTeamScreensShowHeadlessWithAllTheirArt) {
    testsupport::TempDir dir;
    for (const char* screen : {"contract", "creation", "manage"}) {
        SCOPED_TRACE(screen);
        auto shot = dir.path() / (std::string(screen) + ".png");
        auto r = run(std::string("--headless --team-screen ") + screen + " --frames 240 --data-dir " +
                     dir.path().string() + " --screenshot " + shot.string());
        ASSERT_EQ(r.status, 0) << r.out;
        std::string err;
        auto bmp = platform::ImageCodec::read(shot, &err);
        ASSERT_EQ(bmp.width(), 960) << err;
        EXPECT_EQ(magentaPixels(bmp), 0) << "no art is missing";
    }
    auto r = run("--headless --team-screen shop");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("--team-screen needs manage, contract or creation"), std::string::npos) << r.out;
}

TEST(Executable, AStoryMatchRunsFromTheLineUpToTheResults) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "results.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/match-results-input.txt";
    // Ten seconds of regular time keep the whole road short, in the sanitizer build too.
    auto r = run("--headless --match 1 --match-length 10000 --frames 3000 --input " + script +
                 " --data-dir " + dir.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    // The television panel's screen at the top centre, the red retry button at the bottom left, and
    // no stand-in for missing art.
    int magenta = 0, tv = 0, retry = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
            if (R > 200 && G < 60 && B > 200) ++magenta;
            if (x > 400 && x < 560 && y > 90 && y < 170 && B > 130 && R < 90 && G > 40 && G < 160) ++tv;
            if (x < 480 && y > 480 && R > 200 && G < 110 && B < 110) ++retry;
        }
    EXPECT_EQ(magenta, 0);
    EXPECT_GT(tv, 1500);
    EXPECT_GT(retry, 1500);
}

// The world cup from an input script: the team chosen on its page, the draw on the table, the
// trophies; each step's screenshot shows its art and no missing symbol.
TEST(Executable, AnInputScriptChoosesAWorldCupTeamWatchesTheDrawAndOpensTheTrophies) {
    testsupport::TempDir dir;
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/world-cup-demo-input.txt";
    struct Step {
        const char* name;
        int frames;
    };
    for (const Step& step : {Step{"selection", 170}, Step{"tournament", 620}, Step{"trophies", 720}}) {
        SCOPED_TRACE(step.name);
        testsupport::TempDir data;
        auto shot = dir.path() / (std::string(step.name) + ".png");
        auto r = run("--headless --world-cup-demo --frames " + std::to_string(step.frames) + " --input " +
                     script + " --data-dir " + data.path().string() + " --screenshot " + shot.string());
        ASSERT_EQ(r.status, 0) << r.out;
        std::ifstream in(data.path() / "user.json");
        auto user = nlohmann::json::parse(in, nullptr, false);
        if (std::string(step.name) != "selection") {
            ASSERT_TRUE(user.contains("user")) << user.dump();
            EXPECT_EQ(user["user"]["world_cup_team_index"], 9) << "Brazil, by its place in the table";
            ASSERT_TRUE(user["user"]["world_cup_opponents"].is_array());
            EXPECT_EQ(user["user"]["world_cup_opponents"][0].size(), 8u) << "the draw was saved";
        }
        std::string err;
        auto bmp = platform::ImageCodec::read(shot, &err);
        ASSERT_EQ(bmp.width(), 960) << err;
        EXPECT_EQ(magentaPixels(bmp), 0) << "no art is missing";
    }
}

// A world-cup tie's "my team" from an input script: the cup team's contract screen takes the tie's
// place, and its back builds the same tie again at its pre-match screen; nothing of the tie is
// written on the way, and neither screen shows a stand-in for missing art.
TEST(Executable, AWorldCupTiesMyTeamOpensTheCupContractsAndBackReturnsToTheTie) {
    testsupport::TempDir dir;
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/world-cup-contract-input.txt";
    struct Step {
        const char* name;
        int frames;
        bool atTheTie;
    };
    for (const Step& step : {Step{"contract", 810, false}, Step{"tie", 930, true}}) {
        SCOPED_TRACE(step.name);
        testsupport::TempDir data;
        auto shot = dir.path() / (std::string(step.name) + ".png");
        auto r = run("--headless --world-cup-demo --frames " + std::to_string(step.frames) + " --input " +
                     script + " --data-dir " + data.path().string() + " --screenshot " + shot.string());
        ASSERT_EQ(r.status, 0) << r.out;
        SCOPED_TRACE("the game said: " + r.out);
        std::ifstream in(data.path() / "user.json");
        auto user = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(user.contains("user")) << user.dump();
        const auto& rounds = user["user"]["world_cup_opponents"];
        ASSERT_TRUE(rounds.is_array());
        EXPECT_EQ(rounds[0].size(), 8u) << "the draw was saved";
        EXPECT_TRUE(rounds.size() < 2 || rounds[1].empty()) << "the tie was not written";
        EXPECT_EQ(user["user"].value("world_cup_game_played", 0), 0);
        std::string err;
        auto bmp = platform::ImageCodec::read(shot, &err);
        ASSERT_EQ(bmp.width(), 960) << err;
        EXPECT_EQ(magentaPixels(bmp), 0) << "no art is missing";
        // The pre-match screen's white title at the top centre and the dark plate of its "my team" in
        // the bottom left corner; the contract screen's black top bar at the top right.
        int title = 0, plate = 0, topBar = 0;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) {
                uint32_t c = rgbAt(bmp, x, y);
                int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
                if (x >= 250 && x < 710 && y >= 10 && y < 75 && R > 230 && G > 230 && B > 230) ++title;
                if (x < 30 && y >= 560 && R < 70 && G < 80 && B < 100) ++plate;
                if (x >= 560 && y < 100 && R < 20 && G < 20 && B < 20) ++topBar;
            }
        if (step.atTheTie) {
            EXPECT_GT(title, 4000) << "the same tie's pre-match screen again";
            EXPECT_GT(plate, 2000);
            EXPECT_EQ(topBar, 0);
        } else {
            EXPECT_LT(title, 1000) << "the contract screen took the tie's place";
            EXPECT_EQ(plate, 0);
            EXPECT_GT(topBar, 20000);
        }
    }
}

// The world selector headless with all its art, and a tap on the first world's card opening its map.
TEST(Executable, TheWorldSelectorOpensAndAReachedWorldOpensItsMap) {
    testsupport::TempDir dir;
    auto shotOf = [&](const std::string& extra, const std::string& name) {
        auto file = dir.path() / name;
        auto r = run("--headless --worlds --frames 230 " + extra + "--data-dir " + dir.path().string() +
                     " --screenshot " + file.string());
        EXPECT_EQ(r.status, 0) << r.out;
        std::string err;
        auto bmp = platform::ImageCodec::read(file, &err);
        EXPECT_EQ(bmp.width(), 960) << err;
        return bmp;
    };
    auto selector = shotOf("", "worlds.png");
    ASSERT_EQ(selector.width(), 960);
    EXPECT_EQ(magentaPixels(selector), 0) << "no art is missing";

    auto map = shotOf("--input " + std::string(TARVOLO_TEST_DIR) + "/app/worlds-map-input.txt ", "map.png");
    ASSERT_EQ(map.width(), 960);
    long changed = 0;
    for (int y = 200; y < map.height(); y += 4)
        for (int x = 0; x < map.width(); x += 4) changed += rgbAt(map, x, y) != rgbAt(selector, x, y);
    EXPECT_GT(changed, 10000) << "the story map took the selector's place";
}

// The tutorial of level 3 from an input script: kicked off by a tap, the help opened from its button
// and turned to page 2 over the dimmed match: "next" green at the bottom right, "previous" blue at
// the bottom left, the second picture's pressure rings, and no stand-in for missing art.
TEST(Executable, ATutorialMatchOpensTheHelpOfTheControls) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "help.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/tutorial-help-input.txt";
    auto r = run("--headless --tutorial 3 --frames 2060 --input " + script + " --data-dir " +
                 dir.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    int magenta = 0, next = 0, previous = 0, rings = 0, veiled = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
            if (R > 200 && G < 60 && B > 200) ++magenta;
            if (x > 630 && y > 565 && G > 150 && R < 120 && B < 120) ++next;
            if (x < 340 && x > 120 && y > 565 && B > 180 && R < 120) ++previous;
            if (x > 630 && x < 730 && y > 400 && y < 500 && R > 220 && G > 100 && G < 180 && B > 90 &&
                B < 170)
                ++rings;
            if (x < 110 && y > 200 && y < 500 && R < 90 && G < 90 && B < 90) ++veiled;
        }
    EXPECT_EQ(magenta, 0);
    EXPECT_GT(next, 2000);
    EXPECT_GT(previous, 2000);
    EXPECT_GT(rings, 100);
    EXPECT_GT(veiled, 20000) << "the match lies dimmed under the help";

    r = run("--headless --tutorial 6");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("--tutorial needs a tutorial level from 1 to 5"), std::string::npos) << r.out;
}

TEST(Executable, ARobotStepPlaysHeadlessFromTheLineUpToItsResults) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "special.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/match-results-input.txt";
    // Ten seconds of regular time keep the whole road short, in the sanitizer build too.
    auto r = run("--headless --special-match 7 --match-length 10000 --frames 3000 --input " + script +
                 " --data-dir " + dir.path().string() + " --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    // The results: the television panel at the top centre, a retry or continue button at the
    // bottom, and no stand-in for missing art.
    int magenta = 0, tv = 0, buttons = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
            if (R > 200 && G < 60 && B > 200) ++magenta;
            if (x > 400 && x < 560 && y > 90 && y < 170 && B > 130 && R < 90 && G > 40 && G < 160) ++tv;
            if (y > 480 && ((R > 200 && G < 110 && B < 110) || (G > 150 && R < 120 && B < 120))) ++buttons;
        }
    EXPECT_EQ(magenta, 0);
    EXPECT_GT(tv, 1500);
    EXPECT_GT(buttons, 1500);

    r = run("--headless --special-match 21");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("--special-match needs a robot-world step from 1 to 20"), std::string::npos)
        << r.out;
}

// The career from the main menu, as a player plays it on a fresh profile with a short match: play
// leads into level 1, its line-up, the match and its results, whose back button leads to the story
// map; the profile on disk counts the match. A briefing's Play leads to the same line-up.
TEST(Executable, FromTheMainMenuIntoLevelOneAndBackToTheMapWithTheMatchCounted) {
    testsupport::TempDir dir;
    // Pale sky blue: the story map's sky, which no pitch, menu or results screen shows much of.
    auto sky = [](const platform::BitmapData& bmp) {
        int n = 0;
        for (int y = 0; y < bmp.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) {
                uint32_t c = rgbAt(bmp, x, y);
                int R = (c >> 16) & 0xff, G = (c >> 8) & 0xff, B = c & 0xff;
                n += B > 225 && G > 205 && R > 170 && R < B - 8;
            }
        return n;
    };
    auto map = dir.path() / "map.png";
    std::string script = std::string(TARVOLO_TEST_DIR) + "/app/menu-story-match-input.txt";
    auto r = run("--headless --match-length 10000 --frames 2170 --input " + script + " --data-dir " +
                 dir.path().string() + " --screenshot " + map.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(dir.path() / "user.json");
    auto saved = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(saved.contains("user")) << saved.dump();
    const auto& user = saved["user"];
    EXPECT_EQ(user["game_played"], 1);
    EXPECT_EQ(user["story_game_played"], 1);
    EXPECT_EQ(user["level"], 1) << "a level score is no level-up";
    std::string err;
    auto bmp = platform::ImageCodec::read(map, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    EXPECT_EQ(magentaPixels(bmp), 0) << "no art is missing";
    EXPECT_GT(sky(bmp), 200000) << "the story map shows";

    // The briefing's road: --map, step 1, Play, and the match waits on its line-up.
    testsupport::TempDir data;
    auto lineUp = dir.path() / "line-up.png";
    script = std::string(TARVOLO_TEST_DIR) + "/app/briefing-line-up-input.txt";
    r = run("--headless --map --frames 440 --input " + script + " --data-dir " + data.path().string() +
            " --screenshot " + lineUp.string());
    ASSERT_EQ(r.status, 0) << r.out;
    bmp = platform::ImageCodec::read(lineUp, &err);
    ASSERT_EQ(bmp.width(), 960) << err;
    EXPECT_EQ(magentaPixels(bmp), 0) << "no art is missing";
    EXPECT_LT(sky(bmp), 20000) << "the map has gone";
    // The red "vs" piece between the two team bars at the top centre.
    int vs = 0;
    for (int y = 100; y < 190; ++y)
        for (int x = 380; x < 500; ++x) {
            uint32_t c = rgbAt(bmp, x, y);
            vs += ((c >> 16) & 0xff) > 200 && ((c >> 8) & 0xff) < 110 && (c & 0xff) < 110;
        }
    EXPECT_GT(vs, 3000) << "the line-up's team bars";
}

// A sweep case reaches its screens at any shape: a tap names what it presses, and a mark names the
// screen it means. At 1386 x 640 the map's first step lies elsewhere than its 960 x 640 point; the tap
// still opens its briefing. A tap on nothing and a mark over the wrong screen are findings.
TEST(Executable, ShotMarksSayWhenAnotherScreenIsOnTopAndTapsWhenTheyFindNothing) {
    testsupport::TempDir dir;
    auto shots = dir.path() / "shots";
    std::ofstream(dir.path() / "steps.txt") << "140 shot map ArcadeScreen\n150 tap step1\n"
                                               "230 shot briefing ObjectiveScreen\n240 tap nothing\n"
                                               "250 shot back ArcadeScreen\n";
    auto r = run("--headless --map --input " + (dir.path() / "steps.txt").string() + " --shots " +
                 shots.string() + " --data-dir " + dir.path().string() + " 1386 640");
    std::vector<std::string> ours;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" on top, not ") != std::string::npos || line.find("a tap on ") != std::string::npos)
            ours.push_back(line.substr(0, line.find(" (shown: ")));
    EXPECT_EQ(ours,
              (std::vector<std::string>{
                  "layout: steps en 1386x640: frame 240: a tap on nothing finds nothing shown of that name",
                  "layout: steps en 1386x640: back: ObjectiveScreen is on top, not ArcadeScreen"}))
        << r.out;
    EXPECT_EQ(r.status, 4);
}

// The world cup's results after a tie show each team's name under its crest; in German the first
// one, "ARGENTINIEN", is wider than the crest's inset from the edge and ran off the stage.
TEST(Executable, TheCupTiesResultsKeepALongTeamNameOnTheStage) {
    testsupport::TempDir dir;
    auto script = std::filesystem::path(TARVOLO_SOURCE_DIR) / "tools" / "screen-cases" / "world-cup-tie.txt";
    auto r = run("--headless --world-cup-demo --match-length 10000 --language de --input " + script.string() +
                 " --shots " + (dir.path() / "shots").string() + " --data-dir " + dir.path().string());
    EXPECT_EQ(r.out.find(" results: WorldCupGameScreen is on top"), std::string::npos) << "the tie has ended";
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("layout: world-cup-tie de 960x640: results: ", 0) == 0) {
            EXPECT_EQ(line.find("ARGENTINIEN"), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "shots" / "world-cup-tie_de_960x640_results.png"));
}

// The sweep's run mode: each shot mark of a script leaves the frame under the case's name, language
// and shape, every line of the audit is filed under its mark, the run lasts as long as the script, and
// its status says whether there was a finding; the shots then go on one contact sheet.
TEST(Executable, ShotMarksWriteTheScreenAndItsLayoutFindings) {
    testsupport::TempDir dir;
    auto shots = dir.path() / "shots";
    std::ofstream(dir.path() / "marks.txt") << "# two marks\n60 shot first\n120 shot second\n";
    auto r = run("--headless --chrome-demo --language de --input " + (dir.path() / "marks.txt").string() +
                 " --shots " + shots.string() + " --data-dir " + dir.path().string() + " 1024 768");
    EXPECT_NE(r.out.find("run of 122 frames"), std::string::npos) << r.out;
    int findings = 0;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("layout: ", 0) != 0) continue;
        ++findings;
        EXPECT_TRUE(line.rfind("layout: marks de 1024x768: first: ", 0) == 0 ||
                    line.rfind("layout: marks de 1024x768: second: ", 0) == 0)
            << line;
    }
    EXPECT_EQ(r.status, findings > 0 ? 4 : 0) << r.out;
    for (const char* mark : {"first", "second"}) {
        std::string err;
        auto bmp =
            platform::ImageCodec::read(shots / ("marks_de_1024x768_" + std::string(mark) + ".png"), &err);
        EXPECT_EQ(bmp.width(), 1024) << mark << ": " << err;
        EXPECT_EQ(bmp.height(), 768) << mark;
    }

    auto sheet = dir.path() / "sheet.png";
    r = run("--shots " + shots.string() + " --contact-sheet " + sheet.string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::string err;
    EXPECT_EQ(platform::ImageCodec::read(sheet, &err).width(), 2 * (320 + 4)) << err;
}
