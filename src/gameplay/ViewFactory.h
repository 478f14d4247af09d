#pragma once
#include <memory>

#include "gameplay/ClipView.h"
#include "gameplay/View.h"

namespace model {
class BasePlayerData;
}

namespace gameplay {

// Makes the views of the match objects with the engine's sizes and the art names the match
// registers: the ball's clip and shadow, the players' figures and shadows.
class ViewFactory {
  public:
    // The "ball" clip at the match's scale of 2.
    static std::unique_ptr<ClipView> ball();
    static std::unique_ptr<View> ballShadow();
    static std::unique_ptr<View> playerShadow();
    // A footballer in his side's kit: the body clip is the tinted skin the match registers for his
    // body colour ("player_white", "other_player_keeper_robot", ...), the head his record's.
    static std::unique_ptr<FigureView> fieldFigure(const model::BasePlayerData& data, bool opponent);
    static std::unique_ptr<FigureView> keeperFigure(const model::BasePlayerData& data, bool opponent);
};

}  // namespace gameplay
