/*
 * Connects the static managers to the platform's services and notes in a flag which of them this
 * object set up, so the destructor undoes just those. Each manager is bound to its ports before it
 * is initialised. The install report, the analytics and the adverts run through ServiceGuard under
 * a label. The session calls do nothing until buildAnalytics() has built a logger, so that call
 * has to come first.
 */
#include "app/PlatformServices.h"

#include "app/ProfileGate.h"
#include "controller/ActionLogger.h"
#include "controller/AdMob.h"
#include "controller/FlurryLogger.h"
#include "controller/GameCenterManager.h"
#include "controller/RatingManager.h"
#include "controller/ServiceGuard.h"
#include "controller/SocialManager.h"
#include "mobile/MobileApplication.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/WorldCupUserTeamData.h"
#include "model/WorldData.h"
#include "platform/core/Debug.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Services.h"

namespace app {

using namespace controller;

int PlatformServices::Career::storyObjectivesMet() const {
    // The objectives read the profile's statistics.
    if (!model::Cache::instance().user()) return 0;
    return model::GameData::getTotalAchievmentsCount(model::GameData::ACHIEVMENT_PROGRESS);
}

int PlatformServices::Career::storyWorldStartIndex(int world) const {
    const auto& worlds = model::WorldData::worlds();
    // With three worlds, 0 to 2 are valid and 3 gives -1. The sign is tested before the cast to an
    // unsigned type.
    if (world < 0 || static_cast<size_t>(world) >= worlds.size()) return -1;
    return worlds[static_cast<size_t>(world)]->startIndex;
}

PlatformServices::PlatformServices(ProfileSource profile) : _profile(std::move(profile)) {}

PlatformServices::~PlatformServices() {
    // The managers outlive this object as statics: none may keep a port that dies here.
    _rating.reset();
    // The flag is set only when this object built the logger, so one built elsewhere survives.
    if (_logger) ActionLogger::resetInstance();
    if (_adConversion) AdMob::reset();
    if (_gameServices) {
        // The listener calls into the game-centre manager, so it is removed before that manager is
        // reset.
        model::WorldCupUserTeamData::setTrophiesListener(nullptr);
        GameCenterManager::reset();
    }
    if (_social) SocialManager::reset();
}

void PlatformServices::initSocial() {
    SocialManager::bind(&platform::Services::instance().shareSheets());
    _social = true;
    SocialManager::init();
}

void PlatformServices::initGameServices(ProfileGate& profile) {
    // The ports hold the addresses of _table and _career, members of this object, so the binding
    // must be undone before they go.
    GameCenterManager::bind({&platform::Services::instance().gameServices(), &_table, &_career, _profile});
    // Set ahead of init(), so the destructor unbinds the manager even if init() throws.
    _gameServices = true;
    GameCenterManager::init();
    // The team data passed in is not used: a change of trophies just triggers the tournament
    // check.
    model::WorldCupUserTeamData::setTrophiesListener(
        [](const model::WorldCupUserTeamData&) { GameCenterManager::checkWinTournament(); });
    // A sign-in before the profile exists waits for it; the checks then run once.
    profile.whenLoaded([] { GameCenterManager::profileReady(); });
}

void PlatformServices::initAdConversion(const std::string& conversionId, const std::string& label,
                                        const std::string& value) {
    AdMob::bind(&platform::Services::instance().extensions());
    _adConversion = true;
    AdMob::getInstance().init(conversionId, label, value);
}

void PlatformServices::reportInstall(const std::string& appId) {
    ServiceGuard::run("install report",
                      {[&] { platform::Services::instance().socialSdk().reportInstall(appId); }});
}

void PlatformServices::buildAnalytics() {
    // An existing logger is kept and _logger stays false, so this object neither drives its
    // sessions nor resets it.
    if (ActionLogger::exists()) {
        platform::Debug::trace("analytics: the logger is already built");
        return;
    }
    auto& services = platform::Services::instance();
    ServiceGuard::run("analytics", {[&] {
                          ActionLogger::build(std::make_unique<FlurryLogger>(
                              FlurryLogger::Ports{&services.analytics(), &services.deviceId(),
                                                  &platform::BuildSettings::instance(), _profile},
                              mobile::MobileApplication::versionNumber()));
                          // Reached only once the build has succeeded; after a throw the flag
                          // stays false and the session calls remain without effect.
                          _logger = true;
                      }});
}

void PlatformServices::startAnalyticsSession() {
    if (!_logger) return;
    // Sessions belong to FlurryLogger; a logger of another type is passed over.
    if (auto* flurry = dynamic_cast<FlurryLogger*>(&ActionLogger::instance()))
        ServiceGuard::run("analytics session", {[flurry] { flurry->startSession(); }});
}

void PlatformServices::stopAnalyticsSession() {
    if (!_logger) return;
    if (auto* flurry = dynamic_cast<FlurryLogger*>(&ActionLogger::instance()))
        ServiceGuard::run("analytics session", {[flurry] { flurry->stopSession(); }});
}

void PlatformServices::initRating(const std::string& storeId, int interval, int firstInterval) {
    // The first rating manager wins: a later call leaves its store id and intervals as they are.
    if (RatingManager::instance()) {
        platform::Debug::trace("rating: the prompt is already set up");
        return;
    }
    _rating = std::make_unique<RatingManager>(RatingManager::Ports{
        &platform::Services::instance().urlOpener(), &platform::BuildSettings::instance(), _profile});
    _rating->init(storeId, interval, firstInterval);
}

void PlatformServices::setAdvertKeys(const std::string& appId, const std::string& signature) {
    ServiceGuard::run("adverts", {[&] {
                          platform::Services::instance().adverts().start({appId, signature});
                      }});
}

}  // namespace app
