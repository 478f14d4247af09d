#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Sprite.h"

namespace platform {
class Image;
}

namespace view {

class FrameClip;

// A footballer as drawn on the pitch: the kit-tinted body clip at twice its atlas size, with the
// player's head picture put where the skin marks it on every body frame.
class FigureDisplay : public platform::Sprite {
  public:
    // The body and head arts must be registered by the scene and loaded.
    FigureDisplay(const std::string& bodyArt, const std::string& headArt, const std::string& skin);

    // Shows a body frame (from 0) and moves the head with it.
    void showFrame(int frame);
    FrameClip& body() { return *_body; }
    platform::Image* head() { return _head; }

    // Skins and heads are halved into the atlas and shown at twice that.
    static constexpr double ATLAS_SCALE = 0.5;

  private:
    FrameClip* _body;
    platform::Image* _head = nullptr;
    const std::vector<platform::Matrix>* _markers;
};

}  // namespace view
