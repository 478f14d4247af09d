#pragma once
#include <functional>
#include <memory>

#include "model/GameSession.h"
#include "ui/ArcadeGameScreen.h"

namespace model {
class Mission;
class WorldAltern;
}  // namespace model

namespace ui {

// One step of a robot world: the user's team against the step's robot side on the step's pitch.
// The story match with the step's rule, its own bookkeeping and results, no help button and no
// level-up; every way out leads back to the world's map, retry plays the step again.
class ArcadeAlternGameScreen : public ArcadeGameScreen {
  public:
    // Opens the map of a robot world (its id, 1 to 4); set by the game's composition.
    using MapTarget = std::function<void(int worldId)>;
    static void setMapTarget(MapTarget target);
    static const MapTarget& mapTarget();

    // The match a briefing's Play starts: step 1 to 20, the world and the level worked out from it.
    // Displayed queued; null for a step that does not exist.
    static ArcadeAlternGameScreen* play(int step, PlayerRecords loadedPDatas = {});

    ArcadeAlternGameScreen(int level, PlayerRecords loadedPDatas = {}, bool useSpecialRules = false,
                           const model::WorldAltern* fromBonusWorld = nullptr, int stepBonusWorld = 0);

    const model::WorldAltern* fromBonusWorld() const { return _world; }
    int step() const { return _step; }
    bool alreadyDone() const { return _alreadyDone; }
    // The pre-match screen while it shows, or null.
    Screen* startScreen() const { return _startScreen; }
    // The step's mission, or null.
    const model::Mission* mission() const;

    void nextMatch() override;
    void quit() override;

  protected:
    const model::FieldData& getField() const override;
    const model::UserTeamData* createOtherTeam(const controller::TeamBuilder& builder,
                                               const model::UserTeamData* otherTeam) override;
    std::unique_ptr<model::GameSession> createGameSession(int level, bool goldenGoal, bool rewardGp,
                                                          int gameTimeout, bool hasHalfTime,
                                                          bool finishOnGoal, bool useSpecial) override;
    // The step's rule gives the boosters.
    const model::Mission* ruleMission() const override { return mission(); }
    void addHelper() override {}
    Screen* createStartScreen() override;
    // The offer of a third half shows the robot world's boss.
    void registerThirdHalfPopupAssets() override;
    bool showsTips() const override { return false; }
    void loadExtraAssets() override;
    void recordResult(model::UserSession& user, const StoryProgression::Result& result) override;
    Screen* createEndScreen() override;

    // The session's view of the world: its minimum level.
    class BonusWorld : public model::GameSession::IBonusWorld {
      public:
        explicit BonusWorld(const model::WorldAltern* world) : _world(world) {}
        int minimumLevel() const override;

      private:
        const model::WorldAltern* _world;
    };

    const model::WorldAltern* _world;
    int _step;
    bool _alreadyDone = false;
    BonusWorld _bonusWorld;
};

}  // namespace ui
