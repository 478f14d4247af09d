#pragma once
#include <string>

namespace platform {
class DisplayObject;
}

namespace kw {

enum class SkinAssignment { Assigned, NoProperty, WrongType };

// A display object whose parts are named like the children of its editor skin: the skinner hands
// it each converted child under the child's name.
class ISkinnable {
  public:
    virtual ~ISkinnable() = default;
    virtual SkinAssignment assignSkinPart(const std::string& name, platform::DisplayObject* part) = 0;
};

}  // namespace kw
