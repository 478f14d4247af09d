/*
 * Keeps one player's profile in memory, reads it from a stored JSON object and writes it back as
 * one. A stored entry arrives in fromObject and passes to load, which reads the fields, retries
 * refused ones from the previous save, keeps what it does not know, warns and saves. Reading
 * touches only the fields the object carries, so the defaults set by init must already be in
 * place. After the first load the constructor runs the format steps, which go through the same
 * load as small partial objects; _entryLoaded tells the two cases apart. Play and settings then
 * change fields through the small methods below; several of these leave saving to their caller.
 */
#include "model/UserSession.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>

#include "kw/System.h"
#include "kw/Time.h"
#include "kw/warning.h"
#include "mobile/cache/CacheSerizalizer.h"
#include "model/ContentLinks.h"
#include "model/FieldsGameData.h"
#include "model/FormationRoles.h"
#include "model/GameData.h"
#include "model/IProfileReports.h"
#include "model/SavedValue.h"
#include "model/TeamData.h"
#include "model/World.h"
#include "model/WorldAltern.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"
#include "model/objective/Challenge.h"
#include "model/objective/GoalsObjective.h"
#include "platform/core/Debug.h"
#include "platform/core/JsonInput.h"
#include "platform/services/Services.h"

namespace model {

namespace {
// The keys that load does not treat as foreign. A new field read by readFields belongs here too;
// otherwise its stored value would also be copied into _unknown and use up the budget for foreign
// values.
const char* const KNOWN_KEYS[] = {"level",
                                  "gp",
                                  "pp",
                                  "level_stats_02",
                                  "special_level_stats",
                                  "level_stats",
                                  "team",
                                  "player_hired",
                                  "camera",
                                  "index_tuto",
                                  "audio",
                                  "quick_game_played",
                                  "story_game_played",
                                  "multi_game_played",
                                  "world_cup_game_played",
                                  "game_played",
                                  "diamond_player_earn",
                                  "ruby_player_earn",
                                  "goals",
                                  "win_games",
                                  "current_version",
                                  "tutorial_played",
                                  "lives",
                                  "last_update",
                                  "aggregate_lost_games",
                                  "world_cup_team_index",
                                  "use_fake_name",
                                  "world_cup_teams",
                                  "world_cup_opponents",
                                  "hand_control",
                                  "story_progression",
                                  "rate"};

// What a profile may hold of what this build does not read (keys of a newer build, their worlds
// and groups): enough for any build's additions, never so much that every save rewrites megabytes.
constexpr size_t MAX_FOREIGN_VALUE_BYTES = 256u << 10;
// The budget of one load, shared by unknown top-level keys and by unknown groups and worlds of the
// story progression. Four values of the full 256 KiB just fill it; a fifth is dropped.
constexpr size_t MAX_FOREIGN_BYTES = 1u << 20;
// A longer key makes its value count as too large whatever it holds. For story progression the
// tested key includes the "story_progression." prefix.
constexpr size_t MAX_FOREIGN_KEY_BYTES = 128;

// About the size of the value written out, counted only up to `limit` (a larger one is not walked
// to its end).
size_t jsonSize(const nlohmann::json& v, size_t limit) {
    size_t n = 0;
    // Once the count has passed the limit it stays where it is, which together with the loop tests
    // below ends the walk early.
    auto add = [&](size_t k) { n = n > limit ? n : n + k; };
    switch (v.type()) {
        case nlohmann::json::value_t::object:
            add(2);
            // Each child gets only what is left of the limit, so a deep value stops as early as a
            // wide one. The 4 stands for two quotes, a colon and a comma: {"a":1} counts 2 + (1 +
            // 4 + 8) = 15.
            for (auto it = v.begin(); it != v.end() && n <= limit; ++it)
                add(it.key().size() + 4 + jsonSize(*it, limit - std::min(n, limit)));
            break;
        case nlohmann::json::value_t::array:
            add(2);
            for (auto it = v.begin(); it != v.end() && n <= limit; ++it)
                add(1 + jsonSize(*it, limit - std::min(n, limit)));
            break;
        case nlohmann::json::value_t::string:
            // Two quotes are added but escapes are not counted, one reason why the size is only
            // approximate.
            add(v.get_ref<const std::string&>().size() + 2);
            break;
        // Numbers, booleans and null count a flat 8, whatever their real length.
        default:
            add(8);
            break;
    }
    return n;
}

// A name as a warning shows it: stored names may be of any length.
std::string shortName(const std::string& key) {
    // A 41-byte name becomes its first 37 bytes and three dots, 40 in all; a name of 40 bytes is
    // shown whole.
    return key.size() <= 40 ? key : key.substr(0, 37) + "...";
}

// Compares whole keys with letter case, so "Level" is a foreign key and is kept beside "level".
bool isKnownKey(const std::string& key) {
    for (const char* k : KNOWN_KEYS)
        if (key == k) return true;
    return false;
}

// Each step is loaded like a stored profile, keyed by the format version it brings the profile to.
const std::map<int32_t, nlohmann::json>& migrationSteps() {
    // Built once, on the first call. Versions without an entry need no step, and migrate passes
    // over them.
    static const std::map<int32_t, nlohmann::json> steps = [] {
        std::map<int32_t, nlohmann::json> m;
        m[2]["tutorial_played"] = true;
        // An empty object as text. readStatistics replaces _oldStats with it and empties
        // _oldRecords; with no member to convert, the current _levelStats stay as they are.
        m[3]["level_stats"] = "{}";
        // Names no saved key: loading it only derives the counters again and saves.
        m[4]["teamId"] = true;
        return m;
    }();
    return steps;
}

// A nested JSON text as stored; an object is taken as it is.
std::optional<nlohmann::json> nested(const nlohmann::json& v) {
    if (v.is_object()) return v;
    if (!v.is_string()) return std::nullopt;
    // The parse gives a discarded value for bad text, which is turned into "no value" below so
    // that callers can reject the key.
    auto parsed = platform::JsonInput::parse(v.get_ref<const std::string&>());
    // Text such as "[1]" or "5" parses but is refused as well, because the callers walk the result
    // by member name.
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// The number of a statistics member ("1" … "40"), or 0.
int32_t memberNumber(const std::string& name, int32_t last) {
    // Three digits at most, so the std::stoi below can neither overflow nor throw.
    if (name.empty() || name.size() > 3) return 0;
    // Digits only: a sign, a space or a decimal point makes the name no number, while leading
    // zeros pass, so "07" is 7.
    for (char c : name)
        if (c < '0' || c > '9') return 0;
    int32_t n = std::stoi(name);
    // With last = 40, "40" gives 40, while "0" and "41" both give 0, which callers take as "not a
    // record".
    return n >= 1 && n <= last ? n : 0;
}

std::string lowerCase(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which the bytes of non-ASCII letters can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The order matters: idOfSavedPlayer gives the player at place n, counted after the keeper at
// place 0, the id at index n - 1.
const std::vector<std::string> INITIAL_FIELD_IDS = {"amateur_1", "amateur_2", "amateur_3", "amateur_4"};
constexpr const char* INITIAL_KEEPER_ID = "amateurk_1";
constexpr const char* INITIAL_FORMATION = "4_triangle";

// An id without a record counts as no keeper, so callers that must tell "unknown" from "field
// player" have to look the id up first.
bool isKeeperId(const std::string& id) {
    const BasePlayerData* p = GameData::getBasePlayerById(id);
    return p && p->isKeeper();
}

// The career-table id of a player that an older build saved without one: the record of his stored
// name, of his kind and not yet in the team, else the initial team's player at his place.
std::string idOfSavedPlayer(const nlohmann::json& saved, size_t place,
                            const std::vector<std::string>& taken) {
    // Also covers the null that repairTeam passes where no values were stored; the empty id makes
    // the caller leave the player out.
    if (!saved.is_object()) return {};
    // The kind is told by the presence of this member alone; its value is not looked at.
    const bool keeper = saved.contains("diveForce");
    // An id already given to an earlier player is not free, so two saved players with one name get
    // two different records if the rosters hold them.
    auto free = [&](const std::string& id) {
        return !id.empty() && std::find(taken.begin(), taken.end(), id) == taken.end();
    };
    if (auto name = saved.find("name"); name != saved.end() && name->is_string()) {
        auto match = [&](const auto& roster) -> std::string {
            for (const auto& p : roster)
                if (p->name() == name->get_ref<const std::string&>() && free(p->id())) return p->id();
            return {};
        };
        // The rosters are searched in this order and the first free record of the name wins, so an
        // amateur is preferred to a star of the same name. A saved keeper skips this loop and is
        // looked up in the next one.
        for (const auto* roster :
             {&GameData::amateur_players(), &GameData::pro_players(), &GameData::star_players(),
              &GameData::zombie_players(), &GameData::robot_players()})
            if (std::string id = keeper ? std::string() : match(*roster); !id.empty()) return id;
        for (const auto* roster :
             {&GameData::amateur_keepers(), &GameData::pro_keepers(), &GameData::star_keepers(),
              &GameData::zombie_keepers(), &GameData::robot_keepers()})
            if (std::string id = keeper ? match(*roster) : std::string(); !id.empty()) return id;
    }
    // A keeper without a match by name is replaced only at place 0, the place of the keeper who
    // starts.
    if (keeper) return place == 0 && free(INITIAL_KEEPER_ID) ? INITIAL_KEEPER_ID : std::string();
    // Place 2, for example, yields index 1, "amateur_2", unless that id is taken. Places past the
    // list have no replacement.
    if (place >= 1 && place <= INITIAL_FIELD_IDS.size() && free(INITIAL_FIELD_IDS[place - 1]))
        return INITIAL_FIELD_IDS[place - 1];
    return {};
}

// Makes a saved team one that a side can take to the pitch: a formation of the story sides, a
// keeper first, field players in every starting slot. What it replaces comes from the initial team.
void repairTeam(nlohmann::json& t, PayloadReport& report) {
    auto formation = t.find("formation_id");
    std::string formationId =
        formation != t.end() && formation->is_string() ? formation->get<std::string>() : "";
    // A formation that is missing or not a string is looked up as an empty name. Besides being
    // found, it must have exactly one position for each field player of a side.
    auto slots = FormationRoles::positions(formationId);
    if (!slots || slots->size() != static_cast<size_t>(GameData::FIELD_PLAYERS_COUNT)) {
        report.add("the team's formation \"" + formationId + "\" is not one of the story sides'; " +
                   INITIAL_FORMATION + " is used");
        t["formation_id"] = INITIAL_FORMATION;
    }

    // Two parallel lists: custom[i] holds the saved values of the player ids[i]. Every change
    // below has to be made to both, or players end up with one another's values.
    std::vector<std::string> ids;
    std::vector<nlohmann::json> custom;
    // Both lists are read in place through pointers into t. They are written back only at the end,
    // when ids and custom hold their own copies.
    const nlohmann::json* savedIds = t.contains("all_players") ? &t["all_players"] : nullptr;
    const nlohmann::json* savedCustom =
        t.contains("custom_players") && t["custom_players"].is_array() ? &t["custom_players"] : nullptr;
    const bool listed = savedIds && savedIds->is_array();
    // Walks to the end of the longer list, since a profile may have values without ids; an entry
    // missing from the shorter one reads as null.
    const size_t saved = std::max(listed ? savedIds->size() : 0, savedCustom ? savedCustom->size() : 0);
    for (size_t i = 0; i < saved; ++i) {
        const nlohmann::json none;
        const auto& v = listed && i < savedIds->size() ? (*savedIds)[i] : none;
        const auto& values = savedCustom && i < savedCustom->size() ? (*savedCustom)[i] : none;
        std::string id;
        // A stored id decides alone, and the saved values only travel with it. An empty string is
        // handled like null in the next branch.
        if (v.is_string() && !v.get_ref<const std::string&>().empty()) {
            id = v.get<std::string>();
            if (!GameData::getBasePlayerById(id)) {
                report.add("the team's player " + v.dump() + " is unknown and left out");
                continue;
            }
        } else if (v.is_null() || v.is_string()) {
            // An older build stored the players it made without their ids: such a profile is read
            // as it stands, each player known by his saved values.
            id = idOfSavedPlayer(values, i, ids);
            if (id.empty()) {
                // When the id and the values are both null the place was simply empty, so nothing
                // is reported.
                if (!values.is_null())
                    report.add("the team's player " + std::to_string(i) + " is unknown and left out");
                continue;
            }
        } else {
            report.add("the team's player " + v.dump() + " is unknown and left out");
            continue;
        }
        // A player listed twice keeps his first place and the values that stood there; the later
        // entry goes without a report.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
        ids.push_back(id);
        custom.push_back(values);
    }
    if (savedIds && !listed) report.add("the team's list of players is not a list");
    if (!listed && !savedCustom) report.add("the team has no list of players; the initial players are used");

    size_t need = static_cast<size_t>(GameData::FIELD_PLAYERS_COUNT);
    // Playable means a keeper at index 0, at least `need` players after him, and no keeper among
    // those first `need`. Keepers further back, on the bench, are fine.
    bool playable = !ids.empty() && isKeeperId(ids[0]) && ids.size() > need;
    for (size_t i = 1; playable && i <= need; ++i) playable = !isKeeperId(ids[i]);
    if (!playable) {
        report.add("the team's line-up cannot take the pitch; it is put in order from the keeper");
        // Keeper first, then the field players in their saved order, then the other keepers.
        std::vector<std::string> keepers, field;
        std::vector<nlohmann::json> keeperCustom, fieldCustom;
        for (size_t i = 0; i < ids.size(); ++i) {
            // Splits ids and values with the same test, so each pair of lists stays aligned.
            bool k = isKeeperId(ids[i]);
            (k ? keepers : field).push_back(ids[i]);
            (k ? keeperCustom : fieldCustom).push_back(custom[i]);
        }
        if (keepers.empty()) {
            report.add("the team has no keeper; the initial keeper joins it");
            keepers.push_back(INITIAL_KEEPER_ID);
            keeperCustom.emplace_back();
        }
        // Fills up only as far as a full side needs and passes over initial players already
        // present, so the result holds no duplicates.
        for (const auto& id : INITIAL_FIELD_IDS) {
            if (field.size() >= need) break;
            if (std::find(field.begin(), field.end(), id) != field.end()) continue;
            report.add("the team is short of field players; " + id + " joins it");
            field.push_back(id);
            fieldCustom.emplace_back();
        }
        // Joins the parts again, the values in exactly the same order as the ids. Fill-ins aside,
        // a saved order F1, K1, F2, K2 becomes K1, F1, F2, K2.
        ids.assign({keepers[0]});
        custom.assign({keeperCustom[0]});
        ids.insert(ids.end(), field.begin(), field.end());
        custom.insert(custom.end(), fieldCustom.begin(), fieldCustom.end());
        ids.insert(ids.end(), keepers.begin() + 1, keepers.end());
        custom.insert(custom.end(), keeperCustom.begin() + 1, keeperCustom.end());
    }
    // Both lists have the same length here; a player who joined from the initial team has null as
    // his values.
    t["all_players"] = ids;
    t["custom_players"] = custom;
}
}  // namespace

// What one load found: the problems and the stored values that were refused.
struct UserSession::Load {
    PayloadReport report{"profile"};
    std::vector<std::string> problems;  // for the kept-aside copy
    // Raw stored values by key, for the copy kept aside. It holds refused, partly read and dropped
    // values alike; `refused` and `dropped` tell which is which.
    nlohmann::json rejected = nlohmann::json::object();
    std::vector<std::string> refused;   // keys whose whole value was refused
    std::vector<std::string> restored;  // refused keys read from the previous save instead
    std::vector<std::string> dropped;   // keys this build does not know, too large to keep
    // Running total for this one load, tested against MAX_FOREIGN_BYTES; each new Load starts
    // again from 0.
    size_t foreignBytes = 0;

    // Touches no field, which is how the field keeps its value. Listing the key in `refused` makes
    // it a candidate for restoreFromBackup.
    void reject(const std::string& key, const nlohmann::json& value, const std::string& why) {
        std::string problem = "\"" + key + "\" " + why + "; it keeps its value";
        report.add(problem);
        problems.push_back(problem);
        rejected[key] = value;
        refused.push_back(key);
    }
    // Whether a value this build does not read fits what a profile may hold; one that does not is
    // kept aside and left out.
    bool keepForeign(const std::string& key, const nlohmann::json& value) {
        // An overlong key is given a size just above the limit, so it fails the test below without
        // its value being walked.
        size_t size = key.size() > MAX_FOREIGN_KEY_BYTES ? MAX_FOREIGN_VALUE_BYTES + 1
                                                         : jsonSize(value, MAX_FOREIGN_VALUE_BYTES);
        // The size is added only when the value is accepted, so one that is too large does not use
        // up the budget of smaller ones after it.
        if (size <= MAX_FOREIGN_VALUE_BYTES && foreignBytes + size <= MAX_FOREIGN_BYTES) {
            foreignBytes += size;
            return true;
        }
        std::string problem = "\"" + shortName(key) + "\" is unknown to this version and too large to keep";
        report.add(problem);
        problems.push_back(problem);
        rejected[key] = value;
        dropped.push_back(key);
        // On false the caller must not store the value; it is already in `rejected`.
        return false;
    }
    // A value that was read in part (its own report traced the details): the stored form is kept
    // aside, the rest is in use.
    void keepAside(const std::string& key, const nlohmann::json& value, const PayloadReport& found) {
        // The key is not added to `refused`: otherwise restoreFromBackup would read the older
        // value over the part that is in use.
        for (const auto& p : found.problems()) problems.push_back("\"" + key + "\": " + p);
        rejected[key] = value;
    }
};

UserSession::UserSession(mobile::CacheSerizalizer* serializer, int32_t formatVersion,
                         IProfileReports* reports)
    : MobileCachable(this, serializer), _formatVersion(formatVersion), _reports(reports) {
    platform::ListenerOptions mine;
    // Ties both listeners to this object, so that the destructor can remove them with one call.
    mine.owner = this;
    addEventListener(
        SAVE_FAILED_EVENT,
        [this](platform::Event&) {
            // The screens show what is in memory, which did change.
            dispatchEventWith(CHANGE_EVENT);
            // Set after the dispatch above, because the CHANGE_EVENT listener below clears the
            // flag; in the other order it would be lost at once.
            _dirty = true;
        },
        mine);
    addEventListener(
        CHANGE_EVENT, [this](platform::Event&) { _dirty = false; }, mine);
    // The listeners are in place before this call, so that events raised while loading reach them.
    // migrate comes last because it compares the format version that loading has filled in.
    start();
    migrate();
}

UserSession::~UserSession() {
    // The listeners capture `this` and must not outlive it.
    removeListenersOf(this);
}

// The time in seconds; scheduleReminderNotif multiplies it by 1000 for its milliseconds.
double UserSession::now() {
    double t = kw::Time::universal();
    // An infinite or NaN reading becomes 0, as it would otherwise spread through the sums of
    // updateLives into _lastUpdate.
    return std::isfinite(t) ? t : 0;
}

// Needs the world tables to be built. Every known world gets an entry with zero counts, so the
// lookups by world label find one before anything has been won.
void UserSession::freshStoryProgression() {
    _storyProgression = {{"normal", nlohmann::ordered_json::object()},
                         {"special", nlohmann::ordered_json::object()}};
    for (const auto& w : WorldData::worlds())
        _storyProgression["normal"][w->label] = {{"diamonds", 0}, {"ruby", 0}};
    // Special worlds have no ruby count; readStoryProgression ignores one for them.
    for (const auto& w : WorldData::alternWorlds())
        _storyProgression["special"][w->label] = {{"diamonds", 0}};
}

void UserSession::init() {
    _level = 1;
    _gp = _pp = 0;
    _playersHired = 0;
    _camera = CAMERA_STANDARD;
    _indexTuto = -1;
    _quick = _story = _multi = _worldCup = _gamePlayed = 0;
    _diamondPlayer = _rubiesPlayer = _goals = _gameWon = 0;
    // A fresh profile is already in this build's format, so migrate has nothing to do for it.
    _currentVersion = _formatVersion;
    _tutorialPlayed = false;
    _lives = MAX_LIVES;
    _lastUpdate = now();
    _aggregateLostGames = 0;
    // -1 means that no team is chosen; myWorldCupTeam then returns nullptr.
    _worldCupTeamIndex = -1;
    _useFakeName = true;
    _handControl = "right";
    _rated = false;
    _unknown = nlohmann::json::object();
    // Makes the next load count as the first one, the only kind that derives totals the object
    // lacks.
    _entryLoaded = false;

    // Must come before freshStoryProgression, which walks the world lists.
    WorldData::build();
    freshStoryProgression();
    FieldsGameData::build();

    _levelStats.clear();
    // Every story level has a record from the start, so toObject can write them all and
    // getLevelStats finds any level from 1 to STORY_LEVELS.
    for (int32_t i = 1; i <= STORY_LEVELS; ++i) _levelStats[i] = LevelStats::createLevelStats();
    _specialStats.clear();
    for (int32_t i = 1; i <= SPECIAL_STEPS; ++i) _specialStats[i] = SpecialLevelStats::createLevelStats();
    _oldStats.reset();
    _oldRecords.clear();
    _team = UserTeamData::buildInitialTeam();
    _worldCupTeams.clear();
    // One empty list for each round. The number of rounds stays fixed, as resetWorldCupIfNeeded
    // judges the cup by the last one.
    _cupOpponents.assign(CUP_ROUNDS, {});
}

// Takes the stored entry, a partial object given later, or null when there is no entry; with null
// the fields stand as they are and are saved.
void UserSession::fromObject(const nlohmann::json& o) {
    // An empty object changes nothing once the entry is loaded. Clearing loads one between emptying
    // the stored entry and resetting the fields; saving there would store the cleared profile again.
    if (o.is_object() && o.empty() && _entryLoaded) return;
    // Asked only before the first entry is loaded, since later partial objects say nothing about
    // the state of the store.
    if (!_entryLoaded && serializer() && serializer()->storeLost()) _startedOver = true;
    if (o.is_object()) {
        load(o, true);
        return;
    }
    if (!o.is_null()) {
        _startedOver = true;
        // Nothing of it can be read: it goes aside whole, and the profile goes on with what it holds.
        platform::Debug::trace(
            "profile: the stored entry is not an object: " +
            o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 200));
        // Done before the save at the end, which writes the current profile under the same key.
        std::string file = serializer() ? serializer()->keepAside(KEY, o) : std::string();
        kw::warning{"profile: the stored profile cannot be read; a new one started, the stored one " +
                    (file.empty() ? std::string("could not be kept aside") : "kept aside as " + file)};
    }
    save();
}

// keepUnknown is true for objects given to fromObject and false for format steps, whose keys must
// not end up among the profile's unknown ones and which need no previous save.
void UserSession::load(const nlohmann::json& o, bool keepUnknown) {
    Load l;
    readFields(o, l);
    // Runs after readFields, so foreign groups and worlds of the story progression have had their
    // share of the byte budget before unknown top-level keys are tested.
    if (keepUnknown) {
        restoreFromBackup(l);
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!isKnownKey(it.key()) && l.keepForeign(it.key(), *it)) _unknown[it.key()] = *it;
    }
    // Comes after the restore, so the warning can also name what was taken from the previous save.
    if (!l.rejected.empty()) warnRefused(l);
    // Set only after readFields, which derives missing totals while this is still false.
    _entryLoaded = true;
    // 17.
    save();
}

// Reads the refused keys, and no others, again from the previous save. Fields that were read well
// keep their newer values.
void UserSession::restoreFromBackup(Load& l) {
    if (l.refused.empty() || !serializer()) return;
    nlohmann::json previous = serializer()->backupInfo(KEY);
    if (!previous.is_object()) return;
    nlohmann::json retry = nlohmann::json::object();
    for (const auto& key : l.refused)
        if (auto it = previous.find(key); it != previous.end()) retry[key] = *it;
    if (retry.empty()) return;
    // A partial object: nothing is derived from what it lacks.
    Load again;
    bool loaded = _entryLoaded;
    // With the flag set, readFields does not derive game_played or win_games just because the
    // retry object lacks them. The former state comes back right after.
    _entryLoaded = true;
    readFields(retry, again);
    _entryLoaded = loaded;
    for (auto it = retry.begin(); it != retry.end(); ++it) {
        // A key refused in the previous save too is not listed as restored; its field still holds
        // the value from before the load.
        if (std::find(again.refused.begin(), again.refused.end(), it.key()) != again.refused.end()) continue;
        l.restored.push_back(it.key());
        l.problems.push_back("\"" + it.key() + "\" was taken from the previous save");
    }
}

// Writes one aside copy with the reasons and the raw values, then gives one warning that sums up
// the whole load.
void UserSession::warnRefused(const Load& l) {
    nlohmann::json aside = {{"problems", l.problems}, {"values", l.rejected}};
    std::string file = serializer() ? serializer()->keepAside(KEY, aside) : std::string();
    auto list = [](const std::vector<std::string>& keys) {
        std::string s;
        for (const auto& k : keys) s += (s.empty() ? "" : ", ") + shortName(k);
        return s;
    };
    // Every rejected key that was not dropped for its size, including those read in part.
    std::vector<std::string> unread;
    for (auto it = l.rejected.begin(); it != l.rejected.end(); ++it)
        if (std::find(l.dropped.begin(), l.dropped.end(), it.key()) == l.dropped.end())
            unread.push_back(it.key());
    std::string text = "profile:";
    if (!unread.empty()) text += " stored values that cannot be read (" + list(unread) + ")";
    if (!l.dropped.empty())
        text += std::string(unread.empty() ? "" : ";") +
                " keys this version does not know, too large to keep (" + list(l.dropped) +
                "), are dropped from the profile";
    text += file.empty() ? "; they could not be kept aside" : "; kept aside as " + file;
    if (!l.restored.empty()) text += "; " + list(l.restored) + " taken from the previous save instead";
    kw::warning{text};
}

// Each reader leaves its field alone when the key is missing and rejects the key when the value
// does not fit. The order counts: the level and the match counters must be read before the totals
// derived from them, and the cup teams before the chosen index.
void UserSession::readFields(const nlohmann::json& o, Load& l) {
    auto find = [&](const char* key) -> const nlohmann::json* {
        auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    };
    // `out` is written only when the number is in range. The bounds are 64-bit so that every
    // caller's limits fit; "gp": -5 fails the minimum of 0 and _gp stays as it was.
    auto readInt = [&](const char* key, int32_t& out, int64_t min = std::numeric_limits<int32_t>::min(),
                       int64_t max = std::numeric_limits<int32_t>::max()) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        auto n = SavedValue::int32(*v);
        if (n && *n >= min && *n <= max)
            out = *n;
        else
            l.reject(key, *v,
                     "is not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    };
    auto readBool = [&](const char* key, bool& out) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        if (auto b = SavedValue::boolean(*v))
            out = *b;
        else
            l.reject(key, *v, "is not true or false");
    };
    // The stored text is folded to lower case first, so "MUTE" is read as "mute"; `out` always
    // receives the lower-case form.
    auto readChoice = [&](const char* key, std::string& out, std::initializer_list<const char*> choices) {
        const nlohmann::json* v = find(key);
        if (!v) return;
        if (v->is_string()) {
            std::string s = lowerCase(v->get<std::string>());
            for (const char* c : choices)
                if (s == c) {
                    out = s;
                    return;
                }
        }
        l.reject(key, *v, "is not one of the choices");
    };

    // 1. Level and coins.
    int32_t level = static_cast<int32_t>(_level);
    // Read through a signed copy because readInt writes an int32_t. If the value is refused the
    // copy still holds the current level, so the assignment below changes nothing.
    readInt("level", level, 1, MAX_LEVEL);
    _level = static_cast<unsigned>(level);
    // Callers test the balance before spending: a stored balance is never below 0.
    readInt("gp", _gp, 0);

    // 2-4. Best results.
    readStatistics(o, l);

    // 5. The user's team.
    readTeam(o, l);

    // 6. Settings.
    readBool("rate", _rated);
    int32_t camera = static_cast<int32_t>(_camera);
    readInt("camera", camera, CAMERA_STANDARD, CAMERA_TV);
    _camera = static_cast<unsigned>(camera);
    readBool("use_fake_name", _useFakeName);
    readInt("index_tuto", _indexTuto);
    readChoice("audio", _audio, {"loud", "mute"});

    // 7-10. Counters. The two totals are derived for a stored profile that lacks them, not for one
    // whose value is unreadable, and not for the partial objects loaded later (format steps, the
    // admin panel): those would put the level in place of the matches won.
    readInt("quick_game_played", _quick);
    readInt("story_game_played", _story);
    readInt("multi_game_played", _multi);
    readInt("world_cup_game_played", _worldCup);
    // Matches of 3 quick, 10 story, 2 multi and 1 cup give a derived total of 16. This is why the
    // four counters are read first.
    if (find("game_played"))
        readInt("game_played", _gamePlayed);
    else if (!_entryLoaded)
        _gamePlayed = SavedValue::saturatedAdd(
            SavedValue::saturatedAdd(SavedValue::saturatedAdd(_quick, _story), _multi), _worldCup);
    readInt("diamond_player_earn", _diamondPlayer);
    readInt("ruby_player_earn", _rubiesPlayer);
    readInt("goals", _goals);
    // A stored profile at level 7 without this key starts with 7 matches won, hence the need for
    // _level to be read by now.
    if (find("win_games"))
        readInt("win_games", _gameWon);
    else if (!_entryLoaded)
        _gameWon = static_cast<int32_t>(_level);

    // 11.
    readInt("player_hired", _playersHired);
    readInt("current_version", _currentVersion, 0);
    readBool("tutorial_played", _tutorialPlayed);
    readInt("lives", _lives, 0);
    readInt("pp", _pp, 0);
    if (const nlohmann::json* v = find("last_update")) {
        if (auto t = SavedValue::real(*v))
            _lastUpdate = *t;
        else
            l.reject("last_update", *v, "is not a time");
    }
    readInt("aggregate_lost_games", _aggregateLostGames);

    // 12-14.
    readWorldCup(o, l);

    // 15. "LEFT" is read as "left".
    readChoice("hand_control", _handControl, {"right", "left"});

    // 16.
    readStoryProgression(o, l);
}

// Handles the old form first, because what happens to it depends on whether the current form came
// in the same object.
void UserSession::readStatistics(const nlohmann::json& o, Load& l) {
    bool oldArrived = false;
    if (auto it = o.find("level_stats"); it != o.end()) {
        if (auto parsed = nested(*it)) {
            // The whole object is kept, members that are no level included, because toObject
            // writes it back under its old key.
            _oldStats = std::make_unique<nlohmann::json>(std::move(*parsed));
            // The old records are rebuilt from scratch, so none remain from an earlier object;
            // getLevelStats serves them when asked for the previous ones.
            _oldRecords.clear();
            for (auto m = _oldStats->begin(); m != _oldStats->end(); ++m)
                if (int32_t n = memberNumber(m.key(), STORY_LEVELS))
                    _oldRecords[n] = LevelStats::fromObject(*m);
            oldArrived = true;
        } else {
            l.reject("level_stats", *it, "is not an object of statistics");
        }
    }

    if (auto it = o.find("level_stats_02"); it != o.end()) {
        if (auto parsed = nested(*it)) {
            PayloadReport problems{"profile statistics"};
            for (auto m = parsed->begin(); m != parsed->end(); ++m) {
                // A named level gets a new record that replaces the one held; levels the text does
                // not name keep theirs.
                if (int32_t n = memberNumber(m.key(), STORY_LEVELS))
                    _levelStats[n] = LevelStats::fromObject(*m, &problems);
                else
                    problems.add("no story level \"" + m.key() + "\"");
            }
            // The records that could be read are in use already; only the stored text goes aside.
            if (!problems.clean()) l.keepAside("level_stats_02", *it, problems);
        } else {
            l.reject("level_stats_02", *it, "is not a JSON text of statistics");
        }
    } else if (oldArrived) {
        // Old statistics that come without current ones become the current ones. A later partial
        // object (a migration step) leaves the records it converted alone.
        convertOldStatistics(&l);
    }

    if (auto it = o.find("special_level_stats"); it != o.end()) {
        if (auto parsed = nested(*it)) {
            // Unlike the story levels, all steps are blanked first, so a step that the text leaves
            // out loses its former result.
            for (auto& [step, record] : _specialStats) record = SpecialLevelStats::createLevelStats();
            PayloadReport problems{"profile statistics"};
            for (auto m = parsed->begin(); m != parsed->end(); ++m) {
                if (int32_t n = memberNumber(m.key(), SPECIAL_STEPS))
                    _specialStats[n] = SpecialLevelStats::fromObject(*m, &problems);
                else
                    problems.add("no special step \"" + m.key() + "\"");
            }
            if (!problems.clean()) l.keepAside("special_level_stats", *it, problems);
        } else {
            l.reject("special_level_stats", *it, "is not a JSON text of statistics");
        }
    }
}

// Old records replace the current ones of the same levels, so this must not run when current
// statistics came along. Without a Load the problems found are not recorded.
void UserSession::convertOldStatistics(Load* l) {
    if (!_oldStats) return;
    PayloadReport problems{"profile statistics"};
    for (auto m = _oldStats->begin(); m != _oldStats->end(); ++m)
        if (int32_t n = memberNumber(m.key(), STORY_LEVELS))
            _levelStats[n] = LevelStats::fromObject(*m, &problems);
    if (l && !problems.clean()) l->keepAside("level_stats", *_oldStats, problems);
}

void UserSession::readTeam(const nlohmann::json& o, Load& l) {
    auto it = o.find("team");
    if (it == o.end()) return;
    auto payload = nested(*it);
    if (!payload) {
        l.reject("team", *it, "is not a JSON text of a team");
        return;
    }
    PayloadReport problems{"profile team"};
    // Works on the parsed copy and comes before the team is built, so fromObject sees a line-up
    // that is already in order. The stored form stays untouched for the copy kept aside.
    repairTeam(*payload, problems);
    auto team = UserTeamData::fromObject(*payload, &problems);
    if (!team) {
        l.reject("team", *it, "cannot be read");
        return;
    }
    if (!problems.clean()) l.keepAside("team", *it, problems);
    // The id is compared in lower case, so "ME" counts too. A team with another id keeps it.
    if (lowerCase(team->id()) == "me") {
        // The first team of a profile takes the name of the club whose badge it wears.
        for (const auto& row : TeamData::levelToTeam())
            if (team->badgeClass() && team->badgeClass()->sameAs(row->badgeClass()))
                team->updateTeam(*team, row->id());
    }
    _team = std::move(team);
}

// The teams must be read first: the index after them is checked against the list they fill.
void UserSession::readWorldCup(const nlohmann::json& o, Load& l) {
    const auto& table = WorldCupTeamData::worldcupTeams();
    if (auto it = o.find("world_cup_teams"); it != o.end()) {
        if (!it->is_array()) {
            l.reject("world_cup_teams", *it, "is not a list of teams");
        } else {
            PayloadReport problems{"profile world-cup teams"};
            for (size_t i = 0; i < it->size(); ++i) {
                auto team = WorldCupUserTeamData::fromObject((*it)[i], &problems);
                if (!team && i < table.size()) {
                    // Bracket rows and the chosen team point into this list by position: a team that
                    // cannot be read is replaced where it stood.
                    problems.add("team " + std::to_string(i) +
                                 " cannot be read; the table's team takes its place");
                    // Goes through JSON to get an object of the profile's own, so that changes to
                    // it, such as an unlock, do not reach the table.
                    team = WorldCupUserTeamData::fromObject(nlohmann::json(table[i]->toObject()));
                }
                if (team)
                    _worldCupTeams.push_back(std::move(team));
                else
                    problems.add("team " + std::to_string(i) + " cannot be read and is left out");
            }
            if (!problems.clean()) l.keepAside("world_cup_teams", *it, problems);
        }
    }

    if (auto it = o.find("world_cup_team_index"); it != o.end()) {
        auto index = SavedValue::int32(*it);
        // A team index names a team of the table; copies past it (from a newer build) are kept,
        // never chosen.
        int32_t teams = static_cast<int32_t>(std::min(_worldCupTeams.size(), table.size()));
        if (index && *index >= -1 && *index < teams)
            _worldCupTeamIndex = *index;
        else
            l.reject("world_cup_team_index", *it, "names no world-cup team of the profile");
    }

    if (auto it = o.find("world_cup_opponents"); it != o.end()) {
        // Fewer rounds than CUP_ROUNDS are accepted, more are not, and every round must itself be
        // a list.
        bool shaped = it->is_array() && it->size() <= CUP_ROUNDS;
        for (size_t r = 0; shaped && r < it->size(); ++r) shaped = (*it)[r].is_array();
        if (!shaped) {
            l.reject("world_cup_opponents", *it, "is not four rounds of rows");
        } else {
            PayloadReport problems{"profile world cup"};
            // Made at full length beforehand, so rounds that the profile lacks are present but
            // empty, and _cupOpponents changes in a single step.
            std::vector<std::vector<WorldCupRow>> rounds(CUP_ROUNDS);
            for (size_t r = 0; r < it->size(); ++r)
                for (const auto& row : (*it)[r]) rounds[r].push_back(WorldCupRow::fromObject(row, &problems));
            _cupOpponents = std::move(rounds);
            if (!problems.clean()) l.keepAside("world_cup_opponents", *it, problems);
        }
    }
}

// Merges the stored counts into the entries held, so a world or a count that the object lacks
// keeps what it has.
void UserSession::readStoryProgression(const nlohmann::json& o, Load& l) {
    auto it = o.find("story_progression");
    if (it == o.end()) return;
    if (!it->is_object()) {
        l.reject("story_progression", *it, "is not an object");
        return;
    }
    PayloadReport problems{"profile story progression"};
    for (auto group = it->begin(); group != it->end(); ++group) {
        bool normal = group.key() == "normal", special = group.key() == "special";
        if (!normal && !special) {
            // A group of a newer build.
            if (l.keepForeign("story_progression." + group.key(), *group))
                _storyProgression[group.key()] = *group;
            continue;
        }
        if (!group->is_object()) {
            problems.add("\"" + group.key() + "\" is not an object");
            continue;
        }
        // The labels of the group's own kind only: a special world's label under "normal" is
        // treated as foreign.
        std::set<std::string> labels;
        if (normal)
            for (const auto& w : WorldData::worlds()) labels.insert(w->label);
        else
            for (const auto& w : WorldData::alternWorlds()) labels.insert(w->label);
        // The highest count accepted for one world of the group; a normal world with 11 diamonds
        // is reported and keeps its held count.
        int32_t levels = normal ? 10 : 5;
        // Fetched anew for each group. ordered_json stores its members in a vector, so adding a
        // group can move the others and leave an older reference dangling.
        auto& held = _storyProgression[group.key()];
        for (auto world = group->begin(); world != group->end(); ++world) {
            if (!labels.count(world.key())) {
                if (l.keepForeign("story_progression." + group.key() + "." + world.key(), *world))
                    held[world.key()] = *world;
                continue;
            }
            if (!world->is_object()) {
                problems.add("world \"" + world.key() + "\" is not an object");
                continue;
            }
            // Works on a copy of the held entry, so a bad count leaves the old one in place while
            // the other is still taken.
            auto entry = held[world.key()];
            for (const char* count : {"diamonds", "ruby"}) {
                if (special && std::string(count) == "ruby") continue;
                auto c = world->find(count);
                if (c == world->end()) continue;
                auto n = SavedValue::int32(*c);
                if (n && *n >= 0 && *n <= levels)
                    entry[count] = *n;
                else
                    problems.add("world \"" + world.key() + "\": \"" + count +
                                 "\" is not a count from 0 to " + std::to_string(levels));
            }
            held[world.key()] = entry;
        }
    }
    if (!problems.clean()) l.keepAside("story_progression", *it, problems);
}

// Starts from the unknown values and writes the known keys over them, so keys of another build
// survive a load and save, and the known ones win.
nlohmann::json UserSession::toObject() const {
    nlohmann::json o = _unknown;
    o["level"] = _level;
    o["gp"] = _gp;
    o["pp"] = _pp;
    nlohmann::ordered_json stats = nlohmann::ordered_json::object();
    for (const auto& [level, record] : _levelStats) stats[std::to_string(level)] = record->toObject();
    // Stored as a text inside the JSON, not as an object; nested accepts both when it is read.
    o["level_stats_02"] = stats.dump();
    nlohmann::ordered_json special = nlohmann::ordered_json::object();
    for (const auto& [step, record] : _specialStats) special[std::to_string(step)] = record->toObject();
    o["special_level_stats"] = special.dump();
    // Written only when old statistics were loaded, and as an object; a fresh profile has no such
    // key.
    if (_oldStats) o["level_stats"] = *_oldStats;
    // The replace handler puts a substitute character for invalid UTF-8, where the default one
    // would throw and stop the save.
    o["team"] = _team->toObject().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    o["player_hired"] = _playersHired;
    o["camera"] = _camera;
    o["index_tuto"] = _indexTuto;
    o["audio"] = _audio;
    o["quick_game_played"] = _quick;
    o["story_game_played"] = _story;
    o["multi_game_played"] = _multi;
    o["world_cup_game_played"] = _worldCup;
    o["game_played"] = _gamePlayed;
    o["diamond_player_earn"] = _diamondPlayer;
    o["ruby_player_earn"] = _rubiesPlayer;
    o["goals"] = _goals;
    o["win_games"] = _gameWon;
    o["current_version"] = _currentVersion;
    o["tutorial_played"] = _tutorialPlayed;
    o["lives"] = _lives;
    o["last_update"] = _lastUpdate;
    o["aggregate_lost_games"] = _aggregateLostGames;
    o["world_cup_team_index"] = _worldCupTeamIndex;
    o["use_fake_name"] = _useFakeName;
    nlohmann::json teams = nlohmann::json::array();
    for (const auto& t : _worldCupTeams) teams.push_back(nlohmann::json(t->toObject()));
    o["world_cup_teams"] = teams;
    nlohmann::json rounds = nlohmann::json::array();
    for (const auto& round : _cupOpponents) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& row : round) rows.push_back(nlohmann::json(row.toObject()));
        rounds.push_back(rows);
    }
    o["world_cup_opponents"] = rounds;
    o["hand_control"] = _handControl;
    o["story_progression"] = nlohmann::json(_storyProgression);
    o["rate"] = _rated;
    return o;
}

void UserSession::migrate() {
    // A profile from a newer format keeps its higher number and runs no step.
    if (_currentVersion >= _formatVersion) return;
    // A profile at 2 with format 4 runs steps 3 and 4, in that order. The 64-bit counter can pass
    // the largest int32_t, so the loop ends for any format version.
    for (int64_t v = static_cast<int64_t>(_currentVersion) + 1; v <= _formatVersion; ++v) {
        auto step = migrationSteps().find(static_cast<int32_t>(v));
        if (step == migrationSteps().end()) continue;
        platform::Debug::trace("profile: format step " + std::to_string(v));
        // Each step saves on its own while _currentVersion still holds the old number, so a run
        // that is cut short starts again from there. With keepUnknown false, a step's marker key
        // does not enter the profile.
        load(step->second, false);
    }
    _currentVersion = _formatVersion;
    save();
}

// Compares each mission's objectives as they were with those of today and carries over a success
// that today's rule no longer sees, so a player does not lose it.
void UserSession::migrateToSpecialChallengeVersion() {
    const auto& old = GameData::oldMissions();
    const auto& current = GameData::missions();
    for (const auto& world : WorldData::worlds()) {
        // Up to, not including, the world's last level: stored profiles rely on exactly this range.
        for (int32_t i = world->startIndex; i < world->endIndex; ++i) {
            // Either mission table may be shorter than the world's range; levels missing from one
            // of them are passed over.
            if (i < 0 || static_cast<size_t>(i) >= old.size() || static_cast<size_t>(i) >= current.size())
                continue;
            const auto& was = old[static_cast<size_t>(i)]->achievments();
            // This local hides the now() method inside the loop.
            const auto& now = current[static_cast<size_t>(i)]->achievments();
            for (size_t k = 0; k < 3 && k < was.size() && k < now.size(); ++k) {
                // Gives nullptr for any other kind of objective, which is then skipped: only goal
                // objectives hold a challenge to force.
                auto* objective = dynamic_cast<const GoalsObjective*>(now[k].get());
                // Missions are indexed from 0 and records keyed from 1, so mission 0 belongs to
                // level 1.
                LevelStats* record = getLevelStats(i + 1);
                if (!objective || !record) continue;
                if (was[k]->isSuccess() && !objective->isSuccess())
                    Challenge::forceSuccessFor(objective->focusOnChallenge(), objective->challenge(),
                                               *record);
            }
        }
    }
}

// With usePrev an old record is preferred, and a level without one falls back to the current
// record. The session owns the result, and reading statistics again replaces it, so the pointer
// must not be held across a load.
LevelStats* UserSession::getLevelStats(int32_t level, bool usePrev) {
    if (usePrev && _oldStats) {
        auto it = _oldRecords.find(level);
        if (it != _oldRecords.end()) return it->second.get();
    }
    auto it = _levelStats.find(level);
    return it == _levelStats.end() ? nullptr : it->second.get();
}

SpecialLevelStats* UserSession::getSpecialLevelStats(int32_t step) {
    auto it = _specialStats.find(step);
    return it == _specialStats.end() ? nullptr : it->second.get();
}

// Returns false for a type it does not know and changes nothing then.
bool UserSession::doReward(const mobile::MobileReward& reward) {
    const std::string& type = reward.type();
    if (type == "gp") {
        incrementGp(reward.value());
        // Needed here because incrementGp itself does not save.
        save();
        return true;
    }
    if (type == "pp") {
        incrementPp(reward.value());
        return true;
    }
    if (type == "lives") {
        setLives(SavedValue::saturatedAdd(_lives, reward.value()));
        return true;
    }
    return false;
}

bool UserSession::rollback(const mobile::MobileReward& reward) {
    if (reward.type() != "gp") return false;
    // The value is widened before the minus sign, since the negative of the smallest int32_t does
    // not fit 32 bits.
    _gp = SavedValue::saturatedAdd(_gp, -static_cast<int64_t>(reward.value()));
    save();
    return true;
}

// Changes memory and tells listeners, but does not save, and its second argument has no effect.
// The event carries the change, not the new balance.
void UserSession::incrementGp(int32_t value, bool) {
    _gp = SavedValue::saturatedAdd(_gp, value);
    if (_reports) _reports->checkWallet(IProfileReports::WALLET_COIN);
    dispatchEventWith(GP_UPDATED_EVENT, value);
}

void UserSession::incrementTempGp(int32_t value) {
    _tempGp = SavedValue::saturatedAdd(_tempGp, value);
    dispatchEventWith(GP_TEMP_UPDATED_EVENT, value);
}

// The provisional coins are cleared in either case; addBonus decides whether they go to the
// balance first. The caller has to save.
void UserSession::incrementGpWithBonus(bool addBonus) {
    if (addBonus) _gp = SavedValue::saturatedAdd(_gp, _tempGp);
    _tempGp = 0;
    if (_reports) _reports->checkWallet(IProfileReports::WALLET_COIN);
}

void UserSession::incrementPp(int32_t value, bool saveNow) {
    _pp = SavedValue::saturatedAdd(_pp, value);
    if (_reports) _reports->checkWallet(IProfileReports::WALLET_CASH);
    if (saveNow) save();
}

void UserSession::setLevel(unsigned value) {
    // 0 becomes 1 and anything above MAX_LEVEL becomes MAX_LEVEL, the same range that readFields
    // accepts.
    _level = std::clamp(value, 1u, MAX_LEVEL);
    if (_reports) _reports->checkLevelPlayer();
    save();
}

// Raises the level by one at most, and only when the rules below allow it; otherwise it returns
// without saving.
void UserSession::levelUp(bool checkObjectives) {
    unsigned level = _level;
    const World* world = WorldData::getWorldByLevel(static_cast<int>(level));
    if (!world || level >= MAX_LEVEL) return;
    if (checkObjectives && !GameData::areObjectivesCompleted(static_cast<int>(level))) return;
    int index = static_cast<int>(level) - 1;
    int met = GameData::getAchievmentsCount(*world, GameData::ACHIEVMENT_PROGRESS);
    bool rises;
    // The step to MAX_LEVEL is stricter: the mission of the current level must be won and the
    // world's star goal met.
    if (level == MAX_LEVEL - 1) {
        const Mission* last = GameData::getMission(static_cast<int>(level));
        rises = last && last->isSuccess() && met >= world->starsObjective;
    } else {
        // Inside a world the level rises freely; only its last level needs the stars. With
        // endIndex 9, level 5 has index 4 and rises, while level 10 has index 9 and needs met >=
        // starsObjective.
        rises = index < world->endIndex || met >= world->starsObjective;
    }
    if (!rises) return;
    _level = level + 1;
    if (_reports) _reports->logEvent("level_up");
    save();
}

// Like the played-match counters below, this changes memory only; the number reaches the store
// with the next save.
void UserSession::incWinGames() {
    _gameWon = SavedValue::saturatedAdd(_gameWon, 1);
    if (_reports) _reports->checkNumberOfGameWon();
    scheduleReminderNotif();
}

// The counter of the mode and the total go up together, which keeps the total in step with the sum
// that readFields derives.
void UserSession::incQuickGamePlayed() {
    _quick = SavedValue::saturatedAdd(_quick, 1);
    incGamePlayed();
    scheduleReminderNotif();
}

void UserSession::incStoryGamePlayed() {
    _story = SavedValue::saturatedAdd(_story, 1);
    incGamePlayed();
    scheduleReminderNotif();
}

void UserSession::incMultiGamePlayed() {
    _multi = SavedValue::saturatedAdd(_multi, 1);
    incGamePlayed();
    scheduleReminderNotif();
}

void UserSession::incWorldCupGamePlayed() {
    _worldCup = SavedValue::saturatedAdd(_worldCup, 1);
    incGamePlayed();
    scheduleReminderNotif();
}

void UserSession::incGamePlayed() {
    _gamePlayed = SavedValue::saturatedAdd(_gamePlayed, 1);
    if (_reports) _reports->checkNumberOfGamePlayed();
}

void UserSession::incGoals(int32_t value) {
    _goals = SavedValue::saturatedAdd(_goals, value);
}

void UserSession::incPlayersHired() {
    _playersHired = SavedValue::saturatedAdd(_playersHired, 1);
    if (_reports) _reports->checkPlayersHired();
}

void UserSession::incDiamondPlayer(int32_t value) {
    _diamondPlayer = SavedValue::saturatedAdd(_diamondPlayer, value);
}

void UserSession::incRubiesPlayer(int32_t value) {
    _rubiesPlayer = SavedValue::saturatedAdd(_rubiesPlayer, value);
}

void UserSession::incAggregateLostGames() {
    _aggregateLostGames = SavedValue::saturatedAdd(_aggregateLostGames, 1);
    save();
}

void UserSession::resetAggregateLostGames() {
    _aggregateLostGames = 0;
    save();
}

// Also returns nullptr when the index lies past the list, for example before the teams have been
// filled in.
WorldCupUserTeamData* UserSession::myWorldCupTeam() const {
    if (_worldCupTeamIndex < 0 || static_cast<size_t>(_worldCupTeamIndex) >= _worldCupTeams.size())
        return nullptr;
    return _worldCupTeams[static_cast<size_t>(_worldCupTeamIndex)].get();
}

std::vector<int> UserSession::worldCupTrophies() const {
    std::vector<int> out;
    for (const auto& t : _worldCupTeams) out.push_back(t->trophies());
    return out;
}

void UserSession::popuplateWorldCupTeams() {
    const auto& table = WorldCupTeamData::worldcupTeams();
    // Starts at the current size, so teams already held keep their places, unlocks and trophies,
    // and a full list is left unchanged.
    for (size_t i = _worldCupTeams.size(); i < table.size(); ++i)
        if (auto copy = WorldCupUserTeamData::fromObject(nlohmann::json(table[i]->toObject())))
            _worldCupTeams.push_back(std::move(copy));
}

void UserSession::unlockTeam(const UserTeamData& team) {
    // The list may still be empty, and the search below would then find no team to unlock.
    popuplateWorldCupTeams();
    for (auto& t : _worldCupTeams)
        if (t->id() == team.id()) {
            t->unlock();
            break;
        }
    save();
}

void UserSession::resetWorldCupIfNeeded(bool force) {
    // The cup counts as over once its last round has rows.
    bool over = !_cupOpponents.empty() && !_cupOpponents.back().empty();
    const WorldCupUserTeamData* chosen = myWorldCupTeam();
    bool nameless = chosen && chosen->id().empty() && chosen->name().empty();
    if (!force && !over && !nameless) return;
    _worldCupTeamIndex = -1;
    // Empties the rounds but keeps their number, on which the test of the last round relies.
    for (auto& round : _cupOpponents) round.clear();
    save();
}

// Points into the stored progression, so a change through it changes the profile. Do not hold it
// across a load or the adding of a world, which can move the entries.
nlohmann::ordered_json* UserSession::getStoryProgressionbyWorld(const World& world) {
    auto& group = _storyProgression["normal"];
    auto it = group.find(world.label);
    return it == group.end() ? nullptr : &*it;
}

nlohmann::ordered_json* UserSession::getStoryProgressionbyWorld(const WorldAltern& world) {
    auto& group = _storyProgression["special"];
    auto it = group.find(world.label);
    return it == group.end() ? nullptr : &*it;
}

// Counts the won missions afresh instead of adding to the stored numbers, so calling it twice does
// no harm. The argument supplies only the label; the level range comes from the table's own world.
void UserSession::setStoryProgression(const World& world) {
    const World* table = nullptr;
    for (const auto& w : WorldData::worlds())
        if (w->label == world.label) table = w.get();
    nlohmann::ordered_json* entry = getStoryProgressionbyWorld(world);
    if (table && entry) {
        int32_t diamonds = 0, ruby = 0;
        // Indexes count from 0 and levels from 1, both ends included: startIndex 0 and endIndex 9
        // give levels 1 to 10, ten at most, which is the limit readStoryProgression accepts.
        for (int level = table->startIndex + 1; level <= table->endIndex + 1; ++level) {
            if (const Mission* m = GameData::getMission(level); m && m->isSuccess()) ++diamonds;
            if (const Mission* m = GameData::getAlternativeMission(level); m && m->isSuccess()) ++ruby;
        }
        (*entry)["diamonds"] = diamonds;
        (*entry)["ruby"] = ruby;
    }
    save();
}

void UserSession::setStoryProgression(const WorldAltern& world) {
    const WorldAltern* table = nullptr;
    for (const auto& w : WorldData::alternWorlds())
        if (w->label == world.label) table = w.get();
    nlohmann::ordered_json* entry = getStoryProgressionbyWorld(world);
    if (table && entry) {
        int32_t diamonds = 0;
        // The same shift from index to step as for normal worlds, with diamonds as the only count.
        for (int step = table->startIndex + 1; step <= table->endIndex + 1; ++step)
            if (const Mission* m = GameData::getSpecialMission(step); m && m->isSuccess()) ++diamonds;
        (*entry)["diamonds"] = diamonds;
    }
    save();
}

void UserSession::setLevelStatsCheats() {
    for (const auto& w : WorldData::alternWorlds()) setStoryProgression(*w);
    for (const auto& w : WorldData::worlds()) setStoryProgression(*w);
    save();
}

void UserSession::setCamera(unsigned value) {
    if (value != CAMERA_STANDARD && value != CAMERA_TV) {
        platform::Debug::trace("profile: no camera " + std::to_string(value) + ", left as it is");
        return;
    }
    _camera = value;
    save();
}

void UserSession::setAudio(const std::string& value) {
    // Compared exactly, unlike at load time: "MUTE" is refused here, while a stored "MUTE" is
    // read.
    if (value != "loud" && value != "mute") {
        platform::Debug::trace("profile: no audio setting \"" + value + "\", left as it is");
        return;
    }
    _audio = value;
    save();
}

void UserSession::setHandControl(const std::string& value) {
    // Any letter case is accepted and the lower-case form kept; other values are ignored without a
    // trace.
    std::string side = lowerCase(value);
    if (side != "right" && side != "left") return;
    _handControl = side;
    save();
}

void UserSession::setUseFakePlayerName(bool value) {
    _useFakeName = value;
    save();
}

void UserSession::setIndexTuto(int32_t value) {
    _indexTuto = value;
    save();
}

void UserSession::setLives(int32_t value) {
    _lives = std::max<int32_t>(0, value);
    // Run after the new number is set, so waiting time is judged against it. It does not save on
    // every path, hence the save that follows.
    updateLives();
    save();
}

// Turns the time since _lastUpdate into lives, one for each full UPDATE_TIME, up to MAX_LIVES.
void UserSession::updateLives() {
    double t = now();
    double d = t - _lastUpdate;
    if (d < 0) {
        // The device clock went back: waiting starts again from now rather than never.
        platform::Debug::trace("profile: the clock reads before the last lives update; restamped");
        _lastUpdate = t;
        return;
    }
    // While the lives are full the stamp moves along with the clock, so time spent at the maximum
    // does not count towards a life lost later.
    if (_lives >= MAX_LIVES) {
        _lastUpdate = t;
        return;
    }
    if (d < UPDATE_TIME) return;
    double due = std::floor(d / UPDATE_TIME);
    // The part of the wait not yet used is carried over. With an UPDATE_TIME of 600 and 1500
    // seconds gone, 2 lives are due and the stamp is set 300 seconds back, so the next life comes
    // after 300 more.
    double rest = std::fmod(d, UPDATE_TIME);
    _lastUpdate = t - rest;
    // Compared as double, because after a very long absence `due` may not fit an int32_t; it is
    // cast only when the sum is within MAX_LIVES.
    _lives = static_cast<double>(_lives) + due > MAX_LIVES ? MAX_LIVES : _lives + static_cast<int32_t>(due);
    save();
}

void UserSession::rateApps() {
    _rated = true;
    save();
}

void UserSession::scheduleReminderNotif() {
    if (!kw::System::isMobile()) return;
    auto& notifications = platform::Services::instance().notifications();
    std::string message = ContentLinks::translate(N_("Are you in the game?"));
    double t = now();
    if (kw::System::isIOS()) {
        notifications.cancel("");
        notifications.setBadgeNumber(1);
        platform::LocalNotification n;
        n.body = message;
        n.fireTimeMs = static_cast<int64_t>(t - UPDATE_TIME) * 1000;
        n.repeatIntervalSeconds = 7 * 24 * 3600;
        notifications.schedule(n);
    } else if (kw::System::isAndroid()) {
        // Removes the pending reminder before setting a new one under the same id, so each match
        // played pushes the reminder further away.
        notifications.cancel(REMINDER_ID);
        platform::LocalNotification n;
        n.id = REMINDER_ID;
        n.title = ContentLinks::translate(N_("Tarvolo 2015"));
        n.actionLabel = n.title;
        n.body = message;
        n.vibrate = true;
        n.repeatIntervalSeconds = REMINDER_TIME;
        n.numberAnnotation = 3;
        // The sum is cut to whole seconds and widened to 64 bits before the multiplication, as
        // milliseconds of the present time do not fit 32 bits.
        n.fireTimeMs = static_cast<int64_t>(t + REMINDER_TIME) * 1000;
        notifications.schedule(n);
    }
}

}  // namespace model
