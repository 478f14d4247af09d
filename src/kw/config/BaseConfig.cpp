/*
 * Guards a one-time configuration read. init() sets state flags around the subclass's
 * readConfig(), and checkInit() turns a wrong state into a ConfigError.
 */
#include "kw/config/BaseConfig.h"

#include <stdexcept>

#include "kw/config/ConfigError.h"

namespace kw {

void BaseConfig::init(const IConfigSource& source) {
    if (_ignoreFurtherInit && _inited) return;
    if (_inited) throwConfigError("init() already called");
    _inInit = true;
    // Set before the read and kept if readConfig() throws, so a failed init() can't simply be
    // called again.
    _inited = true;
    try {
        readConfig(source);
    } catch (...) {
        _inInit = false;
        throw;
    }
    _inInit = false;
}

void BaseConfig::overridingInit(const IConfigSource& source) {
    init(source);
    // Reached only when init() returns, so a failed read doesn't silence later calls.
    _ignoreFurtherInit = true;
}

void BaseConfig::readConfig(const IConfigSource&) {
    throw std::logic_error(
        "readConfig() is an abstract method and should be implemented in concrete subclasses");
}

void BaseConfig::checkInit(bool allowAccessInInit) const {
    if (!_inited)
        throwConfigError(
            "tried to access a property of config, but its init() method has not been called yet");
    if (_inInit && !allowAccessInInit)
        throwConfigError("tried to access a property of config while in the call to its init() method");
}

void BaseConfig::throwConfigError(const std::string& msg) const {
    throw ConfigError(msg);
}

}  // namespace kw
