#pragma once
#include <optional>
#include <string>

#include "platform/display/Rectangle.h"

namespace platform {

class DisplayObject;

// What a display object is to the layout audit. Layers above the platform know which of their
// objects are buttons and pagers; they say so through this, and the audit needs nothing more.
class ILayoutItem {
  public:
    enum class Kind {
        Text,      // laid-out text in a box
        Button,    // a face the player taps, with a touch area
        Scroller,  // a pager or scroller: its children outside its view are not on screen
        Overlay,   // a stamp laid over others on purpose: its texts may lie over theirs
    };
    virtual ~ILayoutItem() = default;
    virtual Kind layoutKind() const = 0;
    // How a finding names the object: its art name or its text.
    virtual std::string layoutName() const = 0;
    // The art a button is drawn from, when its text names it in findings: scripts tap it by this.
    virtual std::string layoutArtName() const { return {}; }
    // A button's touch area, in the space of `targetSpace`, when it is larger than its bounds.
    virtual std::optional<Rectangle> layoutTouchArea(const DisplayObject* targetSpace) const {
        (void)targetSpace;
        return std::nullopt;
    }
    // Whether a button's widened area gives way to every button a touch lands nearer to, wherever
    // it stands: then it never takes a tap from another's own face. False: only its siblings win.
    virtual bool layoutTouchAreaGivesWay() const { return false; }
    // A scroller's view, in the space of `targetSpace`; none means the stage.
    virtual std::optional<Rectangle> layoutView(const DisplayObject* targetSpace) const {
        (void)targetSpace;
        return std::nullopt;
    }
};

}  // namespace platform
