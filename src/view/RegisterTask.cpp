/*
 * Hands a vector asset to the bitmap cache under a key chosen at construction, and ranks itself by
 * the asset's height. The asset is not owned, and dispose only lets go of it.
 */
#include "view/RegisterTask.h"

#include <algorithm>
#include <cmath>

#include "platform/vector/VClip.h"
#include "view/CachedBitmapDatas.h"
#include "view/TextureCache.h"

namespace view {

RegisterTask::RegisterTask(platform::VNode* asset, uint32_t frames, const std::string& suffix, bool ownAtlas,
                           const std::string& name)
    : _asset(asset), _frames(frames), _ownAtlas(ownAtlas) {
    if (asset && asset->kind() == platform::VKind::Clip) static_cast<platform::VClip*>(asset)->stop();
    if (!name.empty())
        _key = name;
    else if (asset && !suffix.empty() && !asset->className().empty())
        _key = asset->className() + suffix;
}

void RegisterTask::perform() {
    // The flush comes before the checks, so it happens even for a text field or without an asset.
    if (_ownAtlas) TextureCache::flushAtlas();
    if (!_asset || _asset->kind() == platform::VKind::TextField) return;
    CachedBitmapDatas::registerDisplayObject(_asset, _key, 0, true);
}

// A height above 0 is measured once and kept; a clip is run through all its frames and left on
// frame 1. Heights 40.2 and 57.1 give 58, so the priority is -58.
int32_t RegisterTask::priority() const {
    if (_greatestHeight == 0 && _asset) {
        double h = 0;
        if (_asset->kind() == platform::VKind::Clip) {
            auto* clip = static_cast<platform::VClip*>(_asset);
            for (int f = 1; f <= clip->totalFrames(); ++f) {
                clip->gotoAndStop(f);
                h = std::max(h, clip->height());
            }
            clip->gotoAndStop(1);
        } else {
            h = _asset->height();
        }
        _greatestHeight = static_cast<int32_t>(std::ceil(h));
    }
    return -_greatestHeight;
}

void RegisterTask::dispose() {
    _asset = nullptr;
    _key.clear();
}

}  // namespace view
