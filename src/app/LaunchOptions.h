#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the desktop build. Every option is one entry of the table in
// LaunchOptions.cpp, which both the parser and the usage text read.
struct LaunchOptions {
    bool headless = false;
    bool headlessChosen = false;    // --headless given, or no display to open a window on
    std::optional<int64_t> frames;  // --frames N
    std::string screenshot;         // --screenshot FILE
    std::string dataDir;            // --data-dir DIR
    bool verbose = false;           // --verbose: the developer trace on the console
    std::vector<std::string> positional;
    int width = 960;
    int height = 640;
    bool sizeFromArguments = false;  // two positional numbers set the window size
    bool help = false;
    bool listContent = false;  // --list-content: print the built-in tables and stop
    bool displayDemo = false;  // --display-demo: the GPU display demo instead of the game
    bool screenDemo = false;   // --screen-demo: two screens, a popup and buttons instead of the game
    bool chromeDemo =
        false;  // --chrome-demo: the top bar, the money panel, text holders and the rating prompt
    bool widgetsDemo = false;     // --widgets-demo: every widget, the player figure and the developer tools
    std::string input;            // --input FILE: touches and keys replayed at their frames
    std::string recordInput;      // --record-input FILE: what the player does, in the same format
    std::string dumpAtlases;      // --dump-atlases DIR: write the atlases of the art scenes and stop
    std::string scenario;         // --scenario NAME: one of the engine's scripted scenarios on its pitch
    int match = 0;                // --match LEVEL: the story match screen of a level, 0 for none
    int tutorial = 0;             // --tutorial LEVEL: the tutorial match of a level 1-5, 0 for none
    int specialMatch = 0;         // --special-match STEP: the match of a robot-world step, 0 for none
    bool simulate = false;        // --simulate: AI against AI, drawing off, a line per match
    std::optional<int64_t> seed;  // --seed S: the first match's seed
    int matches = 1;              // --matches K
    std::optional<int> level;     // --level L: the story level simulated (1 by default)
    bool worldCup = false;        // --world-cup: world-cup teams on the cup's pitch
    bool map = false;             // --map: the story map of the profile's level
    bool worlds = false;          // --worlds: the world selector
    int specialMap = 0;           // --special-map WORLD: the map of special world 1 to 4
    std::string teamScreen;       // --team-screen NAME: one of the team screens at once
    // --world-cup-demo: the world-cup flow from its first screen
    bool worldCupDemo = false;
    bool multiplayer = false;       // --multiplayer: the lobby, paired with a second process on the network
    bool autoPlay = false;          // --auto: the own side plays itself
    int matchLengthMs = 0;          // --match-length MS: a shorter network match (tests); 0 for two minutes
    std::optional<int64_t> monkey;  // --monkey SEED: a seeded random player over the game, headless
    std::string monkeyOut = ".";    // --monkey-out DIR: where a failing seed leaves its script
    int64_t hangMs = 1000;          // --hang-ms MS: with --monkey, a frame longer than this is a fault
    std::string language;           // --language LL: the device language, instead of the environment's
    std::string shots;              // --shots DIR: with --input, a screenshot and a layout audit at each mark
    std::string caseName;           // --case NAME: how --shots names the run (the script's name by default)
    std::string contactSheet;       // --contact-sheet FILE: one labelled image of the shots in --shots DIR
    bool developer = false;         // --developer: the developer tools on, whatever the configuration says

    // Throws std::invalid_argument with a message for the user: an unknown option, a missing or
    // malformed value, or positional arguments that are not the two numbers of a window size.
    static LaunchOptions parse(const std::vector<std::string>& args);
    static std::string usage();
};

}  // namespace app
