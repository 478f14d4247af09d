#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/IAnimatable.h"
#include "platform/display/Sprite.h"
#include "view/IFrameClip.h"

namespace platform {
class Image;
class VClip;
}  // namespace platform

namespace view {

class FrameClip;

// The figure of a player on the pitch: the tinted body clip with the player's own head drawn over
// it, the head moved, turned and scaled for every body frame from the marker the artist left in
// the skin's `_head` clip. It drives like a frame clip (it forwards to the body) and is what the
// animation clock advances, so the head follows every frame change, also while the clock is
// paused and the replay sets frames by hand.
//
// Body frames and heads are rasterised at half size and shown at twice that; the markers are read
// from the skin at full size, so they are in the figure's own units.
class PlayerAsset : public platform::Sprite, public IFrameClip, public platform::IAnimatable {
  public:
    static constexpr double ART_SCALE = 2;

    // Where the head goes on one body frame: figure units and radians.
    struct FrameObject {
        double x = 0, y = 0, rotation = 0, scale = 1;
    };

    // Both names must be registered with the asset manager and loaded (an empty head name draws
    // the body alone). The skin is read and left stopped; the figure keeps no reference to it.
    PlayerAsset(const std::string& headAsset, const std::string& bodyAsset, platform::VClip& skin);
    // The same with the head placements of a skin symbol, read once a process (framesOf).
    PlayerAsset(const std::string& headAsset, const std::string& bodyAsset, const std::string& skinSymbol);

    // The body clip; its size sizes the colliders. Null once disposed.
    FrameClip* body() const { return _body; }
    platform::Image* head() const { return _head; }
    const std::vector<FrameObject>& frames() const { return _frames; }

    int currentFrame() const override;
    void setCurrentFrame(int index) override;
    void advanceFrame(int frameCount) override;
    double frameRate() const override;
    void setFrameRate(double secondsPerFrame) override;
    const std::optional<std::string>& currentLabel() const override;
    void gotoLabelAndPlay(const std::string& label, bool loop = true) override;
    void gotoLabelAndStop(const std::string& label) override;
    std::optional<std::string> indexToLabel(int index) const override;
    platform::IAnimatable* animatable() override { return this; }

    // Every tick of the animation clock, playing or not.
    void advanceTime(double seconds) override;
    void dispose() override;

    // The head placements of a skin, one per frame of its `_head` clip (empty without one). A
    // frame without a marker keeps the placement of the frame before.
    static std::vector<FrameObject> readFrames(platform::VClip& skin);
    // readFrames of a fresh instance of the symbol, kept for the process; empty for a symbol that
    // is not a clip.
    static const std::vector<FrameObject>& framesOf(const std::string& skinSymbol);
    static void resetForTests();

  private:
    PlayerAsset(const std::string& headAsset, const std::string& bodyAsset, std::vector<FrameObject> frames);
    void placeHead();

    FrameClip* _body = nullptr;
    platform::Image* _head = nullptr;
    std::vector<FrameObject> _frames;
};

}  // namespace view
