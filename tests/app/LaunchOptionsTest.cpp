/*
 * Checks how a command line becomes a LaunchOptions value, and the exact words with which an
 * unusable one is turned down. The tests write a line as a player would type it; words() cuts it
 * into arguments, and refusal() turns the outcome of parse() into a string that can be compared.
 * Nothing is started: only the parsed fields, the error texts and the usage text are read.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/LaunchOptions.h"

using app::LaunchOptions;

namespace {
// Cuts at white space, so a run of spaces gives no empty argument, and an argument with a space
// inside cannot be written this way.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Gives the text of the std::invalid_argument that parse() throws. Another exception type is not
// caught and fails the test, and a line that is taken gives "(accepted)", which matches none of
// the expected messages.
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
    // The messages are compared whole. A leading dash makes a word an option, so "-5 600" is an
    // unknown option and not a bad size, while "10 20" is two whole numbers and fails only on the
    // lower bound of 64.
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
        {"--language ru", "--language needs en, de, fr, es, it or pt"},
        {"--shots out", "--shots needs --input FILE with shot marks"},
        {"--contact-sheet s.png", "--contact-sheet needs --shots DIR"},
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
    // The size words are read into width and height and still stay in the positional list.
    EXPECT_EQ(o.positional, (std::vector<std::string>{"800", "600"}));

    auto plain = LaunchOptions::parse({});
    EXPECT_FALSE(plain.verbose);
    EXPECT_FALSE(plain.sizeFromArguments);
    EXPECT_EQ(plain.width, 960);
    EXPECT_TRUE(LaunchOptions::parse({"-h"}).help);
    EXPECT_TRUE(LaunchOptions::parse({"--display-demo"}).displayDemo);

    auto sweep =
        LaunchOptions::parse(words("--input s.txt --shots out --case menu --language de --developer"));
    EXPECT_EQ(sweep.shots, "out");
    EXPECT_EQ(sweep.caseName, "menu");
    EXPECT_EQ(sweep.language, "de");
    EXPECT_TRUE(sweep.developer);
    // A contact sheet is enough for --shots to be taken without --input; with neither, "--shots
    // out" is refused above.
    EXPECT_EQ(LaunchOptions::parse(words("--shots out --contact-sheet s.png")).contactSheet, "s.png");
}

TEST(LaunchOptions, TheUsageNamesEveryOption) {
    std::string usage = LaunchOptions::usage();
    // The spaces around the name make it match only as an indented whole word, not as a part of a
    // longer option.
    for (const char* o : {"--headless", "--frames N", "--screenshot FILE", "--data-dir DIR", "--verbose",
                          "--list-content", "--display-demo", "--help", "WIDTH HEIGHT"})
        EXPECT_NE(usage.find("  " + std::string(o) + " "), std::string::npos) << o;
    EXPECT_EQ(usage.find("-h "), std::string::npos) << "the alias stays out of the text";
}

TEST(LaunchOptions, SimulateTakesASeedAndItsOwnOptions) {
    auto o = LaunchOptions::parse(words("--simulate --seed 42 --matches 20 --level 31 --world-cup"));
    EXPECT_TRUE(o.simulate);
    EXPECT_EQ(o.seed, 42);
    EXPECT_EQ(o.matches, 20);
    EXPECT_EQ(o.level, 31);
    EXPECT_TRUE(o.worldCup);
    // Zero is a seed like any other. The level is optional, so "not given" stays apart from every
    // level that can be chosen.
    auto plain = LaunchOptions::parse(words("--simulate --seed 0"));
    EXPECT_EQ(plain.matches, 1);
    EXPECT_FALSE(plain.level.has_value());
    EXPECT_FALSE(plain.worldCup);

    // The numbers lie just outside their ranges: 2147483648 is one more than a signed 32-bit
    // integer holds, 0 matches is one too few, and level 41 is one too many.
    const std::pair<const char*, const char*> cases[] = {
        {"--simulate", "--simulate needs --seed S"},
        {"--seed 3", "--seed, --matches, --level and --world-cup go with --simulate"},
        {"--world-cup", "--seed, --matches, --level and --world-cup go with --simulate"},
        {"--simulate --seed -1", "--seed needs a whole number from 0 to 2147483647"},
        {"--simulate --seed 2147483648", "--seed needs a whole number from 0 to 2147483647"},
        {"--simulate --seed 1 --matches 0", "--matches needs a number of matches from 1 to 100000"},
        {"--simulate --seed 1 --level 41", "--level needs a story level from 1 to 40"},
    };
    for (const auto& [line, message] : cases) EXPECT_EQ(refusal(line), message) << line;
    std::string usage = LaunchOptions::usage();
    for (const char* name : {"--simulate", "--seed S", "--matches K", "--level L", "--world-cup"})
        EXPECT_NE(usage.find("  " + std::string(name) + " "), std::string::npos) << name;
}
