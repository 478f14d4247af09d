#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/image/BitmapData.h"
#include "platform/vector/ColorTransform.h"

namespace platform {
class VNode;
}

namespace view {

// The pixels of one atlas page, 2048 × 2048 and transparent when made, and the drawing of art into
// them. A large drawing is made in horizontal slices, one slice per read of `busy`, so that no
// single drawing holds a loading frame for long; the slices give the pixels of one whole drawing.
//
// Drawings are kept on disk ("art" in the cache folder) under the digest of everything they read,
// the build and where they land: a later run copies the kept pixels in, slice by slice as it would
// draw them, so the loading takes the same frames and shows the same pixels.
class BitmapDataBlock {
  public:
    static constexpr int WIDTH = 2048;       // px
    static constexpr int HEIGHT = 2048;      // px
    static constexpr int SLICE_AREA = 4906;  // px: larger clips are drawn in slices of this area

    // Where an object with the given bounds (in its parent's space) lands in a region: whole pixels
    // round the bounds, and the factor that makes art larger than the page fit it.
    struct Footprint {
        int left = 0, top = 0, width = 0, height = 0;
        double scale = 1;
    };
    static Footprint footprint(const platform::Rectangle& bounds, double textureScale = 1);

    BitmapDataBlock();
    BitmapDataBlock(const BitmapDataBlock&) = delete;
    BitmapDataBlock& operator=(const BitmapDataBlock&) = delete;

    platform::BitmapData& bitmap() { return _bitmap; }

    // Draws `source` with its own transform so that its footprint fills `region`, clipped to the
    // region, scaled by the footprint's factor. The source must live until `busy` answers false.
    void drawObject(const platform::VNode& source, const Footprint& fp, const platform::Rectangle& region,
                    bool whole);
    // Draws through a matrix, clipped; sliced when the clip's area passes SLICE_AREA unless `whole`.
    void draw(const platform::VNode& source, const platform::Matrix& matrix,
              const platform::ColorTransform& colorTransform, const platform::Rectangle& clip, bool whole);

    // True while a sliced drawing is unfinished; every read that answers true draws one more slice.
    bool busy();
    // Draws every slice that is left.
    void finish();
    // Forgets an unfinished drawing (its source is about to go).
    void abandon();
    // Frees the pixels (the page's texture keeps its own copy).
    void releasePixels() { _bitmap.dispose(); }

    // Drawings copied from the disk and drawn anew by this process (tests and the trace).
    static uint64_t cacheHits();
    static uint64_t cacheMisses();

  private:
    void drawSlice();
    void lookUp();
    void keep();

    platform::BitmapData _bitmap;
    bool _busy = false;
    const platform::VNode* _source = nullptr;
    platform::Matrix _matrix;
    platform::ColorTransform _colorTransform;
    platform::Rectangle _clip;
    platform::Rectangle _slice;
    // The drawing's whole pixels in the page, its entry's key, and the kept pixels when found.
    int _left = 0, _top = 0, _width = 0, _height = 0;
    std::string _key;
    std::optional<std::string> _kept;
};

}  // namespace view
