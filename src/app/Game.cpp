/*
 * Brings the game from a ready display framework to a visible main menu. build() sets up profile,
 * scale and sound and starts reading the language catalogue; the menu appears only when that read
 * reports its end, in onLocale(). When the menu's art is there, onReady() clears the native stage.
 * Values that screens read without a Game live in one ClassState, which the constructor, build()
 * and onLocale() fill.
 */
#include "app/Game.h"

#include <sstream>

#include "app/IGameContent.h"
#include "app/IMainMenu.h"
#include "app/ISoundControl.h"
#include "app/MobileConfig.h"
#include "app/ProfileGate.h"
#include "controller/DebugOverlay.h"
#include "controller/ProfileReports.h"
#include "controller/cheats/CheatController.h"
#include "kw/i18n/Catalogue.h"
#include "kw/i18n/CatalogueStream.h"
#include "kw/i18n/TextFieldManager.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "kw/utils/KwMath.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/stage/NativeStage.h"
#include "ui/TopMenuBar.h"
#include "view/AssetsManager.h"

namespace app {

double Game::DPI_SCALE = 1;
// A reference, not a copy: both names change the same counter.
int& Game::debugShapeCount = controller::DebugOverlay::shapeCount;

namespace {
// What the game's class-wide calls read: screens ask for the scale without a game at hand.
struct ClassState {
    double uiScale = 1;
    std::string skinCharset;
    bool ready = false;
    IDisplayFramework* framework = nullptr;  // the live game's
};
ClassState& classState() {
    static ClassState state;
    return state;
}
}  // namespace

void Game::initClass(double dpi) {
    // A density of 163 gives 326 / 163 = 2; zero or a negative density counts as 326 and gives 1.
    DPI_SCALE = REF_DPI / (dpi > 0 ? dpi : REF_DPI);
    controller::CheatController::instance();
}

double Game::uiScaleFor(int w, int h) {
    // The smaller ratio keeps the whole 960x640 layout inside the viewport: 1280x720 gives
    // min(1.333, 1.125) = 1.125.
    return kw::KwMath::min(static_cast<double>(w) / WIDTH, static_cast<double>(h) / HEIGHT);
}

double Game::uiScale() {
    return classState().uiScale;
}
const std::string& Game::skinDefaultCharset() {
    return classState().skinCharset;
}

std::string Game::localeFor(const std::string& language) {
    if (language == "fr") return "fr_FR";
    if (language == "es") return "es_ES";
    if (language == "de") return "de_DE";
    if (language == "it") return "it_IT";
    if (language == "pt") return "pt_PT";
    // English and every language without a branch above end here.
    return "en_EN";
}

Game::Game(const StartupPieces& pieces, const Viewport& viewport, ProfileGate* profileGate)
    : _pieces(pieces), _viewport(viewport), _gate(profileGate) {
    // Registered here because onReady() is static and has no other way to the framework.
    classState().framework = pieces.framework;
    _pieces.content->initGameData();
}

Game::~Game() {
    // The catalogue listeners capture `this`, so they must be gone before the object is.
    kw::TextFieldManager::instance().removeListenersOf(this);
    // The top bar lives for the whole run: it goes with the game, not with a screen.
    ui::TopMenuBar::release();
    // Cleared only while it is still this game's framework, so that a game registered later keeps
    // its own.
    if (classState().framework == _pieces.framework) classState().framework = nullptr;
}

void Game::prepare() {
    // Call it once per framework: a second call throws.
    _pieces.framework->initScreenRoot();
}

// The order matters: the cache comes first because the gate opens on a loaded profile and the
// audio setting is read from the user. The scale is fixed before setupLanguage(), whose end
// displays the menu.
void Game::build() {
    model::Cache::instance().init(&mobile::MobileClientCache::instance(), MobileConfig::instance().version(),
                                  &controller::ProfileReports::instance());
    if (_gate) _gate->open();

    classState().uiScale = uiScaleFor(_viewport.width, _viewport.height);
    view::AssetsManager::scale = uiScale();
    std::ostringstream trace;
    trace << "viewport " << _viewport.width << "x" << _viewport.height << ", scale " << uiScale();
    platform::Debug::trace(trace.str());

    setupLanguage();

    // Any value other than "mute" turns the sound on.
    if (model::Cache::instance().user()->audio() == "mute")
        _pieces.sound->muteSound();
    else
        _pieces.sound->unMuteSound();
    _pieces.sound->enableVolumeTweening();
    _built = true;
}

void Game::setupLanguage() {
    auto& stage = platform::NativeStage::instance();
    _locale = localeFor(stage.capabilities().language);
    auto file = kw::Catalogue::fileOf(platform::Files::applicationDirectory(), _locale);

    auto& manager = kw::TextFieldManager::instance();
    // Naming `this` as owner lets removeListenersOf(this) drop both listeners together.
    platform::ListenerOptions options{-2, this};
    manager.addEventListener(
        platform::Event::COMPLETE, [this](platform::Event&) { onLocale(); }, options);
    // A failed read continues the start exactly as a successful one does, so a missing catalogue
    // can't keep the menu away.
    manager.addEventListener(
        platform::Event::IO_ERROR, [this](platform::Event&) { onLocale(); }, options);
    // Held by a member because the read goes on after this method returns.
    _stream = std::make_unique<kw::CatalogueStream>();
    manager.init(&stage, _locale, "", false, kw::Catalogue::DOMAIN_NAME, _stream.get());
    _stream->openAsync(file, stage.timers());
}

void Game::onLocale() {
    // Either event may arrive, but the menu must be displayed once.
    if (_catalogueDone) return;
    _catalogueDone = true;
    kw::TextFieldManager::instance().removeListenersOf(this);
    platform::Debug::trace("Localisation loaded");
    classState().skinCharset = SKIN_DEFAULT_CHARSET;
    // Set before the menu is displayed, so that its texts already find the default characters.
    kw::DisplaySkinner::defaultCharset = SKIN_DEFAULT_CHARSET;
    _pieces.mainMenu->display(true);
    _pieces.framework->setRootVisible(true);
}

void Game::onReady() {
    ClassState& state = classState();
    // The flag belongs to the process, not to a Game; only resetForTests() clears it.
    if (state.ready) return;
    state.ready = true;
    if (state.framework) state.framework->removeNativeChildrenExceptButtons();
}

controller::CheatController& Game::cheatsController() {
    return controller::CheatController::instance();
}

platform::VContainer* Game::debug() {
    return controller::DebugOverlay::sprite();
}

void Game::initDebug() {
    controller::DebugOverlay::init();
}

void Game::setScale(double scale) {
    controller::DebugOverlay::setScale(scale);
}

void Game::displayOver(const platform::DisplayObject& object) {
    controller::DebugOverlay::displayOver(object);
}

void Game::clear() {
    controller::DebugOverlay::clear();
}

void Game::resetForTests() {
    DPI_SCALE = 1;
    controller::DebugOverlay::resetForTests();
    controller::CheatController::resetForTests();
    // Back to the defaults: scale 1, no characters, not ready, no framework.
    classState() = {};
    view::AssetsManager::scale = 1;
    kw::DisplaySkinner::defaultCharset = kw::DisplaySkinner::INITIAL_CHARSET;
}

}  // namespace app
