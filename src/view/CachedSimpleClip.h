#pragma once
#include <string>
#include <vector>

#include "view/CachedSprite.h"

namespace platform {
class NativeStage;
}

namespace view {

class CachedBitmapDatas;

// A cached sprite over every frame of a raster record. Playing only moves a clip into the set of
// playing clips; frames change by themselves only once `init` has hooked the stepping to the
// native stage's frames.
class CachedSimpleClip : public CachedSprite {
  public:
    static constexpr const char* PLAY_EVENT = "play";
    static constexpr const char* STOP_EVENT = "stop";

    explicit CachedSimpleClip(platform::VNode* displayObject = nullptr, const std::string& key = "");
    ~CachedSimpleClip() override;

    int currentFrame() const { return _currentFrame; }
    // Binds the picture of that index; the index is not checked against totalFrames.
    void setCurrentFrame(int frame);
    const std::vector<CachedBitmapData*>& cachedBitmapDatas() const { return _frames; }
    void setCachedBitmapDatas(std::vector<CachedBitmapData*> frames);
    // A count of frames.
    int totalFrames() const { return _totalFrames; }

    int stopFrame = -1;
    int beginLoopFrame = -1;
    int endLoopFrame = -1;

    void play();
    void stop();
    bool playing() const;
    void loop(int begin, int end);
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    // Steps every playing clip once a native frame (none before this is called).
    static void init(platform::NativeStage& stage);
    static void uninstall();
    // One step of every playing clip, as a native frame makes it.
    static void stepAll();

    void dispose() override;

  protected:
    // For subclasses that take the record themselves.
    struct Deferred {};
    CachedSimpleClip(Deferred, const std::string& key);
    // Takes the record's frames (and, in subclasses, more of the record).
    virtual void setCachedBitmapDatasFrom(CachedBitmapDatas* record);
    // Looks the record up or makes it, and binds its first picture.
    CachedBitmapDatas* takeRecord(platform::VNode* displayObject, const std::string& key);

  private:
    void step();
    std::vector<CachedBitmapData*> _frames;
    int _currentFrame = 0;
    int _totalFrames = 0;
};

}  // namespace view
