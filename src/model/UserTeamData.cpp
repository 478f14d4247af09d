/*
 * Turns a saved JSON team into a live team and back, and edits its line-up. A payload goes through
 * read, which sifts it into a Loaded, then through the constructor, which clones a table record
 * for each id, and last through applyCustomPlayers, which lays the saved values over those clones.
 * _playerIds and _players run in parallel, so an edit has to change both at the same index. Their
 * order is the line-up: index 0 is the keeper's place, index p + 1 fills formation position p, and
 * the bench follows.
 */
#include "model/UserTeamData.h"

#include <algorithm>
#include <cmath>

#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/FormationRoles.h"
#include "model/GameData.h"
#include "model/PayloadReport.h"
#include "model/TeamData.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"
#include "platform/core/JsonInput.h"

namespace model {

namespace {
// The order is shared with initialColor, Loaded::colors and the array in writeInto. Moving a key
// in one of them alone would load or save a colour under another kit part.
const char* const COLOR_KEYS[6] = {"home_shirt_color", "home_short_color",  "away_shirt_color",
                                   "away_short_color", "home_keeper_color", "away_keeper_color"};

TeamColor initialColor(int i) {
    switch (i) {
        case 0:
            return UserTeamData::initialHomeShirt();
        case 1:
            return UserTeamData::initialHomeShort();
        case 2:
            return UserTeamData::initialAwayShirt();
        case 3:
            return UserTeamData::initialAwayShort();
        case 4:
            return UserTeamData::initialHomeKeeper();
        default:
            return UserTeamData::initialAwayKeeper();
    }
}

// One NaN or infinite component rejects the whole colour, and read then keeps the initial colour
// for that slot.
bool finite(const TeamColor& c) {
    return std::isfinite(c.redM) && std::isfinite(c.greenM) && std::isfinite(c.blueM) &&
           std::isfinite(c.redO) && std::isfinite(c.greenO) && std::isfinite(c.blueO);
}
}  // namespace

// The first argument serves twice: untranslated it is the lasting id, translated it is the name on
// show. It is copied into _id and not moved, because the next initialiser still reads it.
UserTeamData::UserTeamData(std::string name, std::string formationId,
                           const std::vector<std::string>& playerIds, TeamColor homeShirtColor,
                           TeamColor homeShortColor, TeamColor awayShirtColor, TeamColor awayShortColor,
                           TeamColor homeKeeperColor, TeamColor awayKeeperColor, const Badge* badgeClass)
    : _id(name),
      _name(ContentLinks::translate(name)),
      _formationId(std::move(formationId)),
      _homeShirt(homeShirtColor),
      _homeShort(homeShortColor),
      _awayShirt(awayShirtColor),
      _awayShort(awayShortColor),
      _homeKeeper(homeKeeperColor),
      _awayKeeper(awayKeeperColor),
      _badge(badgeClass) {
    for (const auto& id : playerIds) {
        const BasePlayerData* record = GameData::getBasePlayerById(id);
        if (!record) {
            platform::Debug::trace("team " + _id + ": no player " + id + ", left out");
            continue;
        }
        // Both vectors grow only after the lookup has succeeded, so a skipped id leaves no gap and
        // index i means the same player in both.
        _playerIds.push_back(id);
        // The team owns its clone, so saved values and later changes land on this team's player
        // and not on the shared table record.
        _players.push_back(record->clone());
        // A table built before the rosters had their ids still names its players right.
        if (_players.back()->id().empty()) _players.back()->setId(id);
    }
}

// The first id lands at index 0, the only place keeper() looks; the other four follow in formation
// order.
std::unique_ptr<UserTeamData> UserTeamData::buildInitialTeam() {
    return std::make_unique<UserTeamData>(
        N_("Me"), "4_triangle",
        std::vector<std::string>{"amateurk_1", "amateur_1", "amateur_2", "amateur_3", "amateur_4"},
        initialHomeShirt(), initialHomeShort(), initialAwayShirt(), initialAwayShort(), initialHomeKeeper(),
        initialAwayKeeper(), TeamData::defaultBadge());
}

// Fails only for a value that is not an object or is nested too deep. Any other problem falls back
// to a default or drops the entry, with a report line where one is wanted, so a damaged save still
// gives a team. The order matters further down: the badge fallback needs the colours, and the id
// fallback needs the badge.
bool UserTeamData::read(const nlohmann::json& o, Loaded& out, PayloadReport* report) {
    if (!o.is_object()) {
        if (report) report->add("a team is not an object");
        return false;
    }
    // Copying or dumping a JSON value recurses into its children, so the depth is checked before
    // either happens below.
    if (platform::JsonInput::nestedDeeper(o)) {
        if (report) report->add("a team is nested too deep");
        return false;
    }
    std::vector<std::string> ids;
    if (auto it = o.find("all_players"); it != o.end()) {
        if (!it->is_array()) {
            if (report) report->add("\"all_players\" is not a list");
        } else {
            for (const auto& v : *it) {
                if (v.is_string())
                    ids.push_back(v.get<std::string>());
                else {
                    ids.emplace_back();  // keeps the saved values aligned; skipped below
                    if (report) report->add("a player id is not a text");
                }
            }
        }
    }
    // Sized to the ids, so a player without saved values keeps a null that applyCustomPlayers
    // passes over: three ids and one saved value give value, null, null.
    std::vector<nlohmann::json> custom(ids.size());
    if (auto it = o.find("custom_players"); it != o.end()) {
        if (!it->is_array()) {
            if (report) report->add("\"custom_players\" is not a list");
        } else {
            // Surplus values have no player to belong to and are dropped. A list shorter than the
            // ids is accepted without a report.
            if (it->size() > ids.size() && report)
                report->add("\"custom_players\" is longer than \"all_players\"");
            for (size_t i = 0; i < ids.size() && i < it->size(); ++i) custom[i] = (*it)[i];
        }
    }
    // Ids and saved values are filtered as pairs. With ids a, zz, b, where zz is unknown, and
    // values 1, 2, 3, the result is a, b with 1, 3. The lookup is the same one the constructor
    // makes, so the constructor drops nothing further and the indices still match in
    // applyCustomPlayers.
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].empty()) continue;
        if (!GameData::getBasePlayerById(ids[i])) {
            std::string problem = "no player " + ids[i] + ", left out with its saved values";
            if (report)
                report->add(problem);
            else
                platform::Debug::trace("team payload: " + problem);
            continue;
        }
        // The first listing wins together with its saved values. indexOf stops at the first match,
        // so a second copy could not be found by id.
        if (std::find(out.ids.begin(), out.ids.end(), ids[i]) != out.ids.end()) {
            if (report) report->add("player " + ids[i] + " is listed twice");
            continue;
        }
        out.ids.push_back(ids[i]);
        out.customPlayers.push_back(custom[i]);
    }
    // The limit applies to what survived the filter: 40 ids of which 10 are unknown leave 30 and
    // are not cut. Both lists are cut alike to stay aligned.
    if (out.ids.size() > MAX_PLAYERS) {
        if (report) report->add("too many players");
        out.ids.resize(MAX_PLAYERS);
        out.customPlayers.resize(MAX_PLAYERS);
    }

    if (auto it = o.find("formation_id"); it != o.end()) {
        if (it->is_string())
            out.formationId = it->get<std::string>();
        else if (report)
            report->add("\"formation_id\" is not a text");
    }
    // The one added is the keeper, who has no entry in the positions: four positions need five
    // players. A shortfall is only reported and the team is still built.
    if (report && o.contains("all_players")) {
        auto positions = FormationRoles::positions(out.formationId);
        if (!positions)
            report->add("unknown formation \"" + out.formationId + "\"");
        else if (out.ids.size() < positions->size() + 1)
            report->add("too few players for the formation");
    }

    // The initial colour goes in first, so a missing key keeps it without a report, while a bad
    // value keeps it with one.
    for (int i = 0; i < 6; ++i) {
        out.colors[i] = initialColor(i);
        auto it = o.find(COLOR_KEYS[i]);
        if (it == o.end()) continue;
        TeamColor c = TeamColor::fromObject(*it);
        if (finite(c))
            out.colors[i] = c;
        else if (report)
            report->add(std::string("\"") + COLOR_KEYS[i] + "\" is not six finite numbers");
    }

    // A missing key gives the default badge silently. An unknown one is reported, then replaced by
    // the badge of the first level team whose home shirt exactly equals the one just read, and by
    // the default badge when no row matches.
    out.badge = TeamData::defaultBadge();
    if (auto it = o.find("badge_class"); it != o.end()) {
        const Badge* b = it->is_string() ? Badge::byKey(it->get<std::string>()) : nullptr;
        if (!b) {
            if (report) report->add("unknown badge " + it->dump());
            b = TeamData::defaultBadge();
            for (const auto& row : TeamData::levelToTeam())
                if (row->homeShirtColor().exactlySame(out.colors[0])) {
                    b = row->badgeClass();
                    break;
                }
        }
        out.badge = b;
    }

    // Without a usable id, the team that owns the resolved badge lends its own, and "me" is the
    // last resort. Only an id of the wrong type is reported, not a missing one.
    if (auto it = o.find("id"); it != o.end() && it->is_string()) {
        out.id = it->get<std::string>();
    } else {
        if (it != o.end() && report) report->add("\"id\" is not a text");
        const UserTeamData* row = TeamData::getTeamByBadge(out.badge);
        out.id = row ? row->id() : "me";
    }
    return true;
}

// Matches values to players by index alone, so it must run on a team built from the ids of the
// same Loaded. A null entry leaves that player with the table values.
void UserTeamData::applyCustomPlayers(const std::vector<nlohmann::json>& custom, PayloadReport* report) {
    for (size_t i = 0; i < custom.size() && i < _players.size(); ++i)
        if (!custom[i].is_null()) _players[i]->fromObject(custom[i], report);
}

// The id is passed as the constructor's name, so the shown name is translated afresh from it and a
// name set through setName is not restored here.
std::unique_ptr<UserTeamData> UserTeamData::fromObject(const nlohmann::json& o, PayloadReport* report) {
    Loaded l;
    if (!read(o, l, report)) return nullptr;
    auto team = std::make_unique<UserTeamData>(l.id, l.formationId, l.ids, l.colors[0], l.colors[1],
                                               l.colors[2], l.colors[3], l.colors[4], l.colors[5], l.badge);
    team->applyCustomPlayers(l.customPlayers, report);
    return team;
}

// The team is built in full and thrown away, because the players' own saved values are only
// examined once applyCustomPlayers has clones to load them into.
PayloadReport UserTeamData::checkPayload(const nlohmann::json& o) {
    PayloadReport report;
    fromObject(o, &report);
    return report;
}

// ordered_json keeps insertion order, so the order of these assignments is the key order of the
// output. The shown name is not written, and a team without a badge writes an empty key.
void UserTeamData::writeInto(nlohmann::ordered_json& o) const {
    o["formation_id"] = _formationId;
    nlohmann::ordered_json custom = nlohmann::ordered_json::array();
    for (const auto& p : _players) custom.push_back(p->toObject());
    o["custom_players"] = custom;
    o["all_players"] = _playerIds;
    o["id"] = _id;
    const TeamColor* colors[6] = {&_homeShirt, &_homeShort,  &_awayShirt,
                                  &_awayShort, &_homeKeeper, &_awayKeeper};
    for (int i = 0; i < 6; ++i) o[COLOR_KEYS[i]] = colors[i]->toObject();
    o["badge_class"] = _badge ? _badge->key : std::string();
}

nlohmann::ordered_json UserTeamData::toObject() const {
    nlohmann::ordered_json o;
    writeInto(o);
    return o;
}

// Copies by way of the saved form, which carries no shown name; without the extra assignment the
// copy would show the translated id instead of a name set by setName.
std::unique_ptr<UserTeamData> UserTeamData::clone() const {
    auto c = fromObject(nlohmann::json(toObject()));
    c->_name = _name;
    return c;
}

// Gives bench players as well as starters, in line-up order. The pointers still belong to the
// team; swaps move only the owning pointers, so they stay valid through a substitution.
std::vector<BasePlayerData*> UserTeamData::fieldPlayers() const {
    std::vector<BasePlayerData*> v;
    for (const auto& p : _players)
        if (!p->isKeeper()) v.push_back(p.get());
    return v;
}

std::vector<BasePlayerData*> UserTeamData::keepers() const {
    std::vector<BasePlayerData*> v;
    for (const auto& p : _players)
        if (p->isKeeper()) v.push_back(p.get());
    return v;
}

// Looks at index 0 only. A team whose first player is no keeper gives null even when keepers()
// finds one on the bench.
BasePlayerData* UserTeamData::keeper() const {
    return !_players.empty() && _players[0]->isKeeper() ? _players[0].get() : nullptr;
}

// Adds up the first five players, counts a negative skill as 0 and caps the sum at 5: skills 1.5,
// 0.8, -0.2, 2 and 1.4 add up to 5.7 and give 5.
double UserTeamData::teamStars() const {
    double stars = 0;
    for (size_t i = 0; i < 5 && i < _players.size(); ++i) stars += std::max(0.0, _players[i]->skill());
    return std::min(stars, 5.0);
}

// Takes over the look and the identity only; formation and players stay as they are. The given
// name becomes the id, and its translation the shown name.
void UserTeamData::updateTeam(const UserTeamData& other, const std::string& name) {
    _homeShirt = other._homeShirt;
    _homeShort = other._homeShort;
    _awayShirt = other._awayShirt;
    _awayShort = other._awayShort;
    _homeKeeper = other._homeKeeper;
    _awayKeeper = other._awayKeeper;
    _badge = other._badge;
    _id = name;
    _name = ContentLinks::translate(name);
}

int UserTeamData::indexOf(const std::string& playerId) const {
    for (size_t i = 0; i < _playerIds.size(); ++i)
        if (_playerIds[i] == playerId) return static_cast<int>(i);
    return -1;
}

// An id already in the team is ignored, which keeps ids unique. A new player goes to the end, so
// no starter changes place.
void UserTeamData::unlockPlayer(const BasePlayerData& data) {
    if (indexOf(data.id()) != -1) return;
    _players.push_back(data.clone());
    _playerIds.push_back(data.id());
}

// An index of 0 or more decides alone, and one past the end gives null through player(). Otherwise
// the substitute's preferred role picks the man: a keeper replaces index 0, others the first
// position with exactly that role. A match at position 2 gives player 3, since index 0 is the
// keeper's.
BasePlayerData* UserTeamData::getPlayerToSubstitute(const BasePlayerData& sub, int index) const {
    if (index >= 0) return player(static_cast<size_t>(index));
    unsigned role = FormationRoles::preferedRole(sub.role());
    if (role == BasePlayerData::ROLE_KEEPER) return player(0);
    auto positions = FormationRoles::positions(_formationId);
    if (!positions) return nullptr;
    for (size_t p = 0; p < positions->size(); ++p)
        if ((*positions)[p] == role) return player(p + 1);
    return nullptr;
}

// Neither index is checked, so callers must pass ones inside the team.
void UserTeamData::swapPlayers(size_t a, size_t b) {
    std::swap(_players[a], _players[b]);
    std::swap(_playerIds[a], _playerIds[b]);
}

// A substitute already in the team trades places with the starter. A new one takes the slot as a
// clone and the starter goes to the end: k, a, b with x placed at 1 becomes k, x, b, a.
void UserTeamData::place(size_t starterIndex, const BasePlayerData& sub) {
    int subIndex = indexOf(sub.id());
    if (subIndex >= 0) {
        swapPlayers(starterIndex, static_cast<size_t>(subIndex));
        return;
    }
    // The move leaves the slot null until the clone fills it below, so nothing may read the player
    // there in between.
    _players.push_back(std::move(_players[starterIndex]));
    _playerIds.push_back(_playerIds[starterIndex]);
    _players[starterIndex] = sub.clone();
    _playerIds[starterIndex] = sub.id();
}

void UserTeamData::substitutePlayer(const BasePlayerData& starter, const BasePlayerData& sub) {
    if (starter.id() == sub.id()) return;
    int starterIndex = indexOf(starter.id());
    if (starterIndex < 0) return;
    std::string starterId = starter.id();  // `starter` may be one of ours and move
    place(static_cast<size_t>(starterIndex), sub);

    auto positions = FormationRoles::positions(_formationId);
    // If the substitute was a starter too, the displaced player now stands in that old slot, whose
    // position he may be unable to play. Index 0 and the bench have no position to check.
    int k = indexOf(starterId);
    if (!positions || k < 1 || static_cast<size_t>(k) > positions->size()) return;
    unsigned need = (*positions)[static_cast<size_t>(k - 1)];
    // Roles are bit masks, and sharing one bit with the position is enough.
    if (_players[static_cast<size_t>(k)]->role() & need) return;
    // The search runs from the end, so the bench is tried before the starters. With K, A, B, C, D
    // and E on the bench, trading A for C gives K, C, B, A, D, E; if A cannot play there and E
    // can, the result is K, C, B, E, D, A.
    for (size_t i = _players.size(); i-- > 0;) {
        if (static_cast<int>(i) == k) continue;
        if (_players[i]->role() & need) {
            swapPlayers(static_cast<size_t>(k), i);
            return;
        }
    }
}

void UserTeamData::substitute(const BasePlayerData& sub, int index) {
    // With no index given, a player already among the first five stays put. An explicit index
    // skips this test, so two starters can trade places.
    if (index < 0) {
        int at = indexOf(sub.id());
        if (at >= 0 && at < 5) return;
    }
    const BasePlayerData* starter = getPlayerToSubstitute(sub, index);
    if (!starter) return;
    substitutePlayer(*starter, sub);
}

// Runs twice over the candidates, so a player who prefers the role beats an earlier one who merely
// can play it. Filtered players are matched by id, not by pointer, and null filter entries are
// ignored.
BasePlayerData* UserTeamData::getFieldPlayerFromRole(unsigned role,
                                                     const std::vector<const BasePlayerData*>& filter) const {
    std::vector<BasePlayerData*> candidates;
    auto field = fieldPlayers();
    // fieldPlayers() includes the bench; the cut leaves the first four in line-up order.
    if (field.size() > 4) field.resize(4);
    for (BasePlayerData* p : field) {
        bool filtered = std::any_of(filter.begin(), filter.end(),
                                    [&](const BasePlayerData* f) { return f && f->id() == p->id(); });
        if (!filtered) candidates.push_back(p);
    }
    for (BasePlayerData* p : candidates)
        if (FormationRoles::preferedRole(p->role()) == role) return p;
    for (BasePlayerData* p : candidates)
        if (p->role() & role) return p;
    return nullptr;
}

// Uses the same two passes over the whole team, keepers and bench included.
BasePlayerData* UserTeamData::getPlayerFromRole(unsigned role) const {
    for (const auto& p : _players)
        if (FormationRoles::preferedRole(p->role()) == role) return p.get();
    for (const auto& p : _players)
        if (p->role() & role) return p.get();
    return nullptr;
}

}  // namespace model
