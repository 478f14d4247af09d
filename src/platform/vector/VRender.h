#pragma once
// Internal to the vector layer: the cairo side of drawing.
#include <cairo.h>

#include <vector>

#include "platform/vector/VNode.h"
#include "platform/vector/VShape.h"

namespace platform {

struct VRenderState {
    cairo_t* cr = nullptr;  // device space of the surface drawn into, clip already set
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // that clip, in the surface's pixels
    bool smoothing = false;
};

namespace vrender {

// Draws `node` as seen from its parent. As the root of a bitmap draw, `parentToDevice` and
// `rootTransform` stand in for the node's own transform, alpha and colour transform.
void renderNode(const VNode& node, VRenderState& rs, const Matrix& parentToDevice, bool asRoot = false,
                const ColorTransform* rootTransform = nullptr);
// What renderNode reads of the node, in the same order: its digest stands for its pixels.
void addNode(Fingerprint& f, const VNode& node, bool asRoot = false, const Matrix* rootMatrix = nullptr,
             const ColorTransform* rootTransform = nullptr);
void addMatrix(Fingerprint& f, const Matrix& m);
void addPaint(Fingerprint& f, const Paint& p);
// The libraries that turn a drawing into pixels: another version may draw other pixels.
const std::string& rasterVersion();
void setMatrix(cairo_t* cr, const Matrix& m);
void appendPath(cairo_t* cr, const Path& path);
void setSource(cairo_t* cr, const Paint& paint);
// Pixels the filters reach beyond the drawn content.
int filterMargin(const std::vector<Filter>& filters);
// On premultiplied ARGB32 rows.
void applyFilter(uint32_t* pixels, int width, int height, const Filter& filter);
void applyColorTransform(uint32_t* pixels, int width, int height, const ColorTransform& ct);
// Wraps a bitmap's pixels (no copy; the bitmap must outlive the surface).
cairo_surface_t* surfaceFor(BitmapData& bitmap);

}  // namespace vrender
}  // namespace platform
