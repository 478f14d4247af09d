/*
 * Finds the art symbols of the in-match lettering and banners in two fixed tables. A letter is
 * found by character and colour together, because the same character occurs in several sets; a
 * banner piece is found by the name it is registered under. Both searches run from the top,
 * compare the text exactly and give null when nothing fits.
 */
#include "model/InGameData.h"

namespace model {

const std::vector<InGameData::Letter>& InGameData::letters() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. A new letter needs a row here as well as its constant in the header, or letter()
    // won't find it.
    static const std::vector<Letter> all = {
        {'C', BLUE, letterBlueC},
        {'F', BLUE, letterBlueF},
        {'I', BLUE, letterBlueI},
        {'O', BLUE, letterBlueO},
        {'K', BLUE, letterBlueK},
        {'-', BLUE, letterBlueMinus},
        {'H', BLUE, letterBlueH},
        {'A', BLUE, letterBlueA},
        {'L', BLUE, letterBlueL},
        {'T', BLUE, letterBlueT},
        {'M', BLUE, letterBlueM},
        {'E', BLUE, letterBlueE},
        {'!', BLUE, letterBlueExclamation},
        {'G', ORANGE, letterOrangeG},
        {'O', ORANGE, letterOrangeO},
        {'A', ORANGE, letterOrangeA},
        {'L', ORANGE, letterOrangeL},
        {'!', ORANGE, letterOrangeExclamation},
        {'I', GREEN, letterGreenI},
        {'N', GREEN, letterGreenN},
        {'O', GREEN, letterGreenO},
        {'U', GREEN, letterGreenU},
        {'W', GREEN, letterGreenW},
        {'Y', GREEN, letterGreenY},
        {'E', GREEN, letterGreenE},
        {'L', GREEN, letterGreenL},
        {'P', GREEN, letterGreenP},
        {'V', GREEN, letterGreenV},
        {'E', RED, letterRedE},
        {'L', RED, letterRedL},
        {'O', RED, letterRedO},
        {'S', RED, letterRedS},
        {'U', RED, letterRedU},
        {'Y', RED, letterRedY},
        {'D', GRAY, letterGrayD},
        {'R', GRAY, letterGrayR},
        {'A', GRAY, letterGrayA},
        {'W', GRAY, letterGrayW},
        {'I', GRAY, letterGrayI},
        {'N', GRAY, letterGrayN},
        {'!', GRAY, letterGrayExclamation},
    };
    return all;
}

const std::vector<InGameData::BannerPiece>& InGameData::banners() {
    // The art name is not always the symbol: lose_bg_left goes under left_bg and levelup_bg under
    // level_up_bg. Art names must stay unique, since bannerByArtName stops at the first match.
    static const std::vector<BannerPiece> all = {
        {kickoff_referee, "kickoff_referee", "kick-off"},
        {kickoff_bg, "kickoff_bg", "kick-off"},
        {kickoff_bg_left, "kickoff_bg_left", "kick-off"},
        {kickoff_bg_right, "kickoff_bg_right", "kick-off"},
        {goal_bg, "goal_bg", "goal"},
        {goal_line, "goal_line", "goal"},
        {goal_ball, "goal_ball", "goal"},
        {goal_sparkle1, "goal_sparkle1", "goal"},
        {goal_sparkle2, "goal_sparkle2", "goal"},
        {half_bg, "half_bg", "half time"},
        {win_bg, "win_bg", "win"},
        {lose_bg_left, "left_bg", "lose"},
        {lose_bg_right, "right_bg", "lose"},
        {lose_sparkle1, "lose_sparkle1", "lose"},
        {lose_sparkle2, "lose_sparkle2", "lose"},
        {lose_sparkle3, "lose_sparkle3", "lose"},
        {lose_sparkle4, "lose_sparkle4", "lose"},
        {draw_bg, "draw_bg", "draw"},
        {levelup_bg, "level_up_bg", "level-up"},
        {levelup_ball_blur, "levelup_ball_blur", "level-up"},
    };
    return all;
}

const char* InGameData::letter(char character, const std::string& colour) {
    // 'O' gives letterBlueO with Blue and letterRedO with Red. The colour is compared as text, so
    // it need not be one of the class constants.
    for (const auto& l : letters())
        if (l.character == character && colour == l.colour) return l.symbol;
    return nullptr;
}

std::string InGameData::letterArtName(char character, const std::string& colour) {
    // The tables are not consulted: 'Z' with Blue gives ZBlue, though letter() answers null for
    // that pair.
    return std::string(1, character) + colour;
}

const char* InGameData::bannerByArtName(const std::string& artName) {
    for (const auto& b : banners())
        if (artName == b.artName) return b.symbol;
    return nullptr;
}

}  // namespace model
