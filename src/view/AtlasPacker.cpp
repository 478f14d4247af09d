/*
 * Places regions on a page row by row. `place` first tries the spot beside the current region,
 * `nextLine` turns to free space or a new row, and `fitFree` chooses among the free rectangles.
 * `place` leaves the current region as it was, so `setCurrent` has to follow a placing for the
 * next region to go beside it.
 */
#include "view/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace view {

using platform::Rectangle;

void AtlasPacker::fitToPage(double& width, double& height) {
    // The factor never passes 1, so nothing is enlarged: 4096 × 1000 gives 0.5 and becomes 2048 ×
    // 500.
    double f = 1;
    if (width > 0) f = std::min(f, WIDTH / width);
    if (height > 0) f = std::min(f, HEIGHT / height);
    width = std::trunc(std::max(0.0, width) * f);
    height = std::trunc(std::max(0.0, height) * f);
}

AtlasPacker::Result AtlasPacker::place(Rectangle& r) {
    const Rectangle prev = _current.value_or(Rectangle{});
    r.x = prev.right() + BORDER;
    r.y = prev.top();
    if (r.right() > WIDTH) nextLine(r);

    // A region taller than the one before it covers the free space it reaches down into.
    if (r.x > 0 && r.bottom() > prev.bottom()) {
        for (size_t i = _free.size(); i-- > 0;) {
            Rectangle& f = _free[i];
            if (f.bottom() < r.bottom()) {
                _free.erase(_free.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (f.top() <= r.bottom()) {
                // Only the top moves: space from 50 to 100 beside a region ending at 70 keeps 70
                // to 100.
                double bottom = f.bottom();
                f.y = r.bottom();
                f.height = bottom - f.y;
            }
        }
    }
    // Deepening the row wastes room to the right of it; a new row would waste room to the left.
    if (r.bottom() > _height && r.x > 0) {
        // With x 1500, a row from 0 to 100 and a region 150 high, 1500 × 50 = 75000 on the left
        // exceeds 548 × 100 = 54800 on the right, so the region leaves the row.
        double wastedRight = (WIDTH - r.left()) * (_height - r.top());
        double wastedLeft = r.left() * (r.bottom() - _height);
        if (wastedLeft > wastedRight) nextLine(r);
    }
    if (r.bottom() > HEIGHT) return Result::Full;
    if (r.x > 0 && r.bottom() < prev.bottom() - 5)
        _free.push_back({r.x, r.bottom(), WIDTH - r.x, _height - r.bottom()});
    _height = std::max(_height, r.bottom());
    return Result::Placed;
}

void AtlasPacker::placeAtOrigin(Rectangle& r) {
    r.x = 0;
    r.y = 0;
    _height = std::max(_height, r.bottom());
}

void AtlasPacker::nextLine(Rectangle& r) {
    // The rest of the row is too narrow or too shallow for this region but may hold a later one.
    _free.push_back({r.x, r.y, WIDTH - r.x, _height - r.top()});
    if (fitFree(r)) return;
    r.x = 0;
    r.y = _height;
    _free.clear();
}

bool AtlasPacker::fitFree(Rectangle& r) {
    double largest = 0;
    double highest = std::numeric_limits<double>::infinity();
    std::ptrdiff_t chosen = -1;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(_free.size()) - 1; i >= 0; --i) {
        const Rectangle& f = _free[static_cast<size_t>(i)];
        // Strictly larger both ways, and not far below the highest candidate.
        if (f.top() > highest + r.height || f.height <= r.height || f.width <= r.width) continue;
        double area = std::trunc(f.width * f.height);
        if (area > largest) {
            chosen = i;
            largest = area;
        }
        if (f.top() < highest) highest = f.top();
        // A choice starting more than the region's height below this candidate gives way whatever
        // its area: at height 20, top 100 loses to top 50.
        if (chosen >= 0 && highest + r.height < _free[static_cast<size_t>(chosen)].top()) chosen = i;
    }
    if (chosen < 0) return false;
    r.x = _free[static_cast<size_t>(chosen)].x;
    r.y = _free[static_cast<size_t>(chosen)].y;
    _free.erase(_free.begin() + chosen);
    return true;
}

int AtlasPacker::reportedHeight() const {
    // A height of 300 gives 512, an empty page 1.
    int h = 1;
    while (h < _height && h < HEIGHT) h *= 2;
    return h;
}

void AtlasPacker::reset() {
    _current.reset();
    _height = 0;
    _free.clear();
}

}  // namespace view
