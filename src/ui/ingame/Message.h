#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "ui/ingame/Letter.h"

namespace platform {
class Image;
class Juggler;
}  // namespace platform

namespace ui {

// The base of the full-screen announcements: a layer the owner puts above its screen and starts
// with display(). It whistles, shows a banner, flies a word of letter images in from the left,
// leaves after a wall-clock timer and then calls the owner back. Its moves and fades run on the
// display framework's animation clock, so a paused match freezes them while the timer still fires.
// It never takes touches and never removes itself.
class Message : public platform::Sprite {
  public:
    static constexpr const char* BLUE_COLOR = "Blue";
    static constexpr const char* ORANGE_COLOR = "Orange";
    static constexpr const char* GREEN_COLOR = "Green";
    static constexpr const char* RED_COLOR = "Red";
    static constexpr const char* GRAY_COLOR = "Gray";
    static constexpr int64_t OUT_MS = 2000;         // wall clock
    static constexpr double LETTER_STAGGER = 0.04;  // s between two letters' starts
    static constexpr double BADGE_DELAY = 0.08;     // s after the word's delay
    static constexpr double OUT_SLIDE = 0.3;        // s
    static constexpr double WORLD_CUP_FLAG_SCALE = 12;
    static constexpr double BADGE_SCALE = 2;
    static constexpr double BANNER_FADE = 0.2;        // s
    static constexpr double BANNER_OUT_DELAY = 0.15;  // s

    // The whole letter table: every letter's art registered under its character and colour.
    static void registerLetters();
    static void unregisterLetters();
    // The table entry, or null when the colour or the character is not in it.
    static const Letter* getLetter(char character, const std::string& colour);

    Message();
    ~Message() override;

    // Whistles; a subclass builds its banner and word after calling it. `textColor` tints the
    // letters (0: none), `logoTeam` is a badge's art name ("" for none).
    virtual void display(std::function<void()> onComplete = {}, uint32_t textColor = 0,
                         const std::string& logoTeam = "", bool isWorldCupFlag = false);
    // Registers the banner and effect art of the announcement.
    virtual void loadAssets() {}
    void dispose() override;

    const std::vector<platform::Image*>& letterImages() const { return _letters; }
    platform::Image* badge() const { return _imgBadge; }
    platform::Image* banner() const { return _bg; }
    double scaleRatio() const { return _scaleRatio; }

  protected:
    static void registerLetter(const std::string& art, char character, const std::string& colour,
                               double offsetXLeft, double offsetXRight, double scale = 1);
    static std::unique_ptr<platform::Image> getLetterImg(char character, const std::string& colour);
    static platform::Juggler& animationClock();
    // Registers a banner piece of the image table under its art name.
    static void registerArt(const std::string& artName);
    virtual void playSound();
    void playSound(const std::string& identifier);
    void callOnComplete();
    double getLettersWidth(const std::string& wording, const std::string& colour) const;
    void tweenLetters(const std::string& wording, double left, const std::string& colour, double delay,
                      double tweenTime, uint32_t colorFilter = 0);
    void tweenBadgeTeam(const std::string& logo, double left, double delay, double tweenTime);
    void tweenOutLetters();
    void tweenOutBadge();
    // The one-shot out timer on the wall clock; a new one replaces a pending one.
    void startOutTimer(std::function<void()> fn);
    void cancelOutTimer();
    bool outPending() const { return _outTimer != 0; }
    // Takes an image off the layer, keeping it until the announcement goes.
    void retire(platform::DisplayObject* object);
    // The banner flow of most announcements: the banner scaled, centred and faded in over 0.2 s,
    // then `shown`; banner() holds it.
    void showBanner(const std::string& artName, double scaleX, double scaleY, std::function<void()> shown);
    // The out sequence of a banner: the word slides out, the banner fades after 0.15 s, leaves the
    // layer and the owner is called.
    void bannerOut();
    // A move or fade on the animation clock, linear.
    void animate(platform::DisplayObject* object, double duration,
                 std::vector<std::pair<std::string, double>> to, double delay = 0,
                 std::function<void()> done = {});

    double _scaleRatio = 1;
    platform::Image* _bg = nullptr;
    bool _isWorldCupFlag = false;

  private:
    static std::map<std::string, std::map<char, Letter>>& letters();

    std::vector<platform::Image*> _letters;
    std::vector<std::unique_ptr<platform::DisplayObject>> _retired;
    std::vector<const void*> _animated;  // every tween target, stopped when the announcement goes
    std::function<void()> _onComplete;
    platform::Image* _imgBadge = nullptr;
    uint64_t _outTimer = 0;
};

}  // namespace ui
