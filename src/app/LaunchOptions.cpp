/*
 * Turns the command line into a LaunchOptions value and prints the usage text, both driven by one
 * table of options. parse() finds each argument's table entry and lets its apply function check
 * and store the value; once all arguments are read, it checks combinations and the window size.
 * Every mistake in the arguments ends as std::invalid_argument with a message for the user, so a
 * returned value has passed all checks. A new option needs a table entry and, if it depends on
 * others, a check after the loop.
 */
#include "app/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace app {

namespace {
// Accepts a decimal number only if it fills the whole text. "-5" gives -5, while "", "12x", "+5",
// " 5" and values beyond 64 bits give nullopt, so callers need just one test before their range
// check.
std::optional<int64_t> number(const std::string& s) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Both ends are allowed. The error text in parse() spells out the same two numbers and must change
// with them.
constexpr int MIN_WINDOW_SIDE = 64, MAX_WINDOW_SIDE = 8192;  // pixels

// One row of the table. `value` decides more than the usage text: when it is set, parse() consumes
// the next argument, and when it is null, apply receives an empty string.
struct Option {
    const char* name;
    const char* value;  // the value's name in the usage text; nullptr for a switch
    const char* help;   // nullptr keeps an alias out of the usage text
    // Stores the value, or throws std::invalid_argument when it is out of range or unknown.
    std::function<void(LaunchOptions&, const std::string& value)> apply;
};

// Makes the apply function of a plain switch: it holds a pointer to the member and sets that
// member true in whichever LaunchOptions it is given.
auto set(bool LaunchOptions::*field) {
    return [field](LaunchOptions& o, const std::string&) { o.*field = true; };
}
// The counterpart for text values. Nothing is checked here, so paths and names are stored exactly
// as typed.
auto text(std::string LaunchOptions::*field) {
    return [field](LaunchOptions& o, const std::string& v) { o.*field = v; };
}
void frames(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    // Zero is accepted; only negative numbers and non-numbers are refused.
    if (!n || *n < 0) throw std::invalid_argument("--frames needs a whole number of frames");
    o.frames = *n;
}
void match(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    // The range is tested on the 64-bit number, so the cast below can't cut off a large value and
    // make it look valid. The other int options follow the same order.
    if (!n || *n < 1 || *n > 40) throw std::invalid_argument("--match needs a story level from 1 to 40");
    o.match = static_cast<int>(*n);
}
void tutorial(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    if (!n || *n < 1 || *n > 5) throw std::invalid_argument("--tutorial needs a tutorial level from 1 to 5");
    o.tutorial = static_cast<int>(*n);
}

void specialMatch(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    // Steps run through all the special worlds: with five to a world, step 7 lies in world 2,
    // which holds 6 to 10.
    if (!n || *n < 1 || *n > 20)
        throw std::invalid_argument("--special-match needs a robot-world step from 1 to 20");
    o.specialMatch = static_cast<int>(*n);
}
void matchLength(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    // Ten seconds to two minutes, both ends included.
    if (!n || *n < 10000 || *n > 120000)
        throw std::invalid_argument("--match-length needs milliseconds from 10000 to 120000");
    o.matchLengthMs = static_cast<int>(*n);
}
void specialMap(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    // This counts worlds, unlike --special-match, which counts steps.
    if (!n || *n < 1 || *n > 4)
        throw std::invalid_argument("--special-map needs a special world from 1 to 4");
    o.specialMap = static_cast<int>(*n);
}
void teamScreen(LaunchOptions& o, const std::string& v) {
    static const std::vector<std::string> names = {"manage", "contract", "creation"};
    // The comparison is exact, so "Manage" is refused. The message repeats the list and has to
    // follow it.
    if (std::find(names.begin(), names.end(), v) == names.end())
        throw std::invalid_argument("--team-screen needs manage, contract or creation");
    o.teamScreen = v;
}
void seed(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    // The upper end is INT32_MAX, much less than number() itself would let through.
    if (!n || *n < 0 || *n > INT32_MAX)
        throw std::invalid_argument("--seed needs a whole number from 0 to 2147483647");
    o.seed = *n;
}
void matches(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    if (!n || *n < 1 || *n > 100000)
        throw std::invalid_argument("--matches needs a number of matches from 1 to 100000");
    o.matches = static_cast<int>(*n);
}
void level(LaunchOptions& o, const std::string& v) {
    auto n = number(v);
    if (!n || *n < 1 || *n > 40) throw std::invalid_argument("--level needs a story level from 1 to 40");
    o.level = static_cast<int>(*n);
}
// A whole number from `lo` to `hi`, else the message for the user.
int64_t within(const std::string& v, int64_t lo, int64_t hi, const char* message) {
    auto n = number(v);
    if (!n || *n < lo || *n > hi) throw std::invalid_argument(message);
    // Reached only with a value in range, so callers can store it without another test.
    return *n;
}
void monkey(LaunchOptions& o, const std::string& v) {
    o.monkey = within(v, 0, INT32_MAX, "--monkey needs a seed from 0 to 2147483647");
}
void hangMs(LaunchOptions& o, const std::string& v) {
    // The upper limit is the largest 64-bit number, so in effect only values below 1 and
    // unreadable ones are refused.
    o.hangMs = within(v, 1, INT64_MAX, "--hang-ms needs a number of milliseconds from 1");
}
void language(LaunchOptions& o, const std::string& v) {
    // Two-letter lower-case codes only; "en_EN" or "EN" is refused.
    static const std::vector<std::string> known = {"en", "de", "fr", "es", "it", "pt"};
    if (std::find(known.begin(), known.end(), v) == known.end())
        throw std::invalid_argument("--language needs en, de, fr, es, it or pt");
    o.language = v;
}
void headless(LaunchOptions& o, const std::string&) {
    // Two fields change here, which set() can't do; headlessChosen records that the option itself
    // was given.
    o.headless = o.headlessChosen = true;
}

// One line an option.
const std::vector<Option>& table() {
    // Built on the first call and never changed after, so pointers to its entries stay valid. The
    // order here is the order of the usage text.
    static const std::vector<Option> options = {
        {"--headless", nullptr, "no window: offscreen drawing, virtual clock, as fast as possible", headless},
        {"--frames", "N", "stop after N frames", frames},
        {"--screenshot", "FILE", "write the last frame as PNG", text(&LaunchOptions::screenshot)},
        {"--data-dir", "DIR", "keep the profile in DIR (which must exist or have a parent that does)",
         text(&LaunchOptions::dataDir)},
        {"--verbose", nullptr, "show the developer trace on the console", set(&LaunchOptions::verbose)},
        {"--list-content", nullptr, "print the built-in career tables and stop",
         set(&LaunchOptions::listContent)},
        {"--display-demo", nullptr, "show the GPU display demo", set(&LaunchOptions::displayDemo)},
        {"--screen-demo", nullptr, "show two screens, a popup and buttons with sounds",
         set(&LaunchOptions::screenDemo)},
        {"--chrome-demo", nullptr, "show the menus' top bar, money panel, text holders and rating prompt",
         set(&LaunchOptions::chromeDemo)},
        {"--widgets-demo", nullptr,
         "show the pagers, scrollers, strip, effects, player figures and admin tools",
         set(&LaunchOptions::widgetsDemo)},
        {"--input", "FILE", "replay touches and keys at their frames (960x640 units)",
         text(&LaunchOptions::input)},
        {"--record-input", "FILE", "write the touches and keys of a window session",
         text(&LaunchOptions::recordInput)},
        {"--dump-atlases", "DIR", "write the atlases of every art scene as PNG and JSON, and stop",
         text(&LaunchOptions::dumpAtlases)},
        {"--scenario", "NAME",
         "play a scripted engine scenario (shot_goal, shot_saved, dribble, tackle, team_play, team_tv, "
         "booster_play)",
         text(&LaunchOptions::scenario)},
        {"--match", "LEVEL", "open the story match of a level (1 to 40) at once", match},
        {"--tutorial", "LEVEL",
         "open the tutorial match of a level (1 to 5) at once, the profile raised to that level", tutorial},
        {"--special-match", "STEP",
         "open the match of a robot-world step at once (1 to 20; world n holds steps 5n-4 to 5n)",
         specialMatch},
        {"--map", nullptr, "open the story map of the profile's level at once", set(&LaunchOptions::map)},
        {"--worlds", nullptr, "open the world selector at once: the story and special world cards",
         set(&LaunchOptions::worlds)},
        {"--special-map", "WORLD", "open the map of a special world (1 to 4) at once", specialMap},
        {"--team-screen", "NAME",
         "open a team screen at once: manage, contract (the first field starter's) or creation", teamScreen},
        {"--simulate", nullptr,
         "play whole matches AI against AI, headless with drawing off, and print a line per match "
         "(needs --seed)",
         set(&LaunchOptions::simulate)},
        {"--seed", "S", "the seed of the first simulated match; match k plays S + k", seed},
        {"--matches", "K", "simulate K matches and print their means and spreads (default 1)", matches},
        {"--level", "L", "the story level simulated, 1 to 40 (default 1)", level},
        {"--world-cup", nullptr,
         "simulate a world-cup tie on the cup's match screen (--level: its round, 1 to 4)",
         set(&LaunchOptions::worldCup)},
        {"--world-cup-demo", nullptr, "open the world cup: team selection, draw, tournament, ties, trophies",
         set(&LaunchOptions::worldCupDemo)},
        {"--multiplayer", nullptr, "open the multiplayer lobby and play a match against a second device",
         set(&LaunchOptions::multiplayer)},
        {"--auto", nullptr, "with --multiplayer: the own side plays itself", set(&LaunchOptions::autoPlay)},
        {"--match-length", "MS",
         "a shorter match for tests: MS milliseconds of regular time (network: both devices)", matchLength},
        {"--monkey", "SEED",
         "headless: a seeded random player taps, swipes, types and goes back over every screen for "
         "--frames N (default 5000), checking each frame; a failing seed leaves its --input script",
         monkey},
        {"--monkey-out", "DIR", "with --monkey: the folder of a failing seed's script and start profile",
         text(&LaunchOptions::monkeyOut)},
        {"--hang-ms", "MS", "with --monkey: a frame of more real time than this is a fault (default 1000)",
         hangMs},
        {"--language", "LL", "play in a language (en, de, fr, es, it, pt) instead of the system's", language},
        {"--developer", nullptr, "turn the developer tools on: error panel, admin button, frame statistics",
         set(&LaunchOptions::developer)},
        {"--shots", "DIR",
         "with --input: at each shot mark of the script write DIR/CASE_LL_WxH_MARK.png and print the "
         "layout audit's findings (\"layout: CASE LL WxH: ...\"); a finding ends the run with status 4",
         text(&LaunchOptions::shots)},
        {"--case", "NAME", "with --shots: the run's name in files and findings (default: the script's)",
         text(&LaunchOptions::caseName)},
        {"--contact-sheet", "FILE",
         "with --shots DIR: write every PNG of DIR, labelled, as one image, and stop",
         text(&LaunchOptions::contactSheet)},
        {"--help", nullptr, "show this text", set(&LaunchOptions::help)},
        {"-h", nullptr, nullptr, set(&LaunchOptions::help)},
    };
    return options;
}
}  // namespace

// Reads the arguments from left to right into a fresh object. A repeated option overwrites the
// earlier value, while positional arguments are collected and judged at the end.
LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Anything without a leading dash may be part of the window size. A negative size such as
        // "-5" therefore counts as an option and fails as unknown.
        if (a.empty() || a[0] != '-') {
            o.positional.push_back(a);
            continue;
        }
        const Option* option = nullptr;
        // Names must match in full: "--frames=10" or a shortened "--frame" finds no entry.
        for (const auto& entry : table())
            if (a == entry.name) option = &entry;
        if (!option) throw std::invalid_argument("unknown option " + a);
        // Only the presence of a next argument is tested, not its look: in "--frames --verbose"
        // the second word becomes the value, and frames() then refuses it.
        if (option->value && i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
        // Advancing i here keeps the value from being read as an argument of its own in the next
        // round.
        option->apply(o, option->value ? args[++i] : std::string());
    }
    // The combinations are checked after the loop, so the order of the options on the command line
    // makes no difference.
    if (o.displayDemo && o.screenDemo)
        throw std::invalid_argument("--display-demo and --screen-demo exclude each other");
    if (o.simulate && !o.seed) throw std::invalid_argument("--simulate needs --seed S");
    // These options only shape a simulation. The match count is compared with 1 because that is
    // its default.
    if (!o.simulate && (o.seed || o.matches != 1 || o.level || o.worldCup))
        throw std::invalid_argument("--seed, --matches, --level and --world-cup go with --simulate");
    if (!o.contactSheet.empty() && o.shots.empty())
        throw std::invalid_argument("--contact-sheet needs --shots DIR");
    // A contact sheet is made from images already in the folder, so --shots then needs no input
    // script.
    if (!o.shots.empty() && o.input.empty() && o.contactSheet.empty())
        throw std::invalid_argument("--shots needs --input FILE with shot marks");
    // Without a size the width and height keep their defaults and sizeFromArguments is not set.
    if (o.positional.empty()) return o;
    std::optional<int64_t> w, h;
    // With one argument, or three and more, both numbers stay empty and fail the same check as
    // unreadable ones.
    if (o.positional.size() == 2) w = number(o.positional[0]), h = number(o.positional[1]);
    auto side = [](std::optional<int64_t> v) { return v && *v >= MIN_WINDOW_SIDE && *v <= MAX_WINDOW_SIDE; };
    if (!side(w) || !side(h)) {
        std::string given;
        // Joins what was typed for the message: the arguments 800 and x are quoted as "800 x".
        for (const auto& p : o.positional) given += (given.empty() ? "" : " ") + p;
        throw std::invalid_argument("the window size is two whole numbers from 64 to 8192, not \"" + given +
                                    "\"");
    }
    // The range check has passed, so both values exist and fit an int.
    o.width = static_cast<int>(*w);
    o.height = static_cast<int>(*h);
    o.sizeFromArguments = true;
    return o;
}

std::string LaunchOptions::usage() {
    std::string out = "usage: tarvolo [options] [WIDTH HEIGHT]\n";
    auto line = [&](std::string left, const char* help) {
        // Pads the left column to 21 characters, with at least one space before the help.
        // "--frames N" has 10 characters and gets 11 spaces; "--contact-sheet FILE" has 20 and
        // gets one. A longer name would push its own help text right instead of being cut.
        left.resize(std::max<size_t>(left.size() + 1, 21), ' ');
        out += "  " + left + help + "\n";
    };
    // Entries without help, such as -h, still work in parse() but are left out here.
    for (const auto& o : table())
        if (o.help) line(std::string(o.name) + (o.value ? std::string(" ") + o.value : ""), o.help);
    line("WIDTH HEIGHT", "window size (default 960 640)");
    return out;
}

}  // namespace app
