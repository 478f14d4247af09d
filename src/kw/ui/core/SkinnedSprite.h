#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kw/ui/core/ISkinnable.h"
#include "platform/display/Sprite.h"

namespace kw {

// The base of a panel that skins itself: it declares its parts by name, and the skinner fills
// them. A panel going away takes its queued skinning with it.
class SkinnedSprite : public platform::Sprite, public ISkinnable {
  public:
    ~SkinnedSprite() override;
    SkinAssignment assignSkinPart(const std::string& name, platform::DisplayObject* part) override;
    // Expires when the panel is freed: for those that find it again without owning it.
    std::weak_ptr<const void> life() const { return _life; }

  protected:
    // `slot` receives the part of that name when the part is a T.
    template <class T>
    void declarePart(const std::string& name, T** slot) {
        _parts[name] = [slot](platform::DisplayObject* part) {
            T* typed = dynamic_cast<T*>(part);
            if (!typed && part) return false;
            *slot = typed;
            return true;
        };
    }

  private:
    std::map<std::string, std::function<bool(platform::DisplayObject*)>> _parts;
    std::shared_ptr<const void> _life = std::make_shared<int>(0);
};

}  // namespace kw
