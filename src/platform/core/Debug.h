#pragma once
#include <string>
#include <string_view>

namespace platform {

// The developer trace and the warnings, on standard error on desktop. Tests can capture both.
class Debug {
  public:
    // Developer detail (service stand-ins, start-up steps): on the console only when verbose.
    static void trace(std::string_view line);
    // What went wrong and must not be buried (a file kept aside, a failed write, missing art):
    // always on the console, as "warning: <line>".
    static void warn(std::string_view line);
    // Installs a capture that receives both, without the prefix (tests); nullptr restores standard error.
    static void setSink(void (*sink)(std::string_view line, void* user), void* user);
    // The trace reaches the console: off in a release build until the command line asks, on in a debug build.
    static void setVerbose(bool on);
    static bool verbose();
    // Release builds must never put secrets in the trace; callers use this to decide.
    static bool isReleaseBuild();
};

}  // namespace platform
