#pragma once
#include <string>

#include "kw/errors/IErrorPanelView.h"
#include "platform/image/BitmapData.h"

namespace app {

// Until the native vector layer is merged the panel cannot be put on screen: this view keeps the
// painted panel (rectangles only) and writes its text to the developer trace.
class DesktopErrorPanelView : public kw::IErrorPanelView {
  public:
    void show(kw::ErrorPanel& panel) override;
    void changed(kw::ErrorPanel& panel) override;
    void hide() override;

    bool shown() const { return _shown; }
    const platform::BitmapData& picture() const { return _picture; }

  private:
    bool _shown = false;
    platform::BitmapData _picture;
};

}  // namespace app
