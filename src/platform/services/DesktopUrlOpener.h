#pragma once
#include "platform/services/IUrlOpener.h"

namespace platform {

// Web links open in the desktop's browser when the game has a window; everything else (store links,
// headless runs) is only traced.
class DesktopUrlOpener : public IUrlOpener {
  public:
    bool openUrl(const std::string& url) override;
};

}  // namespace platform
