#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/image/ImageCodec.h"
#include "support/HeadlessApp.h"

namespace {
struct Run {
    int status;
    std::string out;
};
// `args` may start with "env ... BINARY #" to run the binary under another environment.
Run run(const std::string& args) {
    std::string cmd = args.rfind("env ", 0) == 0 ? args + " 2>&1" : std::string(TARVOLO_BINARY) + " " + args + " 2>&1";
    Run r{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) r.out += buf;
    int rc = p ? pclose(p) : -1;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}
}  // namespace

TEST(Executable, HeadlessScreenshotHasSizeAndColour) {
    testsupport::TempDir dir;
    auto shot = dir.path() / "shot.png";
    auto r = run("--headless --frames 5 --data-dir " + dir.path().string() + " --screenshot " + shot.string() +
                 " 480 320");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("5 frames"), std::string::npos) << r.out;
    std::string err;
    auto bmp = platform::ImageCodec::read(shot, &err);
    ASSERT_FALSE(bmp.empty()) << err;
    EXPECT_EQ(bmp.width(), 480);
    EXPECT_EQ(bmp.height(), 320);
    EXPECT_EQ(bmp.pixel(10, 10), 0xff1f7a3au);
    EXPECT_EQ(bmp.pixel(479, 319), 0xff1f7a3au);
}

TEST(Executable, WithoutDisplayRunsAHeadlessDemo) {
    testsupport::TempDir dir;
    auto r = run("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + dir.path().string() + " " +
                 std::string(TARVOLO_BINARY) + " #");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("no display found; headless demo run of 180 frames"), std::string::npos) << r.out;
}

TEST(Executable, BadOptionsSayWhatIsWrong) {
    for (const char* args : {"--frames", "--frames x", "--bogus", "10 20"}) {
        auto r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("usage:"), std::string::npos) << args;
    }
}

TEST(Executable, StartsUpToTheMainMenu) {
    testsupport::TempDir dir;
    auto r = run("--headless --frames 8 --data-dir " + dir.path().string());
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* step : {"display framework started over 960x640", "time initialized", "Localisation loaded",
                             "main menu shown at start"})
        EXPECT_NE(r.out.find(step), std::string::npos) << step << "\n" << r.out;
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
    EXPECT_NE(out.find("tarvolo: kw::ConfigError : missing config file 'revision'"), std::string::npos) << out;
    EXPECT_EQ(out.find("display framework started"), std::string::npos) << out;
}
