#pragma once
#include <memory>
#include <string>

#include "ui/gamescreen/StartScreen.h"

namespace ui {

// The line-up before a two-device match, on both devices: the host's team on the left, the
// client's on the right, the players and formation pages and no objectives, since a network match
// has none. Play, my team and back keep their meaning; the match screen decides what they lead to.
class NetworkStartScreen : public StartScreen {
  public:
    NetworkStartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT,
                       bool arcadeMode = false, std::string leftSpecificName = {},
                       std::string rightSpecificName = {}, int level = 0);

    bool isNetwork() const override { return true; }

  protected:
    std::unique_ptr<platform::Sprite> createDataChallenges() override;
};

}  // namespace ui
