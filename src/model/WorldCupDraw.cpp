/*
 * Fills a bracket's first round step by step: the constructor fixes the user's slot and the pool
 * once, and each next() call then shows a candidate or appends a row and moves the cursor on. A
 * full draw takes 57 steps, one for the user's slot and eight for each of the seven others.
 */
#include "model/WorldCupDraw.h"

#include "kw/utils/Random.h"
#include "model/WorldCupTeamData.h"

namespace model {

WorldCupDraw::WorldCupDraw(WorldCupBracket::Rounds& rounds, int32_t userTeam)
    : _rounds(&rounds),
      _userTeam(userTeam),
      _pool(WorldCupBracket::drawPool(userTeam)),
      _userSlot(kw::Random::below(SLOTS)) {
    if (_rounds->size() < WorldCupBracket::ROUNDS) _rounds->resize(WorldCupBracket::ROUNDS);
    // Without a team of the table, or over a round already drawn, there is nothing to draw.
    bool known = userTeam >= 0 && static_cast<size_t>(userTeam) < WorldCupTeamData::worldcupTeams().size();
    if (!known || !(*_rounds)[0].empty()) _cursor = SLOTS;
}

WorldCupDraw::Step WorldCupDraw::next() {
    if (done()) return Step{SLOTS, WorldCupRow::NO_TEAM, true};
    auto& first = (*_rounds)[0];
    Step step{_cursor, _userTeam, true};
    if (_cursor != _userSlot) {
        size_t pick = static_cast<size_t>(kw::Random::below(static_cast<int>(_pool.size())));
        step.team = _pool[pick];
        // The eighth flip keeps its team, which then leaves the pool so that no later slot can
        // draw it; flips one to seven return with the bracket untouched.
        step.stays = ++_flips == FLIPS_PER_SLOT;
        if (!step.stays) return step;
        _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(pick));
        _flips = 0;
    }
    first.push_back(WorldCupRow::create(step.team, 0, 0));
    ++_cursor;
    return step;
}

}  // namespace model
