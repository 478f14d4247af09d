#pragma once

#include "kw/config/IConfigSource.h"

namespace kw {

// A configuration read once from a source, with guards against reading it twice or using it
// before (or while) it is read.
class BaseConfig {
  public:
    virtual ~BaseConfig() = default;

    // Throws ConfigError "init() already called" on a second call, unless overridingInit ran.
    void init(const IConfigSource& source);
    // init, then every later init is silently ignored.
    void overridingInit(const IConfigSource& source);
    bool inited() const { return _inited; }

  protected:
    BaseConfig() = default;
    // The base throws std::logic_error: subclasses read their keys here.
    virtual void readConfig(const IConfigSource& source);
    void checkInit(bool allowAccessInInit = false) const;
    [[noreturn]] void throwConfigError(const std::string& msg) const;

  private:
    bool _inited = false;
    bool _inInit = false;
    bool _ignoreFurtherInit = false;
};

}  // namespace kw
