#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/Fx.h"
#include "ui/Screen.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform
namespace view {
class PlayerAsset;
}

namespace ui {

class Button;
class HScroller;
class PageSwapper;
class Slider;
class VScroller;

// The widgets demo's one screen: a tab bar over five sections, each built when shown and taken
// down when left. Pages: a page swapper of worlds over a parallax sky. Scrollers: a card pager
// and a list with arrows. Strip: an inertial map strip with clouds at half its speed. Effects:
// shakes, pulses, slides, fades, moves and a reveal. Players: figures in four kits.
class WidgetsScreen : public Screen {
  public:
    enum class Section { Pages, Scrollers, Strip, Effects, Players };
    static constexpr int SECTION_COUNT = 5;
    // The scene's own art.
    static const std::vector<std::string>& artNames();
    // The heads shown, one per kit.
    static const std::vector<std::string>& heads();

    WidgetsScreen();
    ~WidgetsScreen() override;

    void show(Section section);
    Section section() const { return _section; }
    Button* tab(int index) const;

    PageSwapper* pager() const { return _pager; }
    HScroller* cards() const { return _cards; }
    VScroller* list() const { return _list; }
    Slider* strip() const { return _strip; }
    const std::vector<view::PlayerAsset*>& figures() const { return _figures; }
    const FxTable& effects() const { return _effects; }
    bool effectsPaused() const { return _paused; }

    void dispose() override;

  protected:
    LoadingScreen* createLoadingScreen() override;
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;

  private:
    void clearSection();
    void buildPages();
    void buildScrollers();
    void buildStrip();
    void buildEffects();
    void buildPlayers();
    void setTitle(const std::string& text);
    // A line of text in the common style, centred on (x, y) of the section.
    platform::DisplayObject* caption(platform::DisplayObjectContainer* into, const std::string& text,
                                     double x, double y, double width, double scale = 1);
    std::unique_ptr<platform::Image> image(const std::string& name);
    void showDots(std::vector<std::pair<platform::DisplayObject*, platform::DisplayObject*>>& dots, int on);
    void toggleEffects();

    Section _section = Section::Pages;
    platform::Sprite* _content = nullptr;  // the 960 × 640 layout, scaled to the stage
    platform::DisplayObjectContainer* _sectionView = nullptr;
    platform::DisplayObject* _title = nullptr;
    platform::DisplayObject* _titleBand = nullptr;
    std::vector<Button*> _tabs;

    PageSwapper* _pager = nullptr;
    HScroller* _cards = nullptr;
    VScroller* _list = nullptr;
    Slider* _strip = nullptr;
    std::vector<view::PlayerAsset*> _figures;
    std::vector<std::pair<platform::DisplayObject*, platform::DisplayObject*>> _pageDots, _cardDots;
    platform::DisplayObject* _listCounter = nullptr;
    FxTable _effects;
    bool _paused = false;
    uint64_t _repeat = 0;  // the effects section's repeating call on the animation clock
};

}  // namespace ui
