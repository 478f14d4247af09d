#pragma once
#include "gameplay/FrameTimeline.h"
#include "gameplay/View.h"

namespace gameplay {

// A view that is a frame clip: the engine's timeline says which frame it shows.
class ClipView : public View, public physic::IViewClip {
  public:
    ClipView(Kind kind, std::string art, const ClipLayout& layout, double width = 0, double height = 0)
        : View(kind, std::move(art), width, height), _timeline(layout) {}

    physic::IViewClip* clip() override { return this; }
    int currentFrame() const override { return _timeline.currentFrame(); }
    void setCurrentFrame(int frame) override { _timeline.setCurrentFrame(frame); }
    FrameTimeline& timeline() { return _timeline; }
    const FrameTimeline& timeline() const { return _timeline; }

  private:
    FrameTimeline _timeline;
};

// A footballer as drawn: a body clip (tinted with the kit) under a head picture that the skin
// places frame by frame. The body's size gives the field player's colliders; the whole figure's
// size gives the keeper's boxes and every player's width and height.
class FigureView : public ClipView {
  public:
    FigureView(std::string bodyArt, std::string headArt, std::string skin, const ClipLayout& layout,
               double width, double height, double bodyWidth, double bodyHeight)
        : ClipView(Kind::FIGURE, std::move(bodyArt), layout, width, height),
          _headArt(std::move(headArt)),
          _skin(std::move(skin)),
          _bodyWidth(bodyWidth),
          _bodyHeight(bodyHeight) {}

    const std::string& headArt() const { return _headArt; }
    // The skin symbol whose `_head` marker places the head on every body frame.
    const std::string& skin() const { return _skin; }
    double bodyWidth() const { return _bodyWidth * std::fabs(scaleX()); }
    double bodyHeight() const { return _bodyHeight * std::fabs(scaleY()); }

  private:
    std::string _headArt;
    std::string _skin;
    double _bodyWidth, _bodyHeight;
};

}  // namespace gameplay
