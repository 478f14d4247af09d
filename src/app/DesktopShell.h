#pragma once
#include <filesystem>

#include "app/IDesktopShell.h"

namespace platform {
class NativeStage;
}

namespace app {

// The desktop window is opened at the launch size, so the bounds are only checked; S saves a
// screenshot (ui::Screenshot) into the documents folder.
class DesktopShell : public IDesktopShell {
  public:
    explicit DesktopShell(platform::NativeStage& stage) : _stage(stage) {}
    void setWindowBounds(int x, int y, int width, int height) override;
    void saveScreenshot() override;
    const std::filesystem::path& lastScreenshot() const { return _last; }

  private:
    platform::NativeStage& _stage;
    std::filesystem::path _last;
};

}  // namespace app
