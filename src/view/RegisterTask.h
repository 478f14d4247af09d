#pragma once
#include <cstdint>
#include <string>

#include "kw/scheduler/ITask.h"

namespace platform {
class VNode;
}

namespace view {

// Draws one registered asset (every frame of it) and makes its record, as one unit of the
// registration queue. The asset belongs to whoever registered it and must outlive the task.
class RegisterTask : public kw::ITask {
  public:
    // A timeline clip is stopped. The key is `name`, else the asset's symbol name followed by the
    // suffix when there is one, else none.
    RegisterTask(platform::VNode* asset, uint32_t frames = 0, const std::string& suffix = "",
                 bool ownAtlas = false, const std::string& name = "");

    void perform() override;
    // Minus the asset's greatest height over its frames.
    int32_t priority() const override;
    void dispose() override;

    platform::VNode* asset() const { return _asset; }
    const std::string& key() const { return _key; }
    uint32_t frames() const { return _frames; }
    bool ownAtlas() const { return _ownAtlas; }

  protected:
    platform::VNode* _asset;
    uint32_t _frames;
    std::string _key;
    bool _ownAtlas;
    mutable int32_t _greatestHeight = 0;
};

}  // namespace view
