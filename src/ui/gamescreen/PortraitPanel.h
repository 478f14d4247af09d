#pragma once
#include <string>
#include <vector>

#include "controller/PlayerSkinner.h"
#include "platform/display/Sprite.h"

namespace model {
class BasePlayerData;
class UserTeamData;
}  // namespace model

namespace ui {

// A player's portrait: his face with a shirt in his side's kit over it (a robot's face over its
// shirt and shorts). Built whole from images the scene registered with registerTeam.
class PortraitPanel : public platform::Sprite {
  public:
    static constexpr const char* AWAY = "away";  // prefix of the visitor's kit images
    static constexpr double SHIRT_OVERLAP = 12;  // px of the face under the shirt's top edge
    static constexpr const char* FACE_SUFFIX = "_portrait";
    static constexpr const char* FALLBACK_FACE = "player_1_portrait";

    // `prefix`: "" for the home side's kit, "away" for the visitor's.
    PortraitPanel(const model::BasePlayerData& pdata, const model::UserTeamData& t,
                  const std::string& prefix);

    // A robot: its id holds "rb" or "robot".
    static bool isRobot(const model::BasePlayerData& pdata);
    // The images of a portrait from the bottom up.
    static std::vector<std::string> layers(const model::BasePlayerData& pdata, const model::UserTeamData& t,
                                           const std::string& prefix);
    // Registers the face of every player of the team and its shirts in `kit` (a robot team's
    // robot shirts and shorts), under `prefix`. Only names not yet registered in the scene.
    static void registerTeam(const model::UserTeamData& team, const std::string& prefix,
                             const controller::PlayerSkinner::TeamKit& kit);
    // The art symbol drawn as a player's face.
    static std::string faceSymbol(const model::BasePlayerData& pdata);
};

}  // namespace ui
