#pragma once
#include <memory>
#include <string>

#include "ui/SpecialProgression.h"
#include "ui/gamescreen/EndScreen.h"

namespace model {
class WorldAltern;
}

namespace ui {

// The results of a step of a robot world: the step's emerald on the objectives page, no story
// objective of any kind, and the world's reward paid once, by the match that does its fifth step.
// Once the emerald has come in, a message tells of the reward, or congratulates on a done world.
class EndAlternateScreen : public EndScreen {
  public:
    static constexpr const char* MESSAGE_GOLD_UNLOCK = "message_gold_unlock";
    static constexpr const char* TEAM_UNLOCKED_TEXT = kw::N_("%1 unlocked in tournament !");
    static constexpr const char* GOLD_WON_TEXT = kw::N_("%1 gold won !");
    static constexpr double ICON_SCALE = 0.5;
    static constexpr double TEXT_SCALE = 2;
    static constexpr double TEXT_GAP = 10;  // units right of the icon
    static constexpr double TEXT_DROP = 5;  // units below the icon's middle
    static constexpr double ROW_GAP = 2.5;  // units between rows
    static constexpr double ROWS_ROOM = 3;  // rows of height the list spreads over
    static constexpr double FIRST_REVEAL_S = 0.0625;

    EndAlternateScreen(const model::GameStats* stats, const model::GameSession* session,
                       const model::UserTeamData* leftTeam, const model::UserTeamData* rightTeam,
                       bool showObjective, int level, int totalGp, bool showMyTeam, bool showRetry,
                       bool showContinue, int homeStats, int awayStats, int step,
                       const model::WorldAltern* world, bool alreadyDone);

    int step() const { return _step; }
    bool alreadyDone() const { return _alreadyDone; }
    const SpecialProgression::Reward& reward() const { return _reward; }
    const std::string& message(const std::string& key) const;
    // The statistics won by the home side: possession above half, more shots, more on target.
    static int wonStatistics(const model::GameStats& stats, int home, int away);

  protected:
    void createMessageList() override;
    void doReward() override;
    std::unique_ptr<platform::Sprite> createDiamondsList() override;
    void displayMessage(const std::string& key = MESSAGE_CONGRATULATIONS) override;

  private:
    void emeraldsArrived(int revealed);

    int _step;
    const model::WorldAltern* _fromWorld;
    bool _alreadyDone;
    SpecialProgression::Reward _reward;
};

}  // namespace ui
