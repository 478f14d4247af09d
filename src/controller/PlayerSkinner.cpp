/*
 * Chooses and tints the figures of a match. The kit functions pick team colours, skinSymbol() and
 * skinAssetName() turn a body code into names, and setSkinColor() applies colours to a clip. The
 * functions keep no state; setSkinColor() changes the clip it is given and returns that same clip.
 */
#include "controller/PlayerSkinner.h"

#include "model/UserTeamData.h"

namespace controller {

ISkinClip& PlayerSkinner::setSkinColor(ISkinClip& skin, const model::ColorTransform& shirt,
                                       const model::ColorTransform& shortColor, unsigned colorBody) {
    // Each part is looked up before it is touched, so a clip that lacks one still gets the rest of
    // the treatment.
    if (skin.hasPart("_shirt")) skin.setPartColorTransform("_shirt", shirt);
    if (skin.hasPart("_short")) skin.setPartColorTransform("_short", shortColor);
    if (skin.hasPart("_body")) {
        switch (colorBody) {
            case BLACK_BODY:
                skin.setPartColorTransform("_body", createCT(0.65, 0.65, 0.65, 38, 2, -17));
                break;
            case ZOMBIE_BODY:
                skin.setPartColorTransform("_body", createCT(0.7, 1, 0.7, 0, 0, 0));
                break;
            case ROBOT_BODY:
                // Robots show their drawn colours even over a transform the clip came with.
                skin.setPartColorTransform("_body", createCT(1, 1, 1, 0, 0, 0));
                break;
            // White and unknown codes leave the body with whatever transform the clip already has.
            default:
                break;
        }
    }
    // The figure draws the player's own head where this placeholder sits, frame by frame.
    if (skin.hasPart("_head")) skin.setPartVisible("_head", false);
    // The scale is set outright rather than multiplied, and for every clip, whichever parts it
    // has.
    skin.setScale(0.5, 0.5);
    return skin;
}

model::ColorTransform PlayerSkinner::createCT(double redM, double greenM, double blueM, double redO,
                                              double greenO, double blueO) {
    return model::TeamColor(redM, greenM, blueM, redO, greenO, blueO).toColorTransform();
}

PlayerSkinner::TeamKit PlayerSkinner::homeKit(const model::UserTeamData& team) {
    return {team.homeShirtColor(), team.homeShortColor(), team.homeKeeperColor()};
}

PlayerSkinner::TeamKit PlayerSkinner::opponentKit(const model::UserTeamData& user,
                                                  const model::UserTeamData& opponent) {
    // Two different comparisons are used: same() decides whether the home shirts clash,
    // exactlySame() whether the away shirt is no help either.
    if (!opponent.homeShirtColor().same(user.homeShirtColor())) return homeKit(opponent);
    TeamKit kit{opponent.awayShirtColor(), opponent.awayShortColor(), opponent.awayKeeperColor()};
    if (opponent.awayShirtColor().exactlySame(user.homeShirtColor())) {
        // Only the shirt and short go back to the home colours; the keeper keeps the away colour.
        kit.shirt = opponent.homeShirtColor();
        kit.shortColor = opponent.homeShortColor();
    }
    return kit;
}

std::string PlayerSkinner::skinSymbol(unsigned colorBody, bool keeper) {
    // Robots alone have their own keeper skin; the other body codes share one. Among field
    // players, black and white bodies share "PlayerSkin" and differ by the tint from
    // setSkinColor().
    if (keeper) return colorBody == ROBOT_BODY ? "RobotDownKeeper" : "DownKeeperSkin";
    if (colorBody == ZOMBIE_BODY) return "ZombieSkin";
    if (colorBody == ROBOT_BODY) return "RobotSkin";
    return "PlayerSkin";
}

std::string PlayerSkinner::skinAssetName(unsigned colorBody, bool keeper, bool opponent) {
    static const char* const BODIES[] = {"white", "black", "zombie", "robot"};
    std::string name = keeper ? "player_keeper_" : "player_";
    // Codes of 4 and above fall back to "white", which keeps the lookup inside the array. Code 1
    // for an opposing keeper gives "other_player_keeper_black".
    name += colorBody < 4 ? BODIES[colorBody] : BODIES[0];
    return opponent ? "other_" + name : name;
}

bool PlayerSkinner::isRobotTeam(const model::UserTeamData& team) {
    auto field = team.fieldPlayers();
    // A team without field players counts as not robot, and the test protects the front() call
    // below.
    if (field.empty()) return false;
    const std::string& id = field.front()->id();
    return id.find("rb") != std::string::npos || id.find("robot") != std::string::npos;
}

std::string PlayerSkinner::matchPicture(const model::UserTeamData& team,
                                        const model::BasePlayerData& player) {
    return isRobotTeam(team) ? player.portraitClass() : player.playerClass();
}

}  // namespace controller
