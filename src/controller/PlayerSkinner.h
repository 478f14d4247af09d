#pragma once
#include <string>

#include "model/ColorTransform.h"
#include "model/TeamColor.h"

namespace model {
class BasePlayerData;
class UserTeamData;
}  // namespace model

namespace controller {

// What the skinner needs of a player skin clip: named parts it can recolour and hide, and a scale.
// The vector display list's clip is adapted to it where skins are registered for rasterising.
class ISkinClip {
  public:
    virtual ~ISkinClip() = default;
    virtual bool hasPart(const std::string& name) const = 0;
    virtual void setPartColorTransform(const std::string& name, const model::ColorTransform& transform) = 0;
    virtual void setPartVisible(const std::string& name, bool visible) = 0;
    virtual void setScale(double scaleX, double scaleY) = 0;
};

// Tints player skins with a team's kit and a body colour.
class PlayerSkinner {
  public:
    static constexpr unsigned WHITE_BODY = 0;
    static constexpr unsigned BLACK_BODY = 1;
    static constexpr unsigned ZOMBIE_BODY = 2;
    static constexpr unsigned ROBOT_BODY = 3;

    // Keeper skins take the keeper colour for both `shirt` and `shortColor`.
    static ISkinClip& setSkinColor(ISkinClip& skin, const model::ColorTransform& shirt,
                                   const model::ColorTransform& shortColor, unsigned colorBody = WHITE_BODY);
    static model::ColorTransform createCT(double redM, double greenM, double blueM, double redO,
                                          double greenO, double blueO);

    // The kit a team wears in a match: field players' shirt and short, and the keeper's colour.
    struct TeamKit {
        model::TeamColor shirt, shortColor, keeper;
    };
    static TeamKit homeKit(const model::UserTeamData& team);
    // The opponent changes to its away kit when its home shirt looks like the user's; its field
    // players keep the home kit when the away shirt is exactly the user's home shirt.
    static TeamKit opponentKit(const model::UserTeamData& user, const model::UserTeamData& opponent);

    // The art library's skin for a body code: "PlayerSkin", "ZombieSkin", "RobotSkin", or the
    // keeper skins "DownKeeperSkin" and "RobotDownKeeper".
    static std::string skinSymbol(unsigned colorBody, bool keeper);
    // The name a match registers a tinted skin under: "player_white", "other_player_zombie",
    // "player_keeper_robot"...
    static std::string skinAssetName(unsigned colorBody, bool keeper, bool opponent);
    // A robot team: its first field player's id contains "rb" or "robot".
    static bool isRobotTeam(const model::UserTeamData& team);
    // The card a match shows for a player: the portrait for robot teams, else the picture.
    static std::string matchPicture(const model::UserTeamData& team, const model::BasePlayerData& player);
};

}  // namespace controller
