#pragma once
#include <string>

namespace kw {

// A base address for files relative to the application's own location; empty in this build.
class BasePath {
  public:
    static const std::string& basePath();
    static void setBasePath(const std::string& path);
    // Everything up to and including the last "/" of the address; no "/" leaves it unchanged.
    static void setPathFromAddress(const std::string& address);
};

}  // namespace kw
