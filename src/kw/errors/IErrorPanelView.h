#pragma once

#include "kw/errors/ErrorPanel.h"

namespace kw {

// Puts the error panel on screen above everything else, and takes it off.
class IErrorPanelView {
  public:
    virtual ~IErrorPanelView() = default;
    virtual void show(ErrorPanel& panel) = 0;
    // The panel scrolled.
    virtual void changed(ErrorPanel& panel) = 0;
    virtual void hide() = 0;
    // How many lines a text takes in the view's own field; empty: the panel's estimate.
    virtual ErrorPanel::LineCounter lineCounter() const { return {}; }
};

}  // namespace kw
