#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vector/VClip.h"

namespace platform {
class VNode;
}

namespace view {

class CachedBitmapData;

// Everything drawn under one name: a clip's pictures in frame order (an entry is null where a frame
// showed no pixels) with its frame labels. A registry keeps one record per name until the scene's
// art is cleared; the pictures themselves belong to the texture cache.
class CachedBitmapDatas {
  public:
    CachedBitmapDatas(std::vector<CachedBitmapData*> bDatas, std::vector<platform::FrameLabel> currentLabels,
                      std::map<std::string, int> labelToIndex, std::map<std::string, int> labelToLabelIndex);

    std::vector<CachedBitmapData*> bitmapDatas;
    // Empty for a still object or a one-frame clip.
    std::vector<platform::FrameLabel> currentLabels;
    std::map<std::string, int> labelToIndex;       // label -> its first frame, from 1
    std::map<std::string, int> labelToLabelIndex;  // label -> its place in currentLabels, from 0

    void dispose();

    // The atlas name of frame `frame` (from 1) of the art drawn under `key`: the key itself for the
    // first frame, then key + FRAME_SEPARATOR + the frame. Art names never hold the separator, so
    // no two clips can ask for the same drawing.
    static constexpr char FRAME_SEPARATOR = '#';
    static std::string frameName(const std::string& key, int frame);
    // The key given, or the object's symbol name with "::" written ".".
    static std::string keyOf(const platform::VNode* object, const std::string& key);

    static CachedBitmapDatas* fromKey(const std::string& key);
    // The record of the key, made (and the object drawn) when missing. With no object, a key that
    // has no picture is a misuse (std::invalid_argument).
    static CachedBitmapDatas* fromDisplayObject(platform::VNode* object, const std::string& key = "");
    // Draws every frame of the object under the key; scale 0 keeps the object's own scale.
    static void registerDisplayObject(platform::VNode* object, const std::string& key = "", double scale = 1,
                                      bool createCachedBitmapDatas = true);
    static void registerMovieFrame(platform::VClip* clip, const std::string& key, int frame);
    // Closes a clip's record from the frames drawn before.
    static void registerMovieTags(platform::VNode* clip, const std::string& key);
    // The clip and every clip nested in clips on one frame number.
    static void childrenGoToAndStop(platform::VClip* clip, int frame);
    static void clearCachedObjects();

  private:
    static std::unique_ptr<CachedBitmapDatas> build(platform::VNode* object, const std::string& key);
};

}  // namespace view
