#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ground.h"
#include "physic/collision/CollisionChecker.h"
#include "platform/display/Point.h"

namespace model {
struct FieldData;
class GameSession;
class GameStats;
}  // namespace model
namespace platform {
class DisplayObjectContainer;
class Juggler;
class Sprite;
}  // namespace platform
namespace view {
class StaminaBar;
class Camera;
class ControlGUI;
class PlayerHint;
}  // namespace view

namespace gameplay {

class Ball;
class BoosterController;
class BumpDecorator;
class Recorder;
class Team;
class View;
class WiredTeam;

// Two whole sides on a pitch, the bottom one the user's, driven by a scripted touch input through
// the real control panel, with the camera, the markers and the goal replay: the user's midfielder
// runs up on the keyboard's finger, taps a pass to the forward, who runs on and shoots with a
// swipe; after the goal's replay the opponents attack and a tap sends the user's player into a
// tackle. Brains stand in for the match AI: players keep their posts, the opponents' carrier runs
// at the goal, keepers hold what they catch.
//   "team_play" the Standard view; "team_tv" the same in the TV view.
//   "booster_play" the Standard view as a story match with boosters: bouncing walls and a freeze
//   bomb and a giant token chosen, coins and stamina dropping every 5 s; the midfielder sprints
//   over the chosen tokens dropped in his way, freezing the opponents and making his side giants.
class TeamScenario {
  public:
    static const std::vector<std::string>& names();
    // The records of both sides, for the art a screen registers: top keeper and field players, then
    // the bottom side's.
    static const std::vector<std::string>& upIds();
    static const std::vector<std::string>& downIds();
    // Null for a name it does not know. The art of the pitch, the figures, the controls and the
    // markers must be loaded; the display framework must run. The overlay (controls and arrows) goes
    // into `screen`.
    static std::unique_ptr<TeamScenario> create(const std::string& name, platform::Juggler& clock,
                                                platform::DisplayObjectContainer& screen,
                                                Ground::TileMapFactory mapFactory = nullptr);
    ~TeamScenario();
    TeamScenario(const TeamScenario&) = delete;
    TeamScenario& operator=(const TeamScenario&) = delete;

    // One match frame, then the script's input for the next.
    void frame();
    // The overlay above the pitch: put it on top once the pitch is shown.
    platform::Sprite& overlay() { return *_overlay; }

    const std::string& name() const { return _name; }
    int frames() const { return _frame; }
    Ground& ground() { return *_ground; }
    Ball& ball() { return *_ball; }
    Team& up() { return *_up; }
    WiredTeam& down() { return *_down; }
    view::ControlGUI& controls() { return *_gui; }
    view::Camera& camera() { return *_camera; }
    const model::FieldData& field() const { return *_fieldData; }
    model::GameSession& session() { return *_session; }
    bool onTopSide(const Player* p) const;
    // What happened, in order: "pass", "shot", "goal", "replay", "replayed", "attack", "tackle",
    // "knock" (an opponent brought down).
    const std::vector<std::string>& events() const { return _events; }
    // The script's stage: 0 at the start, the number of steps once it has played out.
    size_t step() const { return _step; }
    // The story match's boosters, sprint gauge and bumper frame; null outside "booster_play".
    BoosterController* boosters() const { return _boosters.get(); }
    view::StaminaBar* gauge() const { return _gauge; }
    BumpDecorator* bumpers() const { return _bumpers; }

  private:
    class Brains;
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    TeamScenario(std::string name, platform::Juggler& clock, platform::DisplayObjectContainer& screen,
                 Ground::TileMapFactory mapFactory);
    void buildScript();
    void note(const std::string& event);
    void watch();
    void startAttack();
    void buildBoosters();
    void boosterFrame();
    void dropAhead(const char* kind, double ahead);
    platform::Point screenOf(const math::Vector2D& p) const;
    // The screen direction (pitch convention) of the pitch's "up", toward the top goal.
    double upOnScreen() const;
    void key(uint32_t code, bool down);
    void touch(int phase, double x, double y);

    std::string _name;
    platform::Juggler& _clock;
    platform::DisplayObjectContainer* _screen;
    std::unique_ptr<model::GameSession> _session;
    std::unique_ptr<model::GameStats> _stats;
    std::unique_ptr<Ball> _ball;
    std::vector<std::unique_ptr<View>> _rings;
    std::vector<View*> _selectors;
    std::unique_ptr<Ground> _ground;
    const model::FieldData* _fieldData = nullptr;
    physic::CollisionChecker _checker;
    std::unique_ptr<Brains> _upBrains, _downBrains;
    platform::Sprite* _overlay = nullptr;
    view::ControlGUI* _gui = nullptr;
    platform::Sprite* _arrows = nullptr;
    std::unique_ptr<Team> _up;
    std::unique_ptr<WiredTeam> _down;
    std::unique_ptr<view::Camera> _camera;
    std::unique_ptr<view::PlayerHint> _downHint, _upHint;
    Recorder* _recorder = nullptr;
    std::vector<Step> _script;
    size_t _step = 0;
    int _stepFrame = 0;
    int _goalFrame = -1;
    bool _replayed = false;
    bool _tackleSeen = false, _knockSeen = false;
    int32_t _kicks[4] = {-1, -1, -1, -1};  // the user's field players' last kick times
    std::vector<std::string> _events;
    int _frame = 0;
    std::unique_ptr<BoosterController> _boosters;
    BumpDecorator* _bumpers = nullptr;  // the pitch keeps it
    view::StaminaBar* _gauge = nullptr;
};

}  // namespace gameplay
