#pragma once
#include <cstdint>

#include "kw/i18n/I18n.h"
#include "platform/display/LayoutItem.h"
#include "ui/ingame/Message.h"

namespace ui {

// The story map's "LEVELUP": a half-transparent band across the middle, a blurred ball rolling
// over it, the word flying in with a gap before UP and "objective completed" sliding in below.
// It shows 3000 ms, and calls back once the band has faded. Laid over the map on purpose, its
// text may lie over the steps beneath.
class LevelUp : public Message, public platform::ILayoutItem {
  public:
    static constexpr const char* WORD = "LEVELUP";
    static constexpr const char* TEXT = kw::N_("objective completed");
    static constexpr const char* BAND = "level_up_bg";
    static constexpr const char* BALL = "levelup_ball_blur";
    static constexpr int64_t LETTERS_MS = 300;  // wall clock
    static constexpr int64_t SHOW_MS = 3000;    // wall clock
    static constexpr double RATIO = 0.8;        // times the UI scale
    static constexpr double BALL_SCALE = 3;     // times the UI scale
    static constexpr double BAND_ALPHA = 0.5;
    static constexpr double FADE_S = 0.2;
    static constexpr double ROLL_S = 0.7;
    static constexpr double TEXT_SLIDE_S = 0.2;
    static constexpr double LETTERS_DELAY_S = 0.2;
    static constexpr double LETTERS_MOVE_S = 0.3;
    static constexpr double TEXT_BOTTOM = 30;  // units above the band's bottom
    static constexpr double TEXT_GAP = 4;      // units between the word's letters and the text

    ~LevelUp() override;

    void display(std::function<void()> onComplete = {}, uint32_t textColor = 0,
                 const std::string& logoTeam = "", bool isWorldCupFlag = false) override;
    // The band, the ball, the text style and the Green letters of the word, which replace the
    // shared table's entries of the same characters.
    void loadAssets() override;
    void dispose() override;

    Kind layoutKind() const override { return Kind::Overlay; }
    std::string layoutName() const override { return "level up"; }

    platform::DisplayObject* ball() const { return _ball; }
    platform::DisplayObject* text() const { return _ftf; }
    bool lettersPending() const { return _letterTimer != 0; }
    bool outPending() const { return _timeoutId != 0; }

  private:
    void clearTimers();

    uint64_t _timeoutId = 0;
    uint64_t _letterTimer = 0;
    platform::DisplayObject* _ball = nullptr;
    platform::DisplayObject* _ftf = nullptr;
};

}  // namespace ui
