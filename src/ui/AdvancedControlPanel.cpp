/*
 * Shows a paged picture guide over a match. The constructor draws each page into a texture, init()
 * stacks the pictures, adds the buttons and steps to the first page, and the buttons then move
 * _indexNav through forward() and backward(). Each move fades pictures and replaces the caption.
 * Running effects are kept per object in _tweenDic and are stopped before their object goes;
 * close() resumes the owner's match.
 */
#include "ui/AdvancedControlPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/image/BitmapData.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/Button.h"
#include "ui/FUEscreen/TutoFUEPanel.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

namespace ui {

AdvancedControlPanel::AdvancedControlPanel(ArcadeGameScreen* owner)
    : _owner(owner), _ownerLife(owner ? owner->handle() : std::weak_ptr<Screen*>()) {
    for (const char* text : TEXTS) _textControls.push_back(kw::_(text));
    // The pictures are drawn once at the UI scale, one texture each, outside the scene's atlases.
    _pictureScale = std::max(0.25, view::AssetsManager::scale);
    // Symbol names count pages from 1, while _textures and _indexNav count from 0.
    for (int page = 1; page <= PAGES; ++page) {
        auto symbol = platform::SymbolLibrary::create(PICTURE + std::to_string(page));
        platform::Rect b = symbol->getPaintBounds();
        // Uses the right edge and not the width, because the symbol is drawn from its own origin
        // and any space before the artwork stays in the bitmap. A right edge of 90.3 at scale 2
        // gives 181 pixels. The minimum of 1 avoids an empty bitmap.
        int w = std::max(1, static_cast<int>(std::ceil(std::max(0.0, b.right()) * _pictureScale)));
        int h = std::max(1, static_cast<int>(std::ceil(std::max(0.0, b.bottom()) * _pictureScale)));
        platform::BitmapData pixels(w, h);
        symbol->drawInto(pixels, platform::Matrix::scaling(_pictureScale, _pictureScale), nullptr, nullptr,
                         true);
        _textures.push_back(platform::Texture::fromBitmapData(std::move(pixels)));
    }
    _assetsRegistered = true;
}

AdvancedControlPanel::~AdvancedControlPanel() {
    // Stops what is still running if the panel goes without dispose(), which empties the table
    // itself.
    Fx::killFx(_tweenDic);
}

void AdvancedControlPanel::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(TutoFUEPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<TutoFUEPanel>(), TutoFUEPanel::NAME);
}

void AdvancedControlPanel::init() {
    auto& stage = platform::NativeStage::instance();
    const double W = stage.stageWidth(), H = stage.stageHeight(), s = view::AssetsManager::scale;
    auto* veil = addChild(std::make_unique<platform::Quad>(W, H, 0x000000));
    veil->setAlpha(VEIL_ALPHA);
    inhibateTouch(true);

    // From the sixth to the first: page 1 lies on top, and a page faded out uncovers the next.
    _advancedControlDic.assign(PAGES, nullptr);
    for (int page = PAGES - 1; page >= 0; --page) {
        auto* picture = addChild(std::make_unique<platform::Image>(_textures[page].get()));
        // The texture already holds _pictureScale, so only the rest is applied. The ratio is 1
        // unless the UI scale was under the 0.25 floor: at 0.2 it is 0.8.
        picture->setScale(s / _pictureScale);
        picture->setPosition(std::trunc((W - picture->width()) / 2), std::trunc((H - picture->height()) / 2));
        picture->setTouchable(false);
        // Stored by page although the pictures are added in reverse, so _indexNav can index this
        // list directly.
        _advancedControlDic[page] = picture;
    }
    platform::Image* first = _advancedControlDic.front();
    const double left = first->x(), right = first->x() + first->width();

    auto next = Button::createButton(Button::BTN_COLOR_GREEN, true, nullptr, 0, 0, NEXT_SCALE, NEXT_SCALE);
    next->setTextScale(NEXT_CAPTION_SCALE);
    next->setText(kw::_("next"));
    _nextBtn = addChild(std::move(next));
    _nextBtn->setScale(s);
    // Placed after scaling, because width() and height() include the scale; the button's right
    // edge then meets the picture's.
    _nextBtn->setPosition(right - _nextBtn->width(), H - BUTTON_BOTTOM * s - _nextBtn->height());
    _nextBtn->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { forward(); });

    auto previous = Button::createButton(Button::BTN_COLOR_BLUE);
    previous->setText(kw::_("previous"));
    _prevBtn = addChild(std::move(previous));
    _prevBtn->setScale(s);
    _prevBtn->setPosition(left, H - BUTTON_BOTTOM * s - _prevBtn->height());
    _prevBtn->setVisible(false);
    _prevBtn->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { backward(); });

    Button* closeButton = createBackButton("buttonClose", std::nullopt, false);
    // The pivot is in unscaled units, so the scale is divided out: a width of 60 at scale 1.5
    // gives 40 and a pivot of 20. With the pivot in its middle, the button is centred on the
    // picture's top left corner.
    closeButton->setPivotX(closeButton->width() / closeButton->scaleX() / 2);
    closeButton->setPivotY(closeButton->height() / closeButton->scaleY() / 2);
    closeButton->setPosition(left, first->y());
    _closeBtn = closeButton;

    changeText(0);
    // _indexNav is still -1, so this step fades nothing out, lands on page 0 and leaves the
    // previous button hidden.
    forward();
}

void AdvancedControlPanel::fade(platform::Image* picture, const char* kind) {
    if (!picture) return;
    // A quick click can arrive while this picture is still fading the other way; without the kill,
    // two effects would drive the same picture.
    for (const auto& running : _tweenDic[picture]) Fx::killFx(running);
    _tweenDic[picture] = {Fx::fadeObject(picture, 0, 0, kind)};
}

void AdvancedControlPanel::forward() {
    if (_indexNav >= PAGES - 1) {
        if (_nextBtn) _nextBtn->setVisible(false);
        return;
    }
    if (_indexNav >= 0) {
        if (_prevBtn) _prevBtn->setVisible(true);
        fade(_advancedControlDic[_indexNav], Fx::FADE_OUT);
    }
    ++_indexNav;
    fade(_advancedControlDic[_indexNav], Fx::FADE_IN);
    // Checked after the step, so the button goes on arrival at the last page: with six pages, on
    // the move from 4 to 5.
    if (_indexNav == PAGES - 1 && _nextBtn) _nextBtn->setVisible(false);
    changeText(_indexNav);
}

void AdvancedControlPanel::backward() {
    if (_indexNav <= 0) {
        if (_prevBtn) _prevBtn->setVisible(false);
        return;
    }
    fade(_advancedControlDic[_indexNav], Fx::FADE_OUT);
    --_indexNav;
    fade(_advancedControlDic[_indexNav], Fx::FADE_IN);
    // After a step back there is always a page ahead, so the next button returns even if the last
    // page had hidden it.
    if (_nextBtn) _nextBtn->setVisible(true);
    if (_indexNav == 0 && _prevBtn) _prevBtn->setVisible(false);
    changeText(_indexNav);
}

// Takes the caption down, effects first, so that none keeps running on an object that has been
// removed. The null check lets changeText() and dispose() call it at any time.
void AdvancedControlPanel::stopText() {
    if (!_instruction) return;
    auto it = _tweenDic.find(_instruction);
    if (it != _tweenDic.end()) {
        for (const auto& running : it->second) Fx::killFx(running);
        // The table is keyed by address, so a leftover entry could be mistaken for that of a later
        // caption allocated in the same place.
        _tweenDic.erase(it);
    }
    Fx::killFx(static_cast<const platform::DisplayObject*>(_instruction));
    platform::Tweener::killTweensOf(platform::tweenTarget(_instruction));
    _instruction->removeFromParent(true);
    _instruction = nullptr;
}

void AdvancedControlPanel::changeText(int index) {
    // The old caption goes before any of the checks, so an invalid index or a missing style leaves
    // the page without text and not with the wrong one.
    stopText();
    if (index < 0 || index >= PAGES || _advancedControlDic.empty()) return;
    auto* panel = view::AssetsManager::instance().getSkinnedObjectAs<TutoFUEPanel>(TutoFUEPanel::NAME);
    if (!panel || !panel->_mainObjectiveDescTf) return;
    const double s = view::AssetsManager::scale;
    platform::Image* first = _advancedControlDic.front();
    // Works on a clone, as the panel is shared through the assets manager and its own field must
    // keep its size and alignment.
    auto style = panel->_mainObjectiveDescTf->clone();
    style->setHAlign(platform::HAlign::Center);
    // The close button sits on the picture's corner: a line as wide as the picture ran under it.
    double margin = TEXT_MARGIN;
    // The margin is in unscaled units and applies to both sides, which keeps the text centred.
    // With scale 2 and a button reaching 80 px into the picture it is 80 / 2 + 6 = 46, so a
    // picture 800 px wide leaves a line of 308.
    if (_closeBtn)
        margin = std::max(margin, (_closeBtn->getBounds(this).right() - first->x()) / s + CLOSE_GAP);
    style->setWidth(first->width() / s - 2 * margin);
    style->setHeight(TEXT_HEIGHT);
    style->setPosition(0, 0);
    auto text = style->flattenCopy(_textControls[index]);
    if (!text) return;
    text->setScale(s);
    text->setTouchable(false);
    platform::Sprite* shown = addChild(std::move(text));
    auto b = shown->getBounds(this);
    // The visible bounds need not start at the sprite's own x, so b.x is taken off. For a picture
    // at 100, 400 wide, and text 200 wide with b.x 4, x becomes 196 and the text spans 200 to 400.
    shown->setX(shown->x() + first->x() + (first->width() - b.width) / 2 - b.x);
    shown->setY(shown->y() + first->y() + TEXT_TOP * s - b.y);
    // Under the buttons.
    setChildIndex(shown, getChildIndex(first) + 1);
    _instruction = shown;
    _tweenDic[shown] = {Fx::revealObject(shown, Fx::REVEAL_LEFT, 0, REVEAL_S)};
}

void AdvancedControlPanel::close() {
    if (_closed) return;
    // Set before hide() and the resume, so a repeated or nested call cannot resume the match
    // twice.
    _closed = true;
    hide();
    // The weak handle is asked first: the raw pointer alone cannot tell that the owner has been
    // destroyed.
    if (!_ownerLife.expired() && _owner) _owner->resumeGame();
}

void AdvancedControlPanel::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    close();
}

void AdvancedControlPanel::dispose() {
    if (isDisposed()) return;
    stopText();
    Fx::killFx(_tweenDic);
    _tweenDic.clear();
    _advancedControlDic.clear();
    _nextBtn = _prevBtn = _closeBtn = nullptr;
    Screen::dispose();
    // Released last, since the images that Screen::dispose() tears down were built on raw pointers
    // to these textures.
    _textures.clear();
}

}  // namespace ui
