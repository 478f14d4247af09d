/*
 * Runs the lobby between three parties: the widgets, the network singleton and a LobbyFlow that
 * holds the state of the pairing. Network events reach the private handlers through listeners
 * keyed by this screen. The handlers feed the flow, and its outcome says which texts to send,
 * whether to launch and in which role. Status text and hello timer follow the flow's state. There
 * are two ways out: a launch hides the lobby and leaves the network to the match screen, while
 * close() shuts the network and shows the main menu.
 */
#include "ui/MultiplayerScreen.h"

#include <cmath>

#include "controller/ActionLogger.h"
#include "kw/i18n/I18n.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "network/Network.h"
#include "platform/core/Debug.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/multiplayer/ClientGameScreen.h"
#include "ui/multiplayer/ConnectionLostPopup.h"
#include "ui/multiplayer/HostGameScreen.h"
#include "ui/multiplayer/MainMenuRoute.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr double TITLE_SCALE = 2;  // of the UI scale
constexpr double TITLE_TOP = 20;   // units
constexpr double BACK_SCALE = 0.85;

// A function-local static, built at first use, so it does not depend on the order of static
// initialisation. While it is empty, onReceived() picks the match screen itself.
MultiplayerScreen::MatchOpener& opener() {
    static MultiplayerScreen::MatchOpener o;
    return o;
}

// Without a logger the event is dropped, so the lobby also runs where none has been set up.
void logEvent(const char* name) {
    if (controller::ActionLogger::exists())
        controller::ActionLogger::instance().logEvent(name, nlohmann::json::object());
}

// The texts are only marked here; init() translates the result with kw::_. Any os string other
// than the two compared, in exactly this lower case, gets the last text.
const char* onlineServiceText() {
    const std::string& os = platform::NativeStage::instance().capabilities().os;
    if (os == "android") return kw::N_("With google play service (wifi/3G/4G)");
    if (os == "ios") return kw::N_("With game center (wifi/3G/4G)");
    return kw::N_("Service not available");
}

network::Network& net() {
    return network::Network::instance();
}
}  // namespace

// Applies to all lobbies. The hook is read at launch, so a change also reaches a lobby that is
// already open, and an empty function brings the built-in screens back.
void MultiplayerScreen::setMatchOpener(MatchOpener o) {
    opener() = std::move(o);
}

MultiplayerScreen* MultiplayerScreen::open() {
    auto* lobby = Screen::create<MultiplayerScreen>();
    lobby->display();
    return lobby;
}

MultiplayerScreen::MultiplayerScreen(bool fromInvite) : _fromInvite(fromInvite) {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    // The lobby works on its own copy of the team and falls back to the initial one when there is
    // no cache, user or team. It has to be set before the flow, which is built from *_ownTeam.
    _ownTeam = user && user->team() ? user->team()->clone() : model::UserTeamData::buildInitialTeam();
    auto& stage = platform::NativeStage::instance();
    _flow = std::make_unique<network::LobbyFlow>(*_ownTeam, network::LobbyFlow::unseededId,
                                                 [&stage] { return static_cast<int32_t>(stage.getTimer()); });
    ConnectionLostPopup::install();
    logEvent("on_multiplayer_screen");
}

// The listeners sit in the network singleton and capture this, so they must not outlast the
// screen. After a launch _listening is still true, so the ROOM_FULL listener left by onReceived()
// goes too.
MultiplayerScreen::~MultiplayerScreen() {
    listen(false);
}

LoadingScreen* MultiplayerScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

// The background, the two button skins and the text styles that init() and text() look up by name
// are registered before loading is launched. A symbol already registered under its name is not
// built again.
void MultiplayerScreen::loadAssets() {
    clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    for (const char* name : {BUTTON_SKIN, BUTTON_DISABLED_SKIN, BACKGROUND})
        if (!assets.isRegistered(name))
            assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    GenericPopup::registerAssets();
    launchAssetLoading();
}

void MultiplayerScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

// Clones the shared style before sizing it, so that one text's width and height do not carry over
// to the next. Width and height are in units before the caller's scale. Returns null when the
// styles or the wanted field are missing; callers then go on without the text.
std::unique_ptr<platform::DisplayObject> MultiplayerScreen::text(const std::string& value, bool button,
                                                                 double width, double height) {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
    view::CachedTextField* style = fields ? (button ? fields->_buttontf : fields->_commonTf) : nullptr;
    if (!style) return nullptr;
    auto copy = style->clone();
    copy->setWidth(width);
    copy->setHeight(height);
    return copy->flattenCopy(value, true);
}

void MultiplayerScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& stage = platform::NativeStage::instance();
    const double W = stage.stageWidth(), s = view::AssetsManager::scale;
    scaleToStageRatio(addChild(assets.createImage(BACKGROUND)));
    // Wall time in milliseconds, the same clock onConnected() reads, so the two moments given to
    // the flow can be compared.
    _flow->shown(static_cast<double>(stage.clock().wallMillis()));

    // With an invite there is no choice to offer: the container, title and button pointers stay
    // null, which initNet() allows for.
    if (!_fromInvite) {
        _mainContainer = addNew<platform::Sprite>();
        // The field is W / (2 * s) wide and then scaled by 2 * s, so it spans the stage: for W =
        // 1200 and s = 1.5 it is 400 units wide, and 400 * 3 = 1200.
        if (auto title = text(kw::_("MULTIPLAYER"), false, W / (TITLE_SCALE * s), 60)) {
            title->setScale(TITLE_SCALE * s);
            // Centred by its letters: the style lays them out from an edge of its own box, which
            // ran a long title off the stage's right edge.
            const platform::Rectangle ink = title->getBounds(title.get());
            // ink is in the title's own units, so its width and left offset both need the factor
            // k. With W = 1000, k = 2, ink.x = 10 and ink.width = 200, x is (1000 - 400) / 2 - 20
            // = 280; the letters then run from 300 to 700.
            const double k = title->scaleX();
            title->setPosition(std::trunc((W - ink.width * k) / 2 - ink.x * k), TITLE_TOP * s);
            _title = _mainContainer->addChild(std::move(title));
        }
        auto* rows = _mainContainer->addNew<platform::Sprite>();
        // Lays out one row in unscaled units, the button centred on the height of the caption's
        // box: a button 90 high in the first row gets y = (250 - 90) / 2 = 80. If the caption
        // cannot be made, the button keeps its place.
        auto row = [&](const std::string& caption, const char* skin, const std::string& label, double y) {
            if (auto t = text(caption, true, ROW_TEXT_WIDTH, ROW_TEXT_HEIGHT)) {
                t->setY(y);
                rows->addChild(std::move(t));
            }
            auto* button = rows->addChild(Button::createButton(skin));
            button->setText(label);
            button->setPosition(ROW_TEXT_WIDTH + ROW_GAP, y + (ROW_TEXT_HEIGHT - button->height()) / 2);
            return button;
        };
        _localButton =
            row(kw::_("With 2 devices connected to the same wifi spot iOS and ANDROID compatible together"),
                BUTTON_SKIN, kw::_("local wifi"), 0);
        // The disabled skin is only a look: the button still takes clicks, and chooseOnline()
        // answers them. Its row starts at 250 + 20 = 270 units.
        _onlineButton =
            row(kw::_(onlineServiceText()), BUTTON_DISABLED_SKIN, kw::_("online"), ROW_TEXT_HEIGHT + ROW_GAP);
        _localButton->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { chooseLocalWifi(); });
        _onlineButton->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { chooseOnline(); });
        // The scale is set before width() is read, so that the centring uses the scaled width.
        rows->setScale(s);
        rows->setPosition(std::trunc((W - rows->width()) / 2), (TITLE_TOP + 100) * s);
    } else {
        handleInvite();
    }
    createBackButton("buttonBack", std::nullopt, true, BACK_SCALE);
}

// May also be called on a lobby that shows the choice, so it sets the flag itself: initNet() then
// removes the rows and, because of the flag, skips signIn().
void MultiplayerScreen::handleInvite() {
    _fromInvite = true;
    initNet();
}

// Counts only while the flow is still CHOOSING, so a late tap cannot join again. The type is set
// before initNet(), which registers and signs in on the network.
void MultiplayerScreen::chooseLocalWifi() {
    if (_flow->state() != network::LobbyFlow::State::CHOOSING) return;
    net().type = network::Network::LOCAL_WIFI;
    logEvent("on_wifi_lobby");
    initNet();
}

// Leaves the flow and the network untouched, so local wifi can still be chosen after the popup.
void MultiplayerScreen::chooseOnline() {
    auto* popup = Screen::create<GenericPopup>();
    popup->prepare(kw::_("Locked"), kw::_("Service is unavailable."), {kw::_("Ok")},
                   {GenericPopup::call([popup] { popup->hide(); })});
    popup->display(false);
}

void MultiplayerScreen::initNet() {
    if (_mainContainer) {
        // The rows hold the button being tapped: freed now, its own click would run on in freed memory.
        platform::DisplayObject::releaseLater(removeChild(_mainContainer));
        // The title and both buttons live inside the container, so their pointers are dropped with
        // it and the accessors return null from here on.
        _mainContainer = nullptr;
        _localButton = _onlineButton = nullptr;
        _title = nullptr;
    }
    // The flow has joined and the listeners are in place before registerEvents() and signIn(), so
    // an event raised by either finds both ready.
    _flow->join();
    listen(true);
    net().registerEvents();
    if (!_fromInvite) net().signIn();
    setStatus(kw::_("waiting for opponent..."));
}

// _listening keeps a second call from adding the handlers twice, which would handle each event
// twice. The this in each {0, this} is the key by which removeListenersOf() finds them again.
void MultiplayerScreen::listen(bool on) {
    if (on == _listening) return;
    _listening = on;
    auto& n = net();
    if (!on) {
        n.removeListenersOf(this);
        return;
    }
    n.addEventListener(network::Network::CONNECTED, [this](platform::Event&) { onConnected(); }, {0, this});
    n.addEventListener(network::Network::RECEIVED_MSG, [this](platform::Event&) { onReceived(); }, {0, this});
    n.addEventListener(network::Network::ROOM_FULL, [this](platform::Event&) { onRoomFull(); }, {0, this});
    n.addEventListener(network::Network::CLOSED, [this](platform::Event&) { close(); }, {0, this});
}

// An outcome without texts sends nothing and leaves the timer alone. The wait is armed only while
// the flow is in FOUND, so a text sent in another state starts no countdown.
void MultiplayerScreen::send(const network::LobbyFlow::Outcome& outcome) {
    for (const std::string& text : outcome.send) {
        platform::Debug::trace("lobby: saying hello as " + std::to_string(_flow->id()));
        net().sendReliableMessage(platform::NetMessage::ofText(text));
        if (_flow->state() == network::LobbyFlow::State::FOUND)
            _helloWait.start(network::LobbyFlow::HELLO_WAIT_MS, [this] { onHelloWaitOver(); });
    }
}

// Nobody answered in time: whoever said the group's hello and no more is refused, and the lobby
// looks on for a device that completes the exchange.
void MultiplayerScreen::onHelloWaitOver() {
    size_t refused = net().refuseCandidates();
    platform::Debug::trace("lobby: no hello came in time; " + std::to_string(refused) +
                           " neighbour(s) refused");
    // The flow turns the number refused into its next state, and the status is read from that. In
    // any state but the two below the old status stays.
    _flow->waitRanOut(refused);
    if (_flow->state() == network::LobbyFlow::State::ROOM_FULL)
        setStatus(kw::_("room full, please retry later"));
    else if (_flow->state() == network::LobbyFlow::State::WAITING)
        setStatus(kw::_("waiting for opponent..."));
}

// A connection only begins the exchange: the outcome carries the hello to say, and the match opens
// later, in onReceived().
void MultiplayerScreen::onConnected() {
    setStatus(kw::_("found opponent, starting match"));
    send(_flow->connected(static_cast<double>(platform::NativeStage::instance().clock().wallMillis())));
}

void MultiplayerScreen::onReceived() {
    // The reliable slot is read once: an unreliable message also raises "received_msg", and must
    // not bring the last hello back.
    auto message = net().reliableData();
    if (!message || !message->text || message->data.empty()) return;
    const std::string text = message->data;
    // The sender is kept because pairWith() needs it after the flow has judged the text.
    const std::string from = net().reliableFrom();
    network::LobbyFlow::Outcome outcome = _flow->received(text);
    if (!outcome.ignored.empty()) platform::Debug::trace("lobby: hello ignored: " + outcome.ignored);
    // No role yet: the outcome may still hold a reply to send, and the lobby goes on listening.
    if (outcome.launch == network::LobbyFlow::Role::NONE) {
        send(outcome);
        return;
    }
    // Paired before the reply leaves, so that it goes to the peer alone.
    if (!net().pairWith(from)) platform::Debug::warn("lobby: the peer is gone from the network");
    // The exchange is complete, so the wait must not run out and refuse candidates during the
    // launch.
    _helloWait.cancel();
    send(outcome);
    // The match screens take the network from here; only the room's fullness still concerns us.
    auto& n = net();
    // With these gone, a closing network no longer brings the main menu up over the match.
    // _listening stays true on purpose of listen(false), which must still remove the listener
    // added next.
    n.removeListenersOf(this);
    n.addEventListener(network::Network::ROOM_FULL, [this](platform::Event&) { onRoomFull(); }, {0, this});
    bool host = outcome.launch == network::LobbyFlow::Role::HOST;
    platform::Debug::trace(std::string("lobby: launching as ") + (host ? "host" : "client") + " seed " +
                           std::to_string(outcome.matchSeed));
    Screen* match = nullptr;
    // Just one branch runs, and it takes the peer's team, so outcome.peerTeam is empty afterwards.
    // An opener may return null; the lobby then hides without displaying a match.
    if (opener())
        match = opener()(outcome.launch, _flow->id(), outcome.peerId, std::move(outcome.peerTeam),
                         outcome.matchSeed);
    else if (host)
        match = Screen::create<HostGameScreen>(_flow->id(), outcome.peerId, std::move(outcome.peerTeam),
                                               outcome.matchSeed);
    else
        match = Screen::create<ClientGameScreen>(_flow->id(), outcome.peerId, std::move(outcome.peerTeam),
                                                 outcome.matchSeed);
    if (match) match->display();
    // hide() and not close(), which would shut the network the match is about to use.
    hide();
}

// The flow decides whether the event still matters: unless it moves to ROOM_FULL, status and timer
// stay as they are.
void MultiplayerScreen::onRoomFull() {
    _flow->roomFull();
    if (_flow->state() != network::LobbyFlow::State::ROOM_FULL) return;
    setStatus(kw::_("room full, please retry later"));
    _helloWait.cancel();
}

// The text is a flattened copy, so a new value means a new field. _status keeps the value even
// when no field can be made. The field is the stage's size divided by s and scaled back by s, so
// it covers the stage.
void MultiplayerScreen::setStatus(const std::string& value) {
    _status = value;
    if (_tf) removeChild(_tf);
    _tf = nullptr;
    auto& stage = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    if (auto t = text(value, false, stage.stageWidth() / s, stage.stageHeight() / s)) {
        t->setScale(s);
        _tf = addChild(std::move(t));
    }
}

// Reached from the back button and from the CLOSED event; _closed is set first, so the exit runs
// once however they overlap.
void MultiplayerScreen::close() {
    if (_closed) return;
    _closed = true;
    // The listeners go before net().close(), so the lobby does not react to the closing it asked
    // for.
    listen(false);
    _listening = false;
    net().removeListenersOf(this);
    MainMenuRoute::show();
    net().close();
    _helloWait.cancel();
    hide();
}

void MultiplayerScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    close();
}

// Also the way out after a launch, where close() is not called. The timer's callback captures this
// and must not fire for a hidden lobby.
void MultiplayerScreen::hide() {
    _helloWait.cancel();
    Screen::hide();
}

void MultiplayerScreen::dispose() {
    if (isDisposed()) return;
    listen(false);
    _helloWait.cancel();
    // These point to children of the display tree, so they are cleared and not deleted.
    _tf = nullptr;
    _mainContainer = nullptr;
    _localButton = _onlineButton = nullptr;
    _title = nullptr;
    Screen::dispose();
}

}  // namespace ui
