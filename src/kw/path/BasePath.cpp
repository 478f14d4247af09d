/*
 * Keeps one base path shared by the whole program, empty until set.
 */
#include "kw/path/BasePath.h"

namespace kw {

namespace {
std::string& base() {
    static std::string s;
    return s;
}
}  // namespace

const std::string& BasePath::basePath() {
    return base();
}
void BasePath::setBasePath(const std::string& path) {
    base() = path;
}

void BasePath::setPathFromAddress(const std::string& address) {
    auto slash = address.rfind('/');
    // The + 1 keeps the slash: "a/b/c.txt" gives "a/b/".
    if (slash != std::string::npos) base() = address.substr(0, slash + 1);
}

}  // namespace kw
