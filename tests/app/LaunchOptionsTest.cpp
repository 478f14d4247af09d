#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/LaunchOptions.h"

using app::LaunchOptions;

namespace {
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string refusal(const std::string& line) {
    try {
        LaunchOptions::parse(words(line));
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(accepted)";
}
}  // namespace

TEST(LaunchOptions, RefusesWhatItCannotUse) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        // Once run at 960x640 as if nothing had been given.
        {"-x", "unknown option -x"},
        {"800", "the window size is two whole numbers from 64 to 8192, not \"800\""},
        {"800 600 1", "the window size is two whole numbers from 64 to 8192, not \"800 600 1\""},
        {"--headless wide 600", "the window size is two whole numbers from 64 to 8192, not \"wide 600\""},
        {"10 20", "the window size is two whole numbers from 64 to 8192, not \"10 20\""},
        {"-5 600", "unknown option -5"},
        {"--bogus", "unknown option --bogus"},
        {"--frames", "--frames needs a value"},
        {"--frames -1", "--frames needs a whole number of frames"},
        {"--frames 12x", "--frames needs a whole number of frames"},
        {"--data-dir", "--data-dir needs a value"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(c.line), c.message) << c.line;
}

TEST(LaunchOptions, ReadsEveryOptionAndTheWindowSize) {
    auto o = LaunchOptions::parse(
        words("--headless --frames 12 --screenshot s.png --data-dir d --verbose --list-content 800 600"));
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.headlessChosen);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.listContent);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.sizeFromArguments);
    EXPECT_EQ(o.positional, (std::vector<std::string>{"800", "600"}));

    auto plain = LaunchOptions::parse({});
    EXPECT_FALSE(plain.verbose);
    EXPECT_FALSE(plain.sizeFromArguments);
    EXPECT_EQ(plain.width, 960);
    EXPECT_TRUE(LaunchOptions::parse({"-h"}).help);
    EXPECT_TRUE(LaunchOptions::parse({"--display-demo"}).displayDemo);
}

TEST(LaunchOptions, TheUsageNamesEveryOption) {
    std::string usage = LaunchOptions::usage();
    for (const char* o : {"--headless", "--frames N", "--screenshot FILE", "--data-dir DIR", "--verbose",
                          "--list-content", "--display-demo", "--help", "WIDTH HEIGHT"})
        EXPECT_NE(usage.find("  " + std::string(o) + " "), std::string::npos) << o;
    EXPECT_EQ(usage.find("-h "), std::string::npos) << "the alias stays out of the text";
}
