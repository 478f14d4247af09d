/*
 * Forwards the profile's change reports: the checks go to GameCenterManager and named events to
 * the action logger, when there is one.
 */
#include "controller/ProfileReports.h"

#include "controller/ActionLogger.h"
#include "controller/GameCenterManager.h"

namespace controller {

ProfileReports& ProfileReports::instance() {
    static ProfileReports reports;
    return reports;
}

void ProfileReports::checkLevelPlayer() {
    GameCenterManager::checkLevelPlayer();
}

void ProfileReports::checkNumberOfGameWon() {
    GameCenterManager::checkNumberOfGameWon();
}

void ProfileReports::checkNumberOfGamePlayed() {
    GameCenterManager::checkNumberOfGamePlayed();
}

void ProfileReports::checkPlayersHired() {
    GameCenterManager::checkPlayersHired();
}

void ProfileReports::checkWallet(unsigned type) {
    // The type passes through unchanged, so it must use GameCenterManager's wallet values: 0 for
    // coins, 1 for cash.
    GameCenterManager::checkWallet(type);
}

void ProfileReports::logEvent(const std::string& name) {
    // The logger's existence is tested first, so an event raised before it is built is dropped.
    if (ActionLogger::exists()) ActionLogger::instance().logEvent(name);
}

}  // namespace controller
