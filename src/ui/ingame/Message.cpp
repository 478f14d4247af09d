/*
 * Keeps the letter table shared by the announcements and runs the steps they are built from. A
 * showing starts in display(), which clears the last one's tweens and retired images; a subclass
 * then adds its banner and word, and the out timer starts the exit. Moves go through animate(),
 * which notes their targets so that they can be stopped together. Images that have left wait in
 * _retired, because tween callbacks and _letters hold bare pointers to them.
 */
#include "ui/ingame/Message.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kw/sounds/SoundManager.h"
#include "model/InGameData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/AssetsManager.h"
#include "view/SoundTable.h"

namespace ui {

namespace {
// One spacing shared by each character of the string. Left is added before a letter and right
// after it, both times the screen ratio; a negative right pulls the next letter closer.
struct SetRow {
    const char* colour;
    double scale;
    const char* characters;
    double left, right;
};
// The letter table: per colour the letter scale and each character's spacing.
const SetRow TABLE[] = {
    {Message::BLUE_COLOR, 2, "CFIKOHATME!", 0, -30}, {Message::BLUE_COLOR, 2, "-", 20, -10},
    {Message::BLUE_COLOR, 2, "L", 0, -10},           {Message::ORANGE_COLOR, 3, "GOA!", 0, -40},
    {Message::ORANGE_COLOR, 3, "L", 0, -20},         {Message::GREEN_COLOR, 3, "INO", 0, -40},
    {Message::GREEN_COLOR, 3, "UY", 0, -20},         {Message::GREEN_COLOR, 3, "W", 40, -20},
    {Message::RED_COLOR, 3, "EOSUY", 0, -40},        {Message::RED_COLOR, 3, "L", 40, -20},
    {Message::GRAY_COLOR, 2.5, "DARIN", 0, -20},     {Message::GRAY_COLOR, 2.5, "W", 40, -20},
    {Message::GRAY_COLOR, 2.5, "!", 0, 0},
};

double nativeWidth() {
    return platform::NativeStage::instance().stageWidth();
}
double nativeHeight() {
    return platform::NativeStage::instance().stageHeight();
}
}  // namespace

std::map<std::string, std::map<char, Letter>>& Message::letters() {
    static std::map<std::string, std::map<char, Letter>> table;
    return table;
}

// A character without art in its colour gets no entry, and the layout later skips it.
void Message::registerLetters() {
    for (const SetRow& row : TABLE)
        for (const char* c = row.characters; *c; ++c)
            if (const char* art = model::InGameData::letter(*c, row.colour))
                registerLetter(art, *c, row.colour, row.left, row.right, row.scale);
}

// Entries handed out by getLetter() are gone after this.
void Message::unregisterLetters() {
    for (auto& [colour, set] : letters())
        for (auto& [c, letter] : set) letter.dispose();
    letters().clear();
}

// The art is drawn into the atlas at its letter scale, so an image only takes the screen ratio.
void Message::registerLetter(const std::string& art, char character, const std::string& colour,
                             double offsetXLeft, double offsetXRight, double scale) {
    auto& assets = view::AssetsManager::instance();
    std::string name = model::InGameData::letterArtName(character, colour);
    // Art already registered keeps its drawing and scale; the table entry below is replaced either
    // way.
    if (!assets.isRegistered(name)) {
        auto node = platform::SymbolLibrary::create(art);
        node->setScale(scale);
        assets.registerDisplayObject(std::move(node), name);
    }
    letters()[colour][character] = Letter{std::string(1, character), offsetXLeft, offsetXRight, scale};
}

// Uses find() so that asking for an unknown colour does not add an empty set. The pointer leads
// into the table itself and must not be kept past unregisterLetters().
const Letter* Message::getLetter(char character, const std::string& colour) {
    auto set = letters().find(colour);
    if (set == letters().end()) return nullptr;
    auto it = set->second.find(character);
    return it == set->second.end() ? nullptr : &it->second;
}

std::unique_ptr<platform::Image> Message::getLetterImg(char character, const std::string& colour) {
    if (!getLetter(character, colour)) return nullptr;
    return view::AssetsManager::instance().createImage(model::InGameData::letterArtName(character, colour));
}

platform::Juggler& Message::animationClock() {
    return platform::DisplayFramework::instance().juggler();
}

void Message::registerArt(const std::string& artName) {
    auto& assets = view::AssetsManager::instance();
    if (assets.isRegistered(artName)) return;
    if (const char* symbol = model::InGameData::bannerByArtName(artName))
        assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), artName);
}

Message::Message() {
    setTouchable(false);
}

// The pending timer's callback captures this layer, so it must not outlive it.
Message::~Message() {
    cancelOutTimer();
}

void Message::display(std::function<void()> onComplete, uint32_t, const std::string&, bool isWorldCupFlag) {
    // Each showing builds its images anew: what the last one left goes now.
    for (const void* target : _animated) platform::Tweener::killTweensOf(target);
    _animated.clear();
    // Forget the retired letters while they are still alive: clearing them frees them.
    std::erase_if(_letters, [this](platform::Image* img) { return img->parent() != this; });
    for (auto& r : _retired)
        if (r) r->dispose();
    _retired.clear();
    _isWorldCupFlag = isWorldCupFlag;
    _onComplete = std::move(onComplete);
    playSound();
}

// Virtual, so a subclass can replace the opening whistle; display() calls this overload.
void Message::playSound() {
    playSound("WhistleShort");
}

// Stays silent when there is no sound manager or the identifier has no sound.
void Message::playSound(const std::string& identifier) {
    if (!kw::SoundManager::exists()) return;
    if (platform::Sound* s = view::SoundTable::audio(identifier)) kw::SoundManager::instance().PlaySound(s);
}

void Message::callOnComplete() {
    if (_onComplete) {
        // Calls a copy, because the owner may dispose the announcement from inside the callback,
        // which empties _onComplete while it runs.
        auto fn = _onComplete;
        fn();
    }
}

// Images are made here only to be measured. The last letter's right offset is left out, as nothing
// follows it: Gray "WIN" with 100 px letters at ratio 1 is (40 + 100 - 20) + (100 - 20) + 100 =
// 300.
double Message::getLettersWidth(const std::string& wording, const std::string& colour) const {
    const double r = _scaleRatio;
    double w = 0;
    for (size_t i = 0; i < wording.size(); ++i) {
        const Letter* l = getLetter(wording[i], colour);
        if (!l) continue;
        auto img = getLetterImg(wording[i], colour);
        w += l->offsetXLeft * r + img->width() * r;
        if (i + 1 < wording.size()) w += l->offsetXRight * r;
    }
    return w;
}

void Message::tweenLetters(const std::string& wording, double left, const std::string& colour, double delay,
                           double tweenTime, uint32_t colorFilter) {
    const double r = _scaleRatio, W = nativeWidth(), H = nativeHeight();
    const size_t n = wording.size();
    double cursor = left;
    for (size_t i = 0; i < n; ++i) {
        const Letter* l = getLetter(wording[i], colour);
        auto made = getLetterImg(wording[i], colour);
        if (!l || !made) continue;
        // Only the low 24 bits tint the letter. As 0 means no tint, black needs a higher bit set,
        // as in 0xff000000.
        if (colorFilter != 0) made->setColor(colorFilter & 0xffffff);
        made->setScale(r);
        platform::Image* img = addChild(std::move(made));
        img->setPosition(std::trunc((W - img->width()) / 2), std::trunc((H - img->height()) / 2));
        // Only the W of "DRAW!" is laid out without its gap.
        double gap = wording == "DRAW!" && wording[i] == 'W' ? 0 : l->offsetXLeft;
        double rest = cursor + gap * r;
        img->setX(rest - W);
        animate(img, tweenTime, {{"x", rest}}, delay + static_cast<double>(n - i) * LETTER_STAGGER);
        // width() already includes the scale set above, so only the offsets are multiplied by the
        // ratio.
        cursor += gap * r + img->width() + l->offsetXRight * r;
        _letters.push_back(img);
    }
}

void Message::tweenBadgeTeam(const std::string& logo, double left, double delay, double tweenTime) {
    auto made = view::AssetsManager::instance().createImage(logo);
    made->setScale(_isWorldCupFlag ? WORLD_CUP_FLAG_SCALE : BADGE_SCALE);
    _imgBadge = addChild(std::move(made));
    const double H = nativeHeight();
    double stageH = platform::DisplayFramework::exists()
                        ? platform::DisplayFramework::instance().stage().stageHeight()
                        : H;
    // Starts half a stage above the centre and drops by half the native height. With both heights
    // 800 and a 100 px badge, it goes from 350 - 400 = -50 to 350, the centre.
    _imgBadge->setY(std::trunc((H - _imgBadge->height()) / 2) - stageH / 2);
    // The badge's right edge meets the left edge of the word.
    _imgBadge->setX(left - _imgBadge->width());
    animate(_imgBadge, tweenTime, {{"y", _imgBadge->y() + H / 2}}, delay + BADGE_DELAY);
}

void Message::tweenOutLetters() {
    const double W = nativeWidth();
    for (platform::Image* img : _letters) {
        // A letter may still be flying in, and two tweens must not drive the same x. The pointers
        // stay in _letters, valid because retired images live until the next display() or
        // dispose().
        platform::Tweener::killTweensOf(platform::tweenTarget(img));
        animate(img, OUT_SLIDE, {{"x", img->x() + W}}, 0, [this, img] { retire(img); });
    }
}

void Message::tweenOutBadge() {
    if (!_imgBadge) return;
    // The badge leaves with this slide: a later showing without one has nothing to move out.
    platform::Image* b = std::exchange(_imgBadge, nullptr);
    platform::Tweener::killTweensOf(platform::tweenTarget(b));
    animate(b, OUT_SLIDE, {{"y", b->y() + nativeHeight() / 2}}, 0, [this, b] { retire(b); });
}

void Message::startOutTimer(std::function<void()> fn) {
    cancelOutTimer();
    // Without a stage there is no timer, and `fn` never runs.
    if (!platform::NativeStage::exists()) return;
    _outTimer = platform::NativeStage::instance().timers().setTimeout(OUT_MS, [this, fn = std::move(fn)] {
        // Reset before the call, so that `fn` can start a new timer without its id being wiped.
        _outTimer = 0;
        fn();
    });
}

void Message::cancelOutTimer() {
    if (_outTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_outTimer);
    _outTimer = 0;
}

void Message::retire(platform::DisplayObject* object) {
    // Ignores an object that has already left the layer, so a second call does no harm.
    if (!object || object->parent() != this) return;
    _retired.push_back(removeChild(object));
}

void Message::showBanner(const std::string& artName, double scaleX, double scaleY,
                         std::function<void()> shown) {
    auto made = view::AssetsManager::instance().createImage(artName);
    made->setScaleX(scaleX);
    made->setScaleY(scaleY);
    _bg = addChild(std::move(made));
    _bg->setPosition(std::trunc((nativeWidth() - _bg->width()) / 2),
                     std::trunc((nativeHeight() - _bg->height()) / 2));
    // Invisible until the fade runs; `shown` waits for its end, so a word started there comes
    // after the banner.
    _bg->setAlpha(0);
    animate(_bg, BANNER_FADE, {{"alpha", 1}}, 0, std::move(shown));
}

void Message::bannerOut() {
    tweenOutLetters();
    platform::Image* bg = _bg;
    // With no banner to wait for, the owner is called at once, while the letters are still
    // sliding.
    if (!bg) return callOnComplete();
    animate(bg, BANNER_FADE, {{"alpha", 0}}, BANNER_OUT_DELAY, [this, bg] {
        // A newer banner may have taken the field since this fade began; only the pointer to this
        // one is cleared.
        if (_bg == bg) _bg = nullptr;
        retire(bg);
        callOnComplete();
    });
}

void Message::animate(platform::DisplayObject* object, double duration,
                      std::vector<std::pair<std::string, double>> to, double delay,
                      std::function<void()> done) {
    std::vector<platform::TweenProperty> props;
    for (auto& [name, value] : to) props.push_back(platform::tweenProperty(object, name, value));
    platform::TweenOptions o;
    o.delay = delay;
    o.ease = platform::Ease::Linear;
    o.juggler = &animationClock();
    o.onComplete = std::move(done);
    const void* target = platform::tweenTarget(object);
    // Listed once however many tweens it gets, since killTweensOf() works by target.
    if (std::find(_animated.begin(), _animated.end(), target) == _animated.end()) _animated.push_back(target);
    platform::Tweener::to(target, duration, std::move(props), std::move(o));
}

void Message::dispose() {
    if (isDisposed()) return;
    // The timer and the tweens go first: their callbacks use this layer and bare image pointers,
    // which the steps below free.
    cancelOutTimer();
    for (const void* target : _animated) platform::Tweener::killTweensOf(target);
    _animated.clear();
    for (auto& r : _retired)
        if (r) r->dispose();
    _retired.clear();
    platform::Sprite::dispose();
    _letters.clear();
    _onComplete = nullptr;
    _bg = nullptr;
    _imgBadge = nullptr;
}

}  // namespace ui
