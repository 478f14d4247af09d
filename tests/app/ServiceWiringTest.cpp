/*
 * Starts the game on a headless stage with its own services, sound and content, and checks what
 * reaches the recording platform doubles, the sound manager, the profile and the trace. A test
 * prepares the stage, the stored profile or the catalogue first, because startWired builds
 * app::Main and the synchronous part of the start runs inside that constructor. Frames are then
 * stepped by hand, and the profile appears in the third. Main works through pointers into owned,
 * so main has to go first at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "StartupFixture.h"
#include "app/GameContent.h"
#include "app/GameSound.h"
#include "app/PlatformServices.h"
#include "controller/ActionLogger.h"
#include "controller/GameCenterManager.h"
#include "controller/RatingManager.h"
#include "kw/sounds/SoundManager.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/GameData.h"
#include "model/UserSession.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldCupUserTeamData.h"
#include "model/objective/PerfectObjective.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/RecordingAdverts.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingGameServices.h"
#include "platform/services/RecordingNativeExtensions.h"
#include "platform/services/RecordingSocialSdk.h"
#include "platform/services/Services.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "platform/storage/LocalStore.h"
#include "view/SoundTable.h"

namespace {

// The start-up with the game's own services, sound, content and profile; only the display side
// and the shell are the recording pieces. The platform services are the recording doubles.
class ServiceWiring : public testsupport::StartupFixture {
  protected:
    // The base class runs first because it points the application directory at _appDir, where the
    // build settings and sounds are then placed. The build settings are reset after the copy, so
    // nothing cached before the file was there is used.
    void SetUp() override {
        StartupFixture::SetUp();
        std::filesystem::copy_file(
            std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "build-settings.json",
            _appDir.path() / "build-settings.json");
        std::filesystem::create_directory_symlink(
            std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "sounds", _appDir.path() / "sounds");
        platform::BuildSettings::reset();
        mobile::MobileClientCache::resetInstance();
        rs = platform::Services::useRecording();
    }
    void TearDown() override {
        // Order matters: main works through the pieces in owned, so it goes first, and the
        // platform services are switched back and the mixer shut down after their users are gone.
        // The base class resets main again, which does nothing on an empty pointer.
        main.reset();
        owned.reset();
        mobile::MobileClientCache::resetInstance();
        platform::Services::useDesktop();
        platform::BuildSettings::reset();
        platform::SoundMixer::shutdown();
        StartupFixture::TearDown();
    }

    struct Owned {
        // The profile is looked up at each call instead of captured, since model::Cache has no
        // user yet when this is built and one arrives frames later.
        app::PlatformServices services{[] { return model::Cache::instance().user(); }};
        app::GameSound sound;
        app::GameContent content;
    };

    void startWired() {
        owned = std::make_unique<Owned>();
        // Four recording pieces are swapped for these; the rest of the set stays. p takes plain
        // addresses, so owned has to exist already and must outlive main.
        auto p = rec->pieces();
        p.services = &owned->services;
        p.sound = &owned->sound;
        p.content = &owned->content;
        p.settings = &platform::BuildSettings::instance();
        main = std::make_unique<app::Main>(platform::NativeStage::instance(), p);
    }

    platform::RecordingServices rs{};
    // Members of this class are destroyed before those of the base, where main lives, so leaving
    // the order to the destructors would free these pieces under a living main. The explicit
    // resets in TearDown prevent that.
    std::unique_ptr<Owned> owned;
};

}  // namespace

TEST_F(ServiceWiring, IosStartBringsUpEveryManagerWithTheBuildsSettings) {
    auto& stage = startStage();
    stage.mutableCapabilities().manufacturer = "iOS";
    rs.extensions->makeAvailable("com.nurwick.AdMob");
    const auto& build = platform::BuildSettings::instance();
    startWired();

    EXPECT_TRUE(rs.gameServices->calls.contains("start"));
    EXPECT_TRUE(rs.gameServices->calls.contains("authenticateLocalPlayer"));
    EXPECT_TRUE(rs.extensions->calls.contains("call com.nurwick.AdMob initAdMob [\"" +
                                              build.advertConversionId() + "\",\"" +
                                              build.advertConversionLabel() + "\",\"0\"]"))
        << "conversion tracking with the build's id and label";
    // The id comes from the appId in the fixture's SHIPPED_CONFIG, not from the build settings.
    EXPECT_EQ(rs.socialSdk->installs, std::vector<std::string>{"104729365018432"});
    EXPECT_EQ(rs.analytics->version, "1.0.0");
    EXPECT_EQ(rs.analytics->iosKey, build.analyticsApiKey("ios"));
    EXPECT_EQ(rs.analytics->androidKey, build.analyticsApiKey("android"));
    EXPECT_FALSE(rs.analytics->userId.empty());
    EXPECT_TRUE(rs.analytics->session);
    ASSERT_EQ(rs.adverts->starts.size(), 1u);
    EXPECT_EQ(rs.adverts->starts[0].applicationId, build.advertKeys("ios").applicationId);
    EXPECT_EQ(rs.adverts->starts[0].signature, build.advertKeys("ios").signature);
    ASSERT_NE(controller::RatingManager::instance(), nullptr);
    EXPECT_TRUE(controller::ActionLogger::exists());

    // The player signs in before the profile exists: the checks wait for it, then run once.
    rs.gameServices->completeSignIn({"G:1", "Ana"});
    EXPECT_TRUE(rs.gameServices->reports.empty());
    frames(3);
    ASSERT_NE(profile(), nullptr);
    ASSERT_FALSE(rs.gameServices->reports.empty());
    EXPECT_EQ(rs.gameServices->reports[0].id, "Progress_Visible_Welcome");
    // The count shows that more frames add no report, and it serves below as the start of what the
    // trophies bring.
    size_t reported = rs.gameServices->reports.size();
    frames(3);
    EXPECT_EQ(rs.gameServices->reports.size(), reported);

    // A cup won for the tenth time with one team reports the team's first cup entry only.
    profile()->worldCupTeams().push_back(model::WorldCupTeamData::worldcupTeams()[0]->cloneWorldCup());
    profile()->worldCupTeams().back()->setTrophies(10);
    std::vector<std::string> cups;
    for (size_t i = reported; i < rs.gameServices->reports.size(); ++i)
        cups.push_back(rs.gameServices->reports[i].id);
    EXPECT_EQ(cups, (std::vector<std::string>{"Progress_Visible_WinWCWithTeams_01"}));

    // Background and foreground stop and restart the analytics session.
    stage.setActive(false);
    EXPECT_FALSE(rs.analytics->session);
    stage.setActive(true);
    EXPECT_TRUE(rs.analytics->session);

    // Everything the managers were bound to goes with the services.
    main.reset();
    owned.reset();
    EXPECT_FALSE(controller::ActionLogger::exists());
    EXPECT_EQ(controller::RatingManager::instance(), nullptr);
    // This flag is static and outlives the manager, so it has to be cleared on the way out for the
    // next start.
    EXPECT_FALSE(controller::GameCenterManager::_isAuthenticated);
}

TEST_F(ServiceWiring, DesktopStartHasNoGameServicesAdvertsOrConversion) {
    startStage();
    // The extension is available here too: the empty call list below then shows that the system
    // decides, not a missing extension.
    rs.extensions->makeAvailable("com.nurwick.AdMob");
    startWired();
    frames(3);
    EXPECT_TRUE(rs.gameServices->calls.lines().empty());
    EXPECT_TRUE(rs.adverts->starts.empty());
    EXPECT_TRUE(rs.extensions->calls.lines().empty());
    EXPECT_EQ(rs.socialSdk->installs.size(), 1u) << "the install report does not depend on the system";
    EXPECT_TRUE(rs.analytics->session);
}

TEST_F(ServiceWiring, TheSoundManagerTakesTheSavedMuteStateAndTheBackgroundMutesIt) {
    auto& stage = startStage();
    storeProfile({{"audio", "mute"}});
    startWired();
    ASSERT_TRUE(platform::SoundMixer::exists()) << "the mixer opens at start-up";
    ASSERT_TRUE(kw::SoundManager::exists()) << "the manager is built during the synchronous start";
    auto& sounds = kw::SoundManager::instance();
    EXPECT_FALSE(sounds.soundMuted());
    // Looping without end keeps the channel alive for the whole test, so its volume can be read
    // after each change.
    auto channel =
        sounds.PlaySound(view::SoundTable::audio("ButtonHit"), 0, kw::SoundManager::LOOP_FOREVER, 0.4);
    ASSERT_NE(channel, nullptr) << "buttons play through it";
    stage.setActive(false);
    EXPECT_TRUE(sounds.soundMuted());
    EXPECT_EQ(channel->volume(), 0);
    stage.setActive(true);
    EXPECT_FALSE(sounds.soundMuted()) << "no profile yet: unmuted";
    EXPECT_DOUBLE_EQ(channel->volume(), 0.4) << "back to the volume it was played at";
    frames(3);
    EXPECT_TRUE(sounds.soundMuted()) << "the saved switch";
    EXPECT_EQ(channel->volume(), 0);
    stage.setActive(false);
    stage.setActive(true);
    EXPECT_TRUE(sounds.soundMuted());
    EXPECT_EQ(channel->volume(), 0);
    // Called straight on the piece, past the saved switch. The channel has been muted more than
    // once by now, so 0.4 also shows that a repeated mute does not overwrite the remembered volume
    // with 0.
    owned->sound.unMuteSound();
    EXPECT_DOUBLE_EQ(channel->volume(), 0.4);
    EXPECT_TRUE(owned->sound.volumeTweening());
    channel->stop();
    channel.reset();
    main.reset();
    owned.reset();
    EXPECT_FALSE(kw::SoundManager::exists()) << "gone with the start-up's pieces";
    EXPECT_FALSE(platform::SoundMixer::exists()) << "closed at exit";
}

TEST_F(ServiceWiring, ContentTablesAndTheProfileComeUpForTheContentRecords) {
    auto& stage = startStage();
    stage.mutableCapabilities().language = "fr";
    // The language fr maps to the locale fr_FR, and the file has to be in place before the start
    // reads it.
    writeCatalogue("fr_FR", {{"Golden goal!", "But en or !"}});
    startWired();
    EXPECT_EQ(profile(), nullptr) << "no profile before the root is built";
    frames(3);
    EXPECT_TRUE(model::GameData::initialised());
    ASSERT_NE(profile(), nullptr);
    EXPECT_FALSE(model::GameData::areObjectivesCompleted(1)) << "the objectives read the new profile";
    EXPECT_EQ(profile()->team()->id(), "Me");
    // The catalogue may finish after the root, so frames are stepped until it does. The limit of
    // 10 turns a catalogue that never finishes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && !main->game()->catalogueDone(); ++i) frames(1);
    ASSERT_TRUE(main->game()->catalogueDone());
    EXPECT_EQ(model::ContentLinks::translate(model::PerfectObjective::WIN_GOLDEN_GOAL), "But en or !");
    main.reset();
    owned.reset();
    // model::Cache holds the profile, so destroying Main and the pieces leaves it; the fixture's
    // reset removes it.
    EXPECT_NE(profile(), nullptr) << "the profile lives for the whole run";
}

TEST_F(ServiceWiring, TheProfileReportsToTheManagersAndTheSavedCareerComesBack) {
    auto& stage = startStage();
    stage.mutableCapabilities().manufacturer = "iOS";
    // Both counters sit just below a round total: 149990 + 10 = 150000 gp and 9 + 1 = 10 wins,
    // which bring the two reports expected below.
    storeProfile({{"level", 6}, {"gp", 149990}, {"win_games", 9}});
    startWired();
    rs.gameServices->completeSignIn({"G:1", "Ana"});
    frames(3);
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(profile()->level(), 6u);
    size_t before = rs.gameServices->reports.size();
    // A credit the screens make goes through the profile to the wallet check.
    profile()->incrementGp(10);
    profile()->incWinGames();
    std::vector<std::string> ids;
    for (size_t i = before; i < rs.gameServices->reports.size(); ++i)
        ids.push_back(rs.gameServices->reports[i].id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Progress_Visible_CumulativeNumberOfCoins_01",
                                             "Progress_Visible_NumberOfGameWon_01"}));
    // A level-up is an analytics event with the player's context.
    for (auto* s : {profile()->getLevelStats(6)}) {
        // Level 6 gets a win with its single goal before levelUp. The event then carries the level
        // reached, 7, not the one left.
        s->setGoals(1);
        s->setGoalsTotal(1);
        s->setWin(true);
    }
    profile()->levelUp();
    EXPECT_EQ(profile()->level(), 7u);
    ASSERT_FALSE(rs.analytics->events.empty());
    EXPECT_EQ(rs.analytics->events.back().name, "level_up");
    EXPECT_EQ(rs.analytics->events.back().params["level"], 7);
}

TEST_F(ServiceWiring, TheDesktopStartTracesNoKeySaltOrDeviceId) {
    platform::Services::useDesktop();
    startStage();
    // Capturing starts before startWired so that lines written during the synchronous start are
    // searched too.
    testsupport::TraceCapture trace;
    startWired();
    frames(3);
    controller::ActionLogger::instance().logEvent("level_up", {{"level", 2}});
    main->onBackground();
    main->onForeground();
    // Without this check an empty capture would pass the searches below.
    ASSERT_TRUE(trace.contains("Analytics: event level_up"));
    const auto& build = platform::BuildSettings::instance();
    std::string deviceId = platform::Services::instance().deviceId().deviceId(build.deviceIdSalt());
    for (const auto& line : trace.lines()) {
        for (const auto& secret : build.secrets()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        // The secrets must be absent in either kind of build; the device id is checked in release
        // builds alone.
        if (platform::Debug::isReleaseBuild()) {
            EXPECT_EQ(line.find(deviceId), std::string::npos) << line;
        }
    }
}
