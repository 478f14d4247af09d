#pragma once

namespace app {

// The desktop window and the screenshot key.
class IDesktopShell {
  public:
    virtual ~IDesktopShell() = default;
    virtual void setWindowBounds(int x, int y, int width, int height) = 0;
    virtual void saveScreenshot() = 0;
};

}  // namespace app
