/*
 * Turns the command line into one run of the program and an exit status. runGame parses the
 * options, answers the listing, dump and contact-sheet requests at once, and passes simulated and
 * random-player runs to onOwnProfile, which gives them a separate profile folder. Other runs
 * prepare the data folder, read the configuration, create the native stage, put one screen or the
 * full game on it and play frames. Stage and errors manager are reached through static calls, so
 * order matters: configuration, stage, screens, then teardown with the stage last. main wraps this
 * so that a sanitizer build can look for leaks afterwards.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/AtlasDump.h"
#include "app/DesktopStartup.h"
#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "app/Main.h"
#include "app/MapRun.h"
#include "app/MatchRun.h"
#include "app/MobileConfig.h"
#include "app/MonkeyRun.h"
#include "app/MultiplayerRun.h"
#include "app/ScenarioRun.h"
#include "app/ScreenShots.h"
#include "app/SimulateRun.h"
#include "app/SpecialMatchRunScreen.h"
#include "app/TeamScreensRun.h"
#include "app/WorldCupRun.h"
#include "app/WorldsRun.h"
#include "kw/errors/BaseError.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/utils/Random.h"
#include "model/ContentReport.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/ErrorChannel.h"
#include "platform/display/demo/DisplayDemo.h"
#include "platform/files/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/InputScript.h"
#include "platform/stage/NativeStage.h"
#include "ui/GameScreen.h"
#include "ui/demo/ChromeDemo.h"
#include "ui/demo/ScreenDemo.h"
#include "ui/demo/WidgetsDemo.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// The leak check runs at the end of main instead (see there).
extern "C" const char* __asan_default_options() {
    return "leak_check_at_exit=0";
}
#endif

namespace {

// A variable that is set but empty counts as absent, so DISPLAY="" alone means no display.
bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Without a display and without options the game still shows it runs: a few seconds headless.
constexpr int64_t DEMO_FRAMES = 180;

// A headless run on the virtual clock repeats itself given the same input: its other random draws
// (reward ranges, fake names) come from a fixed seed too, so that a recorded script replays a run.
void repeatableDraws() {
    // The engine is shared, so copies of the lambda continue one sequence instead of each
    // restarting it from the seed.
    auto engine = std::make_shared<std::mt19937_64>(1);
    kw::Random::setSource([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
}

// A fresh folder for a run that keeps nothing, or none (and a message) when the machine has none.
std::optional<std::filesystem::path> temporaryFolder(const char* name) {
    std::error_code ec;
    // mkdtemp overwrites the six X characters in place, which is why the path is held in a
    // writable string.
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / (std::string(name) + "-XXXXXX")).string();
    // The error code is tested first: after a failed lookup the pattern lacks its parent folder,
    // and mkdtemp must not run on it.
    if (ec || !mkdtemp(pattern.data())) {
        std::fprintf(stderr, "tarvolo: no temporary folder for the run's profile\n");
        return std::nullopt;
    }
    return std::filesystem::path(pattern);
}

// A run on a profile folder of its own (a temporary one unless --data-dir names one), with the
// configuration read: `body` answers the exit status; a fault ends it with a message and 1.
int onOwnProfile(const app::LaunchOptions& options, const char* name, const std::function<int()>& body) {
    std::filesystem::path data = options.dataDir;
    bool temporary = data.empty();
    if (temporary) {
        auto made = temporaryFolder(name);
        // Leaving here skips the cleanup below, as neither a profile nor a stage has been set up
        // yet.
        if (!made) return 1;
        data = *made;
    }
    // The storage folder is chosen before it is prepared and before the configuration is read, so
    // that both steps work on this run's profile.
    platform::Files::setStorageDirectory(data);
    // Stays 1 unless the body returns, so a throw from any step in the block ends as a failure.
    int status = 1;
    try {
        // The problem comes back as text, empty on success; throwing it sends this failure through
        // the same message and cleanup as a fault in the body.
        if (auto problem = platform::Files::prepareStorageDirectory(false); !problem.empty())
            throw std::runtime_error("the data folder " + data.string() + " cannot be used: " + problem);
        app::MobileConfig::initInstance();
        status = body();
    } catch (const kw::BaseError& e) {
        std::fprintf(stderr, "tarvolo: %s\n", e.ErrorLog().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvolo: %s\n", e.what());
    }
    // Reached after success and after a caught fault alike. The errors manager goes first, while
    // the stage still exists.
    kw::ErrorsManager::uninstall();
    // The body may have failed before it created a stage, and the simulate body creates none
    // itself.
    if (platform::NativeStage::exists()) platform::NativeStage::destroy();
    std::error_code ec;
    // With an error code the removal does not throw for a file system error, and the status of the
    // run stands. A folder named by --data-dir is kept.
    if (temporary) std::filesystem::remove_all(data, ec);
    return status;
}

// Matches AI against AI on a stage without a window or a renderer, on a fresh profile of its own so
// that a seed always plays the same matches.
int simulate(const app::LaunchOptions& options) {
    return onOwnProfile(options, "tarvolo-simulate", [&] {
        app::SimulateRun::Options o;
        // options.seed must hold a value here; the level, by contrast, falls back to 1.
        o.seed = *options.seed;
        o.matches = options.matches;
        o.level = options.level.value_or(1);
        o.worldCup = options.worldCup;
        o.matchLengthMs = options.matchLengthMs;
        return app::SimulateRun(o, app::MobileConfig::instance().version()).run(std::cout);
    });
}

// The whole game, headless, played by a seeded random player that checks every frame.
int monkey(const app::LaunchOptions& options) {
    if (options.verbose) platform::Debug::setVerbose(true);
    return onOwnProfile(options, "tarvolo-monkey", [&] {
        // Seeded before the stage and the game are built, so draws made during construction repeat
        // as well.
        repeatableDraws();
        platform::StageOptions stageOptions;
        stageOptions.headless = true;
        auto& stage = platform::NativeStage::create(stageOptions);
        stage.setColor(0x1f7a3a);
        app::MonkeyRun::Options o;
        o.seed = *options.monkey;
        o.frames = options.frames.value_or(5000);
        o.out = options.monkeyOut;
        o.hangMs = options.hangMs;
        // Ten times the hang limit, but at least 60000: a hangMs of 2000 gives 60000, one of 10000
        // gives 100000.
        o.watchdogMs = std::max<int64_t>(60000, 10 * options.hangMs);
        o.formatVersion = app::MobileConfig::instance().version();
        // Declared before the game, so that if something below throws, the game and its pieces are
        // destroyed before the player.
        auto run = std::make_unique<app::MonkeyRun>(stage, o);
        auto pieces = std::make_unique<app::DesktopStartup>(stage);
        auto root = std::make_unique<app::Main>(stage, pieces->pieces());
        int status = run->run(std::cout);
        // The game goes before the pieces it was built from, with the errors manager uninstalled
        // in between. onOwnProfile repeats the uninstall for runs that throw before getting here.
        root.reset();
        kw::ErrorsManager::uninstall();
        pieces.reset();
        return status;
    });
}

}  // namespace

// Exit statuses set here: 0 for success, 1 for a failure, 2 for a bad option, script or scenario
// name, 3 for an unfinished network match, 4 for a sweep with findings or failures. Simulated,
// random-player and atlas runs return their own.
static int runGame(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::LaunchOptions options;
    try {
        options = app::LaunchOptions::parse(args);
    } catch (const std::exception& e) {
        // Usage goes to the error stream after a bad option, but to standard output when it was
        // asked for.
        std::fprintf(stderr, "tarvolo: %s\n%s", e.what(), app::LaunchOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", app::LaunchOptions::usage().c_str());
        return 0;
    }
    if (options.listContent) {
        model::ContentReport::write(std::cout);
        return 0;
    }
    if (!options.dumpAtlases.empty()) {
        try {
            platform::StageOptions stageOptions;
            // The dump gets a headless stage of its own, since it returns before the common stage
            // setup further down.
            stageOptions.headless = true;
            stageOptions.width = options.width;
            stageOptions.height = options.height;
            platform::NativeStage::create(stageOptions);
            int status = app::AtlasDump::run(options.dumpAtlases, std::cout);
            platform::NativeStage::destroy();
            return status;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tarvolo: %s\n", e.what());
            return 1;
        }
    }
    if (!options.contactSheet.empty()) {
        // Answers an error text, empty on success. Since this returns, options.shots does not
        // start a new sweep when a contact sheet is requested.
        std::string err = app::ScreenShots::writeContactSheet(options.shots, options.contactSheet);
        if (!err.empty()) {
            std::fprintf(stderr, "tarvolo: %s\n", err.c_str());
            return 1;
        }
        std::printf("tarvolo: contact sheet in %s\n", options.contactSheet.c_str());
        return 0;
    }
    // Has to precede the simulated and random-player runs as well as the configuration read below,
    // as each of these paths reads the configuration.
    if (options.developer) app::MobileConfig::forceDeveloperTools(true);
    // Both runs leave before the default data folder is prepared, so they do not use the player's
    // profile. If both are requested, simulate wins.
    if (options.simulate) return simulate(options);
    if (options.monkey) return monkey(options);
    bool demo = false;
    // Falls back to a headless run when no display is found. The demo flag only changes the
    // wording of the closing line, and stays false if a frame count or a screenshot was requested.
    if (!options.headless && !hasDisplay()) {
        options.headless = true;
        demo = !options.frames && options.screenshot.empty();
    }
    // A network match lasts as long as it takes the two devices to play it.
    if (options.headless && !options.frames && !options.multiplayer && options.shots.empty())
        options.frames = DEMO_FRAMES;
    if (options.verbose) platform::Debug::setVerbose(true);
    // A profile that cannot be written is lost at the end of the run: say so before it starts.
    bool chosenFolder = !options.dataDir.empty();
    // The folder must be set before the call below, which prepares whichever one is current.
    if (chosenFolder) platform::Files::setStorageDirectory(options.dataDir);
    if (auto problem = platform::Files::prepareStorageDirectory(!chosenFolder); !problem.empty()) {
        // The hint about --data-dir appears only when the default folder failed, since a user who
        // chose a folder already knows the option.
        std::fprintf(stderr, "tarvolo: the data folder %s cannot be used: %s%s\n",
                     platform::Files::storageDirectory().c_str(), problem.c_str(),
                     chosenFolder ? "" : " (choose another with --data-dir)");
        return 1;
    }

    // A faulty configuration ends the start before any window work; Main reads it again in its turn.
    try {
        app::MobileConfig::initInstance();
    } catch (const kw::BaseError& e) {
        std::fprintf(stderr, "tarvolo: %s\n", e.ErrorLog().c_str());
        return 1;
    }

    // Windowed runs keep the ordinary random source. For headless ones the seed is set before the
    // stage and the screens exist, so their construction draws repeat too.
    if (options.headless) repeatableDraws();
    // The script can also set the length of a sweep: the default frame count above skips runs with
    // shots, so options.frames is still empty, and a last event at frame 100 gives 102 frames.
    std::optional<platform::InputScript> script;
    if (!options.input.empty()) {
        std::string why;
        script = platform::InputScript::load(options.input, &why);
        if (!script) {
            // An unreadable script counts as a usage error, hence 2 as for a bad option.
            std::fprintf(stderr, "tarvolo: --input %s\n", why.c_str());
            return 2;
        }
    }

    // A sweep run lasts as long as its script.
    if (script && !options.shots.empty() && !options.frames && !script->events().empty())
        options.frames = script->events().back().frame + 2;

    platform::StageOptions stageOptions;
    stageOptions.language = options.language;
    stageOptions.headless = options.headless;
    stageOptions.width = options.width;
    stageOptions.height = options.height;
    stageOptions.arguments = options.positional;
    // The peer and the network run in real time.
    stageOptions.paced = options.multiplayer;

    try {
        // From here on, early returns destroy the stage explicitly.
        auto& stage = platform::NativeStage::create(stageOptions);
        stage.setColor(0x1f7a3a);
        // The script is moved into the stage and must not be read afterwards; the frame count was
        // taken from it earlier for this reason.
        if (script) stage.playInput(std::move(*script));
        std::unique_ptr<app::ScreenShots> shots;
        // Without a case name the sweep is labelled by the script's file name: "runs/menu.txt"
        // gives "menu".
        if (!options.shots.empty())
            shots = std::make_unique<app::ScreenShots>(
                stage, options.shots,
                options.caseName.empty() ? std::filesystem::path(options.input).stem().string()
                                         : options.caseName,
                stage.capabilities().language, std::cout);
        // Recording starts before any screen is built, and a file that cannot be written ends the
        // run before its first frame.
        if (!options.recordInput.empty() && !stage.recordInput(options.recordInput)) {
            std::fprintf(stderr, "tarvolo: cannot write %s\n", options.recordInput.c_str());
            platform::NativeStage::destroy();
            return 1;
        }
        // Must name the same options as the chain below. One listed here but not handled there
        // would reach the final branch, where pieces is null and gets dereferenced.
        bool bare = options.displayDemo || options.screenDemo || options.widgetsDemo || options.chromeDemo ||
                    !options.scenario.empty() || options.match || options.tutorial || options.specialMatch ||
                    !options.teamScreen.empty() || options.worldCupDemo || options.map || options.worlds ||
                    options.specialMap || options.multiplayer;
        auto pieces = bare ? nullptr : std::make_unique<app::DesktopStartup>(stage);
        // At most one of these is filled. They are declared after pieces, so when an exception
        // unwinds the block they are destroyed before it.
        std::unique_ptr<app::Main> root;
        std::unique_ptr<platform::DisplayDemo> displayDemo;
        std::unique_ptr<ui::ScreenDemo> screenDemo;
        std::unique_ptr<ui::WidgetsDemo> widgetsDemo;
        std::unique_ptr<ui::ChromeDemo> chromeDemo;
        std::unique_ptr<app::ScenarioRun> scenario;
        std::unique_ptr<app::MatchRun> match;
        std::unique_ptr<app::MapRun> mapRun;
        std::unique_ptr<app::WorldsRun> worldsRun;
        std::unique_ptr<app::MultiplayerRun> multiplayer;
        std::unique_ptr<app::TeamScreensRun> teamScreens;
        std::unique_ptr<app::WorldCupRun> worldCup;
        // Set before any screen is constructed, so that the length is in place for whichever one
        // the chain builds.
        ui::GameScreen::setDefaultLengthMs(options.matchLengthMs);
        // The first match wins when several options are given: with both map and match set, the
        // map is shown.
        if (options.displayDemo) {
            displayDemo = std::make_unique<platform::DisplayDemo>();
        } else if (options.screenDemo) {
            screenDemo =
                std::make_unique<ui::ScreenDemo>(app::Game::localeFor(stage.capabilities().language));
        } else if (options.chromeDemo) {
            chromeDemo = std::make_unique<ui::ChromeDemo>(app::Game::localeFor(stage.capabilities().language),
                                                          app::MobileConfig::instance().version(),
                                                          app::Game::SKIN_DEFAULT_CHARSET);
        } else if (options.widgetsDemo) {
            widgetsDemo = std::make_unique<ui::WidgetsDemo>(
                app::Game::localeFor(stage.capabilities().language), app::MobileConfig::instance().version());
        } else if (options.map || options.specialMap) {
            // One class serves both map options; the last argument tells it which was chosen.
            mapRun =
                std::make_unique<app::MapRun>(app::Game::localeFor(stage.capabilities().language),
                                              app::MobileConfig::instance().version(), options.specialMap);
        } else if (options.worlds) {
            worldsRun = std::make_unique<app::WorldsRun>(app::Game::localeFor(stage.capabilities().language),
                                                         app::MobileConfig::instance().version());
        } else if (options.match) {
            match = std::make_unique<app::MatchRun>(options.match,
                                                    app::Game::localeFor(stage.capabilities().language),
                                                    app::MobileConfig::instance().version());
        } else if (options.tutorial) {
            // Shares the match pointer with the plain match, told apart by the tag argument, so
            // teardown treats both alike.
            match = std::make_unique<app::MatchRun>(
                options.tutorial, app::Game::localeFor(stage.capabilities().language),
                app::MobileConfig::instance().version(), app::MatchRun::tutorial);
        } else if (options.specialMatch) {
            // A factory supplies this run, but it is held as a MatchRun like the two above.
            match = app::SpecialMatchRunScreen::start(options.specialMatch,
                                                      app::Game::localeFor(stage.capabilities().language),
                                                      app::MobileConfig::instance().version());
        } else if (options.multiplayer) {
            multiplayer = std::make_unique<app::MultiplayerRun>(
                app::Game::localeFor(stage.capabilities().language), app::MobileConfig::instance().version(),
                options.autoPlay, options.matchLengthMs, std::cout);
        } else if (!options.teamScreen.empty()) {
            teamScreens = std::make_unique<app::TeamScreensRun>(
                options.teamScreen, app::Game::localeFor(stage.capabilities().language),
                app::MobileConfig::instance().version());
        } else if (options.worldCupDemo) {
            worldCup = std::make_unique<app::WorldCupRun>(app::Game::localeFor(stage.capabilities().language),
                                                          app::MobileConfig::instance().version(),
                                                          app::Game::SKIN_DEFAULT_CHARSET);
        } else if (!options.scenario.empty()) {
            scenario = app::ScenarioRun::start(options.scenario, stage);
            // A null result means the name is unknown, so the message lists the valid ones and the
            // status is that of a usage error.
            if (!scenario) {
                std::fprintf(stderr, "tarvolo: no scenario \"%s\"; there are %s\n", options.scenario.c_str(),
                             app::ScenarioRun::names().c_str());
                platform::NativeStage::destroy();
                return 2;
            }
        } else {
            try {
                // This branch is reached only when bare is false, so pieces is not null.
                root = std::make_unique<app::Main>(stage, pieces->pieces());
            } catch (const kw::BaseError& e) {
                // No errors manager exists yet: the start ends here, before the first frame.
                std::fprintf(stderr, "tarvolo: %s\n", e.ErrorLog().c_str());
                // Same order as the normal teardown: the pieces go while the stage they were built
                // on still exists.
                pieces.reset();
                platform::NativeStage::destroy();
                return 1;
            }
        }
        // After the defaults above, -1 is passed only for windowed runs, network matches and
        // sweeps without script events. The returned count is what the summary reports.
        int64_t frames = stage.run(options.frames ? *options.frames : -1);
        int status = 0;
        bool shot = false;
        if (!options.screenshot.empty()) {
            // Rendered before the teardown, while the screens are still on the stage. A failed
            // write sets the status but lets the run close normally.
            auto err = platform::ImageCodec::writePng(stage.renderToBitmap(), options.screenshot);
            shot = err.empty();
            if (!shot) {
                std::fprintf(stderr, "tarvolo: %s\n", err.c_str());
                status = 1;
            }
        }
        if (options.headless) {
            // Game time is frames of exactly 1/60 s; the clock's whole-millisecond stamps lag behind it.
            std::string where = shot ? ", screenshot in " + options.screenshot : "";
            // At 60 frames a second the default 180 frames print as 3.00 s.
            std::printf("tarvolo: %s run of %lld frame%s (%.2f s of game time) on a %dx%d stage%s\n",
                        demo ? "no display found; headless demo" : "headless", static_cast<long long>(frames),
                        frames == 1 ? "" : "s", static_cast<double>(frames) / platform::Clock::FRAME_RATE,
                        stage.stageWidth(), stage.stageHeight(), where.c_str());
        }
        stage.stopRecording();
        // Findings give 4 only if nothing failed before, so the 1 of a failed screenshot is kept.
        if (shots && (shots->findings() > 0 || shots->failures() > 0) && status == 0) status = 4;
        // Teardown starts with the objects that use the stage; the stage itself must go last.
        shots.reset();
        displayDemo.reset();
        scenario.reset();
        match.reset();
        mapRun.reset();
        worldsRun.reset();
        // Asked before the reset below, which destroys the object that knows the answer.
        bool unfinished = multiplayer && !multiplayer->finished();
        multiplayer.reset();
        // Unlike the sweep's 4, this replaces whatever status was set before.
        if (unfinished) status = 3;
        teamScreens.reset();
        worldCup.reset();
        screenDemo.reset();
        widgetsDemo.reset();
        chromeDemo.reset();
        // Main is destroyed before the errors manager is uninstalled, and the pieces it was built
        // from follow both.
        root.reset();
        kw::ErrorsManager::uninstall();
        pieces.reset();
        platform::NativeStage::destroy();
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvolo: %s\n", e.what());
        return 1;
    }
}

int main(int argc, char** argv) {
    // runGame is a function of its own so that its locals are destroyed before the leak check
    // below looks at what is still allocated.
    const int status = runGame(argc, argv);
#if defined(__SANITIZE_ADDRESS__)
    // Only where the GL driver never started: at the end of a run that drew, the leak checker's
    // tracer crashed now and then in its scan of the driver's thread-local blocks.
    if (!platform::NativeStage::videoStarted()) __lsan_do_leak_check();
#endif
    return status;
}
