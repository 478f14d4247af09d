#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/vector/VClip.h"
#include "view/CachedSimpleClip.h"

namespace view {

// A cached clip that knows its frame labels. Label ranges count frames from 0: a label's range
// ends with the frame before the next label's first frame; the last label's with the last frame.
class CachedClip : public CachedSimpleClip {
  public:
    explicit CachedClip(platform::VNode* dObject = nullptr, const std::string& key = "");

    const std::vector<platform::FrameLabel>& currentLabels() const { return _labels; }
    const std::map<std::string, int>& labelToIndex() const { return _labelToIndex; }
    const std::map<std::string, int>& labelToLabelIndex() const { return _labelToLabelIndex; }

    // Shows the label's first frame; frame 0 for a label the clip does not have.
    void gotoLabel(const std::string& label);
    void gotoLabelAndStop(const std::string& label);
    // Plays from the label; with a stop label, stops on the last frame of its range, or with
    // `stopOnNextLabel` on the frame after it (frame 0 after the last label).
    void gotoLabelAndPlay(const std::string& label, const std::string& stopLabel = "",
                          bool stopOnNextLabel = false);
    void gotoLabelAndLoop(const std::string& loopLabel);

  protected:
    void setCachedBitmapDatasFrom(CachedBitmapDatas* record) override;

  private:
    // The last frame index of the label's range, or -1.
    int rangeEnd(const std::string& label) const;
    std::vector<platform::FrameLabel> _labels;
    std::map<std::string, int> _labelToIndex;
    std::map<std::string, int> _labelToLabelIndex;
};

}  // namespace view
