/*
 * Holds the image and its smoothing flag, and reports a change whenever either is set or the image
 * is handed out for editing.
 */
#pragma once
#include "platform/image/BitmapData.h"
#include "platform/vector/VNode.h"

namespace platform {

// A bitmap on the display list; its top-left is at the node's origin.
class VBitmap : public VNode {
  public:
    explicit VBitmap(BitmapData data = {}, bool smoothing = false);

    const BitmapData& bitmapData() const { return _data; }
    // The change is counted when the reference is handed out, not when pixels are written, so
    // fetch it again for each later round of edits.
    BitmapData& mutableBitmapData() {
        changed();
        return _data;
    }
    void setBitmapData(BitmapData data);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool s) { _smoothing = s, changed(); }

    Rect contentBoundsIn(const Matrix& m) const override;
    void renderContent(VRenderState& rs, const Matrix& toDevice) const override;
    void addContentTo(Fingerprint& f) const override;

  private:
    BitmapData _data;
    bool _smoothing;
};

}  // namespace platform
