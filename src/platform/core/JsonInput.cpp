/*
 * Measures nesting in one pass over the raw characters, without recursion, so the check itself
 * copes with any depth.
 */
#include "platform/core/JsonInput.h"

namespace platform {

bool JsonInput::nestedDeeper(std::string_view text, size_t limit) {
    size_t depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // In "a\"[" the backslash shields the inner quote, so the bracket still counts as
            // string text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace platform
