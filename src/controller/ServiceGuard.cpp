#include "controller/ServiceGuard.h"

#include <exception>
#include <typeinfo>

#include "platform/core/Debug.h"

namespace controller {

bool ServiceGuard::run(const std::string& what, std::initializer_list<std::function<void()>> actions) {
    for (const auto& action : actions) {
        try {
            action();
        } catch (const std::exception& e) {
            platform::Debug::trace(what + " failed: " + typeid(e).name() + ": " + e.what());
            return false;
        } catch (...) {
            platform::Debug::trace(what + " failed: unknown error");
            return false;
        }
    }
    return true;
}

}  // namespace controller
