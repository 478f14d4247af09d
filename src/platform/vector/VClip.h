#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/vector/VContainer.h"

namespace platform {

struct FrameLabel {
    std::string name;
    int frame = 1;  // counted from 1
};

// A timeline clip: a container whose children change with the frame. A child placed on several
// frames is one object (its tint and visibility stay) that takes each frame's transform.
// Clips start stopped on frame 1; nothing advances them but the calls below.
class VClip : public VContainer {
  public:
    VClip();

    int totalFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _current + 1; }
    // Frames outside 1..totalFrames are clamped.
    void gotoAndStop(int frame);
    // Unknown labels are ignored.
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame) { gotoAndStop(frame), _playing = true; }
    void stop() { _playing = false; }
    void play() { _playing = true; }
    bool isPlaying() const { return _playing; }
    void nextFrame();
    void prevFrame();
    // This clip and every nested clip reached through clips (not through plain containers) on
    // the same frame number.
    void gotoAndStopNested(int frame);

    // Labels in frame order.
    const std::vector<FrameLabel>& currentLabels() const { return _labels; }
    // The label of the current frame or the last one before it; empty when none.
    std::string currentLabel() const;
    int frameOfLabel(const std::string& label) const;  // 0 when missing

    // Building (art loader, tests).
    int addFrame();  // the new frame's number
    void addLabel(const std::string& name, int frame);
    // Puts an object on a frame, on top of what the frame holds. The clip keeps it for all frames.
    VNode* placeOnFrame(int frame, std::unique_ptr<VNode> node, const Matrix& matrix);
    // Places an object the clip already holds on another frame with that frame's transform.
    void placeAgain(int frame, VNode* node, const Matrix& matrix);

  private:
    struct Entry {
        VNode* node;
        Matrix matrix;
    };
    void show(int index);
    std::vector<std::vector<Entry>> _frames;
    std::vector<FrameLabel> _labels;
    int _current = 0;
    bool _playing = false;
    bool _builtFirst = false;
};

}  // namespace platform
