#pragma once
#include <memory>

#include "kw/utils/FormatArg.h"

namespace kw {

// A process-wide set of named values that kwprintf adds to every call. Only a subclass that
// unlocks the constructor can be made, and only one can be built.
class AbstractkwprintfCustomArgs {
  public:
    virtual ~AbstractkwprintfCustomArgs() = default;

    static AbstractkwprintfCustomArgs* instance();
    // Throws std::logic_error "instance can't be built twice" on a second call.
    static void build(std::unique_ptr<AbstractkwprintfCustomArgs> instance);
    static void resetForTests();

    const FormatArg& locales() const { return _locales; }

  protected:
    // Throws std::logic_error "AbstractkwprintfCustomArgs is a singleton" while `locked`.
    explicit AbstractkwprintfCustomArgs(bool locked = true);
    FormatArg _locales = FormatArg::named({});
};

}  // namespace kw
