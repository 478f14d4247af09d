/*
 * Runs app::Main against recording pieces and checks which start-up steps happen, in what order
 * and in which frame. The pieces write lines to rec->log and frame numbers to rec->frameOf, and
 * the tests compare these after stepping a chosen number of frames. Capabilities, stored profiles
 * and configuration are set before startMain, since the synchronous steps run inside the
 * constructor. Tests that loop over cases call TearDown and SetUp themselves to give each case a
 * fresh start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StartupFixture.h"
#include "controller/RuleManager.h"
#include "kw/config/ConfigError.h"
#include "kw/errors/MobileErrorsManager.h"
#include "kw/i18n/I18n.h"
#include "model/GameSession.h"

using testsupport::StartupFixture;

namespace {
// Copies the log up to and including the first line equal to last. If that line is missing the
// whole log comes back, so a comparison fails and prints it.
std::vector<std::string> until(const std::vector<std::string>& log, const std::string& last) {
    std::vector<std::string> out;
    for (auto& l : log) {
        out.push_back(l);
        if (l == last) break;
    }
    return out;
}
}  // namespace

TEST_F(StartupFixture, DesktopStartRunsInOrderAndWaitsForTheCatalogue) {
    startStage();
    startMain();
    // The synchronous part, in order; the desktop has no share sheets, game services or advert keys.
    EXPECT_EQ(rec->log, (std::vector<std::string>{
                            "lostContext on",
                            "adConversion <advert.conversionId> <advert.conversionLabel> 0",
                            "install 104729365018432",
                            "analytics",
                            "rating <store.appId> 5 1",
                            "soundBuild",
                            "playerAssets",
                        }));
    EXPECT_TRUE(kw::ErrorsManager::isInitialized());
    EXPECT_EQ(model::AchievementsData::achievementsDictionnary().size(), 41u);
    {
        // Matches are judged and paid by the controller's rule manager and reward builder.
        model::GameSession session(1);
        // The cast gives null for another kind of rule manager, so this proves that the start put
        // the controller's one in place.
        EXPECT_NE(dynamic_cast<controller::RuleManager*>(session.ruleManager()), nullptr);
    }
    // Not a number marks a clock that has no time yet; it has one once the framework has started
    // in the second frame.
    EXPECT_TRUE(std::isnan(kw::Time::universal()));

    frames(1);
    EXPECT_FALSE(rec->has("frameworkStart"));
    frames(1);
    EXPECT_EQ(rec->frameOf["frameworkStart"], 2);
    EXPECT_EQ(rec->framework.viewport.width, 960);
    EXPECT_FALSE(std::isnan(kw::Time::universal()));

    frames(1);  // the root arrives
    ASSERT_NE(main->game(), nullptr);
    EXPECT_TRUE(main->game()->built());
    EXPECT_FALSE(rec->has("mainMenu fromStart")) << "the menu waits for the catalogue";
    frames(1);  // the catalogue read (missing here: "ioError")
    EXPECT_EQ(until(rec->log, "rootVisible on"),
              (std::vector<std::string>{
                  "lostContext on", "adConversion <advert.conversionId> <advert.conversionLabel> 0",
                  "install 104729365018432", "analytics", "rating <store.appId> 5 1", "soundBuild",
                  "playerAssets", "frameworkStart", "gameData", "blendNone", "screenRoot", "profileLoad",
                  "unmute", "volumeTweening", "mainMenu fromStart", "rootVisible on"}));
    EXPECT_EQ(app::Game::skinDefaultCharset(), " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-");
    frames(5);
    EXPECT_EQ(std::count(rec->log.begin(), rec->log.end(), "frameworkStart"), 1);
    EXPECT_EQ(std::count(rec->log.begin(), rec->log.end(), "profileLoad"), 1);
}

TEST_F(StartupFixture, TwoLaunchArgumentsSizeTheWindowAndDelayTheFramework) {
    struct Case {
        std::vector<std::string> args;
        int64_t startFrame;
        std::string bounds;
    };
    // Exactly two arguments set the bounds and move the start from frame 2 to frame 12; one or
    // three are ignored. A width that is not a number, as in abc, counts as 0 and the delay still
    // applies.
    const std::vector<Case> cases = {
        {{}, 2, ""},
        {{"800", "600"}, 12, "bounds 0 0 800 600"},
        {{"800"}, 2, ""},
        {{"800", "600", "1"}, 2, ""},
        {{"abc", "600"}, 12, "bounds 0 0 0 600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        TearDown();
        SetUp();
        startStage(c.args);
        startMain();
        frames(14);
        EXPECT_EQ(rec->frameOf["frameworkStart"], c.startFrame);
        if (c.bounds.empty()) {
            for (auto& l : rec->log) EXPECT_NE(l.rfind("bounds", 0), 0u) << l;
        } else {
            EXPECT_TRUE(rec->has(c.bounds));
        }
    }
}

TEST_F(StartupFixture, MobilePlatformsBringUpTheirServices) {
    struct Case {
        std::string maker;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"Android Linux", {"lostContext on", "social"}},
        {"iOS iPad", {"social", "gameServices"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maker);
        TearDown();
        SetUp();
        auto& stage = startStage({"800", "600"});
        stage.mutableCapabilities().manufacturer = c.maker;
        stage.mutableCapabilities().screenWidth = 2048;
        stage.mutableCapabilities().screenHeight = 1536;
        startMain();
        ASSERT_GE(rec->log.size(), c.expected.size());
        EXPECT_EQ(std::vector<std::string>(rec->log.begin(), rec->log.begin() + c.expected.size()),
                  c.expected);
        bool android = c.maker.find("Android") != std::string::npos;
        EXPECT_TRUE(rec->has(android ? "advertKeys <advert.android.appId> <advert.android.signature>"
                                     : "advertKeys <advert.ios.appId> <advert.ios.signature>"));
        // No launch handler and no key handler on a device: the two arguments change nothing.
        platform::KeyboardEventData s;
        s.keyCode = 'S';
        stage.injectKey(s, true);
        frames(3);
        EXPECT_FALSE(rec->has("screenshot"));
        // The same two arguments give frame 12 on a desktop. The viewport is the 2048 x 1536
        // screen, not the 960 x 640 window.
        EXPECT_EQ(rec->frameOf["frameworkStart"], 2);
        EXPECT_EQ(rec->framework.viewport.width, 2048);
        EXPECT_EQ(rec->framework.viewport.height, 1536);
        // The smaller ratio wins: 2048 / 960 = 2.1333 against 1536 / 640 = 2.4.
        EXPECT_NEAR(app::Game::uiScale(), 2.1333, 1e-4);
    }
}

TEST_F(StartupFixture, SignInChecksWaitForTheProfile) {
    auto& stage = startStage();
    stage.mutableCapabilities().manufacturer = "iOS";
    startMain();
    ASSERT_NE(rec->services.gate, nullptr);
    bool checked = false;
    // Registered before the profile exists, so the gate keeps the check until the third frame and
    // then runs it.
    rec->services.gate->whenLoaded([&] {
        EXPECT_NE(profile(), nullptr);
        checked = true;
    });
    frames(2);
    EXPECT_FALSE(checked);
    frames(1);
    EXPECT_TRUE(checked);
    bool later = false;
    rec->services.gate->whenLoaded([&] { later = true; });
    EXPECT_TRUE(later) << "after the profile, checks run at once";
}

TEST_F(StartupFixture, SavedMuteStateSurvivesBackgroundAndForeground) {
    auto& stage = startStage();
    storeProfile({{"audio", "mute"}});
    startMain();
    stage.setActive(false);
    stage.setActive(true);
    EXPECT_FALSE(rec->sound.muted) << "an activate before the profile exists unmutes";
    frames(3);
    EXPECT_TRUE(rec->sound.muted);
    rec->log.clear();
    stage.setActive(false);
    stage.setActive(true);
    // The first mute comes from going to the background, the second from coming back to a profile
    // whose saved switch is mute; an unmute there would lose the player's choice.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"mute", "analyticsStop", "mute", "analyticsStart"}));
    EXPECT_TRUE(rec->sound.muted);
}

TEST_F(StartupFixture, GoingToTheBackgroundSavesAProfileTheDiskRefused) {
    auto& stage = startStage();
    startMain();
    frames(3);
    ASSERT_NE(profile(), nullptr);
    // The hook makes the flush throw, so the save inside incrementPp fails and the change stays in
    // memory as dirty.
    platform::LocalStore::setFaultHook(
        [](platform::LocalStore::FlushStep) { throw std::runtime_error("disk"); });
    profile()->incrementPp(4);
    EXPECT_TRUE(profile()->dirty());
    // The fault has to end before the background save tries again. The hook is static, so left set
    // it would also break later tests.
    platform::LocalStore::setFaultHook(nullptr);
    stage.setActive(false);
    EXPECT_FALSE(profile()->dirty());
    // Read from the folder itself, past the cache, to show that the 4 reached the disk.
    auto opened = platform::LocalStore::open("user", _dataDir.path());
    EXPECT_EQ(opened.store->get("user")["pp"], 4);
}

TEST_F(StartupFixture, SKeySavesAScreenshotOnDesktop) {
    auto& stage = startStage();
    startMain();
    platform::KeyboardEventData key;
    key.keyCode = 'T';
    stage.injectKey(key, true);
    EXPECT_FALSE(rec->has("screenshot"));
    key.keyCode = 'S';
    stage.injectKey(key, true);
    EXPECT_TRUE(rec->has("screenshot"));
}

TEST_F(StartupFixture, AdminPanelSwitchShowsFrameStatistics) {
    // The value has blanks around it and still switches the panel on.
    writeConfig(R"({"appId": "1", "revision": "1", "version": 3, "showAdminPanel": " true "})");
    startStage({}, 1024, 768);
    startMain();
    frames(3);
    // This works out at min(1.0667, 1.2) = 1.0667, the same interface scale as checked below.
    ASSERT_TRUE(rec->has("stats " + std::to_string(std::min(1024 / 960.0, 768 / 640.0))));
    EXPECT_NEAR(app::Game::uiScale(), 1.0667, 1e-4);
}

TEST_F(StartupFixture, NoStatisticsWithTheShippedConfiguration) {
    startStage();
    startMain();
    frames(3);
    for (auto& l : rec->log) EXPECT_NE(l.rfind("stats", 0), 0u);
}

TEST_F(StartupFixture, ConfigurationFaultEndsTheStartBeforeTheErrorsManager) {
    struct Case {
        std::string file;
        std::string message;
    };
    // The number 99999999999 is valid JSON but does not fit in 32 bits, so it is refused as
    // malformed instead of being cut short.
    const std::vector<Case> cases = {
        {R"({"appId": "1", "version": 3})", "missing key 'revision' in config file 'mobile.config'"},
        {R"({"version": 3, "revision": "1"})", "missing key 'appId' in config file 'mobile.config'"},
        {R"({"appId": "1", "version": 99999999999, "revision": "1"})",
         "malformed whole number for key 'version' in config file 'mobile.config', got: 99999999999"},
        {R"({"appId": "1", "version": 3, )", "syntax error in config file 'mobile.config'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        // SetUp has just written the shipped configuration, so the faulty file must come after it.
        writeConfig(c.file);
        startStage();
        try {
            startMain();
            ADD_FAILURE() << "no error";
        } catch (const kw::ConfigError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.ErrorLog(), "kw::ConfigError : " + c.message);
        }
        // The error leaves the constructor before the errors manager is installed, so it reaches
        // the caller. m_sprite must not keep the address of a Main that was never completed.
        EXPECT_FALSE(kw::ErrorsManager::isInitialized());
        EXPECT_EQ(app::Main::m_sprite, nullptr);
        // These frames go well past frame 2, where a start that had been set up would show itself.
        frames(15);
        EXPECT_FALSE(rec->has("frameworkStart"));
        EXPECT_FALSE(rec->has("install 1"));
    }
}

TEST_F(StartupFixture, UncaughtErrorsAfterStartReachThePanelWhenSwitchedOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        TearDown();
        SetUp();
        writeConfig(std::string(R"({"appId": "1", "revision": "1", "version": 3, "showErrorsPanel": )") +
                    (on ? "true" : "false") + "}");
        auto& stage = startStage();
        startMain();
        int after = 0;
        stage.addEventListener(platform::NativeStage::ENTER_FRAME,
                               [](platform::Event&) { throw std::runtime_error("boom"); });
        // Priority -5 places this listener after the throwing one, so its count shows that an
        // error does not stop the rest of the frame.
        stage.addEventListener(
            platform::NativeStage::ENTER_FRAME, [&](platform::Event&) { ++after; }, -5);
        frames(4);
        EXPECT_EQ(after, 4) << "play goes on";
        // The listener throws once a frame, so four frames give four shows, or none with the panel
        // switched off.
        EXPECT_EQ(rec->panel.shows, on ? 4 : 0);
        if (on) {
            EXPECT_EQ(rec->panel.text, "std::runtime_error: boom");
        }
        EXPECT_TRUE(main->game() && main->game()->built());
    }
}

TEST_F(StartupFixture, CatalogueOfTheDeviceLanguageIsReadBeforeTheMenu) {
    writeCatalogue("fr_FR", {{"Play", "Jouer"}});
    auto& stage = startStage();
    stage.mutableCapabilities().language = "fr";
    startMain();
    EXPECT_EQ(kw::_("Play"), "Play");
    // After the third frame the root and its locale are there, but the file is read in the fourth,
    // when the menu appears as well.
    frames(3);
    EXPECT_EQ(main->game()->locale(), "fr_FR");
    EXPECT_FALSE(rec->has("mainMenu fromStart"));
    EXPECT_EQ(kw::_("Play"), "Play") << "not read yet";
    frames(1);
    EXPECT_TRUE(rec->has("mainMenu fromStart"));
    EXPECT_EQ(kw::_("Play"), "Jouer");
    EXPECT_EQ(kw::_("Quit"), "Quit");
}

TEST_F(StartupFixture, UnreadableCatalogueStillShowsTheMenuInEnglish) {
    auto mo = kw::Catalogue::fileOf(_appDir.path(), "de_DE");
    // An ofstream creates no folders, so they must exist before the file is written.
    std::filesystem::create_directories(mo.parent_path());
    std::ofstream(mo) << "not a catalogue";
    auto& stage = startStage();
    stage.mutableCapabilities().language = "de";
    startMain();
    frames(4);
    EXPECT_TRUE(rec->has("mainMenu fromStart"));
    EXPECT_EQ(kw::_("Play"), "Play");
}

TEST_F(StartupFixture, OnReadyActsOnceAndTheRootIsSetOnce) {
    startStage();
    startMain();
    frames(4);
    app::Game::onReady();
    app::Game::onReady();
    EXPECT_EQ(std::count(rec->log.begin(), rec->log.end(), "nativeCleared"), 1);
    // The start has already prepared the root, so a second call is a logic error.
    EXPECT_THROW(main->game()->prepare(), std::logic_error);
}

TEST(GameTables, UiScaleAndLocale) {
    struct Scale {
        int w, h;
        double scale;
    };
    // The scale is the smaller of w / 960 and h / 640: 1136 x 640 gives min(1.1833, 1) = 1.
    for (auto c : std::vector<Scale>{
             {1024, 768, 1.0667}, {960, 640, 1}, {2048, 1536, 2.1333}, {480, 320, 0.5}, {1136, 640, 1}})
        EXPECT_NEAR(app::Game::uiScaleFor(c.w, c.h), c.scale, 1e-4) << c.w << "x" << c.h;

    // Codes are matched in lower case: FR, an empty code and languages without a locale of their
    // own fall back to en_EN.
    const std::vector<std::pair<std::string, std::string>> locales = {
        {"fr", "fr_FR"}, {"es", "es_ES"}, {"de", "de_DE"}, {"it", "it_IT"}, {"pt", "pt_PT"},
        {"en", "en_EN"}, {"ja", "en_EN"}, {"zh", "en_EN"}, {"", "en_EN"},   {"FR", "en_EN"},
    };
    for (auto& [language, locale] : locales) EXPECT_EQ(app::Game::localeFor(language), locale) << language;

    app::Game::initClass(163);
    EXPECT_DOUBLE_EQ(app::Game::DPI_SCALE, 2.0);
    app::Game::initClass(0);
    EXPECT_DOUBLE_EQ(app::Game::DPI_SCALE, 1.0);
    // No fixture cleans up after this test and DPI_SCALE is static, so the class is reset here for
    // the tests that follow.
    app::Game::resetForTests();
}
