#pragma once
#include <optional>
#include <vector>

#include "platform/display/Rectangle.h"

namespace view {

// Where the regions of one atlas page go. Regions follow each other along a row from the region
// placed last; a region that does not fit the row goes into free space left under short regions,
// or starts a new row under the lowest region so far. Sizes and positions are in pixels.
class AtlasPacker {
  public:
    static constexpr int WIDTH = 2048;   // px
    static constexpr int HEIGHT = 2048;  // px
    static constexpr int BORDER = 0;     // px between regions: they touch

    enum class Result { Placed, Full };

    // Whole sizes that fit the page: anything larger is shrunk by one factor.
    static void fitToPage(double& width, double& height);

    // Gives `r` (its width and height set, already fitted) its place. Full: the page has no room
    // left and must be closed; the page's state is then of no further use.
    Result place(platform::Rectangle& r);
    // The first region of a fresh page.
    void placeAtOrigin(platform::Rectangle& r);

    // The region the next one starts beside; none at the start of a page.
    const std::optional<platform::Rectangle>& current() const { return _current; }
    void setCurrent(const platform::Rectangle& r) { _current = r; }
    // The lowest row of every region placed so far.
    double currentHeight() const { return _height; }
    const std::vector<platform::Rectangle>& freeRectangles() const { return _free; }
    // The smallest power of two at least the current height: the rows a texture of the page needs.
    int reportedHeight() const;

    void reset();

  private:
    void nextLine(platform::Rectangle& r);
    bool fitFree(platform::Rectangle& r);

    std::optional<platform::Rectangle> _current;
    double _height = 0;
    std::vector<platform::Rectangle> _free;
};

}  // namespace view
