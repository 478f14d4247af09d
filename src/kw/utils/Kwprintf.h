#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "kw/utils/FormatArg.h"

namespace kw {

// Fills "%1".."%99" with the positional values (counted from 1; %0 is the empty text) and
// "%{name}" with the members of the first set of named values. Named placeholders are filled first.
std::string kwprintfArgs(std::string_view format, const std::vector<FormatArg>& values);

template <class... A>
std::string kwprintf(std::string_view format, A&&... values) {
    return kwprintfArgs(format, std::vector<FormatArg>{FormatArg(std::forward<A>(values))...});
}

}  // namespace kw
