#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gameplay {

// The labelled frame ranges of a clip, frames counted from 0. A label runs from its first frame to
// the frame before the next label, the last one to the end of the clip.
class ClipLayout {
  public:
    struct Label {
        std::string name;
        int first;
        int last;
    };

    // Labels as (name, first frame) in frame order.
    ClipLayout(int frames, const std::vector<std::pair<std::string, int>>& starts);

    int frames() const { return _frames; }
    const std::vector<Label>& labels() const { return _labels; }
    const Label* find(std::string_view name) const;
    // The label whose range holds the frame, or null.
    const Label* at(int frame) const;

    // The engine's figures: the field player's body clip, the keeper's, the ball's roll.
    static const ClipLayout& fieldPlayer();
    static const ClipLayout& keeper();
    static const ClipLayout& ball();

  private:
    int _frames;
    std::vector<Label> _labels;
};

}  // namespace gameplay
