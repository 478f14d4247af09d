#include "platform/core/Debug.h"

#include <cstdio>

namespace platform {

namespace {
struct Sink {
    void (*write)(std::string_view, void*) = nullptr;
    void* user = nullptr;
};
Sink& currentSink() {
    static Sink s;
    return s;
}
}  // namespace

void Debug::trace(std::string_view line) {
    if (const Sink& s = currentSink(); s.write) {
        s.write(line, s.user);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Debug::setSink(void (*sink)(std::string_view, void*), void* user) {
    currentSink() = {sink, user};
}

bool Debug::isReleaseBuild() {
#ifdef NDEBUG
    return true;
#else
    return false;
#endif
}

}  // namespace platform
