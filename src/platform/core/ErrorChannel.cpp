/*
 * Keeps one observer and one handler for the whole process and turns whatever was thrown into text
 * when no handler deals with it.
 */
#include "platform/core/ErrorChannel.h"

#include "platform/core/Debug.h"

namespace platform {

namespace {
ErrorChannel::Handler& handler() {
    static ErrorChannel::Handler h;
    return h;
}
ErrorChannel::Handler& observer() {
    static ErrorChannel::Handler o;
    return o;
}
}  // namespace

void ErrorChannel::setHandler(Handler h) {
    handler() = std::move(h);
}

void ErrorChannel::setObserver(Handler o) {
    observer() = std::move(o);
}

void ErrorChannel::report(std::exception_ptr error) {
    if (auto& o = observer()) {
        // What the observer throws is swallowed here, so the handler still gets the error.
        try {
            o(error);
        } catch (...) {
        }
    }
    auto& h = handler();
    if (h) {
        try {
            h(error);
            return;
        } catch (...) {
            // A failing handler must not take the loop down; fall back to the trace.
        }
    }
    Debug::warn("uncaught error: " + describe(error));
}

std::string ErrorChannel::describe(std::exception_ptr error) {
    // Rethrowing a null pointer is undefined, so it is answered before the try.
    if (!error) return "(none)";
    try {
        // Rethrowing is how the stored value's type is found: the catch clauses below then pick
        // its text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const std::string& s) {
        return s;
    } catch (const char* s) {
        return s;
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace platform
