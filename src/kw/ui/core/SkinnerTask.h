#pragma once
#include <memory>
#include <string>

#include "kw/scheduler/ITask.h"
#include "kw/ui/core/DisplaySkinner.h"

namespace kw {

// One queued skin conversion: the immediate form, not strict, when the queue reaches it.
class SkinnerTask : public ITask {
  public:
    SkinnerTask(platform::DisplayObject* skinned, std::unique_ptr<platform::VNode> skin,
                DisplaySkinner::FullSkin fullSkin, std::string skinSuffix,
                DisplaySkinner::Charsets tfCharsets);
    ~SkinnerTask() override;

    void perform() override;
    int32_t priority() const override { return 2147483647; }
    void dispose() override {}

    platform::DisplayObject* skinned() const { return _skinned; }
    // The skinned object went: the task does nothing.
    void cancel() { _skinned = nullptr; }
    // Cancels every live task for that object.
    static void cancelFor(const platform::DisplayObject* skinned);

  private:
    platform::DisplayObject* _skinned;
    std::unique_ptr<platform::VNode> _skin;
    DisplaySkinner::FullSkin _fullSkin;
    std::string _suffix;
    DisplaySkinner::Charsets _charsets;
};

}  // namespace kw
