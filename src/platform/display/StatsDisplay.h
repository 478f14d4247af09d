#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace platform {

class Quad;
class TextField;

// The developer's frame statistics on one line at an edge of the stage, clear of the screen: frames a second,
// draw calls and quads of the last frame. Shown by DisplayFramework::setShowStats.
class StatsDisplay : public Sprite {
  public:
    StatsDisplay();
    // Counts one frame of `seconds`; the text changes twice a second.
    void update(double seconds, int drawCalls, int quads);
    double framesPerSecond() const { return _fps; }

  private:
    void show(const std::string& line);
    void place();
    Quad* _bg;
    TextField* _text;
    int _frames = 0;
    double _seconds = 0, _fps = 0;
};

}  // namespace platform
