#pragma once
#include <string>
#include <vector>

namespace model {

// The pictures of the big in-match announcements (kick-off, goal, half time, win, lose, draw, level
// up): the letter sets of their lettering and the pieces of their banners. Each member names the art
// symbol shipped with the game; the announcements register it with the asset manager under its art
// name: a banner piece under the name of the banners() table, a letter under its character followed
// by its colour word (K of the blue set as "KBlue", the minus sign as "-Blue").
class InGameData {
  public:
    static constexpr const char* BLUE = "Blue";
    static constexpr const char* ORANGE = "Orange";
    static constexpr const char* GREEN = "Green";
    static constexpr const char* RED = "Red";
    static constexpr const char* GRAY = "Gray";

    // "KICK-OFF", "HALF-TIME!"
    static constexpr const char* letterBlueC = "letterBlueC";
    static constexpr const char* letterBlueF = "letterBlueF";
    static constexpr const char* letterBlueI = "letterBlueI";
    static constexpr const char* letterBlueO = "letterBlueO";
    static constexpr const char* letterBlueK = "letterBlueK";
    static constexpr const char* letterBlueMinus = "letterBlueMinus";
    static constexpr const char* letterBlueH = "letterBlueH";
    static constexpr const char* letterBlueA = "letterBlueA";
    static constexpr const char* letterBlueL = "letterBlueL";
    static constexpr const char* letterBlueT = "letterBlueT";
    static constexpr const char* letterBlueM = "letterBlueM";
    static constexpr const char* letterBlueE = "letterBlueE";
    static constexpr const char* letterBlueExclamation = "letterBlueExclamation";
    // "GOAAL!!"
    static constexpr const char* letterOrangeG = "letterOrangeG";
    static constexpr const char* letterOrangeO = "letterOrangeO";
    static constexpr const char* letterOrangeA = "letterOrangeA";
    static constexpr const char* letterOrangeL = "letterOrangeL";
    static constexpr const char* letterOrangeExclamation = "letterOrangeExclamation";
    // "LEVELUP" (E, L, P and V only for the level-up banner)
    static constexpr const char* letterGreenI = "letterGreenI";
    static constexpr const char* letterGreenN = "letterGreenN";
    static constexpr const char* letterGreenO = "letterGreenO";
    static constexpr const char* letterGreenU = "letterGreenU";
    static constexpr const char* letterGreenW = "letterGreenW";
    static constexpr const char* letterGreenY = "letterGreenY";
    static constexpr const char* letterGreenE = "letterGreenE";
    static constexpr const char* letterGreenL = "letterGreenL";
    static constexpr const char* letterGreenP = "letterGreenP";
    static constexpr const char* letterGreenV = "letterGreenV";
    // "YOULOSE"
    static constexpr const char* letterRedE = "letterRedE";
    static constexpr const char* letterRedL = "letterRedL";
    static constexpr const char* letterRedO = "letterRedO";
    static constexpr const char* letterRedS = "letterRedS";
    static constexpr const char* letterRedU = "letterRedU";
    static constexpr const char* letterRedY = "letterRedY";
    // "DRAW!", "WIN"
    static constexpr const char* letterGrayD = "letterGrayD";
    static constexpr const char* letterGrayR = "letterGrayR";
    static constexpr const char* letterGrayA = "letterGrayA";
    static constexpr const char* letterGrayW = "letterGrayW";
    static constexpr const char* letterGrayI = "letterGrayI";
    static constexpr const char* letterGrayN = "letterGrayN";
    static constexpr const char* letterGrayExclamation = "letterGrayExclamation";

    static constexpr const char* kickoff_referee = "kickoff_referee";
    static constexpr const char* kickoff_bg = "kickoff_bg";
    static constexpr const char* kickoff_bg_left = "kickoff_bg_left";
    static constexpr const char* kickoff_bg_right = "kickoff_bg_right";
    static constexpr const char* goal_bg = "goal_bg";
    static constexpr const char* goal_line = "goal_line";
    static constexpr const char* goal_ball = "goal_ball";
    static constexpr const char* goal_sparkle1 = "goal_sparkle1";
    static constexpr const char* goal_sparkle2 = "goal_sparkle2";
    // A strip one unit wide, stretched across the stage.
    static constexpr const char* half_bg = "half_bg";
    static constexpr const char* win_bg = "win_bg";
    static constexpr const char* lose_bg_left = "lose_bg_left";
    static constexpr const char* lose_bg_right = "lose_bg_right";
    static constexpr const char* lose_sparkle1 = "lose_sparkle1";
    static constexpr const char* lose_sparkle2 = "lose_sparkle2";
    static constexpr const char* lose_sparkle3 = "lose_sparkle3";
    static constexpr const char* lose_sparkle4 = "lose_sparkle4";
    // A strip one unit wide, stretched across the stage.
    static constexpr const char* draw_bg = "draw_bg";
    static constexpr const char* levelup_bg = "levelup_bg";
    static constexpr const char* levelup_ball_blur = "levelup_ball_blur";

    struct Letter {
        char character;
        const char* colour;
        const char* symbol;
    };
    struct BannerPiece {
        const char* symbol;
        const char* artName;  // the name the announcement registers and creates it under
        const char* banner;   // "kick-off", "goal", "half time", "win", "lose", "draw", "level-up"
    };

    // Every letter of every set, set by set.
    static const std::vector<Letter>& letters();
    static const std::vector<BannerPiece>& banners();
    // The symbol of a letter of a set, or nullptr when the set has no such letter.
    static const char* letter(char character, const std::string& colour);
    // The art name a letter is registered under: "KBlue", "-Blue", "!Orange".
    static std::string letterArtName(char character, const std::string& colour);
    // The symbol of a banner piece by its art name ("left_bg" gives lose_bg_left), or nullptr.
    static const char* bannerByArtName(const std::string& artName);
};

}  // namespace model
