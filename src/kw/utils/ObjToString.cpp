/*
 * Dumps a value recursively: a call writes one line, then calls itself for the members, labelled
 * by index in a list and by name in a named set.
 */
#include "kw/utils/ObjToString.h"

namespace kw {

std::string objToString(const FormatArg& value, const std::string& desc, const std::string& indent) {
    std::string out =
        indent + desc + (value.kind() == FormatArg::Kind::List ? "Array" : value.toString()) + "\n";
    // Blanks go before the marker, so a first-level member starts with "    >>".
    const std::string inner = "    " + indent;
    if (value.kind() == FormatArg::Kind::List) {
        for (size_t i = 0; i < value.items().size(); ++i)
            out += objToString(value.items()[i], std::to_string(i) + " :", inner);
    } else if (value.kind() == FormatArg::Kind::Named) {
        for (size_t i = 0; i < value.names().size(); ++i)
            out += objToString(value.items()[i], value.names()[i] + " :", inner);
    }
    return out;
}

}  // namespace kw
