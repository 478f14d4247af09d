#include "platform/core/Debug.h"

#include <cstdio>

namespace platform {

namespace {
void (*g_sink)(std::string_view, void*) = nullptr;
void* g_user = nullptr;
}  // namespace

void Debug::trace(std::string_view line) {
    if (g_sink) {
        g_sink(line, g_user);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Debug::setSink(void (*sink)(std::string_view, void*), void* user) {
    g_sink = sink;
    g_user = user;
}

bool Debug::isReleaseBuild() {
#ifdef NDEBUG
    return true;
#else
    return false;
#endif
}

}  // namespace platform
