/*
 * Builds list and named values and turns any kind into text, with lists and named values sharing
 * _items and recursing through toString().
 */
#include "kw/utils/FormatArg.h"

#include "kw/utils/StringUtils.h"

namespace kw {

FormatArg FormatArg::list(std::vector<FormatArg> items) {
    FormatArg a;
    a._kind = Kind::List;
    a._items = std::move(items);
    return a;
}

FormatArg FormatArg::named(std::vector<std::pair<std::string, FormatArg>> members) {
    FormatArg a;
    a._kind = Kind::Named;
    // Both vectors grow together, so _names[i] always belongs to _items[i]; member() relies on
    // this.
    for (auto& [name, value] : members) {
        a._names.push_back(name);
        a._items.push_back(std::move(value));
    }
    return a;
}

const FormatArg* FormatArg::member(std::string_view name) const {
    // With duplicate names the first one wins. Lists have no names, so they yield nullptr.
    for (size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return &_items[i];
    return nullptr;
}

std::string FormatArg::toString() const {
    switch (_kind) {
        case Kind::Null:
            return "null";
        case Kind::Text:
            return _text;
        case Kind::Integer:
            return std::to_string(_int);
        case Kind::Real:
            return numberToString(_real);
        case Kind::Boolean:
            // Booleans are stored in _int as 1 or 0.
            return _int ? "true" : "false";
        // Nested lists flatten in the text: 1 and the list 2, 3 give "1,2,3". An empty list gives
        // "".
        case Kind::List: {
            std::string s;
            for (size_t i = 0; i < _items.size(); ++i) {
                if (i) s += ",";
                s += _items[i].toString();
            }
            return s;
        }
        case Kind::Named:
            return "[object Object]";
    }
    return "";
}

}  // namespace kw
