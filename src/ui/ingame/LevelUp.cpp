/*
 * Stages the level-up announcement: a band fades in, a ball rolls across it, a caption slides in
 * and the word's letters follow. Two stage timers drive it, one for the letters and one for the
 * exit, which ends by calling the owner back. Their callbacks use this object, so display(),
 * dispose() and the destructor all clear them.
 */
#include "ui/ingame/LevelUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kw/i18n/I18n.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "model/InGameData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VNode.h"
#include "ui/ingame/LevelUpTfPanel.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {
// One spacing shared by each character in the string; negative values pull neighbours closer.
struct GreenRow {
    const char* characters;
    double left, right;
};
// The word's own spacing: the U's left gap parts LEVEL from UP.
const GreenRow GREEN_ROWS[] = {{"INO", 0, -40}, {"U", 40, -40},  {"W", 40, -20},
                               {"YEP", 0, -20}, {"L", -20, -20}, {"V", -20, -40}};
constexpr double GREEN_SCALE = 3;
}  // namespace

LevelUp::~LevelUp() {
    clearTimers();
}

void LevelUp::loadAssets() {
    registerArt(BAND);
    registerArt(BALL);
    auto& assets = view::AssetsManager::instance();
    // The panel is registered only once, so loading again is harmless here.
    if (!assets.isRegistered(LevelUpTfPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<LevelUpTfPanel>(), LevelUpTfPanel::NAME);
    for (const GreenRow& row : GREEN_ROWS)
        for (const char* c = row.characters; *c; ++c)
            if (const char* art = model::InGameData::letter(*c, GREEN_COLOR))
                registerLetter(art, *c, GREEN_COLOR, row.left, row.right, GREEN_SCALE);
}

void LevelUp::display(std::function<void()> onComplete, uint32_t, const std::string&, bool) {
    clearTimers();
    Message::display(std::move(onComplete));
    auto& assets = view::AssetsManager::instance();
    auto& stage = platform::NativeStage::instance();
    const double W = stage.stageWidth(), H = stage.stageHeight();
    const double s = view::AssetsManager::scale;
    _scaleRatio = RATIO * s;

    auto band = assets.createImage(BAND);
    auto ball = assets.createImage(BALL);
    ball->setScale(BALL_SCALE * s);
    band->setWidth(W);
    // Together with the 10-unit lift below, this lets the ball stick out equally above and below:
    // a ball 120 high gets a band of 100 and overhangs it by 10 on each side.
    band->setHeight(ball->height() - 20);
    band->setPosition(0, kw::BuiltInGraphics::centred(H, band->height()));
    band->setAlpha(0);
    _bg = addChild(std::move(band));
    _ball = addChild(std::move(ball));
    _ball->setPosition(-_ball->width(), _bg->y() - 10);

    double fieldW = 0;
    _ftf = nullptr;
    if (auto* panel = assets.getSkinnedObjectAs<LevelUpTfPanel>(LevelUpTfPanel::NAME);
        panel && panel->_objectiveCompTf) {
        auto style = panel->_objectiveCompTf->clone();
        // This is the width of the style's box, not of the drawn text, so it is the box that gets
        // centred. It stays 0 when there is no caption.
        fieldW = style->width();
        if (auto made = style->flattenCopy(kw::_(TEXT))) {
            made->setScale(s);
            fieldW *= s;
            _ftf = addChild(std::move(made));
            const double textH = _ftf->height();
            double y = _bg->y() + _bg->height() - textH - TEXT_BOTTOM * s;
            // The word rests centred on the stage: a text under its letters could not be read, so
            // it keeps just below them (our letters stand taller in the band).
            double lettersBottom = 0;
            for (char c : std::string(WORD))
                if (auto letter = getLetterImg(c, GREEN_COLOR)) {
                    letter->setScale(_scaleRatio);
                    letter->setY(std::trunc((H - letter->height()) / 2));
                    lettersBottom = std::max(lettersBottom, letter->getBounds(nullptr).bottom());
                }
            // The distance from the caption's origin to its drawn top. With letters ending at 300,
            // a scaled gap of 5 and an inkTop of 8, y is at least 297, which puts the ink at 305.
            const double inkTop = _ftf->getBounds(this).y - _ftf->y();
            y = std::max(y, lettersBottom + TEXT_GAP * s - inkTop);
            _ftf->setPosition(-fieldW, y);
        }
    }
    const double w = getLettersWidth(WORD, GREEN_COLOR);

    animate(_bg, FADE_S, {{"alpha", BAND_ALPHA}});
    animate(_ball, ROLL_S, {{"x", W}});
    // Delayed by ROLL_S, so the caption enters once the ball has crossed.
    if (_ftf) animate(_ftf, TEXT_SLIDE_S, {{"x", (W - fieldW) / 2}}, ROLL_S);

    auto& timers = stage.timers();
    _letterTimer = timers.setTimeout(LETTERS_MS, [this, W, w] {
        // A fired timer's id is zeroed so that clearTimers() won't clear a spent one.
        _letterTimer = 0;
        tweenLetters(WORD, (W - w) / 2, GREEN_COLOR, LETTERS_DELAY_S, LETTERS_MOVE_S);
    });
    _timeoutId = timers.setTimeout(SHOW_MS, [this, W] {
        _timeoutId = 0;
        tweenOutLetters();
        if (_ftf) animate(_ftf, TEXT_SLIDE_S, {{"x", W}}, TEXT_SLIDE_S);
        platform::Image* bg = _bg;
        // Without a band there is no fade to wait for, so the owner is called at once.
        if (!bg) return callOnComplete();
        animate(bg, FADE_S, {{"alpha", 0}}, 0, [this, bg] {
            // The member is reset only if it still points to this band, as a new display() may
            // have replaced it. The owner's callback comes last, after the band is retired.
            if (_bg == bg) _bg = nullptr;
            retire(bg);
            callOnComplete();
        });
    });
}

void LevelUp::clearTimers() {
    // The destructor also comes here, possibly when the stage no longer exists; the ids are then
    // just forgotten.
    if (platform::NativeStage::exists()) {
        auto& timers = platform::NativeStage::instance().timers();
        if (_letterTimer) timers.clear(_letterTimer);
        if (_timeoutId) timers.clear(_timeoutId);
    }
    _letterTimer = _timeoutId = 0;
}

void LevelUp::dispose() {
    // A repeated call does nothing, so the base teardown is not run twice from here.
    if (isDisposed()) return;
    clearTimers();
    _ball = _ftf = nullptr;
    Message::dispose();
}

}  // namespace ui
