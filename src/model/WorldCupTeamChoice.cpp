/*
 * Decides which teams a user may play with and stores the pick. The constructor works out one lock
 * flag per page, so a page number indexes both lists, and a team unlocked later shows as open only
 * in a newly made choice. The questions about a page read those two lists. Since pages are sorted
 * by name but the profile keeps table positions, confirm goes through tableIndex before it writes.
 */
#include "model/WorldCupTeamChoice.h"

#include "model/ContentLinks.h"
#include "model/UserSession.h"
#include "model/WorldAltern.h"
#include "model/WorldCupRow.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"

namespace model {

WorldCupTeamChoice::WorldCupTeamChoice(const UserSession& user,
                                       std::vector<const WorldCupUserTeamData*> pages)
    : _pages(std::move(pages)) {
    // A null page gets an open flag instead of being skipped, which keeps the flags in step with
    // the pages.
    for (const auto* team : _pages) _locked.push_back(team && closedForPlay(*team, user));
}

WorldCupTeamChoice::WorldCupTeamChoice(const UserSession& user)
    : WorldCupTeamChoice(user, WorldCupTeamData::orderedWorldCupTeams()) {}

bool WorldCupTeamChoice::closedForPlay(const WorldCupUserTeamData& team, const UserSession& user) {
    // An open table team is playable whatever the user's copy says.
    if (!team.locked()) return false;
    for (const auto& copy : user.worldCupTeams())
        if (copy->id() == team.id()) return copy->locked();
    return true;
}

const WorldAltern* WorldCupTeamChoice::worldUnlocking(const WorldCupUserTeamData& team) {
    for (const auto& world : WorldData::alternWorlds()) {
        const auto* reward = world->elementsUnlocked.worldCupTeam;
        if (reward && reward->id() == team.id()) return world.get();
    }
    return nullptr;
}

bool WorldCupTeamChoice::locked(size_t page) const {
    return page < _locked.size() && _locked[page];
}

int32_t WorldCupTeamChoice::tableIndex(size_t page) const {
    if (page >= _pages.size()) return WorldCupRow::NO_TEAM;
    const auto& table = WorldCupTeamData::worldcupTeams();
    // The id is compared too, because the pages may come from a caller and need not be the table's
    // own objects.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].get() == _pages[page] || (_pages[page] && table[i]->id() == _pages[page]->id()))
            return static_cast<int32_t>(i);
    return WorldCupRow::NO_TEAM;
}

size_t WorldCupTeamChoice::pageOfInitials(const std::string& initials) const {
    if (initials.empty()) return FIRST_PAGE;
    for (size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i] && _pages[i]->initials() == initials) return i;
    return FIRST_PAGE;
}

const char* WorldCupTeamChoice::caption(size_t page) const {
    return locked(page) ? N_("Locked") : N_("Confirm");
}

const char* WorldCupTeamChoice::lockedTitle() {
    return N_("locked");
}

std::string WorldCupTeamChoice::lockedText(size_t page) const {
    if (!locked(page)) return "";
    // A page counts as locked only if its pointer was not null, so the dereference holds.
    const WorldAltern* world = worldUnlocking(*_pages[page]);
    if (!world) return "";
    return ContentLinks::format(
        ContentLinks::translate(N_("You need to complete all levels in %1 in story mode.")),
        {ContentLinks::translate(world->label)});
}

bool WorldCupTeamChoice::confirm(size_t page, UserSession& user) const {
    int32_t index = tableIndex(page);
    // A page past the end is not locked, so it is the missing table index that stops it here.
    if (locked(page) || index == WorldCupRow::NO_TEAM) return false;
    user.setWorldCupSelectedTeam(index);
    user.popuplateWorldCupTeams();
    user.save();
    return true;
}

}  // namespace model
