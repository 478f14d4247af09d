#pragma once
#include <string>

#include "kw/utils/FormatArg.h"

namespace kw {

// A developer dump of a value: one line for the value, then each member indented by four blanks.
std::string objToString(const FormatArg& value, const std::string& desc = "",
                        const std::string& indent = ">>");

}  // namespace kw
