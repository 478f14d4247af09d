/*
 * Holds the player's saved record in memory and converts it to and from JSON. load() does its work
 * once: it starts the inherited cache entry, raises the format version if needed and registers the
 * object as the content records' user. init() sets the defaults that fromObject() reads over, so a
 * missing key generally keeps its default. The raw keys stay in _stored, and toObject() lays the
 * known fields over them. Setters such as setAudio() save at once.
 */
#include "app/StandInProfile.h"

#include <cmath>

#include "app/MobileConfig.h"
#include "controller/GameCenterManager.h"
#include "kw/Time.h"
#include "kw/utils/NumberReader.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/PayloadReport.h"
#include "model/UserTeamData.h"
#include "model/WorldCupUserTeamData.h"
#include "model/WorldData.h"
#include "platform/core/Debug.h"
#include "platform/core/JsonInput.h"

namespace app {

namespace {
// Stored values keep their JSON type, but older saves and the admin panel may hold texts: both are
// read whole and in range, and a damaged one leaves the field as it was.
void readInt(const nlohmann::json& o, const char* key, int& out, int min = INT32_MIN) {
    out = static_cast<int>(kw::NumberReader::wholeOr(o, key, out, min, INT32_MAX, "profile"));
}

// A text counts as true only when it is exactly "true", so "1" or "TRUE" give false; a number is
// true unless it is 0. Null, lists and objects leave the field alone.
void readBool(const nlohmann::json& o, const char* key, bool& out) {
    if (!o.contains(key)) return;
    const auto& v = o[key];
    if (v.is_boolean())
        out = v.get<bool>();
    else if (v.is_string())
        out = v.get<std::string>() == "true";
    else if (v.is_number())
        out = v.get<double>() != 0;
}

// toObject() writes the team as JSON text inside the record, so a text is parsed here, while a
// nested object passes unchanged.
nlohmann::json parsedText(const nlohmann::json& v) {
    if (v.is_string()) return platform::JsonInput::parse(v.get_ref<const std::string&>());
    return v;
}
}  // namespace

StandInProfile::StandInProfile(mobile::CacheSerizalizer* serializer) : MobileCachable(this, serializer) {}

StandInProfile::~StandInProfile() {
    // Only its own registration is cleared; another profile registered since then stays in place.
    if (model::ContentLinks::user() == this) model::ContentLinks::setUser(nullptr);
}

void StandInProfile::load() {
    if (_loaded) return;
    start();
    // Without a MobileConfig the target is the current version, so no upgrade happens. A record
    // newer than the target is left alone too.
    int target = MobileConfig::exists() ? MobileConfig::instance().version() : _version;
    if (_version < target) {
        // No format step of an older save changes what this profile holds.
        _version = target;
        save();
    }
    _loaded = true;
    model::ContentLinks::setUser(this);
}

void StandInProfile::init() {
    _level = 1;
    _gp = _pp = _gamePlayed = _gameWon = _goals = _playersHired = 0;
    _quick = _story = _multi = _worldCup = 0;
    _version = MobileConfig::exists() ? MobileConfig::instance().version() : 0;
    _useFakeName = true;
    _rated = false;
    _stored = nlohmann::json::object();
    _stored["last_update"] = kw::Time::universal();

    // The worlds have to be built before their labels are read: each gets a zero entry below,
    // which a loaded save then replaces world by world.
    model::WorldData::build();
    _storyProgression = {{"normal", nlohmann::ordered_json::object()},
                         {"special", nlohmann::ordered_json::object()}};
    for (const auto& w : model::WorldData::worlds())
        _storyProgression["normal"][w->label] = {{"diamonds", 0}, {"ruby", 0}};
    for (const auto& w : model::WorldData::alternWorlds())
        _storyProgression["special"][w->label] = {{"diamonds", 0}};
    model::FieldsGameData::build();

    _levelStats.clear();
    _specialStats.clear();
    // Keys run from 1, so levelStats(0) or levelStats(41) finds nothing and answers null.
    for (int i = 1; i <= STORY_LEVELS; ++i) _levelStats[i] = {};
    for (int i = 1; i <= SPECIAL_STEPS; ++i) _specialStats[i] = {};
    _team = model::UserTeamData::buildInitialTeam();
    _worldCupTeams.clear();
}

void StandInProfile::fromObject(const nlohmann::json& o) {
    if (!o.is_object()) return;
    // Each key goes into _stored first, known or not; toObject() starts from that copy, which is
    // how unknown keys survive a save.
    for (auto it = o.begin(); it != o.end(); ++it) _stored[it.key()] = *it;

    // _level is unsigned and readInt() works on int, so the value takes a detour; the minimum of 1
    // keeps a negative from wrapping into a huge level.
    int level = static_cast<int>(_level);
    readInt(o, "level", level, 1);
    _level = static_cast<unsigned>(level);
    readInt(o, "gp", _gp);
    if (o.contains("team")) {
        auto payload = parsedText(o["team"]);
        model::PayloadReport report;
        auto team = payload.is_object() ? model::UserTeamData::fromObject(payload, &report) : nullptr;
        for (const auto& p : report.problems()) platform::Debug::warn("profile team: " + p);
        if (team)
            _team = std::move(team);
        else
            platform::Debug::warn("profile: the saved team cannot be read; the current one stays");
    }
    readBool(o, "rate", _rated);
    readBool(o, "use_fake_name", _useFakeName);
    if (o.contains("audio") && o["audio"].is_string()) _audio = o["audio"].get<std::string>();
    readInt(o, "quick_game_played", _quick);
    readInt(o, "story_game_played", _story);
    readInt(o, "multi_game_played", _multi);
    readInt(o, "world_cup_game_played", _worldCup);
    // A save without the total gets the sum of the modes, so those must be read first: 3 quick, 10
    // story, 2 multi and 1 cup give 16.
    if (o.contains("game_played"))
        readInt(o, "game_played", _gamePlayed);
    else
        _gamePlayed = _quick + _story + _multi + _worldCup;
    readInt(o, "goals", _goals);
    // With no stored count, the level read above is used for the games won, so level 7 gives 7.
    if (o.contains("win_games"))
        readInt(o, "win_games", _gameWon);
    else
        _gameWon = static_cast<int>(_level);
    readInt(o, "player_hired", _playersHired);
    readInt(o, "current_version", _version, 0);
    readInt(o, "pp", _pp);
    if (o.contains("world_cup_teams") && o["world_cup_teams"].is_array()) {
        for (const auto& entry : o["world_cup_teams"]) {
            model::PayloadReport report;
            // Readable teams are appended to the list that init() empties. Problems are logged in
            // either case, also for an entry that gave no team.
            if (auto t = model::WorldCupUserTeamData::fromObject(entry, &report))
                _worldCupTeams.push_back(std::move(t));
            for (const auto& p : report.problems()) platform::Debug::warn("profile world-cup team: " + p);
        }
    }
    // Worlds are replaced one at a time, so a world missing from the save keeps the zeros set by
    // init().
    if (o.contains("story_progression") && o["story_progression"].is_object())
        for (const char* part : {"normal", "special"})
            if (o["story_progression"].contains(part) && o["story_progression"][part].is_object())
                for (auto it = o["story_progression"][part].begin(); it != o["story_progression"][part].end();
                     ++it)
                    if (it->is_object()) _storyProgression[part][it.key()] = *it;
    save();
}

nlohmann::json StandInProfile::toObject() const {
    nlohmann::json o = _stored;
    o["level"] = _level;
    o["gp"] = _gp;
    o["pp"] = _pp;
    // The team is stored as text, not as a nested object; with no team the text is an empty JSON
    // object.
    o["team"] = _team ? _team->toObject().dump() : std::string("{}");
    o["player_hired"] = _playersHired;
    o["audio"] = _audio;
    o["quick_game_played"] = _quick;
    o["story_game_played"] = _story;
    o["multi_game_played"] = _multi;
    o["world_cup_game_played"] = _worldCup;
    o["game_played"] = _gamePlayed;
    o["goals"] = _goals;
    o["win_games"] = _gameWon;
    o["current_version"] = _version;
    o["use_fake_name"] = _useFakeName;
    o["rate"] = _rated;
    nlohmann::json teams = nlohmann::json::array();
    for (const auto& t : _worldCupTeams) teams.push_back(nlohmann::json::parse(t->toObject().dump()));
    o["world_cup_teams"] = teams;
    // _storyProgression keeps insertion order and is a different JSON type, so it is converted
    // through text; the result has its keys sorted.
    o["story_progression"] = nlohmann::json::parse(_storyProgression.dump());
    return o;
}

std::string StandInProfile::teamName() const {
    return _team ? _team->name() : std::string();
}

std::vector<int> StandInProfile::worldCupTrophies() const {
    std::vector<int> out;
    for (const auto& t : _worldCupTeams) out.push_back(t->trophies());
    return out;
}

void StandInProfile::rateApps() {
    _rated = true;
    save();
}

void StandInProfile::setUseFakePlayerName(bool on) {
    _useFakeName = on;
    save();
}

void StandInProfile::setAudio(const std::string& audio) {
    _audio = audio;
    save();
}

void StandInProfile::incPlayersHired() {
    ++_playersHired;
    controller::GameCenterManager::checkPlayersHired();
}

const model::ObjectiveStats* StandInProfile::levelStats(int level, bool old) const {
    // The previous format's statistics are not held by this profile.
    if (old) return nullptr;
    auto it = _levelStats.find(level);
    return it == _levelStats.end() ? nullptr : &it->second;
}

const model::ObjectiveStats* StandInProfile::specialLevelStats(int step) const {
    auto it = _specialStats.find(step);
    return it == _specialStats.end() ? nullptr : &it->second;
}

int StandInProfile::storyObjectivesMet() const {
    return model::GameData::getTotalAchievmentsCount(model::GameData::ACHIEVMENT_PROGRESS);
}

int StandInProfile::storyWorldStartIndex(int world) const {
    const auto& worlds = model::WorldData::worlds();
    if (world < 0 || world >= static_cast<int>(worlds.size())) return -1;
    return worlds[static_cast<size_t>(world)]->startIndex;
}

bool StandInProfile::doReward(const mobile::MobileReward& reward) {
    const std::string& type = reward.type();
    if (type == "gp" || type == "pp") {
        (type == "gp" ? _gp : _pp) += reward.value();
        save();
        return true;
    }
    if (type == "lives") {
        // Lives are not part of toObject(), so there is nothing to save; the count lasts only as
        // long as this object.
        _lives += reward.value();
        return true;
    }
    return false;
}

bool StandInProfile::rollback(const mobile::MobileReward& reward) {
    if (reward.type() != "gp") return false;
    _gp -= reward.value();
    save();
    return true;
}

}  // namespace app
