/*
 * Runs a multiplayer game from the lobby to its result without a main menu. The constructor starts
 * the services and the framework, installs hooks for opening a match and for leaving to the menu,
 * and opens the lobby last. From then on frame(), called by the stage, does the work: while there
 * is no match it attends to the lobby, afterwards it traces, taps and reports. The result line is
 * written once, whichever of the two ends comes first, the final whistle or the way out. The hooks
 * are global and hold this object, so the destructor takes them back.
 */
#include "app/MultiplayerRun.h"

#include <ostream>

#include "app/MatchServices.h"
#include "gameplay/ShootController.h"
#include "kw/utils/Random.h"
#include "model/GameSession.h"
#include "network/Network.h"
#include "network/Session.h"
#include "platform/core/Debug.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "ui/Button.h"
#include "ui/MultiplayerScreen.h"
#include "ui/gamescreen/EndScreen.h"
#include "ui/multiplayer/ClientGameScreen.h"
#include "ui/multiplayer/ConnectionLostPopup.h"
#include "ui/multiplayer/HostGameScreen.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1f7a3a;
constexpr uint64_t HEADLESS_SEED = 2026;
}  // namespace

MultiplayerRun::MultiplayerRun(const std::string& locale, int32_t formatVersion, bool autoPlay,
                               int matchLengthMs, std::ostream& out)
    : _out(out), _auto(autoPlay) {
    _run = std::make_unique<ui::ScreenRun>(locale);
    // The result tells whether the random source is this run's to reset, which the destructor
    // does.
    _ownsRandom = MatchServices::start(formatVersion, HEADLESS_SEED);
    gameplay::ShootController::setUiScale(_run->startFramework(STAGE_COLOR));
    model::GameSession::setAnimationClock(&_run->framework().juggler());
    ui::NetworkGameScreen::setMatchLengthMs(matchLengthMs);
    ui::ConnectionLostPopup::setClosedAtOnce(autoPlay);

    // Called when the lobby has a pairing. Keeping the screen in _match is what moves frame() from
    // the lobby to the match.
    ui::MultiplayerScreen::setMatchOpener([this](network::LobbyFlow::Role role, uint32_t id, uint32_t peerId,
                                                 std::unique_ptr<model::UserTeamData> peerTeam,
                                                 int32_t seed) {
        bool host = role == network::LobbyFlow::Role::HOST;
        _role = host ? "host" : "client";
        if (host)
            _match = ui::Screen::create<ui::HostGameScreen>(id, peerId, std::move(peerTeam), seed);
        else
            _match = ui::Screen::create<ui::ClientGameScreen>(id, peerId, std::move(peerTeam), seed);
        _match->setOwnAuto(_auto);
        return _match;
    });
    // Every way out ends up at the main menu, which this run does not have: it stops there.
    ui::MainMenuRoute::install([this] {
        // Reports while the match can still be asked for its score; _finished then keeps frame()
        // from touching the screens again before the stage quits.
        report();
        _finished = true;
        platform::NativeStage::instance().requestQuit();
    });
    _frameListener = platform::NativeStage::instance().addEventListener(
        platform::NativeStage::ENTER_FRAME, [this](platform::Event&) { frame(); });
    // Opened once the hooks are in place, so that neither a match nor a way out can come before
    // its handler.
    _lobby = ui::MultiplayerScreen::open();
}

// The frame listener goes first, so no frame runs during the teardown. Screens are released before
// the network closes, and the animation clock is cleared before _run is destroyed, since it points
// at the juggler of _run's framework.
MultiplayerRun::~MultiplayerRun() {
    if (platform::NativeStage::exists())
        platform::NativeStage::instance().removeEventListener(_frameListener);
    ui::MultiplayerScreen::setMatchOpener(nullptr);
    ui::MainMenuRoute::install(nullptr);
    ui::ConnectionLostPopup::setClosedAtOnce(false);
    _run->releaseScreens();
    network::Network::instance().close();
    network::Network::resetInstance();
    view::AssetsManager::instance().clearSceneArt();
    model::GameSession::setAnimationClock(nullptr);
    _run.reset();
    if (_ownsRandom) kw::Random::setSource(nullptr);
}

void MultiplayerRun::frame() {
    if (_finished) return;
    if (_lobby && !_match) {
        // The lobby's button may not be there on the first frames, so this tries again on each
        // frame until a match opens.
        if (_auto && _lobby->localButton()) _lobby->chooseLocalWifi();
        return;
    }
    if (!_match) return;
    if (++_matchFrames % STATUS_FRAMES == 0) traceStatus();
    if (_auto) autoTap();
    if (!_match->matchOver()) return;
    report();
    // When the results screen has not led out by itself, the match is hidden after
    // RESULTS_FRAMES_LIMIT frames. The equality makes that happen once.
    if (_auto && ++_resultsFrames == RESULTS_FRAMES_LIMIT) _match->hide();
}

// The client waits for the host's play, as its user would.
void MultiplayerRun::autoTap() {
    // Counts only frames on which the play button exists, and clicks on exactly the
    // LINE_UP_FRAMES-th, so the button is pressed once.
    if (_role == "host")
        if (ui::StartScreen* lineUp = _match->lineUp(); lineUp && lineUp->playButton())
            if (++_lineUpFrames == LINE_UP_FRAMES)
                lineUp->playButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    if (_continued || !_match->matchOver()) return;
    auto* results = dynamic_cast<ui::EndScreen*>(_match->endScreen());
    // The end screen may be absent, of another kind or not yet showing its navigation; the tap
    // then waits for a later frame. _continued keeps it to one click.
    if (!results || !results->navigationShowed() || !results->continueButton()) return;
    _continued = true;
    results->continueButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
}

void MultiplayerRun::traceStatus() {
    model::GameSession* session = _match->session();
    if (!session) return;
    const auto& score = session->scores();
    platform::Debug::trace("multiplayer: frame " + std::to_string(_matchFrames) + " clock " +
                           std::to_string(session->timer) + " score " + std::to_string(score[0]) + "-" +
                           std::to_string(score[1]) + " game state " + std::to_string(_match->gameState()) +
                           " session state " + std::to_string(_match->netSession().currentState()) +
                           (session->live ? "" : " replay") + (_match->suspendNetwork() ? " suspended" : ""));
}

// Called from frame() and from the menu route; the first call writes the line and later ones do
// nothing. Leaving before the match is over gives a line without a score.
void MultiplayerRun::report() {
    if (_reported) return;
    _reported = true;
    if (!_match || !_match->matchOver()) {
        _out << "multiplayer: left before the end of a match" << std::endl;
        return;
    }
    const auto& score = _match->session()->scores();
    // The goal order and the halves besides the hash: where two devices disagree, the line says on what.
    std::string goals;
    // One letter a goal in the order scored: sides 0, 1, 0 give "HVH", and a match without goals
    // prints "-".
    for (unsigned side : _match->goals()) goals += side == 0 ? 'H' : 'V';
    _out << "multiplayer: " << _role << " final score " << score[0] << "-" << score[1] << " goals "
         << (goals.empty() ? "-" : goals) << " halves " << _match->halves() << " state " << std::hex
         << _match->stateHash() << std::dec << std::endl;
}

}  // namespace app
