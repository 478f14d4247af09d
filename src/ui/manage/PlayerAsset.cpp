/*
 * Registers players' heads, tinted bodies and portraits under names built from the player's name,
 * and builds menu figures that idle in a loop. Head and portrait registrations also record their
 * art class in a shared map, through which the constructor and getPortrait find an image, so
 * registration has to come before a figure is built. Once play() is called, a timer starts the
 * body clip and the clip's stop event calls play() again, until dispose() ends the cycle.
 */
#include "ui/manage/PlayerAsset.h"

#include <map>

#include "controller/VectorSkinClip.h"
#include "model/BasePlayerData.h"
#include "model/TeamColor.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VNode.h"
#include "view/AssetsManager.h"
#include "view/FrameClip.h"

namespace ui {

namespace {
// Art class → the art name recorded for it last.
std::map<std::string, std::string>& classToAssetRef() {
    static platform::NeverDestroyed<std::map<std::string, std::string>> m;
    return m.get();
}

// Registering the same art class again replaces the recorded name, so players who share a class
// are led to the name recorded last.
void registerArt(const std::string& artClass, const std::string& name) {
    view::AssetsManager::instance().registerDisplayObject(platform::SymbolLibrary::create(artClass), name);
    classToAssetRef()[artClass] = name;
}

void registerScaled(const std::string& artClass, const std::string& name, double scale) {
    auto art = platform::SymbolLibrary::create(artClass);
    art->setScale(scale);
    view::AssetsManager::instance().registerDisplayObject(std::move(art), name);
    classToAssetRef()[artClass] = name;
}

// The role is a bit set, so a role of 9 still counts as a keeper. Colour 3 is tested first because
// it has a keeper art of its own; a keeper of colour 2 gets the common keeper skin.
std::string fallbackBody(const model::BasePlayerData& p) {
    const bool keeper = p.role() & 8;
    if (p.colorBody() == 3) return keeper ? "RobotDownKeeper" : "RobotSkin";
    if (keeper) return "DownKeeperSkin";
    return p.colorBody() == 2 ? "ZombieSkin" : "PlayerSkin";
}

bool isRobot(const model::BasePlayerData& p) {
    return p.id().find("rb") != std::string::npos || p.id().find("robot") != std::string::npos;
}
}  // namespace

PlayerAsset::PlayerAsset(const model::BasePlayerData& pData, bool, const std::string& specialBodyName,
                         const std::string&, const std::string& specialHeadName)
    : _pData(&pData), _robot(isRobot(pData)) {
    auto& assets = view::AssetsManager::instance();
    // A special name wins, then the name recorded for the head class, then the player's own name
    // with the head ending.
    std::string headName = specialHeadName.empty() ? assetRefOf(pData.playerClass()) : specialHeadName;
    if (headName.empty()) headName = pData.name() + HEAD_SUFFIX;
    auto head = assets.createImage(headName);
    auto body = assets.createClip(specialBodyName.empty() ? pData.name() + BODY_SUFFIX : specialBodyName);
    head->setScale(ART_SCALE);
    body->setScale(ART_SCALE);
    body->setFrameRate(BODY_FRAME_S);
    // Later children are drawn on top: a robot's head covers its body, while on other figures the
    // body covers the head's lower edge.
    if (_robot) {
        _body = addChild(std::move(body));
        _head = addChild(std::move(head));
    } else {
        _head = addChild(std::move(head));
        _body = addChild(std::move(body));
        // The head is already scaled here; one 100 units tall puts the body's top at 75.
        _body->setY(_head->height() - BODY_UNDER_HEAD);
        _headY = 0;
        placeHead();
        _body->addEventListener(view::FrameClip::EVENT_UPDATED, [this](platform::Event&) { placeHead(); });
    }
    _body->addEventListener(view::FrameClip::EVENT_STOPPED, [this](platform::Event&) { play(STENSE_DELAY); });
    if (platform::DisplayFramework::exists()) platform::DisplayFramework::instance().juggler().add(_body);
}

PlayerAsset::~PlayerAsset() {
    dispose();
}

// With _headY at 0, the head sits at 2 on the first body frame and at 1 on the others.
void PlayerAsset::placeHead() {
    if (_robot || !_head || !_body) return;
    _head->setY(_headY + (_body->currentFrame() == 0 ? HEAD_DOWN_FIRST : HEAD_DOWN_OTHER));
}

void PlayerAsset::play(int64_t delay) {
    if (!platform::NativeStage::exists()) return;
    auto& timers = platform::NativeStage::instance().timers();
    // Keeps at most one start pending, however often play() is called.
    if (_timeoutId) timers.clear(_timeoutId);
    _timeoutId = timers.setTimeout(delay, [this] {
        // The timer has fired, so its id is forgotten before a later play() or dispose() could
        // clear it.
        _timeoutId = 0;
        startLoop();
    });
}

void PlayerAsset::startLoop() {
    if (!_body) return;
    _body->play(false, 0);
    placeHead();
}

std::unique_ptr<PlayerAsset> PlayerAsset::clone() const {
    return std::make_unique<PlayerAsset>(*_pData);
}

// The timer callback captures this object and the juggler was handed the clip, so both are
// detached before the children go. The null and zero checks let the destructor repeat these steps
// after an explicit call.
void PlayerAsset::dispose() {
    if (_timeoutId && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_timeoutId);
    _timeoutId = 0;
    if (_body && platform::DisplayFramework::exists())
        platform::DisplayFramework::instance().juggler().remove(_body);
    _body = nullptr;
    _head = nullptr;
    platform::Sprite::dispose();
}

void PlayerAsset::registerAll(const model::BasePlayerData& pData, const model::TeamColor& shirtColor,
                              const model::TeamColor& shortColor) {
    registerBody(pData, shirtColor, shortColor);
    registerPortrait(pData);
}

void PlayerAsset::registerBody(const model::BasePlayerData& pData, const model::TeamColor& shirtColor,
                               const model::TeamColor& shortColor, const std::string& suffix) {
    registerHead(pData);
    // A body class without art of its own falls back on the match body of the player's kind.
    std::string body = pData.bodyClass();
    if (!platform::SymbolLibrary::has(body)) body = fallbackBody(pData);
    // A suffix makes a separate body: "max" with "_2" gives "max_body_2", which a figure draws
    // only when given that name as specialBodyName.
    registerBodyColor(pData.name() + BODY_SUFFIX + suffix, body, shirtColor, shortColor);
}

void PlayerAsset::registerBodyColor(const std::string& name, const std::string& classInstance,
                                    const model::TeamColor& shirtColor, const model::TeamColor& shortColor) {
    auto body = platform::SymbolLibrary::create(classInstance);
    // Art that is not a container is registered untinted, and a missing part is skipped.
    if (auto* parts = dynamic_cast<platform::VContainer*>(body.get())) {
        if (auto* shirt = parts->findByName("_shirt"))
            shirt->setColorTransform(controller::VectorSkinClip::toPlatform(shirtColor.toColorTransform()));
        if (auto* shorts = parts->findByName("_short"))
            shorts->setColorTransform(controller::VectorSkinClip::toPlatform(shortColor.toColorTransform()));
    }
    view::AssetsManager::instance().registerDisplayObject(std::move(body), name);
}

void PlayerAsset::registerPortraitSmall(const model::BasePlayerData& pData) {
    // Uses the same name as registerPortrait, so the two sizes compete for one entry in a scene.
    registerScaled(pData.portraitClass(), pData.name() + PORTRAIT_SUFFIX, 0.5);
}

// A record whose head class has no art of its own is shown with its match head.
void PlayerAsset::registerHead(const model::BasePlayerData& pData) {
    const std::string& artClass = pData.playerClass();
    // The match head is used only when it exists and the class art does not; with neither, the
    // class name is still the one tried.
    if (platform::SymbolLibrary::has(artClass) || !platform::SymbolLibrary::has(pData.headName())) {
        registerArt(artClass, pData.name() + HEAD_SUFFIX);
        return;
    }
    view::AssetsManager::instance().registerDisplayObject(platform::SymbolLibrary::create(pData.headName()),
                                                          pData.name() + HEAD_SUFFIX);
    // Recorded under the player class even though other art was drawn, because the constructor
    // looks heads up by that class.
    classToAssetRef()[artClass] = pData.name() + HEAD_SUFFIX;
}

void PlayerAsset::registerPortrait(const model::BasePlayerData& pData) {
    registerArt(pData.portraitClass(), pData.name() + PORTRAIT_SUFFIX);
}

std::unique_ptr<platform::Image> PlayerAsset::getPortrait(const model::BasePlayerData& pData) {
    std::string name = assetRefOf(pData.portraitClass());
    if (name.empty()) name = pData.name() + PORTRAIT_SUFFIX;
    return view::AssetsManager::instance().createImage(name);
}

std::string PlayerAsset::assetRefOf(const std::string& artClass) {
    auto& m = classToAssetRef();
    auto it = m.find(artClass);
    // Empty stands for "not recorded"; callers test for it and fall back on the player's own name.
    return it == m.end() ? std::string() : it->second;
}

void PlayerAsset::resetForTests() {
    classToAssetRef().clear();
}

}  // namespace ui
