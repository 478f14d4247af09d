#pragma once
#include "view/match/Stick.h"

namespace view {

class FrameClip;

// The move stick as drawn: a background ring, a link turned toward the knob and a two-frame knob
// (lit while in use, dim when idle). Left alone it fades to the idle look after a while of match
// time.
class ControlStick : public Stick {
  public:
    static constexpr double BG_SCALE = 3;
    static constexpr double LINK_SCALE = 2;
    static constexpr double KNOB_SCALE = 2;
    static constexpr int RELEASE_FADE_DELAY = 1500;  // ms of match time
    static constexpr int START_FADE_DELAY = 2500;    // ms of match time
    static constexpr int HIGHLIGHT_FADE_DELAY = 3000;
    static constexpr double FADE_SECONDS = 0.2;
    static constexpr double FADED_ALPHA = 0.1;

    // The art "StickBg", "StickLink" and "Stick" must be loaded.
    ControlStick();
    ~ControlStick() override;

    // Fades to the idle look after `delay` ms of match time.
    void start(int delay = START_FADE_DELAY);
    void highlightStick();
    void nextFrame();
    void fadeStick();
    void dispose() override;

    platform::DisplayObject* background() const { return _background; }
    platform::DisplayObject* link() const { return _link; }
    FrameClip* knob() const { return _knob; }
    bool fadePending() const { return _fade >= 0; }

  protected:
    void startTouch(double x, double y) override;
    void beginTouch(double angle, double dist) override;
    void moveTouch(double angle, double dist) override;
    void releaseTouch(double x, double y) override;

  private:
    void lit();
    void cancelFade();
    void scheduleFade(int delay);

    platform::DisplayObject* _background = nullptr;
    platform::DisplayObject* _link = nullptr;
    FrameClip* _knob = nullptr;
    int _fade = -1;
};

}  // namespace view
