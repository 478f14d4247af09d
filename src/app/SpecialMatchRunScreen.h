#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/ArcadeAlternGameScreen.h"

namespace app {

class MatchRun;

// The step of a robot world of the --special-match entry: the line-up, the match and the step's
// results, with retry playing the step again. Quit, continue and my team go to `leave`.
class SpecialMatchRunScreen : public ui::ArcadeAlternGameScreen {
  public:
    using Leave = std::function<void(const std::string& choice)>;

    static constexpr int FIRST_STEP = 1;
    static constexpr int LAST_STEP = 20;

    // The run of one step, 1 to 20; leaving the step ends it.
    static std::unique_ptr<MatchRun> start(int step, const std::string& locale, int32_t formatVersion);

    SpecialMatchRunScreen(int step, Leave leave);

    void nextMatch() override;
    void quit() override;

  protected:
    void myTeamHandler() override;
    void displayResultPanel() override;

  private:
    void leave(const char* choice);

    Leave _leave;
    bool _left = false;
    bool _ended = false;
};

}  // namespace app
