#pragma once
#include <memory>

namespace platform {

class Image;
class Sprite;
class TextField;
class TextureAtlas;

// A small scene that shows what the GPU display layer does: tinted images, a clipped and
// scrolling sprite, bitmap text (auto-scaled too), tweens and touch feedback. Runs on the display
// framework, which it starts when made and stops when deleted.
class DisplayDemo {
  public:
    DisplayDemo();
    ~DisplayDemo();
    DisplayDemo(const DisplayDemo&) = delete;
    DisplayDemo& operator=(const DisplayDemo&) = delete;

  private:
    std::unique_ptr<TextureAtlas> _art;
    Sprite* _strip = nullptr;
    Image* _cursor = nullptr;
    TextField* _fps = nullptr;
    int _frames = 0;
    double _seconds = 0;
};

}  // namespace platform
