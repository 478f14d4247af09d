#pragma once
#include <memory>
#include <string>

namespace platform {
class NativeStage;
}
namespace gameplay {
class MatchScenario;
class TeamScenario;
}  // namespace gameplay
namespace view {
class MatchView;
}

namespace app {

// The --scenario developer entry: one of the engine's scripted scenarios on its pitch, drawn with
// the match art on the display framework, the view following the ball; or a two-side scenario played
// through the touch controls, with the camera, the markers and the goal replay.
class ScenarioRun {
  public:
    // Null when no scenario has that name. Starts the display framework on the stage.
    static std::unique_ptr<ScenarioRun> start(const std::string& name, platform::NativeStage& stage);
    ~ScenarioRun();
    ScenarioRun(const ScenarioRun&) = delete;
    ScenarioRun& operator=(const ScenarioRun&) = delete;

    gameplay::MatchScenario& scenario() { return *_scenario; }
    bool isTeamScenario() const { return _team != nullptr; }
    gameplay::TeamScenario& teamScenario() { return *_team; }
    view::MatchView& matchView() { return *_view; }
    // Names for the usage text.
    static std::string names();

  private:
    class Sounds;
    explicit ScenarioRun(platform::NativeStage& stage);
    void follow();
    void startTeam(const std::string& name);

    platform::NativeStage& _stage;
    std::unique_ptr<Sounds> _sounds;
    std::unique_ptr<gameplay::MatchScenario> _scenario;
    std::unique_ptr<gameplay::TeamScenario> _team;
    std::unique_ptr<view::MatchView> _view;
    uint64_t _frameListener = 0;
    uint64_t _syncListener = 0;
};

}  // namespace app
