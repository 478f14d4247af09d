/*
 * Prints the game's content tables as aligned plain text. write() first makes sure that the tables
 * are built, then goes through them section by section, handing each row to a small helper that
 * prints one line for a player, price list, mission, team or pitch. The helpers share the text
 * functions at the top, and the tables are read through their own accessors. Building has to come
 * before reading, because the special pitches are empty until then.
 */
#include "model/ContentReport.h"

#include <cstdio>
#include <string>

#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/TeamData.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldData.h"

namespace model {

namespace {

// The format must hold exactly one conversion for a double; integers passed in are converted by
// the call. snprintf cuts the result to 63 characters.
std::string fmt(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// Widens but never cuts: a text longer than the column is kept whole and pushes the rest of its
// line to the right. Width is counted in bytes.
std::string pad(std::string s, size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// Tests each role bit by itself, so combined roles give several letters. Role 5 is 1 + 4 and reads
// "FM"; no known bit gives "-".
std::string roleText(unsigned role) {
    std::string r;
    if (role & 1) r += "F";
    if (role & 4) r += "M";
    if (role & 2) r += "D";
    if (role & 8) r += "K";
    return r.empty() ? "-" : r;
}

// Takes a fraction of the scale and shows it out of ten: 0.75 becomes "  7.5". Values outside 0 to
// 1 are shown as they come, not clamped.
std::string stat(double fraction) {
    return fmt("%5.1f", fraction * 10);
}

// The record's runtime type picks the stats block; one that is neither a field player nor a keeper
// gets just the shared parts. Price, unlock level and robot mark appear only when set.
void player(std::ostream& out, const BasePlayerData& p) {
    std::string who = p.firstName().empty() ? p.name() : p.firstName() + " " + p.name();
    out << "  " << pad(p.id(), 12) << pad(who, 20) << pad(roleText(p.role()), 4);
    if (auto* f = dynamic_cast<const PlayerData*>(&p)) {
        const auto& v = f->values();
        // The getters turn the stored physical values back into table stats. Speed alone is also
        // printed raw, in the brackets, and defense is worked out from two forces together.
        out << "run" << stat(PlayerData::getRunStat(p.speed())) << " (" << fmt("%.0f", p.speed()) << ")"
            << "  shoot" << stat(PlayerData::getShootStat(v.shootForce)) << "  control"
            << stat(PlayerData::getControlStat(v.controlBallCoef)) << "  strength"
            << stat(PlayerData::getStrengthStat(v.strength)) << "  defense"
            << stat(PlayerData::getDefenseStat(v.tackleShootForce, v.tackleForce)) << "  reaction "
            << v.reactionTime << " ms";
    } else if (auto* k = dynamic_cast<const KeeperData*>(&p)) {
        out << "dive" << stat(KeeperData::getDiveForceStat(k->diveForce())) << "  move"
            << stat(KeeperData::getMoveStat(p.speed())) << "  reaction " << k->diveReaction() << " ms";
    }
    out << "  skill " << fmt("%.2f", p.skill());
    if (p.price() > 0) out << "  price " << p.price() << " pp";
    if (p.unlockLevel() > 0) out << "  from level " << p.unlockLevel();
    if (p.robotic()) out << "  robot";
    out << "\n";
}

template <class T>
void roster(std::ostream& out, const char* title, const GameData::Roster<T>& rows) {
    out << title << " (" << rows.size() << ")\n";
    for (const auto& r : rows) player(out, *r);
}

// Each price takes eight characters, a space and a seven-wide number, to stand under the step
// headings that write() prints.
void prices(std::ostream& out, const char* title, const GameData::Prices& p) {
    out << "  " << pad(title, 12);
    for (int v : p) out << " " << fmt("%7.0f", v);
    out << "\n";
}

// Puts a mission's special rule into words, or gives an empty text when there is none. A goal
// total of 2 with a gap of 999, possession 100, score true, time false and condition 2 reads "win
// goals>=2 leading (2 of them)".
std::string ruleText(const std::optional<nlohmann::json>& rule) {
    if (!rule) return "";
    const auto& r = *rule;
    auto num = [](const nlohmann::json& j) {
        return j.is_number() ? fmt("%g", j.get<double>()) : std::string("?");
    };
    std::string s = "  rule: win";
    // The rule is const here, and the const operator[] of the JSON library cannot add a missing
    // key, so the keys read below have to be present.
    const auto& w = r["win"];
    // 999 for goals and 100 for possession mean that the test is left out of the text; the same
    // values are skipped on the losing side.
    if (w["goals"]["total"] != 999) s += " goals>=" + num(w["goals"]["total"]);
    if (w["goals"]["gap"] != 999) s += " lead>=" + num(w["goals"]["gap"]);
    if (w["possession"]["total"] != 100) s += " possession>=" + num(w["possession"]["total"]) + "%";
    if (w["goals"]["score"] == true) s += " leading";
    if (w["time"] == true) s += " at full time";
    s += " (" + num(w["condition"]) + " of them); lose";
    const auto& l = r["lose"];
    // A condition of 0 ends the text here, before the other losing fields are read.
    if (l["condition"] == 0) return s + " never";
    if (l["goals"]["total"] != 999) s += " conceding " + num(l["goals"]["total"]);
    if (l["possession"]["total"] != 100) s += " possession<" + num(l["possession"]["total"]) + "%";
    if (l["time"] == true) s += " at full time";
    return s + " (" + num(l["condition"]) + " of them)";
}

// Joins the objectives with " | " on one line; the flag keeps the separator away from the first
// one.
void mission(std::ostream& out, const std::string& label, const Mission& m) {
    out << "  " << pad(label, 10);
    bool first = true;
    for (const auto& o : m.achievments()) {
        out << (first ? "" : " | ") << o->description();
        first = false;
    }
    out << ruleText(m.specialRule()) << "\n";
}

void team(std::ostream& out, const std::string& label, const UserTeamData& t) {
    out << "  " << pad(label, 10) << pad("\"" + t.name() + "\"", 22) << pad(t.formationId(), 22);
    for (const auto& id : t.playerIds()) out << id << " ";
    char shirt[16];
    // %06X pads with zeros, so 255 prints as #0000FF. Even eight hex digits with the # and the
    // terminator fit in the buffer.
    std::snprintf(shirt, sizeof shirt, "#%06X", static_cast<unsigned>(t.homeShirtColor().valueOf()));
    out << " shirt " << shirt << "  badge " << (t.badgeClass() ? t.badgeClass()->key : "-") << "  stars "
        << fmt("%.2f", t.teamStars()) << "\n";
}

void pitch(std::ostream& out, const std::string& label, const FieldData& f) {
    out << "  " << pad(label, 10) << pad(f.name, 12) << pad(f.bgClass, 14) << pad(f.icoClass, 15) << "post "
        << f.postMargin << "  at " << f.left << "," << f.top << "  " << f.width << "x" << f.height << "\n";
}

}  // namespace

// GameData is initialised at most once, and FieldsGameData::build() returns at once when its table
// is filled. write() depends on this call: without the special pitches, its lookup by step would
// give a null pointer that it dereferences.
void ContentReport::prepareContent() {
    if (!GameData::initialised()) GameData::init();
    WorldData::build();
    FieldsGameData::build();
}

void ContentReport::write(std::ostream& out) {
    prepareContent();
    out << "== Rosters (stats on 0-10, physical values in brackets)\n";
    roster(out, "amateur_players", GameData::amateur_players());
    roster(out, "pro_players", GameData::pro_players());
    roster(out, "star_players", GameData::star_players());
    roster(out, "zombie_players", GameData::zombie_players());
    roster(out, "robot_players", GameData::robot_players());
    roster(out, "amateur_keepers", GameData::amateur_keepers());
    roster(out, "pro_keepers", GameData::pro_keepers());
    roster(out, "star_keepers", GameData::star_keepers());
    roster(out, "zombie_keepers", GameData::zombie_keepers());
    roster(out, "robot_keepers", GameData::robot_keepers());

    out << "\n== Hiring catalogue (" << GameData::allPlayers().size() << ", contract players "
        << GameData::contractPlayers().size() << ")\n ";
    for (const auto* p : GameData::allPlayers()) out << " " << p->id();
    out << "\n\n== Skill-upgrade prices in coins (from n to n+1 pips)\n  " << pad("", 12);
    // The headings "0->1" to "8->9" take eight characters with their four spaces, the same width
    // as a price, and the blank twelve-wide pad stands in for the row title.
    for (int n = 0; n < 10; ++n) out << "    " << n << "->" << n + 1;
    out << "\n";
    prices(out, "shoot", GameData::shoot_skill_prices());
    prices(out, "speed", GameData::speed_skill_prices());
    prices(out, "control", GameData::control_skill_prices());
    prices(out, "strength", GameData::strengh_skill_prices());
    prices(out, "defense", GameData::defense_skill_prices());
    prices(out, "gk speed", GameData::gk_speed_skill_prices());
    prices(out, "gk reaction", GameData::gk_reaction_skill_prices());

    out << "\n== Cash (pp) at the end of a story step: objective 0, 1, 2; bonus per statistic won\n";
    for (const auto& bound : GameData::levelRanges()) {
        // Each bound must be a key of both reward tables, since at() throws for a missing one.
        const auto& r = GameData::diamondToPpReward().at(bound);
        out << "  levels up to " << pad(bound, 4);
        // The upper end is printed less one, so a range with min 5 and max 11 reads "5-10".
        for (const auto& range : r) out << "  " << range.min << "-" << range.max - 1;
        out << "   bonus " << GameData::levelToPpStatsBonus().at(bound) << "\n";
    }
    out << "\n== Coin multipliers by level\n ";
    for (size_t i = 0; i < GameData::gp_reward_multipliers().size(); ++i)
        out << " " << i + 1 << ":" << fmt("%g", GameData::gp_reward_multipliers()[i]);
    out << "\n\n== Story opponents (row; a new profile meets rows 1-40)\n";
    const auto& rows = TeamData::levelToTeam();
    // These rows are labelled by their plain index, from 0, while the robot-world steps below
    // count from 1.
    for (size_t i = 0; i < rows.size(); ++i) team(out, "row " + std::to_string(i), *rows[i]);
    out << "\n== Robot-world opponents\n";
    const auto& alt = TeamData::levelAlternToTeam();
    for (size_t i = 0; i < alt.size(); ++i) team(out, "step " + std::to_string(i + 1), *alt[i]);

    out << "\n== Story missions (objectives; alternative mission and its rule)\n";
    for (int level = 1; level <= GameData::MAX_LEVEL; ++level) {
        // Every level gives two lines, the normal mission and then the alternative one; both
        // pointers are dereferenced unchecked, so a mission must exist for each level up to
        // MAX_LEVEL.
        mission(out, "level " + std::to_string(level), *GameData::getMission(level));
        mission(out, "  altern", *GameData::getAlternativeMission(level));
    }
    out << "\n== Special steps\n";
    for (int step = 1; step <= GameData::MAX_SPECIAL_LEVEL; ++step)
        mission(out, "step " + std::to_string(step), *GameData::getSpecialMission(step));

    out << "\n== Worlds\n";
    // World indexes count from 0 and levels from 1: a world from index 0 to 9 prints as "levels
    // 1-10".
    for (const auto& w : WorldData::worlds())
        out << "  " << w->worldId << " " << pad(w->label, 10) << "levels " << w->startIndex + 1 << "-"
            << w->endIndex + 1 << "  diamonds needed " << w->starsObjective << "  " << w->worldClass << "\n";
    // A world that unlocks a team shows the team's id; otherwise its gold is shown.
    for (const auto& w : WorldData::alternWorlds())
        out << "  " << w->worldId << " " << pad(w->label, 10) << "steps " << w->startIndex + 1 << "-"
            << w->endIndex + 1 << "  played at level " << w->minimumLevel << "  reward "
            << (w->elementsUnlocked.worldCupTeam ? "team " + w->elementsUnlocked.worldCupTeam->id()
                                                 : std::to_string(w->elementsUnlocked.gold) + " gold")
            << "\n";

    out << "\n== Pitches\n";
    for (int level = 1; level <= GameData::MAX_LEVEL; ++level)
        pitch(out, "level " + std::to_string(level), FieldsGameData::getFieldDataByLevel(level));
    // Counting from 1 matters, as the lookup returns null for a step below 1.
    for (int step = 1; step <= GameData::MAX_SPECIAL_LEVEL; ++step)
        pitch(out, "step " + std::to_string(step), *FieldsGameData::getSpecialFieldDataByStep(step));
    pitch(out, "world cup", WorldCupTeamData::worldCupField());

    out << "\n== World-cup teams\n";
    const auto& wc = WorldCupTeamData::worldcupTeams();
    // A star after the initials marks a locked team.
    for (size_t i = 0; i < wc.size(); ++i)
        team(out, std::to_string(i) + " " + wc[i]->initials() + (wc[i]->locked() ? "*" : ""), *wc[i]);
}

}  // namespace model
