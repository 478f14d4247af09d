#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kw/utils/FormatArg.h"

namespace kw {

// The error texts: user texts (translated when fetched) and log texts with %1..%3.
class Errors {
  public:
    static const std::map<std::string, std::string>& localesObj();
    // The text of `key` translated and filled with `args`, or nullopt for an unknown key.
    static std::optional<std::string> getError(const std::string& key,
                                               const std::vector<FormatArg>& args = {});
};

}  // namespace kw
