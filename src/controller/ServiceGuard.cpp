/*
 * Runs a list of calls in order and turns the first exception into a trace line and a false
 * result.
 */
#include "controller/ServiceGuard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "platform/core/Debug.h"

namespace controller {

namespace {
std::string readableName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}
}  // namespace

bool ServiceGuard::run(const std::string& what, std::initializer_list<std::function<void()>> actions) {
    for (const auto& action : actions) {
        try {
            action();
        } catch (const std::exception& e) {
            // typeid on the reference gives the thrown object's own class, not just
            // std::exception.
            platform::Debug::trace(what + " failed: " + readableName(typeid(e)) + ": " + e.what());
            return false;
        } catch (...) {
            platform::Debug::trace(what + " failed: unknown error");
            return false;
        }
    }
    return true;
}

}  // namespace controller
