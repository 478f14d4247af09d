#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace ui {

class Button;

// The pause menu's popup class. So far it carries the plate every popup puts its captioned
// buttons on.
class PauseScreen {
  public:
    // A container holding the image `link` at uniform `scale` and, above it, the button centred on
    // it with the offsets (positions truncated). The caller places the container.
    static std::unique_ptr<platform::Sprite> createButtonBg(std::unique_ptr<Button> button,
                                                            const std::string& link = "pauseBg",
                                                            double offsetX = 1, double offsetY = 3,
                                                            double scale = 2);
};

}  // namespace ui
