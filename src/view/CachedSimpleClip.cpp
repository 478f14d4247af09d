/*
 * Animates a sprite by binding one picture of its record after another. play enters the clip in a
 * process-wide list, stepAll moves each listed clip on by one frame, and stop, dispose or the
 * destructor takes it out again. The list holds plain pointers and owns no clip.
 */
#include "view/CachedSimpleClip.h"

#include <algorithm>

#include "platform/stage/NativeStage.h"
#include "view/CachedBitmapDatas.h"
#include "view/TextureCache.h"

namespace view {

namespace {
// Insertion order, so stepping is the same every run.
std::vector<CachedSimpleClip*>& playingClips() {
    static std::vector<CachedSimpleClip*> clips;
    return clips;
}
platform::NativeStage* g_stage = nullptr;
platform::ListenerId g_listener = 0;
}  // namespace

CachedSimpleClip::CachedSimpleClip(platform::VNode* displayObject, const std::string& key)
    : CachedSprite(CachedSprite::NoRecord{}, key) {
    if (auto* record = takeRecord(displayObject, key)) {
        CachedSimpleClip::setCachedBitmapDatasFrom(record);
        setCurrentFrame(0);
    }
}

// Leaves takeRecord to the derived constructor, because a virtual call made from here would not
// reach the derived override.
CachedSimpleClip::CachedSimpleClip(Deferred, const std::string& key)
    : CachedSprite(CachedSprite::NoRecord{}, key) {}

CachedBitmapDatas* CachedSimpleClip::takeRecord(platform::VNode* displayObject, const std::string& key) {
    if (!displayObject && key.empty()) return nullptr;
    CachedBitmapDatas* record = CachedBitmapDatas::fromDisplayObject(displayObject, key);
    if (displayObject) TextureCache::finishDrawing();
    // Without a given key the record goes by one derived from the object; it is kept so that clone
    // can look the record up again.
    if (this->key().empty()) setKey(CachedBitmapDatas::keyOf(displayObject, key));
    bindFirst(record && !record->bitmapDatas.empty() ? record->bitmapDatas.front() : nullptr);
    return record;
}

CachedSimpleClip::~CachedSimpleClip() {
    std::erase(playingClips(), this);
}

void CachedSimpleClip::setCachedBitmapDatasFrom(CachedBitmapDatas* record) {
    if (!record) return;
    _frames = record->bitmapDatas;
    _totalFrames = static_cast<int>(_frames.size());
}

void CachedSimpleClip::setCurrentFrame(int frame) {
    _currentFrame = frame;
    // An index out of range is still stored, but the picture shown before stays.
    if (frame >= 0 && frame < static_cast<int>(_frames.size())) setCachedBitmapData(_frames[frame]);
}

void CachedSimpleClip::setCachedBitmapDatas(std::vector<CachedBitmapData*> frames) {
    _frames = std::move(frames);
    if (_currentFrame >= 0 && _currentFrame < static_cast<int>(_frames.size()))
        setCachedBitmapData(_frames[_currentFrame]);
}

void CachedSimpleClip::play() {
    if (_totalFrames < 1) return;
    auto& clips = playingClips();
    // A second entry would step the clip twice a frame.
    if (std::find(clips.begin(), clips.end(), this) == clips.end()) clips.push_back(this);
    dispatchEventWith(PLAY_EVENT);
}

void CachedSimpleClip::stop() {
    std::erase(playingClips(), this);
    dispatchEventWith(STOP_EVENT);
}

bool CachedSimpleClip::playing() const {
    auto& clips = playingClips();
    return std::find(clips.begin(), clips.end(), this) != clips.end();
}

void CachedSimpleClip::loop(int begin, int end) {
    beginLoopFrame = begin;
    endLoopFrame = end;
}

void CachedSimpleClip::gotoAndStop(int frame) {
    if (frame < 0 || frame >= _totalFrames) return;
    setCurrentFrame(frame);
    // The clip is listed although it should stand still: the next step finds stopFrame equal to
    // the current frame and calls stop, so STOP_EVENT comes one step later than this call.
    play();
    stopFrame = frame;
}

void CachedSimpleClip::gotoAndPlay(int frame) {
    if (frame < 0 || frame >= _totalFrames) return;
    setCurrentFrame(frame);
    play();
}

void CachedSimpleClip::step() {
    int f = _currentFrame;
    // Tested before anything moves, so stopping wins over looping when both name the same frame.
    if (stopFrame == f) {
        stop();
        return;
    }
    // With a loop from 3 to 6, frame 6 goes back to 3. Otherwise frame 9 of 10 wraps to 0. The
    // default of -1 matches no real frame.
    if (endLoopFrame == f)
        f = beginLoopFrame;
    else
        f = _totalFrames > 0 ? (f + 1) % _totalFrames : 0;
    setCurrentFrame(f);
}

void CachedSimpleClip::stepAll() {
    // A clip stopped during the step leaves the set: step a copy.
    auto clips = playingClips();
    for (CachedSimpleClip* c : clips)
        if (c->playing()) c->step();
}

void CachedSimpleClip::init(platform::NativeStage& stage) {
    // A second init replaces the first listener; two of them would step the clips twice a frame.
    uninstall();
    g_stage = &stage;
    g_listener =
        stage.addEventListener(platform::NativeStage::ENTER_FRAME, [](platform::Event&) { stepAll(); });
}

void CachedSimpleClip::uninstall() {
    // The stage may have gone or been replaced since init, so the kept pointer is compared with
    // the live instance before it is used.
    if (g_stage && platform::NativeStage::exists() && &platform::NativeStage::instance() == g_stage)
        g_stage->removeEventListener(g_listener);
    g_stage = nullptr;
    g_listener = 0;
}

void CachedSimpleClip::dispose() {
    // Stopped first, so that listeners hear STOP_EVENT while the frames are still there. With a
    // total of 0, a later play does nothing.
    stop();
    _frames.clear();
    _totalFrames = 0;
    CachedSprite::dispose();
}

}  // namespace view
