#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/Screen.h"

namespace platform {
class Image;
class VNode;
}  // namespace platform

namespace ui {

// A screen shown on top of the current scene, outside the queue, over the art the scene has
// registered: it is built the moment it is added, plays no music and centres one content container
// on the stage.
class BasePopup : public Screen {
  public:
    // `displayOppacity`: a full-stage copy of the background goes under the popup.
    explicit BasePopup(bool displayOppacity);
    ~BasePopup() override;

    // The background art; a given skin is registered under that name.
    void registerBg(const std::string& assetName, std::unique_ptr<platform::VNode> skin = nullptr);
    void display(bool placeInQueue = true) override;
    void dispose() override;

    platform::Sprite* container() const { return _container; }

  protected:
    void setAmbient(double) override {}
    void init() override;
    // Centres what init built on the native stage.
    void place();

    std::string _bgAsset;
    platform::Sprite* _container = nullptr;

  private:
    bool _displayDim;
    std::vector<std::unique_ptr<platform::DisplayObject>> _previousBuilds;
    platform::Image* _background = nullptr;
    platform::Image* _dim = nullptr;
};

}  // namespace ui
