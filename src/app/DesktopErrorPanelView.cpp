/*
 * Repaints the kept picture on show and on each change, traces the text on show alone, and drops
 * the picture on hide.
 */
#include "app/DesktopErrorPanelView.h"

#include "kw/errors/ErrorPanel.h"
#include "platform/core/Debug.h"

namespace app {

void DesktopErrorPanelView::show(kw::ErrorPanel& panel) {
    _shown = true;
    _picture = panel.paint();
    platform::Debug::trace("error panel: " + panel.text());
}

void DesktopErrorPanelView::changed(kw::ErrorPanel& panel) {
    _picture = panel.paint();
}

void DesktopErrorPanelView::hide() {
    _shown = false;
    _picture = {};
}

}  // namespace app
