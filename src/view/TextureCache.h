#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/display/TextureAtlas.h"
#include "platform/events/EventDispatcher.h"
#include "platform/image/BitmapData.h"
#include "view/Region.h"

namespace platform {
class VNode;
}

namespace view {

class CachedBitmapData;

// The run-time atlas: every picture the current scene needs is drawn once into a 2048 × 2048 page;
// a full page, or the last one when the scene's loading ends, is uploaded as one texture, and a
// table maps every drawn name to its picture. One page is filled at a time; uploaded pages stay
// until the scene's art is cleared.
class TextureCache {
  public:
    static constexpr int ATLAS_WIDTH = 2048;   // px
    static constexpr int ATLAS_HEIGHT = 2048;  // px
    static constexpr double INSET = 0.1;       // px trimmed from each side of a region longer than 2 px
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CLEAR = "clear";

    // Draws a vector object (its own transform, colour transform and alpha) under a name, once:
    // a name already drawn is ignored, and art with empty bounds makes no picture. Bounds are in
    // the object's parent space; by default they reach as far as the object paints.
    static void registerDisplayObject(platform::VNode* object, const std::string& name, double borderSize = 0,
                                      std::optional<platform::Rectangle> bounds = std::nullopt);
    // Reserves a rectangle (whole pixels; larger than a page is shrunk) in the page being filled,
    // starting a page when none is; a full page is uploaded first. Without `push` the region gets no
    // name in the uploaded atlas.
    static Region addRegion(double width, double height, const std::string& name,
                            std::optional<platform::Point> offset = std::nullopt, bool setAsCurrent = true,
                            bool push = true);
    static void initAtlas();
    // Uploads the page being filled, binds its pictures, and announces COMPLETE.
    static void flushAtlas();
    // Frees every page and picture, then announces CLEAR.
    static void clearAllAtlasses();

    // True while a sliced drawing is unfinished; every read that answers true draws one more slice.
    static bool busy();
    static void finishDrawing();
    // Forgets an unfinished drawing whose source is about to go.
    static void abandonDrawing();

    static CachedBitmapData* getCachedBitmapData(const std::string& name);
    // Searched in the uploaded atlases, newest first.
    static platform::Texture* getTexture(const std::string& name);

    // The page being filled (null between a flush and the next placement).
    static platform::BitmapData* currentBitmapData();
    static std::optional<platform::Rectangle> currentRegion();
    static double currentHeight();
    static const std::vector<platform::Rectangle>& freeRectangles();
    // The named regions of the page being filled, in placement order.
    static const std::vector<Region>& regions();

    static platform::EventDispatcher& dispatcher();
    // The texture being announced during COMPLETE, with the regions named in it.
    static platform::Texture* releasedTexture();
    static const std::vector<Region>& releasedRegions();
    static double textureScale() { return 1; }

    static size_t uploadedCount();
    static platform::TextureAtlas* uploadedAtlas(size_t index);
};

}  // namespace view
