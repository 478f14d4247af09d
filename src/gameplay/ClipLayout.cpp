/*
 * Builds label tables that split a clip's frames into named ranges, and looks a range up by name
 * or by frame. The three figure tables are built on first call and then shared, so the pointers
 * that the lookups hand out from them stay valid.
 */
#include "gameplay/ClipLayout.h"

namespace gameplay {

// A frame count below 1 becomes 1. Starts must ascend, because each range ends one frame before
// the next start: "idle" at 0 and "running" at 4 give idle 0 to 3.
ClipLayout::ClipLayout(int frames, const std::vector<std::pair<std::string, int>>& starts)
    : _frames(frames < 1 ? 1 : frames) {
    for (size_t i = 0; i < starts.size(); ++i) {
        int first = starts[i].second;
        int last = i + 1 < starts.size() ? starts[i + 1].second - 1 : _frames - 1;
        _labels.push_back({starts[i].first, first, last});
    }
}

const ClipLayout::Label* ClipLayout::find(std::string_view name) const {
    for (const auto& l : _labels)
        if (l.name == name) return &l;
    return nullptr;
}

// A frame before the first label or past the last range gives null.
const ClipLayout::Label* ClipLayout::at(int frame) const {
    for (const auto& l : _labels)
        if (frame >= l.first && frame <= l.last) return &l;
    return nullptr;
}

// These tables and the art under assets/art/players are one thing: a test holds them together.
const ClipLayout& ClipLayout::fieldPlayer() {
    // The last label takes its end from the count: with 36 frames, "crouch" covers 34 and 35.
    static const ClipLayout layout(36, {{"idle", 0},
                                        {"running", 4},
                                        {"glory", 12},
                                        {"tackle", 18},
                                        {"shoot", 22},
                                        {"lose", 26},
                                        {"down", 30},
                                        {"crouch", 34}});
    return layout;
}

// The release pose of a throw is frame 15: a clearance jumps there.
const ClipLayout& ClipLayout::keeper() {
    static const ClipLayout layout(47, {{"idle", 0},
                                        {"catch", 4},
                                        {"hPossess", 7},
                                        {"shoot", 10},
                                        {"hRunning", 18},
                                        {"vRunning", 24},
                                        {"vRunning2", 30},
                                        {"left", 36},
                                        {"right", 39},
                                        {"middle", 42},
                                        {"lose", 45}});
    return layout;
}

const ClipLayout& ClipLayout::ball() {
    // With no labels, both lookups give null for this clip.
    static const ClipLayout layout(8, {});
    return layout;
}

}  // namespace gameplay
