/*
 * Turns label names into frame indices for a cached clip and sets the bounds by which the
 * inherited stepping stops or loops. The label tables come from the same record as the frames, and
 * each label jump goes through gotoLabel. Label tables count frames from 1 and the clip from 0,
 * hence the subtractions.
 */
#include "view/CachedClip.h"

#include "view/CachedBitmapDatas.h"

namespace view {

// The Deferred base takes no record, so frames and labels are read here from one lookup.
CachedClip::CachedClip(platform::VNode* dObject, const std::string& key) : CachedSimpleClip(Deferred{}, key) {
    if (auto* record = takeRecord(dObject, key)) {
        CachedClip::setCachedBitmapDatasFrom(record);
        setCurrentFrame(0);
    }
}

void CachedClip::setCachedBitmapDatasFrom(CachedBitmapDatas* record) {
    CachedSimpleClip::setCachedBitmapDatasFrom(record);
    if (!record) return;
    _labels = record->currentLabels;
    _labelToIndex = record->labelToIndex;
    _labelToLabelIndex = record->labelToLabelIndex;
}

void CachedClip::gotoLabel(const std::string& label) {
    auto it = _labelToIndex.find(label);
    setCurrentFrame(it == _labelToIndex.end() ? 0 : it->second - 1);
}

void CachedClip::gotoLabelAndStop(const std::string& label) {
    gotoLabel(label);
    stop();
}

int CachedClip::rangeEnd(const std::string& label) const {
    auto it = _labelToLabelIndex.find(label);
    if (it == _labelToLabelIndex.end()) return -1;
    size_t next = static_cast<size_t>(it->second) + 1;
    // If the next label starts at frame 11, its index is 10 and this range ends at 9, which is 11
    // - 2.
    return next < _labels.size() ? _labels[next].frame - 2 : totalFrames() - 1;
}

void CachedClip::gotoLabelAndPlay(const std::string& label, const std::string& stopLabel,
                                  bool stopOnNextLabel) {
    gotoLabel(label);
    if (!stopLabel.empty()) {
        int end = rangeEnd(stopLabel);
        // In a clip of 20 frames, an end of 9 gives 10 with stopOnNextLabel, and an end of 19
        // wraps to 0.
        if (end >= 0) stopFrame = stopOnNextLabel ? (totalFrames() > 0 ? (end + 1) % totalFrames() : 0) : end;
    }
    play();
}

void CachedClip::gotoLabelAndLoop(const std::string& loopLabel) {
    gotoLabel(loopLabel);
    auto it = _labelToIndex.find(loopLabel);
    if (it != _labelToIndex.end()) {
        beginLoopFrame = it->second - 1;
        endLoopFrame = rangeEnd(loopLabel);
    }
    play();
}

}  // namespace view
