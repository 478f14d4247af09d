/*
 * Writes this device's lobby hello and turns a peer's text into a checked LobbyHello. Reading goes
 * from cheap to costly: size and nesting of the raw text, then the JSON, the id, seed and delay,
 * and last the team. checkTeam() refuses what cannot be played and corrects tolerable values
 * inside the parsed tree, so the team must be built from that tree afterwards. The first failed
 * check ends the read and leaves its reason in `why`.
 */
#include "network/LobbyHello.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/BasePlayerData.h"
#include "model/FormationRoles.h"
#include "model/GameData.h"
#include "model/PayloadReport.h"
#include "platform/core/JsonInput.h"

namespace network {

namespace {

// Returns false in every case, so a check can store its reason and end in one statement. `why` may
// be null.
bool fail(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

// Printable UTF-8 of bounded length: no control characters that could break a text field or a log.
bool printableName(const nlohmann::json& v) {
    // The length limit counts bytes, so a letter of two UTF-8 bytes counts twice.
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    if (s.size() > LobbyHello::MAX_NAME_BYTES) return false;
    return std::none_of(s.begin(), s.end(), [](char c) {
        // Where char is signed, the bytes of a multi-byte letter are negative and would pass for
        // control characters without this cast.
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// Starts inside out, so the first take() sets both ends. A range that took nothing returns the
// value unchanged, because std::clamp needs min <= max.
struct Range {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void take(double v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    double clamp(double v) const { return min <= max ? std::clamp(v, min, max) : v; }
};

// Heights and speeds any record of the tables has: a peer's custom player stays inside them.
const Range& heights() {
    // Built once, at the first call, so the game data must be loaded by then: a range made from an
    // empty table would stay empty and limit nothing.
    static const Range r = [] {
        Range out;
        for (const model::BasePlayerData* p : model::GameData::allPlayers()) out.take(p->height());
        return out;
    }();
    return r;
}
const Range& speeds() {
    static const Range r = [] {
        Range out;
        for (const model::BasePlayerData* p : model::GameData::allPlayers()) out.take(p->speed());
        return out;
    }();
    return r;
}

// Corrects the player in place. Null and absent keys pass; a wrong type refuses the whole hello,
// while a number outside its limits is only pulled to the nearest one.
bool clampCustomPlayer(nlohmann::json& p, std::string* why) {
    if (p.is_null()) return true;
    if (!p.is_object()) return fail(why, "a custom player is not an object");
    for (const char* key : {"firstName", "name"})
        if (auto it = p.find(key); it != p.end() && !printableName(*it))
            return fail(why, std::string("a custom player's \"") + key + "\" is no short printable text");
    // False means a value that is no finite number. An accepted value is written back as a double,
    // even when it arrived as a whole number.
    auto number = [&](const char* key, auto&& clampIt) {
        auto it = p.find(key);
        if (it == p.end()) return true;
        if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
        *it = clampIt(it->get<double>());
        return true;
    };
    // Rounding down comes before the limits: a role of 9.6 becomes 9, then 7, and a price of -5
    // becomes 0. The chain stops at the first bad number.
    bool ok =
        number("height", [](double v) { return heights().clamp(v); }) &&
        number("speed", [](double v) { return speeds().clamp(v); }) &&
        number("price", [](double v) { return std::clamp(std::floor(v), 0.0, 1e9); }) &&
        number("contractsCount",
               [](double v) { return std::clamp(std::floor(v), 0.0, double(LobbyHello::MAX_CONTRACTS)); }) &&
        number("role", [](double v) { return std::clamp(std::floor(v), 0.0, 7.0); });
    return ok || fail(why, "a custom player's number is not finite");
}

bool checkTeam(nlohmann::json& team, std::string* why) {
    if (!team.is_object()) return fail(why, "\"team\" is not an object");
    // An unknown formation is refused here because it has no positions to place the players on.
    auto formation = team.find("formation_id");
    if (formation == team.end() || !formation->is_string() ||
        !model::FormationRoles::positions(formation->get<std::string>()))
        return fail(why, "unknown formation");
    auto ids = team.find("all_players");
    if (ids == team.end() || !ids->is_array()) return fail(why, "\"all_players\" is not a list");
    if (ids->size() < LobbyHello::MIN_PLAYERS || ids->size() > LobbyHello::MAX_PLAYERS)
        return fail(why, "a team has 5 to 16 players");
    for (size_t i = 0; i < ids->size(); ++i) {
        const auto& id = (*ids)[i];
        model::BasePlayerData* record = id.is_string() ? model::GameData::getBasePlayerById(id) : nullptr;
        if (!record) return fail(why, "a player id resolves to no player");
        // Compares two truth values: a field player at index 0 and a keeper at index 3 both fail.
        if (record->isKeeper() != (i == 0)) return fail(why, "the keeper comes first, and only there");
    }
    auto id = team.find("id");
    if (id == team.end() || !id->is_string() ||
        id->get_ref<const std::string&>().size() > LobbyHello::MAX_TEAM_ID_CHARS || !printableName(*id))
        return fail(why, "the team id is no printable text of at most 12 characters");
    // The badge is looked up in the table by its key; an unknown one falls back to the default badge.
    if (auto badge = team.find("badge_class"); badge != team.end() && !badge->is_string())
        *badge = std::string();
    // The list is optional. Entries beyond the number of player ids are cut before the check, so
    // with 5 ids and 8 entries the last three cannot refuse the team.
    if (auto custom = team.find("custom_players"); custom != team.end()) {
        if (!custom->is_array()) return fail(why, "\"custom_players\" is not a list");
        if (custom->size() > ids->size()) custom->erase(custom->begin() + long(ids->size()), custom->end());
        for (auto& p : *custom)
            if (!clampCustomPlayer(p, why)) return false;
    }
    return true;
}

}  // namespace

// ordered_json keeps the keys in the order they are set. A negative delay, such as the lobby's -1
// for a wait not yet measured, goes out as 0, since read() refuses negative ones.
std::string LobbyHello::write(uint32_t id, const model::UserTeamData& team, int32_t seed, double delayMs) {
    nlohmann::ordered_json o;
    o["connected"] = id;
    o["team"] = team.toObject();
    o["seed"] = seed;
    o["delay"] = std::max(0.0, delayMs);
    return o.dump();
}

std::optional<LobbyHello> LobbyHello::read(const std::string& text, uint32_t ownId, std::string* why) {
    // In these returns the comma runs fail() for its reason and yields nullopt as the result.
    if (text.size() > MAX_BYTES) return fail(why, "the hello is longer than 64 KiB"), std::nullopt;
    // Tested on the raw text, before a tree of that depth is built.
    if (platform::JsonInput::nestedDeeper(text, MAX_DEPTH))
        return fail(why, "the hello is nested too deep"), std::nullopt;
    nlohmann::json o = platform::JsonInput::parse(text);
    if (o.is_discarded() || !o.is_object()) return fail(why, "the hello is no JSON object"), std::nullopt;

    LobbyHello hello;
    auto connected = o.find("connected");
    if (connected == o.end() || !connected->is_number_integer())
        return fail(why, "no \"connected\" id"), std::nullopt;
    auto peer = connected->get<int64_t>();
    // A value above the int64_t range has wrapped in the line above, so the unsigned form is
    // compared too; past MAX_ID, the range test below sees 0.
    if (connected->is_number_unsigned() && connected->get<uint64_t>() > MAX_ID) peer = 0;
    if (peer < MIN_ID || peer > MAX_ID) return fail(why, "\"connected\" is out of range"), std::nullopt;
    // LobbyFlow::received() compares the reason with OWN_ID to decide on drawing a new id, so this
    // exact text must be passed on.
    if (uint32_t(peer) == ownId) return fail(why, OWN_ID), std::nullopt;
    hello.connected = uint32_t(peer);

    auto seed = o.find("seed");
    // Unsigned and signed values are tested apart, because a huge unsigned one would wrap if read
    // as signed. 3000000000 fails the first test; -5 goes through the second.
    if (seed == o.end() || !seed->is_number_integer() ||
        (seed->is_number_unsigned() &&
         seed->get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) ||
        (!seed->is_number_unsigned() && (seed->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                         seed->get<int64_t>() > std::numeric_limits<int32_t>::max())))
        return fail(why, "\"seed\" is no 32-bit integer"), std::nullopt;
    hello.seed = int32_t(seed->get<int64_t>());

    // LobbyFlow::elect() compares this wait with the device's own, and the longer one hosts.
    auto delay = o.find("delay");
    if (delay == o.end() || !delay->is_number() || !std::isfinite(delay->get<double>()) ||
        delay->get<double>() < 0)
        return fail(why, "\"delay\" is no finite number of milliseconds"), std::nullopt;
    hello.delayMs = delay->get<double>();

    auto team = o.find("team");
    // checkTeam() has already stored its own reason; only a missing team still needs one.
    if (team == o.end() || !checkTeam(*team, why)) {
        if (team == o.end()) fail(why, "no \"team\"");
        return std::nullopt;
    }
    model::PayloadReport report;
    hello.team = model::UserTeamData::fromObject(*team, &report);
    // Two kinds of problem are tolerated, an unknown badge and a value out of range; others refuse
    // the hello. They are recognised by their wording, so a changed text in the report changes
    // what is accepted here.
    for (const std::string& problem : report.problems())
        if (problem.rfind("unknown badge", 0) != 0 && problem.find("out of range") == std::string::npos)
            return fail(why, "team: " + problem), std::nullopt;
    // A returned hello thus has a team with a keeper, which callers may rely on.
    if (!hello.team || !hello.team->keeper()) return fail(why, "the team has no keeper"), std::nullopt;
    return hello;
}

}  // namespace network
