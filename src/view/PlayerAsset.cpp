/*
 * Plays a body clip and keeps a separate head image placed on it. The placements come from a skin,
 * read frame by frame into a list indexed like the body's frames, either directly or through a
 * cache per symbol. Each method that can change the body's frame forwards to the body first and
 * then calls placeHead, which looks up the new frame in that list. After dispose the body pointer
 * is null and the forwarding methods do nothing or return neutral values.
 */
#include "view/PlayerAsset.h"

#include <map>
#include <numbers>

#include "platform/core/NeverDestroyed.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "view/AssetsManager.h"
#include "view/FrameClip.h"

namespace view {

namespace {
std::map<std::string, std::vector<PlayerAsset::FrameObject>>& framesCache() {
    static platform::NeverDestroyed<std::map<std::string, std::vector<PlayerAsset::FrameObject>>> cache;
    return cache.get();
}

const std::optional<std::string>& noLabel() {
    static const std::optional<std::string> none;
    return none;
}

// Adds exactly one entry per call, so that an entry's index stays in step with its frame.
void readMarker(const platform::VNode& head, std::vector<PlayerAsset::FrameObject>& out) {
    const auto* container = dynamic_cast<const platform::VContainer*>(&head);
    const platform::VNode* marker =
        container && container->numChildren() > 0 ? container->getChildAt(0) : nullptr;
    if (!marker) {
        // A frame without marker keeps the head where the frame before put it.
        out.push_back(out.empty() ? PlayerAsset::FrameObject{} : out.back());
        return;
    }
    PlayerAsset::FrameObject f;
    // The marker lies in the head clip's space, so it is scaled and shifted into the skin's:
    // marker x 10 with head scale 0.5 and head x 30 gives 35.
    f.x = marker->x() * head.scaleX() + head.x();
    f.y = marker->y() * head.scaleY() + head.y();
    f.rotation = marker->rotation() * std::numbers::pi / 180;
    f.scale = marker->scaleX() * head.scaleX() * PlayerAsset::ART_SCALE;
    out.push_back(f);
}
}  // namespace

std::vector<PlayerAsset::FrameObject> PlayerAsset::readFrames(platform::VClip& skin) {
    std::vector<FrameObject> frames;
    platform::VNode* head = skin.getChildByName("_head");
    if (auto* clip = dynamic_cast<platform::VClip*>(head)) {
        // Timeline frames count from 1 and the list from 0, so frame 1 lands at index 0, which is
        // how IFrameClip counts.
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            readMarker(*clip, frames);
        }
    } else if (head) {
        readMarker(*head, frames);
    }
    skin.stop();
    for (platform::VNode* child : skin.children())
        if (auto* clip = dynamic_cast<platform::VClip*>(child)) clip->stop();
    return frames;
}

// A symbol that is not a clip is stored as an empty list and not tried again. A std::map does not
// move its entries, so the returned reference holds until resetForTests.
const std::vector<PlayerAsset::FrameObject>& PlayerAsset::framesOf(const std::string& skinSymbol) {
    auto& cache = framesCache();
    if (auto it = cache.find(skinSymbol); it != cache.end()) return it->second;
    std::vector<FrameObject> frames;
    if (auto skin = platform::SymbolLibrary::createAs<platform::VClip>(skinSymbol))
        frames = readFrames(*skin);
    return cache.emplace(skinSymbol, std::move(frames)).first->second;
}

void PlayerAsset::resetForTests() {
    framesCache().clear();
}

PlayerAsset::PlayerAsset(const std::string& headAsset, const std::string& bodyAsset, platform::VClip& skin)
    : PlayerAsset(headAsset, bodyAsset, readFrames(skin)) {}

PlayerAsset::PlayerAsset(const std::string& headAsset, const std::string& bodyAsset,
                         const std::string& skinSymbol)
    : PlayerAsset(headAsset, bodyAsset, framesOf(skinSymbol)) {}

// The list is taken by value: each figure has its own copy, and clearing it in dispose leaves the
// cache alone.
PlayerAsset::PlayerAsset(const std::string& headAsset, const std::string& bodyAsset,
                         std::vector<FrameObject> frames)
    : _frames(std::move(frames)) {
    auto& assets = AssetsManager::instance();
    auto body = assets.createClip(bodyAsset);
    body->setScale(ART_SCALE);
    body->stop();
    _body = addChild(std::move(body));
    if (!headAsset.empty()) _head = addChild(assets.createImage(headAsset));
    // Without this the head would stay unplaced until the first frame change.
    placeHead();
}

void PlayerAsset::placeHead() {
    if (!_body || !_head) return;
    int i = _body->currentFrame();
    // A body with more frames than the skin's head clip leaves the head where it was.
    if (i < 0 || i >= static_cast<int>(_frames.size())) return;
    const FrameObject& f = _frames[i];
    _head->setPosition(f.x, f.y);
    _head->setRotation(f.rotation);
    _head->setScale(f.scale);
}

int PlayerAsset::currentFrame() const {
    return _body ? _body->currentFrame() : 0;
}

void PlayerAsset::setCurrentFrame(int index) {
    if (!_body) return;
    _body->setCurrentFrame(index);
    placeHead();
}

void PlayerAsset::advanceFrame(int frameCount) {
    if (!_body) return;
    _body->advanceFrame(frameCount);
    placeHead();
}

double PlayerAsset::frameRate() const {
    return _body ? _body->frameRate() : 0;
}

void PlayerAsset::setFrameRate(double secondsPerFrame) {
    if (_body) _body->setFrameRate(secondsPerFrame);
}

const std::optional<std::string>& PlayerAsset::currentLabel() const {
    return _body ? _body->currentLabel() : noLabel();
}

void PlayerAsset::gotoLabelAndPlay(const std::string& label, bool loop) {
    if (!_body) return;
    _body->gotoLabelAndPlay(label, loop);
    placeHead();
}

void PlayerAsset::gotoLabelAndStop(const std::string& label) {
    if (!_body) return;
    _body->gotoLabelAndStop(label);
    placeHead();
}

std::optional<std::string> PlayerAsset::indexToLabel(int index) const {
    return _body ? _body->indexToLabel(index) : std::nullopt;
}

// Advances the body itself, so the body must not be on the animation clock as well, or its time
// would run twice as fast.
void PlayerAsset::advanceTime(double seconds) {
    if (!_body) return;
    _body->advanceTime(seconds);
    placeHead();
}

void PlayerAsset::dispose() {
    if (isDisposed()) return;
    Sprite::dispose();
    // The pointers do not own the children; once cleared, they turn later forwarding calls into
    // no-ops.
    _body = nullptr;
    _head = nullptr;
    _frames.clear();
}

}  // namespace view
