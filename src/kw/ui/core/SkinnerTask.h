#pragma once
#include <memory>
#include <string>
#include <vector>

#include "kw/scheduler/ITask.h"
#include "kw/ui/core/DisplaySkinner.h"

namespace kw {

// One queued skin conversion: the immediate form, not strict, when the queue reaches it. The flat
// form converts one child a task: a panel of several texts draws the letters of each in a task of
// its own, right after the one before, so that no poll holds a loading frame for all of them.
class SkinnerTask : public ITask {
  public:
    SkinnerTask(Scheduler& queue, platform::DisplayObject* skinned, std::unique_ptr<platform::VNode> skin,
                DisplaySkinner::FullSkin fullSkin, std::string skinSuffix,
                DisplaySkinner::Charsets tfCharsets);
    ~SkinnerTask() override;

    void perform() override;
    int32_t priority() const override { return 2147483647; }
    void dispose() override {}
    // A text field draws its letters when converted.
    bool runsLong() const override { return _opens; }

    platform::DisplayObject* skinned() const { return _skinned; }
    // The skinned object went: the task does nothing.
    void cancel() { _skinned = nullptr; }
    // Cancels every live task for that object.
    static void cancelFor(const platform::DisplayObject* skinned);

  private:
    // What the pieces of one flat conversion share: the skin, kept until its last child is done.
    struct Flat {
        std::unique_ptr<platform::VNode> skin;
        std::vector<platform::VNode*> children;
        DisplaySkinner::Charsets charsets;
    };
    SkinnerTask(Scheduler& queue, platform::DisplayObject* skinned, std::shared_ptr<Flat> flat, size_t child);

    Scheduler& _queue;
    platform::DisplayObject* _skinned;
    std::unique_ptr<platform::VNode> _skin;
    DisplaySkinner::FullSkin _fullSkin;
    std::string _suffix;
    DisplaySkinner::Charsets _charsets;
    std::shared_ptr<Flat> _flat;  // a piece of a flat conversion: converts child `_child`
    size_t _child = 0;
    bool _opens = false;
};

}  // namespace kw
