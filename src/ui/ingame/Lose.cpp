/*
 * Sizes two overlapping banner halves to span the stage, slides them in from both sides and
 * scatters sparkles from the centre. The word starts only when the left half has arrived, and the
 * out timer then sends everything away. Images that leave are retired, not destroyed, and the left
 * half's last tween reports to the owner.
 */
#include "ui/ingame/Lose.h"

#include <cmath>

#include "kw/utils/Random.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
constexpr const char* LEFT = "left_bg";
constexpr const char* RIGHT = "right_bg";
constexpr const char* WORD = "YOULOSE";
constexpr double SLIDE = 0.2;  // s
}  // namespace

void Lose::display(std::function<void()> onComplete, uint32_t textColor, const std::string& logoTeam,
                   bool isWorldCupFlag) {
    Message::display(std::move(onComplete), textColor, logoTeam, isWorldCupFlag);
    playSound("GingleLose");
    auto& assets = view::AssetsManager::instance();
    const double W = platform::NativeStage::instance().stageWidth();
    const double H = platform::NativeStage::instance().stageHeight();
    auto left = assets.createImage(LEFT);
    auto right = assets.createImage(RIGHT);
    // The shared strip counts once, so the joined halves fill the stage exactly: two 400 px halves
    // give 400 + 400 - 120 = 680, and a 1360 px stage makes the ratio 2.
    double span = left->width() + right->width() - OVERLAP;
    _scaleRatio = span > 0 ? W / span : 1;
    const double r = _scaleRatio;
    left->setScale(r);
    right->setScale(r);
    _bgLeft = addChild(std::move(left));
    _bgRight = addChild(std::move(right));
    _bgLeft->setPosition(-_bgLeft->width(), std::trunc((H - _bgLeft->height()) / 2));
    _bgRight->setPosition(W, std::trunc((H - _bgRight->height()) / 2));

    _sparkles.clear();
    for (int i = 0; i < SPARKLES; ++i) {
        // Rounding gives 1 to 4, with the end values half as likely as 2 and 3: 0.1 gives 1, 0.5
        // gives 3.
        int art = static_cast<int>(std::lround(kw::Random::unit() * 3)) + 1;
        platform::Image* s = addChild(assets.createImage("lose_sparkle" + std::to_string(art)));
        s->setPosition(W / 2, H / 2);
        s->setAlpha(0);
        double tx = W / 2 - SPREAD / 2 + SPREAD * kw::Random::unit();
        double ty = H / 2 - SPREAD / 2 + SPREAD * kw::Random::unit();
        animate(s, 0.15, {{"alpha", 1}, {"x", tx}, {"y", ty}}, 0.1);
        _sparkles.push_back(s);
    }
    animate(_bgLeft, SLIDE, {{"x", 0}}, 0, [this, W, textColor] {
        tweenLetters(WORD, (W - getLettersWidth(WORD, RED_COLOR)) / 2, RED_COLOR, 0.2, 0.3, textColor);
    });
    animate(_bgRight, SLIDE, {{"x", W - _bgRight->width()}});

    startOutTimer([this] {
        tweenOutLetters();
        if (platform::Image* right = _bgRight)
            animate(right, SLIDE, {{"x", right->x() + right->width()}}, BANNER_OUT_DELAY,
                    [this, right] { retire(right); });
        for (platform::Image* s : _sparkles)
            animate(s, SLIDE, {{"alpha", 0}}, BANNER_OUT_DELAY, [this, s] { retire(s); });
        _sparkles.clear();
        platform::Image* left = _bgLeft;
        // The tweens hold their own copies of the pointers, so the fields can be emptied before
        // the halves have left.
        _bgLeft = _bgRight = nullptr;
        if (!left) return callOnComplete();
        // This ends at 0.15 + 0.2 = 0.35 s, after the letters' 0.3 s slide, so the owner is called
        // with the word already out.
        animate(left, SLIDE, {{"x", left->x() - left->width()}}, BANNER_OUT_DELAY, [this, left] {
            retire(left);
            callOnComplete();
        });
    });
}

void Lose::loadAssets() {
    for (const char* name : {LEFT, RIGHT, "lose_sparkle1", "lose_sparkle2", "lose_sparkle3", "lose_sparkle4"})
        registerArt(name);
}

void Lose::dispose() {
    cancelOutTimer();
    // Stopped before the base frees the images these tweens move.
    for (platform::Image* img : {_bgLeft, _bgRight})
        if (img) platform::Tweener::killTweensOf(platform::tweenTarget(img));
    for (platform::Image* s : _sparkles) platform::Tweener::killTweensOf(platform::tweenTarget(s));
    _sparkles.clear();
    _bgLeft = _bgRight = nullptr;
    Message::dispose();
}

}  // namespace ui
