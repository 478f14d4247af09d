/*
 * Sends both kinds of line through emit, which hands them to an installed sink or else prints them
 * to standard error.
 */
#include "platform/core/Debug.h"

#include <cstdio>

namespace platform {

namespace {
struct Sink {
    void (*write)(std::string_view, void*) = nullptr;
    void* user = nullptr;
};
struct Console {
    Sink sink;
    bool verbose = !Debug::isReleaseBuild();
};
Console& console() {
    static Console c;
    return c;
}

void emit(std::string_view line, const char* prefix, bool shown) {
    // A sink gets traces even while verbose is off, since `shown` governs only the console.
    if (const Sink& s = console().sink; s.write) {
        s.write(line, s.user);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    if (shown) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
}  // namespace

void Debug::trace(std::string_view line) {
    emit(line, "", console().verbose);
}

void Debug::warn(std::string_view line) {
    emit(line, "warning: ", true);
}

void Debug::setSink(void (*sink)(std::string_view, void*), void* user) {
    console().sink = {sink, user};
}

void Debug::setVerbose(bool on) {
    console().verbose = on;
}

bool Debug::verbose() {
    return console().verbose;
}

bool Debug::isReleaseBuild() {
#ifdef NDEBUG
    return true;
#else
    return false;
#endif
}

}  // namespace platform
