/*
 * Hands one queued step of a clip to CachedBitmapDatas, with _id as the frame to draw or the sign
 * to close.
 */
#include "view/StripMovieTask.h"

#include "platform/vector/VClip.h"
#include "view/CachedBitmapDatas.h"

namespace view {

StripMovieTask::StripMovieTask(platform::VNode* asset, const std::string& name, int index)
    : RegisterTask(asset, 0, "", false, name), _id(index) {}

void StripMovieTask::perform() {
    if (!_asset) return;
    if (_id == CLOSE_MOVIE) {
        CachedBitmapDatas::registerMovieTags(_asset, _key);
        return;
    }
    // An asset of another kind has no frames, so nothing is drawn.
    if (_asset->kind() == platform::VKind::Clip)
        CachedBitmapDatas::registerMovieFrame(static_cast<platform::VClip*>(_asset), _key, _id);
}

}  // namespace view
