#pragma once
#include "platform/display/Rectangle.h"

namespace view {

// Where a drawn glyph lies in the atlas page being filled, until the page's upload binds it.
struct BitmapCharAddress {
    platform::Rectangle rect;  // px in the page
    int id = 0;                // the character code
    double adv = 0;            // px
    double yoffset = 0;        // px
};

}  // namespace view
