#pragma once
#include "platform/display/Sprite.h"

namespace platform {

class TextField;

// The developer's frame statistics in a corner: frames a second, draw calls and quads of the
// last frame. Shown by DisplayFramework::setShowStats.
class StatsDisplay : public Sprite {
  public:
    StatsDisplay();
    // Counts one frame of `seconds`; the text changes twice a second.
    void update(double seconds, int drawCalls, int quads);
    double framesPerSecond() const { return _fps; }

  private:
    TextField* _text;
    int _frames = 0;
    double _seconds = 0, _fps = 0;
};

}  // namespace platform
