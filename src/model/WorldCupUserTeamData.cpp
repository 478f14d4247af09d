/*
 * Adds trophies, initials, lock state and buyability to a user team and carries them to and from
 * JSON. On loading, the saved team is matched with a table team: the look comes from the table,
 * while formation, players and progress come from the save. Cloning is a save followed by a load,
 * so it obeys the same rules. Trophy changes made through setTrophies reach one listener shared by
 * all teams; the constructor sets the count without calling it.
 */
#include "model/WorldCupUserTeamData.h"

#include <algorithm>
#include <optional>

#include "model/ContentLinks.h"
#include "model/PayloadReport.h"
#include "model/WorldCupTeamData.h"

namespace model {

namespace {
// Handing out a reference lets the same function serve for both calling and replacing the
// listener.
std::function<void(const WorldCupUserTeamData&)>& trophiesListener() {
    static std::function<void(const WorldCupUserTeamData&)> l;
    return l;
}
}  // namespace

WorldCupUserTeamData::WorldCupUserTeamData(
    std::string name, std::string formationId, const std::vector<std::string>& playerIds,
    TeamColor homeShirtColor, TeamColor homeShortColor, TeamColor awayShirtColor, TeamColor awayShortColor,
    TeamColor homeKeeperColor, TeamColor awayKeeperColor, const Badge* badgeClass, int trophies,
    std::string initials, bool locked, ArtRef bodyColor,
    const std::map<std::string, std::string>* translateName, bool buyable)
    : UserTeamData(name, std::move(formationId), playerIds, homeShirtColor, homeShortColor, awayShirtColor,
                   awayShortColor, homeKeeperColor, awayKeeperColor, badgeClass),
      _trophies(std::clamp(trophies, 0, MAX_TROPHIES)),
      _initials(std::move(initials)),
      _locked(locked),
      _buyable(buyable),
      _bodyColor(std::move(bodyColor)) {
    // The name is looked up after the base was built from it, which is why it was copied there and
    // not moved. A name missing from the map stays as the base set it.
    if (translateName) {
        auto it = translateName->find(name);
        if (it != translateName->end()) setName(it->second);
    }
}

void WorldCupUserTeamData::setTrophies(int value) {
    _trophies = std::min(value, MAX_TROPHIES);
    // The count is stored before the call, so the listener reads the new value; it is called even
    // if the value did not change.
    if (auto& l = trophiesListener()) l(*this);
}

// The new listener replaces the previous one, and an empty function turns the notices off.
void WorldCupUserTeamData::setTrophiesListener(std::function<void(const WorldCupUserTeamData&)> listener) {
    trophiesListener() = std::move(listener);
}

std::unique_ptr<WorldCupUserTeamData> WorldCupUserTeamData::fromObject(const nlohmann::json& o,
                                                                       PayloadReport* report) {
    Loaded l;
    if (!read(o, l, report)) return nullptr;
    int trophies = 0;
    if (auto it = o.find("TROPHIES"); it != o.end()) {
        // The range check comes before the cast, since casting a double that does not fit an int
        // is undefined. A fraction is cut off, so 3.7 loads as 3.
        if (it->is_number() && BasePlayerData::fitsIntValue(it->get<double>()))
            trophies = std::clamp(static_cast<int>(it->get<double>()), 0, MAX_TROPHIES);
        else if (report)
            report->add("\"TROPHIES\" is not a number");
    }
    std::string initials;
    if (auto it = o.find("INITIALS"); it != o.end()) {
        if (it->is_string())
            initials = it->get<std::string>();
        else if (report)
            report->add("\"INITIALS\" is not a text");
    }
    bool locked = false;
    if (auto it = o.find("LOCKED"); it != o.end()) {
        if (it->is_boolean())
            locked = it->get<bool>();
        else if (report)
            report->add("\"LOCKED\" is not true or false");
    }
    // Left unset when the key is missing or has the wrong type, so that a saved false can be told
    // from no answer; the table's value, or true without a table team, then fills in.
    std::optional<bool> buyable;
    if (auto it = o.find("BUYABLE"); it != o.end()) {
        if (it->is_boolean())
            buyable = it->get<bool>();
        else if (report)
            report->add("\"BUYABLE\" is not true or false");
    }
    const WorldCupUserTeamData* table = WorldCupTeamData::getTeamByInitials(initials);
    // The first two saved colours are the home shirt and shorts, the pair this search compares.
    if (!table) table = WorldCupTeamData::getTeamByColor(l.colors[0], l.colors[1]);
    std::unique_ptr<WorldCupUserTeamData> team;
    if (table) {
        team = std::make_unique<WorldCupUserTeamData>(
            table->id(), l.formationId, l.ids, table->homeShirtColor(), table->homeShortColor(),
            table->awayShirtColor(), table->awayShortColor(), table->homeKeeperColor(),
            table->awayKeeperColor(), table->badgeClass(), trophies, initials, locked, table->bodyColor(),
            nullptr, buyable.value_or(table->buyable()));
    } else {
        // No table team to take the look from: keep what was saved, so nothing of the user's is lost.
        if (report) report->add("no world-cup team with initials \"" + initials + "\" or that kit");
        team = std::make_unique<WorldCupUserTeamData>(
            l.id, l.formationId, l.ids, l.colors[0], l.colors[1], l.colors[2], l.colors[3], l.colors[4],
            l.colors[5], l.badge, trophies, initials, locked, "WhitePlayer", nullptr, buyable.value_or(true));
    }
    // The skill upgrades the user paid for survive a restart.
    team->applyCustomPlayers(l.customPlayers, report);
    return team;
}

nlohmann::ordered_json WorldCupUserTeamData::toObject() const {
    nlohmann::ordered_json o;
    // The base fields go in first, and the keys below must match those fromObject reads.
    writeInto(o);
    o["TROPHIES"] = _trophies;
    o["INITIALS"] = _initials;
    o["LOCKED"] = _locked;
    o["BUYABLE"] = _buyable;
    return o;
}

// A field that toObject or fromObject leaves out is lost in the copy. The result is nullptr if the
// written object cannot be read back.
std::unique_ptr<WorldCupUserTeamData> WorldCupUserTeamData::cloneWorldCup() const {
    return fromObject(nlohmann::json(toObject()));
}

std::unique_ptr<UserTeamData> WorldCupUserTeamData::clone() const {
    return cloneWorldCup();
}

}  // namespace model
