/*
 * Stores an error's texts and flags, and derives its name from the runtime type.
 */
#include "kw/errors/BaseError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace kw {

BaseError::BaseError(std::string errorLog, std::string userMessage, bool showDPanel, bool showReloadButton,
                     bool doLog)
    : _message(std::move(errorLog)),
      _userMessage(userMessage.empty() ? "error" : std::move(userMessage)),
      _showDPanel(showDPanel),
      _showReloadButton(showReloadButton),
      _doLog(doLog) {}

std::string BaseError::name() const {
    // BaseError is polymorphic, so typeid sees the most derived class and subclasses need no
    // override.
    return demangledName(typeid(*this));
}

std::string demangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free; on failure the raw type name is
    // used.
    std::unique_ptr<char, void (*)(void*)> n(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && n ? std::string(n.get()) : std::string(type.name());
}

}  // namespace kw
