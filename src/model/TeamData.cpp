/*
 * Holds the built-in team tables, with name, formation, player ids, kit colours and badge for each
 * team, and answers lookups by name or badge. The badge set and the tables are function-local
 * statics built on first use; building the tables pulls in the badge set, because rows store
 * pointers to its badges. The lookups scan the level table alone, and a team's position there is
 * handed out as its index and level, so row order is data. Callers get references and pointers to
 * shared objects that the tables go on owning.
 */
#include "model/TeamData.h"

#include "model/ContentLinks.h"

#include <map>

#include "model/GameData.h"

namespace model {

namespace {

// The panther key has to stay first, because find answers the alias defaultBadge with element 0.
// Team rows name their badge by one of these strings, letter for letter. The order of the other
// keys shows only to callers that walk badges().
const char* const BADGE_KEYS[] = {"pantherBadge",
                                  "blackDogsBadge",
                                  "falconsBadge",
                                  "foxesBadge",
                                  "ramBadge",
                                  "goldWingsBadge",
                                  "goldenCrownsBadge",
                                  "hotCloverBadge",
                                  "moonBisonsBadge",
                                  "pacificSharksBadge",
                                  "wolvesBadge",
                                  "bearsBadge",
                                  "redStrickersBadge",
                                  "tokyoClubBadge",
                                  "vileCatsBadge",
                                  "goldenRaidersBadge",
                                  "furiousRangersBadge",
                                  "greenRamsBadge",
                                  "orangeSharksBadge",
                                  "northPoleBadge",
                                  "pinkSocksBadge",
                                  "pirateFcBadge",
                                  "redCloverBadge",
                                  "redfoxBadge",
                                  "shadowsBadge",
                                  "buccaneersBadge",
                                  "theCometsBadge",
                                  "emperorsBadge",
                                  "cardinalsBadge",
                                  "woodpeckerBadge",
                                  "zenPitchBadge",
                                  "trainerBadge",
                                  "zombieunitedBadge",
                                  "deadtownBadge",
                                  "nothinghamfcBadge",
                                  "ripperpoolBadge",
                                  "nevertonBadge",
                                  "deadburnroversBadge",
                                  "meinfleshsterBadge",
                                  "portsteethBadge",
                                  "judgementcityBadge",
                                  "apocalypsefcBadge",
                                  "realBadge",
                                  "ironfcBadge",
                                  "mecaBadge",
                                  "metalikaBadge",
                                  "binariesBadge",
                                  "acfbBadge",
                                  "hexatronBadge",
                                  "l33tBadge",
                                  "spaceMecaBadge",
                                  "rdceBadge",
                                  "acaBadge",
                                  "acmBadge",
                                  "asrBadge",
                                  "asscBadge",
                                  "dsrcBadge",
                                  "gsfcBadge",
                                  "hfcBadge",
                                  "mfcBadge",
                                  "ssctBadge",
                                  "sslBadge"};

// Owns the badges together with a list of pointers into them. The pointers of a copy would still
// aim at the original's elements, so use it through the reference that badgeSet returns.
struct Badges {
    std::vector<Badge> all;
    std::vector<const Badge*> pointers;
    Badges() {
        all.reserve(std::size(BADGE_KEYS));
        for (const char* key : BADGE_KEYS) all.push_back(Badge{key, key});
        // Addresses are taken in a second loop, after the last push_back, because a vector that
        // outgrows its storage moves its elements. Adding a badge to all later could leave these
        // pointers dangling.
        for (const auto& b : all) pointers.push_back(&b);
    }
    // Linear search for an exact, case-sensitive match: "foxesBadge" gives the fourth entry,
    // "FoxesBadge" gives null.
    const Badge* find(const std::string& key) const {
        // The second name of the panther badge.
        if (key == "defaultBadge") return &all[0];
        for (const auto& b : all)
            if (b.key == key) return &b;
        return nullptr;
    }
};

// Built on the first call and kept until the program ends, so the Badge pointers may be stored.
// The Tables constructor calls this before it finishes, which means the badges are also destroyed
// after the rows that point at them.
const Badges& badgeSet() {
    static const Badges b;
    return b;
}

// The lists own their rows through unique_ptr, so a team keeps its address while the vectors grow,
// and pointers given out by getTeam stay usable.
struct Tables {
    std::vector<std::unique_ptr<UserTeamData>> tutorial, level;
    std::vector<std::unique_ptr<AlternUserTeamData>> altern;
    Tables();
};

// Fills the lists in row order. Nothing run from here, a row's constructor included, may call
// tables(): that static is still being initialised at this point, and entering it again is
// undefined behaviour.
Tables::Tables() {
    // An unknown key yields null, which is passed to the row as its badge without an error here. A
    // new team therefore needs its key in BADGE_KEYS as well.
    auto badge = [](const char* key) { return badgeSet().find(key); };
    // Appends one level row and passes the six colours on in the order given. The body needs
    // this-> because the lambda shares the member's name and hides it.
    auto level = [&](const char* name, const char* formation, std::vector<std::string> ids, TeamColor hs,
                     TeamColor hsh, TeamColor as, TeamColor ash, TeamColor hk, TeamColor ak, const char* b) {
        this->level.push_back(
            std::make_unique<UserTeamData>(name, formation, ids, hs, hsh, as, ash, hk, ak, badge(b)));
    };
    // Appends one row from packed 0xRRGGBB colours. Two colours fill four kit slots in the order
    // A, B, B, A, so the second pair is the first one swapped; the keeper colours come separately.
    auto altern = [&](unsigned world, const char* name, const char* formation, std::vector<std::string> ids,
                      uint32_t a, uint32_t bColor, uint32_t homeKeeper, uint32_t awayKeeper, const char* b) {
        TeamColor A = TeamColor::fromPacked(a), B = TeamColor::fromPacked(bColor);
        this->altern.push_back(std::make_unique<AlternUserTeamData>(
            world, name, formation, ids, A, B, B, A, TeamColor::fromPacked(homeKeeper),
            TeamColor::fromPacked(awayKeeper), badge(b)));
    };
    // Serves as both the first and the fourth colour below. A full-intensity pixel gives red 255 +
    // 63, held to 255, green 165.75 - 65, cut to 100, and blue 119.85 - 33, cut to 86, so valueOf
    // is 0xFF6456.
    TeamColor trainingShirt{1, 0.65, 0.47, 63, -65, -33};
    // The tutorial list gets this one row, with a single player id where the level rows have five.
    // Since it is a separate list, the lookups by name and badge do not see it.
    tutorial.push_back(std::make_unique<UserTeamData>(
        N_("training 1"), "4_triangle", std::vector<std::string>{"amateurk_3"}, trainingShirt,
        TeamColor{1, 1, 1, 86, 223, 210}, TeamColor{1, 1, 1, 255, 255, 255}, trainingShirt,
        TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, badge("trainerBadge")));
    // A row's position is what getTeamIndex returns, so a row inserted in the middle renumbers the
    // teams after it. This first row is also what getTeam falls back to. Multiplier -1 with offset
    // -255 gives 0 for any input, so the first colour is 234, 0, 255 at full intensity. Multiplier
    // 1 with offset 255 gives 255 for any input, so the third colour is white whatever the art's
    // shade.
    level(N_("the panthers"), "4_triangle_offensive",
          {"amateurk_3", "amateur_7", "amateur_6", "amateur_5", "amateur_8"},
          TeamColor{1, -1, 1, -21, -255, 41}, TeamColor{1, -1, 0.97, -69, -255, 38},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, -1, 1, -21, -255, 41},
          TeamColor{1, -1, 0.97, -69, -255, 38}, TeamColor{1, -1, 0.97, -69, -255, 38},
          "defaultBadge");  // row 0
    // The first colour shows both kinds of loss: 0.32 * 255 = 81.6 and 0.49 * 255 = 124.95 drop
    // their fractions, and blue 255 + 61 is held to 255, giving 0x517CFF. The player id whose
    // prefix ends in k comes first, here and in the other rows.
    level(N_("the wolves"), "4_triangle_offensive",
          {"amateurk_3", "amateur_7", "amateur_6", "amateur_5", "amateur_8"},
          TeamColor{0.32, 0.49, 1, 0, 0, 61}, TeamColor{1, 0.32, 0.46, 62, 0, 0},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.32, 0.49, 1, 0, 0, 61}, TeamColor{0, 1, 1, 0, 0, 0},
          TeamColor{1, 0.58, 0.31, 132, 98, 0}, "wolvesBadge");  // row 1
    // A multiplier of 0.3 squeezes the art's shading into 0 to 76.5 before the offset moves it.
    // The second colour adds 26, 130 and -201, so full intensity gives 102, 206, 0.
    level(N_("zen fc"), "4_triangle", {"amateurk_3", "amateur_7", "amateur_9", "amateur_5", "amateur_8"},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 26, 130, -201},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{0, 0.57, 0.99, 0, 0, 0}, TeamColor{1, 0.58, 0.31, -125, 98, 0},
          "zenPitchBadge");  // row 2
    // A multiplier of 0 makes a channel constant: blue in the second colour is 131 for any source
    // pixel, while its red still follows the art, from 0 up to 124.
    level(N_("the sharks"), "4_triangle_defensive",
          {"amateurk_3", "amateur_7", "amateur_9", "amateur_5", "amateur_10"},
          TeamColor{1, 1, 1, -173, 42, 66}, TeamColor{1, 0.5, 0, -131, -24, 131},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 1, 1, -173, 42, 66},
          TeamColor{1, 0.5, 0, 100, 50, 0}, TeamColor{1, 0.5, 1, 70, 0, 0}, "pacificSharksBadge");  // row 3
    // An offset also tints dark pixels. The first colour turns full intensity into 181, 245, 137
    // and pure black into 0, 70, 0, because the negative red and blue offsets clamp to 0.
    level(N_("moon bisons"), "4_triangle_offensive",
          {"amateurk_3", "amateur_7", "amateur_9", "amateur_11", "amateur_10"},
          TeamColor{1, 0.69, 0.89, -74, 70, -89}, TeamColor{1, 1, 1, 67, -127, -130},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.69, 0.89, -74, 70, -89},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "moonBisonsBadge");  // row 4
    // The multipliers 1, 0.69, 0.89 recur in several rows and the offsets tell those kits apart.
    // Here 133, 30, -86 gives 255, 205, 140 at full intensity; the same multipliers in row 4 give
    // 181, 245, 137.
    level(N_("cool foxes"), "4_triangle", {"amateurk_2", "amateur_12", "amateur_9", "pro_2", "amateur_8"},
          TeamColor{1, 0.69, 0.89, 133, 30, -86}, TeamColor{1, 1, 1, -119, -255, 112},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.69, 0.89, 133, 30, -86},
          TeamColor{0, 1, 1, 0, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0}, "foxesBadge");  // row 5
    level(N_("fc rams"), "4_triangle_defensive",
          {"amateurk_2", "amateur_12", "amateur_6", "amateur_11", "amateur_8"},
          TeamColor{1, 0.5, 1, -2, -55, 81}, TeamColor{1, 0.5, 0, 100, 50, 0},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.5, 1, -2, -55, 81},
          TeamColor{0, 0.57, 0.99, 0, 0, 0}, TeamColor{1, 0.58, 0.31, -125, 98, 0}, "ramBadge");  // row 6
    level(N_("vile cats"), "4_triangle_offensive",
          {"amateurk_2", "amateur_12", "amateur_9", "pro_6", "amateur_10"},
          TeamColor{1, 0.65, 0.47, 3, -28, -37}, TeamColor{1, 1, 1, -104, 7, -131},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.65, 0.47, 3, -28, -37},
          TeamColor{1, 0.5, 0, 100, 50, 0}, TeamColor{1, 0.5, 1, 70, 0, 0}, "vileCatsBadge");  // row 7
    // The six colours equal those of the tutorial team value for value, but they are separate
    // copies: a change to trainingShirt does not reach this row.
    level(N_("red strikers"), "4_triangle", {"amateurk_3", "amateur_7", "amateur_6", "pro_7", "amateur_10"},
          TeamColor{1, 0.65, 0.47, 63, -65, -33}, TeamColor{1, 1, 1, 86, 223, 210},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.65, 0.47, 63, -65, -33},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          "redStrickersBadge");  // row 8
    // The first two colours differ only in the red offset, 76 against 11. At full intensity both
    // reds are held to 255, so valueOf is 0xFF6252 for both and same is true, while exactlySame is
    // false. Darker pixels show the difference: a source red of 100 becomes 176 or 111.
    level(N_("red bears"), "4_triangle_offensive",
          {"amateurk_2", "amateur_12", "star_1", "amateur_11", "amateur_10"},
          TeamColor{1, 0.65, 0.47, 76, -67, -37}, TeamColor{1, 0.65, 0.47, 11, -67, -37},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.65, 0.47, 11, -67, -37},
          TeamColor{0, 1, 1, 0, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0}, "bearsBadge");  // row 9
    level(N_("the falcons"), "4_triangle_defensive",
          {"amateurk_2", "amateur_12", "amateur_9", "amateur_11", "pro_4"},
          TeamColor{1, 0.69, 0.89, 127, 122, -40}, TeamColor{1, 1, 1, 67, -127, -130},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.69, 0.89, 127, 122, -40},
          TeamColor{1, 0.5, 0, 100, 50, 0}, TeamColor{1, 0.5, 1, 70, 0, 0}, "falconsBadge");  // row 10
    level(N_("hot clover"), "4_triangle", {"amateurk_2", "amateur_12", "amateur_9", "pro_3", "amateur_10"},
          TeamColor{1, 1, 1, -153, 45, -100}, TeamColor{1, 0.5, 0, -131, -52, 70},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 1, 1, -153, 45, -100},
          TeamColor{1, 0.5, 0, 100, 50, 0}, TeamColor{1, 0.5, 1, 70, 0, 0}, "hotCloverBadge");  // row 11
    // Badge keys are data of their own and do not follow from the team name: this row uses
    // tokyoClubBadge, the vikings use greenRamsBadge and the red sharks orangeSharksBadge. Read
    // the badge from the row instead of building a key from the name.
    level(N_("yingyang fc"), "4_triangle_defensive",
          {"amateurk_2", "pro_6", "amateur_9", "pro_2", "amateur_10"},
          TeamColor{1, 0.69, 0.89, -107, -26, 73}, TeamColor{0.99, 1, 1, -56, 12, 190},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.69, 0.89, -107, -26, 73},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, "tokyoClubBadge");  // row 12
    // From this row to row 29, and again in row 40, the last two colours are one repeated pair. At
    // full intensity they give 255, 81, 117 and 255, 245, 79. Each row has its own copy, so a
    // change has to be made in all of them.
    level(N_("pink socks"), "4_triangle_offensive",
          {"amateurk_2", "amateur_12", "pro_5", "amateur_11", "star_6"}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{0.3, 0.3, 0.3, 188, 0, 108}, TeamColor{1, 1, 1, 255, 255, 255},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{1, 0.32, 0.46, 62, 0, 0},
          TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "pinkSocksBadge");  // row 13
    level(N_("the vikings"), "4_triangle", {"prok_1", "pro_3", "amateur_9", "pro_7", "amateur_10"},
          TeamColor{1, 0.69, 0.89, -169, -24, -255}, TeamColor{1, 1, 1, -255, 50, -190},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.69, 0.89, -169, -24, -255},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "greenRamsBadge");  // row 14
    // Fractions are cut, not rounded. Blue in the second colour is 76.5 - 76 = 0.5 and becomes 0,
    // which makes the full-intensity result 255, 255, 0.
    level(N_("the raiders"), "4_triangle_defensive", {"prok_1", "amateur_12", "pro_5", "pro_3", "star_6"},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 199, 199, -76},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "goldenRaidersBadge");  // row 15
    level(N_("the rangers"), "4_triangle_offensive", {"prok_1", "pro_2", "pro_1", "pro_6", "amateur_10"},
          TeamColor{0.3, 0.3, 0.3, 184, 16, 102}, TeamColor{0.3, 0.3, 0.3, -5, 44, 215},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, 184, 16, 102},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "furiousRangersBadge");  // row 16
    level(N_("golden crown"), "4_triangle", {"prok_1", "pro_6", "pro_7", "amateur_11", "pro_4"},
          TeamColor{1, 0.58, 0.31, 132, 98, 0}, TeamColor{0, 1, 1, 0, 0, 0},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "goldenCrownsBadge");  // row 17
    level(N_("red sharks"), "4_triangle_defensive", {"amateurk_2", "pro_3", "pro_8", "pro_1", "star_9"},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 199, 43, -76},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "orangeSharksBadge");  // row 18
    level(N_("north pole"), "4_triangle_offensive", {"amateurk_2", "pro_6", "star_5", "amateur_11", "star_4"},
          TeamColor{0.3, 0.3, 0.3, -39, 120, 116}, TeamColor{0.3, 0.3, 0.3, 0, 46, 43},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, -39, 120, 116},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "northPoleBadge");  // row 19
    // Without offsets black stays black and full intensity becomes 76 in each channel, so valueOf
    // is 0x4C4C4C for the first, second and fourth colours.
    level(N_("black dogs"), "4_triangle", {"prok_1", "pro_1", "star_1", "star_7", "pro_4"},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "blackDogsBadge");  // row 20
    level(N_("pirate fc"), "4_triangle_defensive", {"prok_1", "star_2", "star_5", "pro_1", "star_6"},
          TeamColor{0.3, 0.3, 0.3, 122, -3, 6}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, 122, -3, 6},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "pirateFcBadge");  // row 21
    level(N_("red clover"), "4_triangle_offensive", {"prok_1", "pro_7", "pro_5", "pro_8", "pro_4"},
          TeamColor{0.4, 0.4, 0.4, 0, 0, 0}, TeamColor{1, 0.46, 0.26, 82, -26, -76},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.4, 0.4, 0.4, 0, 0, 0},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "redCloverBadge");  // row 22
    // Green in the first colour is at most 175.95 - 181, below zero even for the brightest pixel,
    // so it is 0 throughout. Full intensity gives 255, 0, 110.
    level(N_("red fox fc"), "4_triangle", {"stark_1", "pro_5", "pro_8", "star_7", "star_8"},
          TeamColor{1, 0.69, 0.89, 44, -181, -116}, TeamColor{1, 1, 1, -119, -255, 112},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.69, 0.89, 44, -181, -116},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0}, "redfoxBadge");  // row 23
    level(N_("shadows fc"), "4_triangle_defensive", {"stark_1", "pro_6", "star_5", "star_8", "star_9"},
          TeamColor{0.3, 0.3, 0.3, 0, 0, 0}, TeamColor{1, 1, 1, -255, -65, 16},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "shadowsBadge");  // row 24
    // Red in the first colour is pinned at 255 by its offset, so only green and blue carry
    // shading, up to 148 and 36. The second colour maps black to 50 and full intensity to 177, a
    // narrower grey range than the art's.
    level(N_("buccaneers"), "4_triangle_offensive", {"stark_1", "star_5", "pro_5", "star_2", "star_4"},
          TeamColor{1, 0.51, 0.3, 255, 18, -40}, TeamColor{0.5, 0.5, 0.5, 50, 50, 50},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.51, 0.3, 255, 18, -40},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "buccaneersBadge");  // row 25
    level(N_("the comets"), "4_triangle", {"prok_1", "star_9", "star_7", "star_3", "star_6"},
          TeamColor{0.3, 0.3, 0.3, 166, -3, 124}, TeamColor{0.3, 0.3, 0.3, 0, 0, 0},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{0.3, 0.3, 0.3, 166, -3, 124},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "theCometsBadge");  // row 26
    // Negative multipliers invert the shading, so brighter art comes out darker. The first colour
    // turns black into 144, 69, 0 and full intensity into 98, 25, 0, the latter from 144 - 45.9
    // and 69 - 43.35.
    level(N_("the emperors"), "4_triangle_defensive", {"stark_1", "star_2", "star_5", "star_10", "star_4"},
          TeamColor{-0.18, -0.17, -0.21, 144, 69, 0}, TeamColor{0.31, 0.03, 0.26, 103, 69, -74},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{-0.18, -0.17, -0.21, 144, 69, 0},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "emperorsBadge");  // row 27
    level(N_("the cardinal"), "4_triangle_offensive", {"stark_1", "star_1", "star_3", "star_8", "pro_4"},
          TeamColor{1, 1, 0.3, 194, 0, 0}, TeamColor{1, 1, 0.3, 194, 0, 0}, TeamColor{1, 1, 1, 255, 255, 255},
          TeamColor{1, 1, 0.3, 194, 0, 0}, TeamColor{1, 0.32, 0.46, 62, 0, 0},
          TeamColor{1, 0.58, 0.31, 132, 98, 0}, "cardinalsBadge");  // row 28
    level(N_("woodpecker"), "4_triangle", {"stark_1", "star_10", "star_1", "star_3", "star_4"},
          TeamColor{1, 0.51, 0.3, 18, 130, -14}, TeamColor{0.5, 0.5, 0.92, -8, 8, 186},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.51, 0.3, 18, 130, -14},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "woodpeckerBadge");  // row 29
    // Rows 30 to 39 use packed colours, and each fills the six slots from two values in the order
    // A, B, B, A, B, A. For 0x97CD00 the offsets are 24, 78, -127: a 127 grey becomes 151, 205, 0
    // as packed, but full intensity becomes 255, 255, 128. valueOf therefore does not return the
    // number written here.
    level(N_("zombie united"), "4_triangle_offensive",
          {"zombiek_1", "zombie_1", "zombie_2", "zombie_3", "zombie_4"}, TeamColor::fromPacked(0x97CD00),
          TeamColor::fromPacked(0x6C7468), TeamColor::fromPacked(0x6C7468), TeamColor::fromPacked(0x97CD00),
          TeamColor::fromPacked(0x6C7468), TeamColor::fromPacked(0x97CD00), "zombieunitedBadge");  // row 30
    level(N_("dead town"), "4_triangle_offensive",
          {"zombiek_1", "zombie_1", "zombie_2", "zombie_7", "zombie_4"}, TeamColor::fromPacked(0x696969),
          TeamColor::fromPacked(0x753D0D), TeamColor::fromPacked(0x753D0D), TeamColor::fromPacked(0x696969),
          TeamColor::fromPacked(0x753D0D), TeamColor::fromPacked(0x696969),
          "deadtownBadge");  // row 31
    level(N_("nothingham fc"), "4_triangle", {"zombiek_1", "zombie_1", "zombie_2", "zombie_3", "zombie_8"},
          TeamColor::fromPacked(0xD8A32C), TeamColor::fromPacked(0xFCE168), TeamColor::fromPacked(0xFCE168),
          TeamColor::fromPacked(0xD8A32C), TeamColor::fromPacked(0xFCE168), TeamColor::fromPacked(0xD8A32C),
          "nothinghamfcBadge");  // row 32
    level(N_("ripperpool"), "4_triangle_offensive",
          {"zombiek_1", "zombie_1", "zombie_6", "zombie_7", "zombie_4"}, TeamColor::fromPacked(0x63272E),
          TeamColor::fromPacked(0xAE2A3A), TeamColor::fromPacked(0xAE2A3A), TeamColor::fromPacked(0x63272E),
          TeamColor::fromPacked(0xAE2A3A), TeamColor::fromPacked(0x63272E),
          "ripperpoolBadge");  // row 33
    // 0xFF0000 gives offsets 128, -127, -127. A 127 grey becomes pure red, while a white pixel
    // becomes 255, 128, 128, so highlights in the art stay lighter than the packed colour.
    level(N_("neverton"), "4_triangle", {"zombiek_1", "zombie_5", "zombie_2", "zombie_3", "zombie_4"},
          TeamColor::fromPacked(0xFF0000), TeamColor::fromPacked(0x232721), TeamColor::fromPacked(0x232721),
          TeamColor::fromPacked(0xFF0000), TeamColor::fromPacked(0x232721), TeamColor::fromPacked(0xFF0000),
          "nevertonBadge");  // row 34
    level(N_("deadburn rovers"), "4_triangle_defensive",
          {"zombiek_1", "zombie_5", "zombie_2", "zombie_7", "zombie_8"}, TeamColor::fromPacked(0x752F30),
          TeamColor::fromPacked(0x8E6F5A), TeamColor::fromPacked(0x8E6F5A), TeamColor::fromPacked(0x752F30),
          TeamColor::fromPacked(0x8E6F5A), TeamColor::fromPacked(0x752F30), "deadburnroversBadge");  // row 35
    level(N_("meinfleshster"), "4_triangle_offensive",
          {"zombiek_1", "zombie_5", "zombie_10", "zombie_7", "zombie_8"}, TeamColor::fromPacked(0x212930),
          TeamColor::fromPacked(0x2B75B2), TeamColor::fromPacked(0x2B75B2), TeamColor::fromPacked(0x212930),
          TeamColor::fromPacked(0x2B75B2), TeamColor::fromPacked(0x212930), "meinfleshsterBadge");  // row 36
    level(N_("portsteeth"), "4_triangle", {"zombiek_1", "zombie_5", "zombie_6", "zombie_11", "zombie_4"},
          TeamColor::fromPacked(0x5E4F93), TeamColor::fromPacked(0x8B8EC2), TeamColor::fromPacked(0x8B8EC2),
          TeamColor::fromPacked(0x5E4F93), TeamColor::fromPacked(0x8B8EC2), TeamColor::fromPacked(0x5E4F93),
          "portsteethBadge");  // row 37
    level(N_("judgement city"), "4_triangle_defensive",
          {"zombiek_1", "zombie_9", "zombie_6", "zombie_11", "zombie_8"}, TeamColor::fromPacked(0xBB1C13),
          TeamColor::fromPacked(0xF4F1F4), TeamColor::fromPacked(0xF4F1F4), TeamColor::fromPacked(0xBB1C13),
          TeamColor::fromPacked(0xF4F1F4), TeamColor::fromPacked(0xBB1C13), "judgementcityBadge");  // row 38
    level(N_("apocalypse fc"), "4_triangle_offensive",
          {"zombiek_1", "zombie_9", "zombie_10", "zombie_11", "zombie_8"}, TeamColor::fromPacked(0x9DB1BC),
          TeamColor::fromPacked(0x29512E), TeamColor::fromPacked(0x29512E), TeamColor::fromPacked(0x9DB1BC),
          TeamColor::fromPacked(0x29512E), TeamColor::fromPacked(0x9DB1BC), "apocalypsefcBadge");  // row 39
    // Sits after the packed rows, so this team's index and level are 40, and a name that is not
    // found gets index 41. Rows added below keep the existing numbers but raise that not-found
    // value, so compare it with the table size, not with a fixed 41.
    level(N_("gold wings"), "4_triangle", {"stark_1", "star_2", "star_1", "star_3", "star_4"},
          TeamColor{1, 0.65, 0.47, 102, 54, -37}, TeamColor{1, 65, 47, 148, 168, 159},
          TeamColor{1, 1, 1, 255, 255, 255}, TeamColor{1, 0.65, 0.47, 102, 54, -37},
          TeamColor{1, 0.32, 0.46, 62, 0, 0}, TeamColor{1, 0.58, 0.31, 132, 98, 0},
          "goldWingsBadge");  // row 40
    // robot worlds
    altern(1, N_("Iron FC"), "4_triangle_offensive", {"robotk_1", "robot_1", "robot_2", "robot_3", "robot_4"},
           0xA00000, 0x000000, 0x000000, 0xFF9900, "ironfcBadge");  // row 0
    // The robot rows come in blocks of five per world: row r belongs to world r / 5 + 1, so row 7
    // is in world 2. The world is typed into each row and not checked here, so keep the blocks
    // whole when adding teams. From this row on, the two keeper colours within a row are equal.
    altern(1, N_("Real Humans CF"), "4_triangle_offensive",
           {"robotk_1", "robot_5", "robot_6", "robot_3", "robot_4"}, 0xD50303, 0x2924C9, 0xFF9900, 0xFF9900,
           "realBadge");  // row 1
    altern(1, N_("Metalika"), "4_triangle_offensive",
           {"robotk_1", "robot_5", "robot_6", "robot_7", "robot_8"}, 0x363636, 0xFFFFFF, 0xFF9900, 0xFF9900,
           "metalikaBadge");  // row 2
    altern(1, N_("11011001 FC"), "4_triangle_offensive",
           {"robotk_1", "robot_9", "robot_10", "robot_7", "robot_8"}, 0x0E79FF, 0xFFFFFF, 0xFF9900, 0xFF9900,
           "binariesBadge");  // row 3
    altern(1, N_("Meca AC"), "4_triangle_offensive",
           {"robotk_1", "robot_9", "robot_10", "robot_11", "robot_8"}, 0x008000, 0xFFFFFF, 0xFF9900, 0xFF9900,
           "mecaBadge");  // row 4
    // World 2 switches the keeper colour to 0x06BF0C, which world 4 uses too; world 3 returns to
    // 0xFF9900. Packed 0x000000 means an offset of -127 per channel, so a 127 grey turns black but
    // full intensity is still 128.
    altern(2, N_("Space Meca"), "4_triangle_defensive",
           {"robotk_2", "robot_11", "robot_16", "robot_13", "robot_14"}, 0x000000, 0xD50303, 0x06BF0C,
           0x06BF0C, "spaceMecaBadge");  // row 5
    altern(2, N_("AC Fullbot"), "4_triangle", {"robotk_2", "robot_15", "robot_12", "robot_13", "robot_14"},
           0xD50303, 0xFFFFFF, 0x06BF0C, 0x06BF0C, "acfbBadge");  // row 6
    altern(2, N_("Hexatron"), "4_triangle_defensive",
           {"robotk_2", "robot_15", "robot_16", "robot_17", "robot_18"}, 0x2939FF, 0x000000, 0x06BF0C,
           0x06BF0C, "hexatronBadge");  // row 7
    altern(2, N_("RDC Enderlecht"), "4_triangle",
           {"robotk_2", "robot_19", "robot_20", "robot_17", "robot_18"}, 0x0E79FF, 0xFFFFFF, 0x06BF0C,
           0x06BF0C, "rdceBadge");  // row 8
    altern(2, N_("L33t Speak Club"), "4_triangle_defensive",
           {"robotk_2", "robot_19", "robot_20", "robot_21", "robot_18"}, 0xFFDF00, 0xD50303, 0x06BF0C,
           0x06BF0C, "l33tBadge");  // row 9
    // Player ids are shared between worlds: robot_5 and robot_6 here also play in rows 1 and 2. An
    // id alone does not tell which team or world it belongs to.
    altern(3, N_("Hackion FC"), "4_triangle_defensive",
           {"robotk_1", "robot_5", "robot_6", "robot_14", "robot_15"}, 0x0AD1FF, 0xFFFFFF, 0xFF9900, 0xFF9900,
           "hfcBadge");  // row 10
    altern(3, N_("SSC Teckoli"), "4_triangle", {"robotk_2", "robot_16", "robot_13", "robot_3", "robot_4"},
           0xD50303, 0xF9981F, 0xFF9900, 0xFF9900, "ssctBadge");  // row 11
    altern(3, N_("AS Robot"), "4_triangle_defensive",
           {"robotk_1", "robot_16", "robot_13", "robot_14", "robot_15"}, 0xFFF584, 0x0E79FF, 0xFF9900,
           0xFF9900, "asrBadge");  // row 12
    altern(3, N_("AC Androidina"), "4_triangle", {"robotk_2", "robot_9", "robot_10", "robot_22", "robot_19"},
           0x0E79FF, 0x0AD1FF, 0xFF9900, 0xFF9900, "acaBadge");  // row 13
    altern(3, N_("SS Lagio"), "4_triangle_defensive",
           {"robotk_2", "robot_20", "robot_13", "robot_3", "robot_19"}, 0x0AD1FF, 0xA00000, 0xFF9900,
           0xFF9900, "sslBadge");  // row 14
    altern(4, N_("Golden Shield FC"), "4_triangle_defensive",
           {"robotk_1", "robot_5", "robot_10", "robot_18", "robot_8"}, 0xFFDF00, 0xD50303, 0x06BF0C, 0x06BF0C,
           "gsfcBadge");  // row 15
    altern(4, N_("AS Short Circuit"), "4_triangle",
           {"robotk_1", "robot_20", "robot_13", "robot_3", "robot_8"}, 0x0E79FF, 0xFFF584, 0x06BF0C, 0x06BF0C,
           "asscBadge");  // row 16
    // 0xA310FF becomes offsets 36, -111, 128 and 0xB2B2B2 becomes 51 in each channel. At full
    // intensity they give 255, 144, 255 and 255, 255, 255.
    altern(4, N_("AC Meckintoch"), "4_triangle_defensive",
           {"robotk_2", "robot_20", "robot_10", "robot_11", "robot_8"}, 0xA310FF, 0xB2B2B2, 0x06BF0C,
           0x06BF0C, "acmBadge");  // row 17
    altern(4, N_("Microhard FC"), "4_triangle", {"robotk_1", "robot_20", "robot_10", "robot_11", "robot_8"},
           0x008000, 0x000000, 0x06BF0C, 0x06BF0C, "mfcBadge");  // row 18
    // Uses the two colours of row 15 in the opposite order. Because altern lays them out as A, B,
    // B, A, this team's first pair equals the second pair of row 15, so the order of the two
    // arguments matters.
    altern(4, N_("Deep Space RC"), "4_triangle_defensive",
           {"robotk_2", "robot_20", "robot_21", "robot_11", "robot_19"}, 0xD50303, 0xFFDF00, 0x06BF0C,
           0x06BF0C, "dsrcBadge");  // row 19
}

// The first accessor or lookup that needs a team builds all three lists, and later calls reuse
// them. The language makes that first construction thread-safe, but not later changes to the
// teams. The const stops at the unique_ptr, so the teams themselves can still be modified.
const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

// Pointers in BADGE_KEYS order, with the panther badge first. The alias defaultBadge has no entry
// of its own.
const std::vector<const Badge*>& TeamData::badges() {
    return badgeSet().pointers;
}
// Returns the same address as pantherBadge, so a pointer does not reveal which of the two names
// was asked for.
const Badge* TeamData::defaultBadge() {
    return badgeSet().find("defaultBadge");
}
const Badge* TeamData::pantherBadge() {
    return badgeSet().find("pantherBadge");
}
const Badge* TeamData::trainerBadge() {
    return badgeSet().find("trainerBadge");
}
const Badge* TeamData::goldWingsBadge() {
    return badgeSet().find("goldWingsBadge");
}

// The list keeps ownership: borrow the teams, and do not delete them or move them out.
const std::vector<std::unique_ptr<UserTeamData>>& TeamData::tutorialTeams() {
    return tables().tutorial;
}
const std::vector<std::unique_ptr<UserTeamData>>& TeamData::levelToTeam() {
    return tables().level;
}
// Positions here are separate from those of getTeamIndex: row 0 is Iron FC in this list and the
// panthers in the level list.
const std::vector<std::unique_ptr<AlternUserTeamData>>& TeamData::levelAlternToTeam() {
    return tables().altern;
}

// Scans the level rows from the top, so the first match wins if two names are equal. A name that
// is not there, such as one from the tutorial or robot lists, returns the row count, which is one
// past the last valid index. Check for that before using the result as a subscript.
int TeamData::getTeamIndex(const std::string& teamName) {
    const auto& rows = levelToTeam();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->name() == teamName) return static_cast<int>(i);
    return static_cast<int>(rows.size());
}

// Turns the not-found index into 0, so an unknown name and the panthers give the same answer. Use
// getTeamIndex where the two must be told apart.
unsigned TeamData::getTeamLevel(const std::string& teamName) {
    int i = getTeamIndex(teamName);
    return i == static_cast<int>(levelToTeam().size()) ? 0u : static_cast<unsigned>(i);
}

// Does not return null for an unknown name: the past-the-end index is replaced by 0 and the
// panthers come back. The pointer leads to the shared row, so a change made through it is seen by
// later callers.
UserTeamData* TeamData::getTeam(const std::string& teamName) {
    const auto& rows = levelToTeam();
    int i = getTeamIndex(teamName);
    return rows[i == static_cast<int>(rows.size()) ? 0 : static_cast<size_t>(i)].get();
}

// Unlike getTeam, this has no fallback team: a null badge, or one that no level row matches, gives
// null, so callers must check. Matching goes through sameAs, not pointer equality, and the first
// matching row wins. Robot and tutorial rows are not searched.
UserTeamData* TeamData::getTeamByBadge(const Badge* badge) {
    if (!badge) return nullptr;
    for (const auto& row : levelToTeam())
        if (badge->sameAs(row->badgeClass())) return row.get();
    return nullptr;
}

}  // namespace model
