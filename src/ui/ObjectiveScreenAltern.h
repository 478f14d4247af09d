#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Screen.h"

namespace model {
class Mission;
class WorldAltern;
}  // namespace model

namespace ui {

class Button;
class HScroller;

// The briefing of a special step, over the special-world map: the step within its world, the
// robot side, "Ultimate" and the step's objective with its emerald; Play starts the special-world
// match, close goes back to the map. It draws only art the map's scene registered.
class ObjectiveScreenAltern : public Screen {
  public:
    static constexpr double PAGE_WIDTH = 960;
    static constexpr double VEIL_ALPHA = 0.7;

    // Makes the special-world match: the opponent level, the world and its global step 1 to 20.
    // Set by the app; unset, Play only closes the briefing.
    using MatchMaker = std::function<Screen*(int level, const model::WorldAltern& world, int step)>;
    static void setMatchMaker(MatchMaker maker);
    static Screen* createMatch(int level, const model::WorldAltern& world, int step);

    // `step` the global special step (1 to 20), `shift` 5 × (world - 1).
    ObjectiveScreenAltern(const std::string& badgeName, Screen* bgScreen, int step, int shift);
    ~ObjectiveScreenAltern() override;

    static void registerAssets();

    void hide() override;
    void dispose() override;

    int step() const { return _step; }
    int shownStep() const { return _step - _shift; }
    const model::WorldAltern* world() const { return _world; }
    // The level the match's opponent plays at: the objective's when it forces one, else the world's.
    int opponentLevel() const;
    // The objective's emerald as drawn: "emeraldFull" or "emeraldEmpty", in row order.
    const std::vector<std::string>& gems() const { return _gems; }
    const std::string& badgeName() const { return _badgeName; }
    Button* playButton() const { return _playBtn; }
    HScroller* pager() const { return _scrollH; }
    platform::DisplayObject* difficultyLabel() const { return _difficultTf; }
    // As the Play button's click.
    void play();

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;
    void hideTimeout() override;

  private:
    std::string _badgeName;
    std::weak_ptr<Screen*> _bgScreen;
    Screen* _bgRaw;
    int _step;
    int _shift;
    const model::WorldAltern* _world = nullptr;
    model::Mission* _mission = nullptr;
    HScroller* _scrollH = nullptr;
    platform::DisplayObject* _difficultTf = nullptr;
    platform::Sprite* _btnsContainer = nullptr;
    Button* _playBtn = nullptr;
    std::vector<std::string> _gems;
};

}  // namespace ui
