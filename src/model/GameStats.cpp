/*
 * Keeps the shot, possession and goal counts of one match. Teams are registered first, and the
 * handle given back picks the record in later calls. Starting a possession closes the previous one
 * and also marks that player as the scorer of the next goal. Possession and shot calls are ignored
 * while paused, which is also the starting state, so resume must come first.
 */
#include "model/GameStats.h"

#include <cmath>

#include "math/Truncate.h"
#include "model/GameSession.h"

namespace model {

void PlayerStats::startPossession() {
    _startPTS = math::truncateToInt32(GameSession::millisecond());
}

void PlayerStats::endPosession() {
    // -1 means no possession is running, so closing twice adds nothing. A start at 1000.7 ms is
    // kept as 1000, and an end at 2500.9 then adds 1500.
    if (_startPTS < 0) return;
    _possessionTime += math::truncateToInt32(GameSession::millisecond() - _startPTS);
    _startPTS = -1;
}

void GameStats::clearTeams() {
    _pDataToPStats.clear();
}

GameStats::TeamHandle GameStats::registerTeam(const std::vector<std::string>& playerIds, int playersCount) {
    // Handles keep counting up across clearTeams, so a possessor or scorer remembered from before
    // can't match a newly registered team.
    TeamHandle handle = _nextTeam++;
    TeamRecord& team = _pDataToPStats[handle];
    // One more than playersCount makes room for the keeper: 5 takes the ids at 0 to 5. A negative
    // count registers nobody but still uses up a handle.
    size_t n = playersCount < 0 ? 0 : static_cast<size_t>(playersCount) + 1;
    for (size_t i = 0; i < playerIds.size() && i < n; ++i) {
        if (!team.players.count(playerIds[i])) team.order.push_back(playerIds[i]);
        team.players[playerIds[i]] = PlayerStats();
    }
    return handle;
}

PlayerStats* GameStats::playerStats(TeamHandle team, const std::string& playerId) {
    auto t = _pDataToPStats.find(team);
    if (t == _pDataToPStats.end()) return nullptr;
    auto p = t->second.players.find(playerId);
    return p == t->second.players.end() ? nullptr : &p->second;
}

const PlayerStats* GameStats::playerStats(TeamHandle team, const std::string& playerId) const {
    return const_cast<GameStats*>(this)->playerStats(team, playerId);
}

std::vector<std::string> GameStats::registeredPlayers(TeamHandle team) const {
    auto t = _pDataToPStats.find(team);
    return t == _pDataToPStats.end() ? std::vector<std::string>() : t->second.order;
}

void GameStats::closePossession(const Key& key) {
    if (PlayerStats* p = playerStats(key.team, key.playerId)) p->endPosession();
}

void GameStats::pause() {
    if (!_paused && _prevPossessor) {
        closePossession(*_prevPossessor);
        _prevPossessor.reset();
    }
    _paused = true;
}

void GameStats::resume() {
    _paused = false;
}

void GameStats::startPossession(TeamHandle team, const std::string& playerId) {
    if (_paused) return;
    PlayerStats* p = playerStats(team, playerId);
    if (!p) return;
    // Close before starting: when the same player starts again, his time so far is added before
    // his start is overwritten.
    if (_prevPossessor) closePossession(*_prevPossessor);
    _lastPdataShot = Key{team, playerId};
    _prevPossessor = Key{team, playerId};
    p->startPossession();
}

void GameStats::endPosession(TeamHandle team, const std::string& playerId) {
    if (_paused) return;
    closePossession(Key{team, playerId});
}

void GameStats::registerShot(TeamHandle team, const std::string& playerId, const math::Vector2D& position,
                             double angle, double dist) {
    if (_paused || !_ground) return;
    PlayerStats* p = playerStats(team, playerId);
    if (!p) return;
    const double h = _ground->pitchHeight, r = _ground->ballRadius;
    // Y falls as the sine grows: from y 100 with sine 1 and dist 150 the ball ends at -50, past
    // the line at 0. A kick that ends on the pitch is not counted.
    double endY = position.y - std::sin(angle) * dist;
    double reach;
    if (endY < 0)
        reach = std::min(dist, position.y + r);
    else if (endY > h)
        reach = std::min(dist, h + r - position.y);
    else
        return;
    double crossX = position.x + std::cos(angle) * reach;
    ++p->shots;
    if (crossX >= _ground->goalLeft - r && crossX <= _ground->goalRight + r) ++p->shotsOnTarget;
}

void GameStats::goalScoredHandler(uint32_t side) {
    // The goal goes to the last player who started a possession. He is cleared afterwards, so a
    // second call adds nothing until a new possession starts.
    if (!_lastPdataShot) return;
    _goals.emplace_back(math::truncateToInt32(_session->timer), _lastPdataShot->playerId,
                        _lastPdataShot->team, side);
    _lastPdataShot.reset();
}

int GameStats::getShots(TeamHandle team, bool onTarget) const {
    auto t = _pDataToPStats.find(team);
    if (t == _pDataToPStats.end()) return 0;
    int sum = 0;
    for (const auto& [id, p] : t->second.players) sum += onTarget ? p.shotsOnTarget : p.shots;
    return sum;
}

double GameStats::getPosession(TeamHandle team) const {
    // Only closed possessions count; one still running adds nothing until it ends.
    double sum = 0;
    auto t = _pDataToPStats.find(team);
    if (t != _pDataToPStats.end())
        for (const auto& [id, p] : t->second.players) sum += p.possessionTime();
    return sum / static_cast<double>(_session->timer);
}

}  // namespace model
