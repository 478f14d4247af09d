#pragma once
#include <string>

namespace platform {

class BitmapFont;

// A built-in 5×7 pixel font of capitals, digits and a little punctuation, for developer aids (the
// frame statistics) and the demo. Drawn without smoothing, so it stays crisp at whole scales.
class MiniFont {
  public:
    static constexpr const char* NAME = "mini";
    static constexpr double SIZE = 7;
    static constexpr double LINE_HEIGHT = 9;
    // Registers the font under NAME when it is not registered yet, and answers it.
    static BitmapFont* ensureRegistered();
};

}  // namespace platform
