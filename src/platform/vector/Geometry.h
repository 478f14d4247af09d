#pragma once
#include <algorithm>
#include <cmath>

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

// The vector layer shares the display framework's point, rectangle and matrix.
using Rect = Rectangle;

}  // namespace platform
