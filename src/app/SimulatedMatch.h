#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "app/MatchTally.h"
#include "gameplay/WiredTeam.h"
#include "kw/utils/RandomSeed.h"
#include "platform/display/Image.h"
#include "ui/GameScreen.h"
#include "view/match/ControlGUI.h"

namespace app {

// A match screen of any mode played by the AI on both sides: the user's side on auto from the
// kick-off, no pre-match screen (the walk-on starts and the user chooses "start" at once), the
// seeded draws started from the given seed, and the match counted until its final whistle.
template <class Screen>
class SimulatedMatch : public Screen {
  public:
    template <class... Args>
    explicit SimulatedMatch(int32_t seed, Args&&... args)
        : Screen(std::forward<Args>(args)...), _seed(seed) {}
    ~SimulatedMatch() override { _tally.reset(); }
    // The tally listens to the ball, which goes with the pitch when the match hides or is disposed.
    void hide() override {
        _tally.reset();
        Screen::hide();
    }
    void dispose() override {
        _tally.reset();
        Screen::dispose();
    }

    bool finished() const { return _finished; }
    const MatchTally* tally() const { return _tally.get(); }
    // Valid once finished(): everything but seed, level and frames.
    const MatchFigures& figures() const { return _figures; }

  protected:
    bool displayStartScreen() const override { return false; }
    bool displayResults() const override { return false; }
    void initRandom() override { kw::RandomSeed::instance().init(_seed); }

    void startScreenHidden() override {
        this->_auto = true;
        // The touch-driven side is at the top when the user's team is the visitor.
        for (gameplay::Team* side : {this->_downT.get(), this->_upT.get()})
            if (auto* wired = dynamic_cast<gameplay::WiredTeam*>(side)) wired->setAuto(true);
        Screen::startScreenHidden();
        if (this->_autoOnBtn) this->_autoOnBtn->setVisible(true);
        if (this->_autoOffBtn) this->_autoOffBtn->setVisible(false);
        if (this->_controlGui) this->_controlGui->setVisible(false);
        _tally = std::make_unique<MatchTally>(*this->_ball, *this->_downT, *this->_upT, *this->_stats,
                                              *this->_session, this->_statsHome, this->_statsAway);
    }
    void frameStep(const char* step) override {
        Screen::frameStep(step);
        // The last step of a frame of play, after the collisions.
        if (_tally && step[0] == 'c' && step[1] == 'l') _tally->frame();
    }
    // The state is taken as the whistle finds it, before the end's announcements and poses.
    void finalWhistle() override {
        if (_tally && !_finished) {
            _tally->finish(_figures);
            _figures.home = this->_myTeam->id();
            _figures.visitor = this->_otherTeam->id();
            _figures.finished = _finished = true;
        }
        Screen::finalWhistle();
    }

  private:
    int32_t _seed;
    std::unique_ptr<MatchTally> _tally;
    MatchFigures _figures;
    bool _finished = false;
};

}  // namespace app
