#pragma once
#include "ui/GameScreen.h"

namespace model {
class UserSession;
class WorldCupUserTeamData;
}  // namespace model

namespace ui {

// The user's tie of the running cup: eleven a side on the world-cup pitch, three minutes with half
// time and golden goal, the user's team on the side its bracket slot gives it. The whistle (or
// leaving before it) writes the tie and the simulated ties into the bracket; leaving opens the
// tournament screen again.
class WorldCupGameScreen : public GameScreen {
  public:
    static constexpr double GROUND_SCALE = 0.5;

    // `myTeam` is the tie's even slot (the home side), `otherTeam` the odd slot; both are borrowed
    // until the intro clones them. `slotIndex` is the user's slot in round `rowIndex`.
    WorldCupGameScreen(const model::WorldCupUserTeamData* myTeam,
                       const model::WorldCupUserTeamData* otherTeam, int rowIndex, int slotIndex,
                       bool reverse = false);
    ~WorldCupGameScreen() override;

    int rowIndex() const { return _rowIndex; }
    int slotIndex() const { return _slotIndex; }
    bool started() const { return _started; }
    bool finalWhistleBlown() const { return _whistled; }
    // The pre-match overlay while it waits for a choice.
    Screen* startScreen() const { return _startScreen; }
    // The pause menu's quit and the results' continue: writes what the tie came to and leaves.
    void leaveTie() { quit(); }

    // A tie is played once: the pause menu offers no restart.
    bool showRetryButton() const override { return false; }
    std::string scoreUser1Name() const override;
    std::string scoreUser2Name() const override;
    double groundScale() const override { return GROUND_SCALE; }
    unsigned playerSide() const override { return _userSide; }
    unsigned opponentSide() const override { return 1 - _userSide; }
    int playersCount() const override;
    bool showArrowHints() const override { return false; }
    bool useDraw() const override { return false; }

  protected:
    Screen* createStartScreen() override;
    void createTeams() override;
    void initGame() override;
    void finalWhistle() override;
    void logStats() override;
    Screen* createEndScreen() override;
    void quit() override;
    void myTeamHandler() override;
    void loadExtraAssets() override;
    // The cup's own coins: they double with each round, and a draw or a defeat pays nothing.
    std::unique_ptr<model::GameSession> createGameSession(int level, bool goldenGoal, bool rewardGp,
                                                          int gameTimeout, bool hasHalfTime,
                                                          bool finishOnGoal, bool useSpecial) override;

  private:
    // Writes the tie's result into the bracket, once: at the whistle, or when the tie is left.
    void recordTie(model::UserSession& user);

    const model::WorldCupUserTeamData* _first;
    const model::WorldCupUserTeamData* _second;
    int _rowIndex, _slotIndex;
    unsigned _userSide;
    bool _started = false;
    bool _whistled = false;
    bool _left = false;
    bool _recorded = false;
};

}  // namespace ui
