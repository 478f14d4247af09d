/*
 * Shows a sprint gauge whose ratio comes from the caller or is counted here, one step per update.
 * update settles the ratio, picks a fill by band and by the player's ballImpulse, and has draw set
 * its length; the layout scale is multiplied in last, since draw overwrites it. The player and the
 * quiet count are stored after drawing, for the next update. A null `_normal` marks a disposed
 * bar, and calls that touch the images then return at once.
 */
#include "view/match/StaminaBar.h"

#include "gameplay/FieldPlayer.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/MatchSounds.h"
#include "kw/i18n/I18n.h"
#include "platform/display/Image.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/match/StaminaTfPanel.h"

namespace view {

namespace {
constexpr double PI = 3.141592653589793;
constexpr double ICON_SCALE = 1.25;
constexpr double SOUND_SPAN_MS = 350;
}  // namespace

StaminaBar::StaminaBar() {
    auto& assets = AssetsManager::instance();
    _normal = addChild(assets.createImage("Stamina"));
    _dark = addChild(assets.createImage("StaminaDarken"));
    _lite = addChild(assets.createImage("StaminaLighten"));
    _item = addChild(assets.createImage("speedBooster"));
    _dark->setVisible(false);
    _lite->setVisible(false);
    _lite->setWidth(GLINT_WIDTH);
    _item->setRotation(PI / 2);
    _item->setPosition(_normal->x() + _normal->width(), (_normal->height() - _item->height()) / 2);
    colorItem = _item->color();
    // The title is a flattened copy of the panel's field; without the panel or its title `_text`
    // stays null, which later code allows for.
    if (auto* panel = assets.getSkinnedObjectAs<StaminaTfPanel>(StaminaTfPanel::ART_NAME)) {
        if (CachedTextField* title = panel->_title) {
            title->setHAlign(platform::HAlign::Left);
            title->setColor(TITLE_COLOR);
            if (auto flat = title->flattenCopy(kw::_("stamina"), true)) {
                flat->setRotation(PI / 2);
                _text = addChild(std::move(flat));
            }
        }
    }
    for (platform::DisplayObject* o :
         {static_cast<platform::DisplayObject*>(_normal), static_cast<platform::DisplayObject*>(_dark),
          static_cast<platform::DisplayObject*>(_lite), static_cast<platform::DisplayObject*>(_item), _text})
        if (o) o->setTouchable(false);
}

StaminaBar::~StaminaBar() = default;

void StaminaBar::setScale(double sx, double sy) {
    if (!_normal) return;
    // Each update rewrites the drawn fill's x scale from the ratio, so the factor is remembered to
    // be applied again.
    useScaleX = sx;
    useScaleY = sy;
    for (platform::Image* i : {_normal, _lite, _dark}) {
        i->setScaleX(sx);
        i->setScaleY(sy);
    }
    _item->setScale(ICON_SCALE);
}

void StaminaBar::moveItem() {
    if (!_normal) return;
    double titleW = _text ? _text->width() : 0;
    _item->setX(_normal->x() + _normal->width() + _item->width() + 1.5 * titleW);
    _item->setY((_normal->height() - _item->height() - 4) / 2);
    // The title lines up with the icon's left edge, so the icon has to be placed first.
    if (_text) {
        _text->setX(_item->bounds().x);
        _text->setY((_normal->height() - _text->height()) / 2);
    }
}

void StaminaBar::draw(platform::Image& fill, double q) {
    fill.setVisible(true);
    fill.setScaleX(q);
    barSize = FILL_LENGTH * q;
    _drawn = &fill;
}

void StaminaBar::ownRatio() {
    // Without a player yet the gauge fills. A full one drains in about 134 updates of sprint (1 /
    // 0.0075) and needs about 3,334 to fill again.
    if (!player || player->ballImpulse <= 1)
        ratio += FILL;
    else
        ratio -= DRAIN;
    if (ratio > 1) ratio = 1;
    // Clamps to exactly 0, the value Stick::forceBack tests for. The grey stays until update
    // reaches the warning band with ballImpulse at 1.
    if (ratio < 0) {
        ratio = 0;
        _item->setColor(EMPTY_TINT);
    }
}

void StaminaBar::update(gameplay::FieldPlayer* pl, const math::Vector2D* stamina, bool) {
    if (!pl || pl->isRemoteControlled() || !_normal) return;
    double q;
    if (stamina) {
        q = stamina->x / stamina->y;
    } else {
        ownRatio();
        q = ratio;
    }
    bool sprinting = pl->ballImpulse > 1;
    _drawn = nullptr;
    // The dark fill needs a ballImpulse of exactly 1; a sprint at 0.3 still draws the light one.
    if (q < LOW && pl->ballImpulse == 1) {
        soundTriggered = false;
        _lite->setVisible(false);
        _normal->setVisible(false);
        draw(*_dark, q);
        _lite->setX(0);
    } else if (q < WARNING && pl->ballImpulse == 1) {
        _item->setColor(colorItem);
        soundTriggered = false;
        _dark->setVisible(false);
        draw(*_normal, q);
        // The glint crosses once per stay in the band, as x returns to 0 only in the other
        // branches. At a steady q of 0.55 barSize is 55, so it shows while x is below 40: six
        // updates from 0.
        _lite->setVisible(_lite->x() + GLINT_WIDTH < barSize);
        _lite->setX(_lite->x() + GLINT_STEP);
    } else if (sprinting) {
        // A sprint begun during the quiet updates leaves soundTriggered false, so it still sounds
        // once the count runs out. The offset grows as the gauge empties: at q = 0.4 it is 0.6 *
        // 350 = 210.
        if (controlCount <= 0 && !soundTriggered)
            gameplay::MatchSounds::playFrom(
                SOUND, (1 - q) * SOUND_SPAN_MS,
                0.3 + gameplay::MatchRandom::unseeded(gameplay::Draw::EFFECT) / 2);
        if (controlCount <= 0) soundTriggered = true;
        _lite->setX(0);
        _dark->setVisible(false);
        draw(*_normal, q);
    } else {
        soundTriggered = false;
        _lite->setX(0);
        _lite->setVisible(false);
        _dark->setVisible(false);
        draw(*_normal, q);
    }
    if (pl == player) {
        --controlCount;
    } else {
        player = pl;
        controlCount = QUIET_UPDATES;
    }
    if (_drawn) _drawn->setScaleX(_drawn->scaleX() * useScaleX);
}

void StaminaBar::refill() {
    if (!_normal) return;
    ratio = 1;
    _normal->setVisible(true);
    _normal->setScaleX(useScaleX);
    barSize = FILL_LENGTH;
}

void StaminaBar::record(physic::DisplayStatus& status) {
    if (!_normal) return;
    status.x = x();
    status.y = y();
    // Only the fill on show is recorded, with frame telling which; the glint is left out, so
    // forward hides it.
    status.scaleX = _normal->visible() ? _normal->scaleX() : _dark->scaleX();
    status.frame = _normal->visible() ? 1 : 0;
}

void StaminaBar::forward(const physic::DisplayStatus& status) {
    if (!_normal) return;
    _lite->setVisible(false);
    setPosition(status.x, status.y);
    _dark->setScaleX(status.scaleX);
    _normal->setScaleX(status.scaleX);
    _normal->setVisible(status.frame == 1);
    _dark->setVisible(status.frame == 0);
}

void StaminaBar::dispose() {
    _normal = _dark = _lite = _item = nullptr;
    _text = nullptr;
    platform::Sprite::dispose();
}

}  // namespace view
