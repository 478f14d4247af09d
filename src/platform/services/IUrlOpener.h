#pragma once
#include <string>

namespace platform {

// Opens a link outside the game (store pages, web pages).
class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    // False when nothing was opened.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace platform
