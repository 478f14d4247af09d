#pragma once

namespace kw {

class ErrorPanel;

// Puts the error panel on screen above everything else, and takes it off.
class IErrorPanelView {
  public:
    virtual ~IErrorPanelView() = default;
    virtual void show(ErrorPanel& panel) = 0;
    // The panel scrolled.
    virtual void changed(ErrorPanel& panel) = 0;
    virtual void hide() = 0;
};

}  // namespace kw
