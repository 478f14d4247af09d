/*
 * Implements a game services double in which each request is logged first and may then throw
 * through maybeFail(). Requests dispatch no events themselves; a test does that with
 * completeSignIn() and deliverAchievements().
 */
#include "platform/services/RecordingGameServices.h"

namespace platform {

void RecordingGameServices::maybeFail() {
    if (_failure.empty()) return;
    // The message is taken out and cleared before the throw, so one armed failure hits one call
    // and the next goes through. An empty message counts as no failure.
    std::string message = std::move(_failure);
    _failure.clear();
    throw std::runtime_error(message);
}

void RecordingGameServices::start() {
    calls.add("start");
    maybeFail();
}

void RecordingGameServices::authenticateLocalPlayer() {
    calls.add("authenticateLocalPlayer");
    maybeFail();
}

void RecordingGameServices::reportAchievement(const std::string& id, double value, bool showBanner) {
    calls.add("reportAchievement " + id + " " + std::to_string(static_cast<long long>(value)) + " " +
              (showBanner ? "1" : "0"));
    maybeFail();
    // A report that threw is in calls but not here. The log cuts the value to a whole number, 99.7
    // to 99, while this keeps the double.
    reports.push_back({id, value, showBanner});
}

void RecordingGameServices::requestAchievements() {
    calls.add("requestAchievements");
    maybeFail();
}

void RecordingGameServices::requestLeaderboard(const std::string& category, int playerScope, int timeScope,
                                               int rangeStart, int rangeLength) {
    calls.add("requestLeaderboard " + category + " " + std::to_string(playerScope) + " " +
              std::to_string(timeScope) + " " + std::to_string(rangeStart) + " " +
              std::to_string(rangeLength));
    maybeFail();
}

void RecordingGameServices::showStandardView() {
    calls.add("showStandardView");
    maybeFail();
}

void RecordingGameServices::completeSignIn(GamePlayer player) {
    // Stored before the event, so a SIGNED_IN listener already finds isAuthenticated() true.
    _player = std::move(player);
    dispatchEventWith(SIGNED_IN);
}

void RecordingGameServices::deliverAchievements(std::vector<AchievementRecord> list) {
    dispatchEventWith(ACHIEVEMENTS_LOADED, std::move(list));
}

}  // namespace platform
