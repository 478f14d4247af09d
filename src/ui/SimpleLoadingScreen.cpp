/*
 * Shows a caption whose letters brighten with the loading progress. The constructor takes the text
 * style from a library symbol, flattens the translated text into one child per letter and keeps
 * their count, which setProgress uses to turn a fraction into a letter index. Each time the loader
 * goes on the root its letters are dimmed again, since the same instance serves many loads.
 * Without a caption the progress methods do nothing.
 */
#include "ui/SimpleLoadingScreen.h"

#include <cmath>

#include "kw/i18n/I18n.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/StaticAtlas.h"

namespace ui {

namespace {
// Handed out by reference so that shared() can fill the pointer and forgetShared() can clear it.
// It does not own the loader, which Screen::create keeps; clearing it frees nothing.
SimpleLoadingScreen*& sharedLoader() {
    static SimpleLoadingScreen* loader = nullptr;
    return loader;
}
}  // namespace

SimpleLoadingScreen* SimpleLoadingScreen::shared() {
    auto& loader = sharedLoader();
    if (!loader) loader = Screen::create<SimpleLoadingScreen>();
    return loader;
}

bool SimpleLoadingScreen::isShared(const Screen* screen) {
    // The null check matters before the first shared() call: a null screen would otherwise equal
    // the null loader.
    return screen && screen == sharedLoader();
}

void SimpleLoadingScreen::forgetShared() {
    sharedLoader() = nullptr;
}

SimpleLoadingScreen::SimpleLoadingScreen() {
    // The asset manager brings the common atlas, whose prebuilt font holds this caption.
    view::AssetsManager::instance();
    std::string text = kw::_(view::StaticAtlas::LOADING_TEXT);
    auto skin = platform::SymbolLibrary::create(view::StaticAtlas::LOADING_SKIN);
    auto* container = dynamic_cast<platform::VContainer*>(skin.get());
    auto* style =
        container
            ? dynamic_cast<platform::VTextField*>(container->findByName(view::StaticAtlas::LOADING_FIELD))
            : nullptr;
    // Leaves the caption null and the letter count 0, the state the other methods check for.
    if (!style) return;
    double stageWidth = 960, stageHeight = 640;
    if (platform::DisplayFramework::exists()) {
        stageWidth = platform::DisplayFramework::instance().stage().stageWidth();
        stageHeight = platform::DisplayFramework::instance().stage().stageHeight();
    }
    double size = style->getTextFormat().size;
    double scale = CAPTION_SCALE * view::AssetsManager::scale;
    // The length is counted in decoded characters, not UTF-8 bytes, so an accented letter weighs
    // as much as a plain one.
    double width =
        stageWidth - static_cast<double>(platform::BitmapFont::decodeUtf8(text).size()) * size * scale;
    auto field = std::make_unique<view::CachedTextField>(*style, kw::DisplaySkinner::defaultCharset, width,
                                                         style->textHeight(), "");
    field->setHAlign(platform::HAlign::Center);
    field->setScale(scale);
    field->setX(kw::BuiltInGraphics::centred(stageWidth, field->width()));
    _field = addChild(std::move(field));
    // The flattened caption takes the field's place in the loader.
    _caption = _field->flattenText(text, false);
    if (!_caption) return;
    // Sets the caption one full height above the stage's middle: on a 640 high stage a caption 60
    // high gets y = 260.
    _caption->setY(stageHeight / 2 - _caption->height());
    _letters = static_cast<size_t>(_caption->numChildren());
    // Each letter's share of the progress, 0.1 for ten letters; an empty caption gets 1 instead of
    // a division by zero.
    _step = _letters ? 1.0 / static_cast<double>(_letters) : 1;
    init();
}

SimpleLoadingScreen::~SimpleLoadingScreen() = default;

void SimpleLoadingScreen::addToRoot() {
    Screen::addToRoot();
    init();
}

void SimpleLoadingScreen::init() {
    if (_caption)
        for (const auto& letter : _caption->children()) letter->setAlpha(DIM_ALPHA);
    Screen::init();
}

void SimpleLoadingScreen::setProgress(double p) {
    if (!_caption || _letters == 0) return;
    double k = p * static_cast<double>(_letters);
    // Progress of 1 or more would index past the last letter, so it changes nothing.
    if (k >= static_cast<double>(_letters)) return;
    // With ten letters, p = 0.35 gives k = 3.5: letters 0 to 2 become opaque and letter 3 is the
    // one in progress. Later letters are not touched, and letters already lit are not dimmed if p
    // falls.
    auto at = static_cast<size_t>(std::trunc(k));
    for (size_t i = 0; i < at; ++i) _caption->getChildAt(static_cast<int>(i))->setAlpha(1);
    _caption->getChildAt(static_cast<int>(at))->setAlpha(1 - std::fmod(p, _step));
}

bool SimpleLoadingScreen::isLoaded() {
    return view::AssetsManager::instance().progress() == 1;
}

double SimpleLoadingScreen::letterAlpha(size_t index) const {
    if (!_caption || index >= _letters) return 0;
    return _caption->getChildAt(static_cast<int>(index))->alpha();
}

}  // namespace ui
