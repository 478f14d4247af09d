/*
 * Plays the goal announcement in two phases driven by the out timer. display() builds the line and
 * ball up front, but hands them to the banner's callback, which adds them with the sparkles and
 * letters. When the timer fires, out() fades these extras and then sends the banner away. The
 * image members are plain pointers to children the display list owns, so they are nulled or
 * cleared as soon as the message lets go of them.
 */
#include "ui/ingame/Goal.h"

#include "kw/utils/Random.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
constexpr const char* BANNER = "goal_bg";
constexpr const char* WORD = "GOAAL!!";
constexpr double EFFECT_FADE = 0.1;  // s
}  // namespace

void Goal::playSound() {
    // The qualified call is needed because this override hides the base overload that takes a
    // sound name.
    Message::playSound("Whistle");
}

void Goal::display(std::function<void()> onComplete, uint32_t textColor, const std::string& logoTeam,
                   bool isWorldCupFlag) {
    Message::display(std::move(onComplete), textColor, logoTeam, isWorldCupFlag);
    auto& assets = view::AssetsManager::instance();
    const double W = platform::NativeStage::instance().stageWidth();
    const double H = platform::NativeStage::instance().stageHeight();
    double artWidth = assets.createImage(BANNER)->width();
    // The banner is scaled to span the stage: art 480 wide on a 960 stage gives 2. Art without
    // width falls back to 1, avoiding a division by zero.
    _scaleRatio = artWidth > 0 ? W / artWidth : 1;
    const double r = _scaleRatio;
    auto line = assets.createImage("goal_line");
    auto ball = assets.createImage("goal_ball");
    line->setScale(r);
    ball->setScale(r);
    double w = getLettersWidth(WORD, ORANGE_COLOR);
    double wordX = (W - w) / 2;
    // The word has seven characters, so w / 7 is one average letter in from its left end. With W =
    // 960 and w = 700, wordX is 130 and both pieces stand at 230, starting at the stage's bottom
    // edge.
    line->setPosition(wordX + w / 7, H);
    ball->setPosition(wordX + w / 7, H);
    // A shared holder keeps the lambda copyable, as std::function requires. The callback moves the
    // images out, so it can run only once.
    auto heldLine = std::make_shared<std::unique_ptr<platform::Image>>(std::move(line));
    auto heldBall = std::make_shared<std::unique_ptr<platform::Image>>(std::move(ball));
    showBanner(BANNER, r, r, [this, wordX, heldLine, heldBall] {
        auto& a = view::AssetsManager::instance();
        platform::Image* bg = banner();
        double bx = (*heldBall)->x() + (*heldBall)->width() / 2;
        // The ball's centre at the end of its rise, since its top comes to rest at the banner's
        // top.
        double by = (bg ? bg->y() : 0) + (*heldBall)->height() / 2;
        _sparkles.clear();
        for (int i = 0; i < SPARKLES; ++i) {
            auto made = a.createImage(kw::Random::unit() > 0.5 ? "goal_sparkle1" : "goal_sparkle2");
            platform::Image* s = addChild(std::move(made));
            s->setPosition(bx, by);
            s->setAlpha(0);
            // A draw of 0.5 leaves the sparkle at bx; the full range reaches 150 to either side.
            double tx = bx - SPREAD / 2 + SPREAD * kw::Random::unit();
            double ty = by - SPREAD / 2 + SPREAD * kw::Random::unit();
            animate(s, 0.15, {{"alpha", 1}, {"x", tx}, {"y", ty}}, 0.65);
            _sparkles.push_back(s);
        }
        tweenLetters(WORD, wordX, ORANGE_COLOR, 0.2, 0.3);
        _line = addChild(std::move(*heldLine));
        _ball = addChild(std::move(*heldBall));
        double top = bg ? bg->y() : 0;
        animate(_line, 0.1, {{"y", top}}, 0.6);
        animate(_ball, 0.1, {{"y", top}}, 0.6);
    });
    startOutTimer([this] { out(); });
}

void Goal::out() {
    for (platform::Image* img : {_line, _ball})
        if (img) {
            // The entry tween must stop first, or it could go on moving the image during the fade.
            // The lambda captures the image itself because the members are nulled below, before
            // the fade ends.
            platform::Tweener::killTweensOf(platform::tweenTarget(img));
            animate(img, EFFECT_FADE, {{"alpha", 0}}, 0, [this, img] { retire(img); });
        }
    _line = _ball = nullptr;
    for (platform::Image* s : _sparkles) {
        platform::Tweener::killTweensOf(platform::tweenTarget(s));
        animate(s, EFFECT_FADE, {{"alpha", 0}}, 0, [this, s] { retire(s); });
    }
    _sparkles.clear();
    bannerOut();
}

void Goal::loadAssets() {
    for (const char* name : {BANNER, "goal_line", "goal_ball", "goal_sparkle1", "goal_sparkle2"})
        registerArt(name);
}

void Goal::dispose() {
    cancelOutTimer();
    for (platform::Image* img : {_bg, _line, _ball})
        if (img) platform::Tweener::killTweensOf(platform::tweenTarget(img));
    for (platform::Image* s : _sparkles) platform::Tweener::killTweensOf(platform::tweenTarget(s));
    _sparkles.clear();
    _line = _ball = nullptr;
    Message::dispose();
}

}  // namespace ui
