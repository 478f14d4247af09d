/*
 * Composes a player's portrait in a frame, using the skin's parts as templates. The constructor
 * binds the parts; init then makes a new portrait, decides whether it shows as locked, sizes and
 * places it against the caption line, and draws copies of the frame and padlock into the
 * container, so one panel can fill several containers.
 */
#include "ui/manage/PlayerPanel.h"

#include <algorithm>

#include "kw/ui/core/DisplaySkinner.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/manage/PlayerAsset.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

namespace {
// Without a cache, user or team the answer is false, so a locked player is then shown as locked.
bool inUserTeam(const std::string& id) {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    if (!user || !user->team()) return false;
    const auto& ids = user->team()->playerIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::unique_ptr<view::CachedSprite> copyOf(const view::CachedSprite& part) {
    auto copy = part.clone();
    copy->setPosition(part.x(), part.y());
    copy->setScaleX(part.scaleX());
    copy->setScaleY(part.scaleY());
    return copy;
}
}  // namespace

PlayerPanel::PlayerPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_playerRedTf", &_playerRedTf);
    declarePart("_playerGreenTf", &_playerGreenTf);
    declarePart("_bg", &_bg);
    declarePart("_locker", &_locker);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "");
}

void PlayerPanel::init(const model::BasePlayerData& data, platform::DisplayObjectContainer* container,
                       bool scaleToFrame, double offsetX, double borderY, double offsetY, bool showLocker) {
    _ownPhoto = PlayerAsset::getPortrait(data);
    _photo = _ownPhoto.get();
    _shownLocked = data.locked() && !inUserTeam(data.id());
    std::unique_ptr<platform::Image> silhouette;
    if (_shownLocked) {
        silhouette = PlayerAsset::getPortrait(data);
        silhouette->setColor(0x000000);
        silhouette->setAlpha(SILHOUETTE_ALPHA);
    }
    const double line = _playerRedTf ? _playerRedTf->y() : 0;
    const double frameWidth = _bg ? _bg->width() : 0;
    if (scaleToFrame && _photo->height() > 0) {
        // Fits the portrait between borderY and the caption line: with the line at 120, a border
        // of 20 and a portrait 200 high at scale 1, k is 0.5, making it 100 high with its top at
        // 20.
        double k = _photo->scaleY() * (line - borderY) / _photo->height();
        _photo->setScale(k);
        if (silhouette) silhouette->setScale(k);
    }
    _photo->setPosition(offsetX + (frameWidth - _photo->width()) / 2, line - _photo->height() + offsetY);
    if (silhouette) silhouette->setPosition(_photo->x(), _photo->y());
    // Without a container the portrait stays in _ownPhoto until takePhoto() or the next init, and
    // the silhouette is dropped.
    if (!container) return;

    // The order of adding is the drawing order: frame, portrait, silhouette, padlock. Once the
    // portrait is moved in, the container owns it and _photo only points to it.
    container->removeChildren(0, -1, true);
    if (_bg) container->addChild(copyOf(*_bg));
    container->addChild(std::move(_ownPhoto));
    if (silhouette) container->addChild(std::move(silhouette));
    if (_shownLocked && showLocker && _locker) {
        auto padlock = copyOf(*_locker);
        // Centred between the top and the caption line: with the line at 120, a padlock 40 high
        // sits at 40.
        padlock->setPosition(offsetX + (frameWidth - padlock->width()) / 2, (line - padlock->height()) / 2);
        container->addChild(std::move(padlock));
    }
}

void PlayerPanel::dispose() {
    _playerRedTf = _playerGreenTf = nullptr;
    _bg = _locker = nullptr;
    _photo = nullptr;
    _ownPhoto.reset();
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
