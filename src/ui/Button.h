#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/LayoutItem.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace view {
class CachedTextField;
class FrameClip;
}  // namespace view

namespace ui {

// The touch button of every screen: a two-frame clip ("normal", "down") with a caption in a bitmap
// font, an optional icon and a click sound. Small buttons are hit in a widened area around them.
// A touch that began on the button clicks it wherever it ends: "event_click", its data the Touch.
class Button : public platform::Sprite, public platform::ILayoutItem {
  public:
    static constexpr const char* EVENT_CLICK = "event_click";
    static constexpr const char* BTN_COLOR_GREEN = "smallGreen";
    static constexpr const char* BTN_COLOR_WHITE = "buttonWhite";
    static constexpr const char* BTN_COLOR_BLUE = "buttonBlue";
    static constexpr const char* BTN_COLOR_DISABLED = "buttonDisabled";
    static constexpr const char* DEFAULT_SOUND = "ButtonHit";
    static constexpr double INFLATED_BOUNDS = 40;                  // px added on every side
    static constexpr double SMALL_WIDTH = 100, SMALL_HEIGHT = 50;  // px: below either, the area is widened
    static constexpr double ICON_GAP = 4;   // between a caption and its icon, in the icon's units
    static constexpr double ICON_RIM = 12;  // px each side of a face that a caption with an icon keeps off

    // A caption field needs a clip (std::invalid_argument).
    Button(std::unique_ptr<view::FrameClip> clip, std::unique_ptr<view::CachedTextField> captionField,
           double offsetX = 0, double offsetY = 0, double inflatedBoundsSize = INFLATED_BOUNDS,
           bool forceInflatedBounds = false);
    ~Button() override;

    // The clip of `link` ("buttonSkin" when empty) from the asset manager, the caption style of the
    // scene's "textFields" when `createTf` and no field is given.
    static std::unique_ptr<Button> createButton(const std::string& link = {}, bool createTf = true,
                                                const view::CachedTextField* bTf = nullptr,
                                                double offsetX = 0, double offsetY = 0, double scaleX = 1,
                                                double scaleY = 1,
                                                double inflatedBoundsSize = INFLATED_BOUNDS,
                                                bool forceInflatedBounds = false);
    // A touch area around whatever the caller adds.
    static std::unique_ptr<Button> createEmptyButton(double inflatedBoundsSize = INFLATED_BOUNDS,
                                                     bool forceInflatedBounds = false);

    const std::string& text() const { return _text; }
    void setText(const std::string& value);
    void setTextScale(double scale) { _textScale = scale; }
    void setIconScale(double scale) { _iconScale = scale; }
    void setIcon(std::unique_ptr<platform::DisplayObject> icon);
    // "right" or "left" of the caption.
    void addIcon(std::unique_ptr<platform::DisplayObject> icon, const std::string& bound = "right",
                 bool scaleToText = false);
    platform::DisplayObject* icon() const { return _icon; }
    // An identifier of the sound table; none restores the default.
    void setSoundToPlay(const std::optional<std::string>& sound = std::nullopt);
    const std::string& soundToPlay() const { return _sound; }
    void setBeginFunction(std::function<void()> fn) { _begin = std::move(fn); }
    void setEndFunction(std::function<void()> fn) { _end = std::move(fn); }

    // Shrinks what the button shows (its caption or picture, never grown) into the room between `top`
    // and `bottom` of the button's own space, at the same horizontal centre, when it reaches below
    // `bottom`: a gated button's level line stands under it. Whether it moved.
    bool keepAbove(platform::DisplayObject* content, double top, double bottom);

    view::FrameClip* viewMc() const { return _clip; }
    view::CachedTextField* tf() const { return _field.get(); }
    platform::DisplayObject* flattenedTf() const { return _caption; }
    const std::optional<platform::Touch>& currentTouch() const { return _currentTouch; }

    platform::DisplayObject* hitTest(const platform::Point& local) override;
    // Whether a touch at a stage point falls in the button's area (widened for a small one), and
    // how far outside its own bounds.
    bool reaches(const platform::Point& global, double* distance = nullptr) const;
    void dispose() override;

    // The art it was made of ("buttonSkin"), for the layout audit's findings.
    const std::string& artName() const { return _artName; }
    void setArtName(std::string name) { _artName = std::move(name); }
    Kind layoutKind() const override { return Kind::Button; }
    std::string layoutName() const override;
    std::string layoutArtName() const override { return _artName; }
    std::optional<platform::Rectangle> layoutTouchArea(
        const platform::DisplayObject* targetSpace) const override;
    // A widened area gives way to any nearer button on the stage (see reaches()).
    bool layoutTouchAreaGivesWay() const override { return true; }

  protected:
    virtual void touchHandler(platform::Event& event);
    void listenToTouches();

  private:
    view::FrameClip* _clip = nullptr;
    std::unique_ptr<view::CachedTextField> _field;
    platform::DisplayObject* _caption = nullptr;
    std::string _text;
    std::string _artName;
    platform::DisplayObject* _icon = nullptr;
    double _iconScale = 1;
    double _textScale = -1;
    std::string _sound = DEFAULT_SOUND;
    bool widens() const;
    // Whether a button in the tree under `under`, other than this one, reaches `global` nearer than
    // `mine`.
    bool nearerButton(const platform::DisplayObject* under, const platform::Point& global, double mine) const;

    double _inflated;
    bool _forceInflated;
    std::function<void()> _begin, _end;
    std::optional<platform::Touch> _currentTouch;
    platform::ListenerId _touchListener = 0;
};

}  // namespace ui
