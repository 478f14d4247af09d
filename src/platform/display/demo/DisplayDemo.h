#pragma once

namespace platform {

// A small scene that shows what the GPU display layer does: tinted images, a clipped and
// scrolling sprite, bitmap text (auto-scaled too), tweens and touch feedback. Runs on the display
// framework, which it starts and stops itself.
class DisplayDemo {
  public:
    static void start();
    static void stop();
};

}  // namespace platform
