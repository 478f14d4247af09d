#pragma once
#include <string>

#include "platform/stage/NativeStage.h"

namespace kw {

// What the running platform is, decided once from the native stage's capability report.
class System {
  public:
    struct Client {
        std::string os, version;
    };

    // Decides the flags from the stage's capabilities (or the defaults without a stage) on first use.
    static bool debugger();
    static const std::string& bits();
    static const std::string& cpu();
    static const std::string& os();
    static const std::string& version();
    static Client client();
    static bool isIOS();
    static bool isAndroid();
    static bool isMobile();

    // Decides the flags again from a given report (tests, and the start-up once the stage exists).
    static void initFrom(const platform::Capabilities& caps);
    static void resetForTests();

  private:
    static void ensure();
};

}  // namespace kw
