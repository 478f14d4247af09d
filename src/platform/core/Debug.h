#pragma once
#include <string>
#include <string_view>

namespace platform {

// The developer trace: standard error on desktop. Tests can capture it.
class Debug {
  public:
    static void trace(std::string_view line);
    // Installs a capture (tests); nullptr restores standard error.
    static void setSink(void (*sink)(std::string_view line, void* user), void* user);
    // Release builds must never put secrets in the trace; callers use this to decide.
    static bool isReleaseBuild();
};

}  // namespace platform
