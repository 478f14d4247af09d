#pragma once
#include <string>

namespace controller {

// Which mobile system the services run on, read from the native stage's device maker text
// (desktop when there is no stage).
class PlatformFlags {
  public:
    static bool isIOS();
    static bool isAndroid();
    static bool isMobile() { return isIOS() || isAndroid(); }
    static std::string manufacturer();
    // The operating-system text, such as "iPhone OS 7.1".
    static std::string osText();
};

}  // namespace controller
