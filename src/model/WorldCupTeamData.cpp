/*
 * Builds the fixed table of teams and badges on first use and answers lookups in it. The first
 * call for a team runs the Table constructor, which translates each name, fetches the badge by key
 * from the badge set and appends the entry, so that its position becomes its index. Callers then
 * share pointers and references into these same objects instead of getting copies. Searches by
 * initials, kit or badge walk the table from the front and return the first match. The name order
 * lives in a separate list of pointers, which leaves the table positions alone.
 */
#include "model/WorldCupTeamData.h"

#include <algorithm>

#include "model/ContentLinks.h"

namespace model {

namespace {

// The keys stand in the same order as the team rows, so a badge's position in badges() equals its
// team's index: argBadge is 0 and rbBadge is 17. A row must spell its key exactly as here,
// otherwise badge() finds nothing and the team gets a null badge.
const char* const BADGE_KEYS[] = {"argBadge", "engBadge", "gerBadge", "porBadge", "mexBadge", "uruBadge",
                                  "nedBadge", "rusBadge", "belBadge", "braBadge", "fraBadge", "itaBadge",
                                  "jpnBadge", "korBadge", "espBadge", "usaBadge", "zmbBadge", "rbBadge"};

// The pointers refer to elements of the vector beside them, so that vector must not grow after
// construction, and a copied struct would still point into the one it was copied from.
struct Badges {
    std::vector<Badge> all;
    std::vector<const Badge*> pointers;
    Badges() {
        for (const char* key : BADGE_KEYS) all.push_back(Badge{key, key});
        // A second loop is needed: the vector may move its elements while it grows, and pointers
        // taken during the first loop would then dangle.
        for (const auto& b : all) pointers.push_back(&b);
    }
};

// Made at the first call, so the team table can rely on it in whatever order the program's other
// globals are set up.
const Badges& badgeSet() {
    static const Badges b;
    return b;
}

const Badge* badge(const char* key) {
    for (const Badge* b : badgeSet().pointers)
        if (b->key == key) return b;
    return nullptr;
}

// The map leads from the untranslated name to the shown one; the vector owns the teams, and a
// place in it is the team index.
struct Table {
    std::map<std::string, std::string> names;
    std::vector<std::unique_ptr<WorldCupUserTeamData>> teams;
    Table();
};

// The helper takes six colours in a row: home shirt, home shorts, away shirt, away shorts, home
// keeper, away keeper. They share one type, so two swapped colours still compile.
Table::Table() {
    // The one locked team is also the one that cannot be chosen before the story wins it.
    auto team = [&](const char* name, std::vector<std::string> ids, TeamColor hs, TeamColor hsh, TeamColor as,
                    TeamColor ash, TeamColor hk, TeamColor ak, const char* b, const char* initials,
                    bool locked, const char* body) {
        // This has to happen before the team is made, because the team's constructor looks its
        // shown name up in this map. The translation is taken once, while the table is built.
        names[name] = ContentLinks::translate(name);
        // The map goes in as a pointer because calling statWorldCupTeamNames() from the
        // constructor would enter table() again while its static is still being built, which is
        // undefined behaviour. Each team starts with no trophies, and the last argument makes it
        // buyable exactly when it is not locked.
        teams.push_back(std::make_unique<WorldCupUserTeamData>(name, "4_4_2", ids, hs, hsh, as, ash, hk, ak,
                                                               badge(b), 0, initials, locked, body, &names,
                                                               !locked));
    };
    // Each row lists eleven player ids, and they need not carry the team's own prefix: star_7 and
    // pro_6 play here among the arg ids.
    team(
        N_("Argentina"),
        {"argk_1", "arg_1", "arg_2", "star_7", "arg_3", "arg_4", "pro_6", "arg_5", "arg_6", "arg_7", "arg_8"},
        TeamColor{0.8, 0.8, 0.9, 100, 100, 200}, TeamColor{0, 0, 0, 0, 0, 0}, TeamColor{0, 0, 0.2, 0, 0, 50},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "argBadge", "ARG", false, "WhitePlayer");  // 0, 2.84 stars
    // The ids are not in numeric order: eng_4 stands after eng_6. They are passed on in the order
    // written, so sorting them would change the list the team receives.
    team(
        N_("England"),
        {"engk_1", "eng_1", "eng_2", "eng_3", "eng_5", "eng_6", "eng_4", "eng_7", "eng_8", "eng_9", "eng_10"},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0, 0, 1, 0, 0, -33}, TeamColor{1, 1, 0, 100, -100, -100},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "engBadge", "ENG", false, "WhitePlayer");  // 1, 2.76 stars
    team(
        N_("Germany"),
        {"gerk_1", "ger_1", "ger_2", "ger_3", "ger_4", "ger_5", "ger_6", "ger_7", "ger_8", "ger_9", "ger_10"},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0, 0, 0, 0, 0, 0}, TeamColor{0, 0, 0, 0, 0, 0},
        TeamColor{0, 0, 0, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        "gerBadge", "GER", false, "WhitePlayer");  // 2, 3.15 stars
    team(
        N_("Portugal"),
        {"pork_1", "por_1", "por_2", "por_3", "por_4", "por_5", "por_6", "por_7", "por_8", "por_9", "por_10"},
        TeamColor{1, 1, 0, 80, -100, -100}, TeamColor{0, 0.5, 0, -100, 100, -100},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0, 0, 1, 0, 0, -33}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "porBadge", "POR", false, "WhitePlayer");  // 3, 2.88 stars
    team(
        N_("Mexico"),
        {"mexk_1", "mex_1", "mex_2", "mex_3", "mex_4", "mex_5", "mex_6", "mex_7", "mex_8", "mex_9", "mex_10"},
        TeamColor{0, 0.7, 0, -100, 100, -100}, TeamColor{1, 1, 1, 100, 100, 100},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0, 0.7, 0, -100, 100, -100},
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "mexBadge", "MEX", false,
        "WhitePlayer");  // 4, 2.68 stars
    team(
        N_("Uruguay"),
        {"uruk_1", "uru_1", "uru_2", "uru_3", "uru_4", "uru_5", "uru_6", "uru_7", "uru_8", "uru_9", "uru_10"},
        TeamColor{0.7, 0.7, 0.9, 100, 100, 150}, TeamColor{0, 0, 0, 0, 0, 0}, TeamColor{0, 0, 0.2, 0, 0, 50},
        TeamColor{0, 0, 0.2, 0, 0, 50}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        "uruBadge", "URU", false, "WhitePlayer");  // 5, 2.86 stars
    team(
        N_("Netherlands"),
        {"nedk_1", "ned_1", "ned_2", "ned_3", "ned_4", "ned_5", "ned_6", "ned_7", "ned_8", "ned_9", "ned_10"},
        TeamColor{1, 0.7, 0, 200, 30, 0}, TeamColor{1, 0.7, 0, 200, 30, 0}, TeamColor{0, 0, 0, 0, 0, 0},
        TeamColor{0, 0, 0, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        "nedBadge", "NED", false, "WhitePlayer");  // 6, 3.07 stars
    team(
        N_("Russia"),
        {"rusk_1", "rus_1", "rus_2", "rus_3", "rus_4", "rus_5", "rus_6", "rus_7", "rus_8", "rus_9", "rus_10"},
        TeamColor{1, 1, 0, 100, -100, -100}, TeamColor{1, 1, 0, 100, -100, -100},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{1, 1, 1, 100, 100, 100},
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "rusBadge", "RUS", false,
        "WhitePlayer");  // 7, 2.50 stars
    // The home shirt and shorts have the same values as Russia's one row above, so a search by
    // these colours stops at Russia; initials and badge tell the two apart.
    team(
        N_("Belgium"),
        {"belk_1", "bel_1", "bel_2", "bel_3", "bel_5", "bel_6", "bel_4", "bel_7", "bel_8", "bel_9", "bel_10"},
        TeamColor{1, 1, 0, 100, -100, -100}, TeamColor{1, 1, 0, 100, -100, -100}, TeamColor{0, 0, 0, 0, 0, 0},
        TeamColor{0, 0, 0, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        "belBadge", "BEL", false, "WhitePlayer");  // 8, 3.01 stars
    team(
        N_("Brazil"),
        {"brak_1", "bra_1", "bra_2", "bra_3", "bra_5", "bra_6", "bra_4", "bra_7", "bra_8", "bra_9", "bra_10"},
        TeamColor{1, 1, 0, 100, 90, -100}, TeamColor{0, 0, 1, 0, 0, 0}, TeamColor{0, 0, 0.2, 0, 0, 50},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "braBadge", "BRA", false, "BlackPlayer");  // 9, 2.94 stars
    team(N_("France"),
         {"frak_1", "fra_1", "star_3", "star_2", "fra_2", "fra_3", "fra_4", "fra_5", "pro_4", "fra_6",
          "fra_7"},
         TeamColor{0, 0, 1, 0, 0, -33}, TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{1, 1, 1, 100, 100, 100},
         TeamColor{0, 0, 1, 0, 0, -33}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
         "fraBadge", "FRA", false, "BlackPlayer");  // 10, 3.19 stars
    // The first id is stark_1, whereas the other rows begin with an id of their own prefix.
    team(N_("Italy"),
         {"stark_1", "ita_1", "ita_2", "star_10", "ita_3", "ita_4", "ita_5", "ita_6", "star_9", "ita_7",
          "ita_8"},
         TeamColor{0.3, 0.3, 1, 30, 30, 80}, TeamColor{0.3, 0.3, 1, 30, 30, 80},
         TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0.3, 0.3, 1, 30, 30, 80},
         TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "itaBadge", "ITA", false,
         "WhitePlayer");  // 11, 3.21 stars
    team(
        N_("Japan"),
        {"japk_1", "jap_1", "jap_2", "jap_3", "jap_4", "jap_5", "jap_6", "jap_7", "jap_8", "jap_9", "jap_10"},
        TeamColor{0.2, 0.2, 1, 0, 0, 30}, TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0, 0, 0.2, 0, 0, 50},
        TeamColor{0, 0, 0.2, 0, 0, 50}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        "jpnBadge", "JPN", false, "WhitePlayer");  // 12, 2.50 stars
    team(
        N_("Korea"),
        {"kork_1", "kor_1", "kor_2", "kor_3", "kor_4", "kor_5", "kor_6", "kor_7", "kor_8", "kor_9", "kor_10"},
        TeamColor{1, 1, 0, 100, -100, -100}, TeamColor{0, 0, 0.2, 0, 0, 50},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{1, 1, 1, 100, 100, 100},
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "korBadge", "KOR", false,
        "WhitePlayer");  // 13, 2.50 stars
    // The player ids begin with spa, but the badge key and the initials use esp. These are
    // separate keys, and changing one to match the other would break its lookup.
    team(
        N_("Spain"),
        {"spak_1", "spa_1", "spa_2", "spa_3", "spa_4", "spa_5", "spa_6", "spa_7", "spa_8", "spa_9", "spa_10"},
        TeamColor{1, 1, 0, 100, -100, -100}, TeamColor{0, 0, 0.6, 0, 0, 50},
        TeamColor{1, 1, 0, 100, -100, -100}, TeamColor{1, 1, 0, 100, -100, -100},
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "espBadge", "ESP", false,
        "WhitePlayer");  // 14, 3.05 stars
    team(
        N_("USA"),
        {"usak_1", "usa_1", "usa_2", "usa_3", "usa_4", "usa_5", "usa_6", "usa_7", "usa_8", "usa_9", "usa_10"},
        TeamColor{1, 1, 1, 100, 100, 100}, TeamColor{0, 0, 0.2, 0, 0, 50}, TeamColor{0, 0, 0.2, 0, 0, 30},
        TeamColor{0, 0, 0.2, 0, 0, 30}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
        "usaBadge", "USA", false, "WhitePlayer");  // 15, 2.64 stars
    // The away kit is the home kit turned round: the home shirt's 0x5E4F93 is the colour of the
    // away shorts, and 0x8B8EC2 moves the other way.
    team(
        N_("Zombieland"),
        {"zmbk_1", "zmb_1", "zmb_2", "zmb_3", "zmb_4", "zmb_5", "zmb_6", "zmb_7", "zmb_8", "zmb_9", "zmb_10"},
        TeamColor::fromPacked(0x5E4F93), TeamColor::fromPacked(0x8B8EC2), TeamColor::fromPacked(0x8B8EC2),
        TeamColor::fromPacked(0x5E4F93), TeamColor::fromPacked(0x8B8EC2), TeamColor::fromPacked(0x5E4F93),
        "zmbBadge", "ZMB", false, "ZombiePlayer");  // 16, 2.89 stars
    // As the only row with the locked flag set, this is the only table team that
    // WorldCupTeamChoice::closedForPlay can report as closed; for the others it returns before it
    // looks at the user's copies.
    team(N_("Robotics"),
         {"rbk_1", "rb_1", "rb_2", "rb_3", "rb_4", "rb_5", "rb_6", "rb_7", "rb_8", "rb_9", "rb_10"},
         TeamColor::fromPacked(0x0A3503), TeamColor::fromPacked(0x01EB01), TeamColor::fromPacked(0x01EB01),
         TeamColor::fromPacked(0x0A3503), TeamColor::fromPacked(0xFF9900), TeamColor::fromPacked(0xFF9900),
         "rbBadge", "RB", true, "RobotPlayer");  // 17, 2.82 stars
}

// The language runs the constructor once, even if several threads make the first call together.
const Table& table() {
    static const Table t;
    return t;
}

}  // namespace

const std::vector<std::unique_ptr<WorldCupUserTeamData>>& WorldCupTeamData::worldcupTeams() {
    return table().teams;
}
std::vector<const WorldCupUserTeamData*> WorldCupTeamData::orderedWorldCupTeams() {
    std::vector<const WorldCupUserTeamData*> pages;
    for (const auto& t : worldcupTeams()) pages.push_back(t.get());
    // Teams that compare level keep their table order, which gives the pages a fixed order even
    // when names cannot be told apart.
    std::stable_sort(pages.begin(), pages.end(),
                     [](const WorldCupUserTeamData* a, const WorldCupUserTeamData* b) {
                         // The shown names are compared, so the page order can differ between
                         // languages; a page number is therefore no substitute for the table
                         // index.
                         return sortAlphaNum(a->name(), b->name()) < 0;
                     });
    return pages;
}

// Letters decide first and digits only break a tie. "Team 10" and "Team 9" both reduce to "Team",
// then 10 against 9 gives 1.
int WorldCupTeamData::sortAlphaNum(const std::string& a, const std::string& b) {
    // Spaces, digits and the bytes of accented letters are dropped, so "Côte" in UTF-8 is compared
    // as "Cte". A name without plain letters becomes empty and sorts before those that have some.
    auto letters = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
        return out;
    };
    std::string la = letters(a), lb = letters(b);
    // Character codes put "USA" before "Uruguay", since S is 83 and r is 114.
    if (la != lb) return la > lb ? 1 : -1;
    // The digits of each whole name as one decimal number, compared without overflow; a name
    // without digits has no number and ties.
    auto number = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if (c >= '0' && c <= '9') out += c;
        // Leading zeros go, so "007" becomes "7" and the length can stand for the size later on.
        size_t lead = out.find_first_not_of('0');
        // A name with only zeros keeps a single one; an empty result would mean that it has no
        // number at all.
        if (!out.empty() && lead == std::string::npos) return std::string("0");
        return out.substr(lead == std::string::npos ? out.size() : lead);
    };
    std::string na = number(a), nb = number(b);
    if (na.empty() || nb.empty() || na == nb) return 0;
    // Without leading zeros the longer number is the larger one: "10" beats "9" here, while a
    // plain text comparison would put "9" last. Only numbers of equal length may be compared as
    // text.
    if (na.size() != nb.size()) return na.size() > nb.size() ? 1 : -1;
    return na > nb ? 1 : -1;
}

const std::vector<const Badge*>& WorldCupTeamData::badges() {
    return badgeSet().pointers;
}
// This accessor and those after it search by key at each call and return the same shared object
// that the table row was given, not a new badge.
const Badge* WorldCupTeamData::argBadge() {
    return badge("argBadge");
}
const Badge* WorldCupTeamData::engBadge() {
    return badge("engBadge");
}
const Badge* WorldCupTeamData::gerBadge() {
    return badge("gerBadge");
}
const Badge* WorldCupTeamData::porBadge() {
    return badge("porBadge");
}
const Badge* WorldCupTeamData::mexBadge() {
    return badge("mexBadge");
}
const Badge* WorldCupTeamData::uruBadge() {
    return badge("uruBadge");
}
const Badge* WorldCupTeamData::nedBadge() {
    return badge("nedBadge");
}
const Badge* WorldCupTeamData::rusBadge() {
    return badge("rusBadge");
}
const Badge* WorldCupTeamData::belBadge() {
    return badge("belBadge");
}
const Badge* WorldCupTeamData::braBadge() {
    return badge("braBadge");
}
const Badge* WorldCupTeamData::fraBadge() {
    return badge("fraBadge");
}
const Badge* WorldCupTeamData::itaBadge() {
    return badge("itaBadge");
}
const Badge* WorldCupTeamData::jpnBadge() {
    return badge("jpnBadge");
}
const Badge* WorldCupTeamData::korBadge() {
    return badge("korBadge");
}
const Badge* WorldCupTeamData::espBadge() {
    return badge("espBadge");
}
const Badge* WorldCupTeamData::usaBadge() {
    return badge("usaBadge");
}
const Badge* WorldCupTeamData::zmbBadge() {
    return badge("zmbBadge");
}
const Badge* WorldCupTeamData::rbBadge() {
    return badge("rbBadge");
}
// The keys are the untranslated names, so look up "Germany" and not its translation. The first
// call builds the whole table.
const std::map<std::string, std::string>& WorldCupTeamData::statWorldCupTeamNames() {
    return table().names;
}

// One shared pitch, made at the first call and handed out by reference from then on.
const FieldData& WorldCupTeamData::worldCupField() {
    static const FieldData f("World cup", "worldcup_bg", "worldcup_goal", "russiaField2", 20, 168, 374, 2030,
                             4122, 480, 480);
    return f;
}

// The spelling must match exactly, so "arg" does not find "ARG". WorldCupUserTeamData::fromObject
// counts on the nullptr to try the kit next.
const WorldCupUserTeamData* WorldCupTeamData::getTeamByInitials(const std::string& initials) {
    for (const auto& t : worldcupTeams())
        if (t->initials() == initials) return t.get();
    return nullptr;
}

// Both home colours are needed: Korea and Spain have the same home shirt and differ only in the
// shorts, 0.2 against 0.6 in the third value. Away and keeper colours play no part.
const WorldCupUserTeamData* WorldCupTeamData::getTeamByColor(const TeamColor& shirt,
                                                             const TeamColor& shortColor) {
    for (const auto& t : worldcupTeams())
        if (t->homeShirtColor().exactlySame(shirt) && t->homeShortColor().exactlySame(shortColor))
            return t.get();
    return nullptr;
}

const WorldCupUserTeamData* WorldCupTeamData::getTeamByBadge(const Badge* b) {
    // The comparison below is called on this badge, so null has to be turned away first.
    if (!b) return nullptr;
    for (const auto& t : worldcupTeams())
        if (b->sameAs(t->badgeClass())) return t.get();
    return nullptr;
}

}  // namespace model
