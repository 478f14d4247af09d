#pragma once
#include <functional>
#include <optional>
#include <regex>
#include <string>

#include "kw/utils/FormatArg.h"

namespace kw {

// Replaces every match of a pattern, left to right in one pass, by the value named by the match's
// first captured group.
class ReplaceRegExp {
  public:
    explicit ReplaceRegExp(const std::string& pattern);

    // `values` answers the text for a group, or nullopt when it has none: the match then reads
    // "null" and the trace says what was missing (`dump` describes the values for that line).
    std::string replace(const std::string& text,
                        const std::function<std::optional<std::string>(const std::string&)>& values,
                        const std::function<std::string()>& dump = {}) const;
    // Over a set of named values.
    std::string replace(const std::string& text, const FormatArg& named) const;

  private:
    std::regex _pattern;
};

}  // namespace kw
