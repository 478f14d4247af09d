#pragma once
#include <map>
#include <optional>
#include <string>

#include "view/BitmapCharAddress.h"

namespace view {

// The characters of one text style: present in its font (bound, or prebuilt), or drawn into the
// page being filled and waiting for its upload.
struct FontCharset {
    std::string code;  // the style's signature
    // Character code -> none when present, else where its glyph waits.
    std::map<int, std::optional<BitmapCharAddress>> list;

    bool holds(int c) const { return list.count(c) != 0; }
    bool present(int c) const {
        auto it = list.find(c);
        return it != list.end() && !it->second;
    }
};

}  // namespace view
