#pragma once
#include <functional>
#include <string>
#include <vector>

#include "model/IProfile.h"

namespace controller {

// The profile as the managers read it: the model's one narrow face of it.
using IProfile = model::IProfile;

// The profile, or nullptr while it is not loaded yet.
using ProfileSource = std::function<IProfile*()>;

// Career figures that come from the content tables rather than the profile.
class ICareerInfo {
  public:
    virtual ~ICareerInfo() = default;
    // Objectives met over the four story worlds.
    virtual int storyObjectivesMet() const = 0;
    // Index of the first level (0-based) of story world `world` (0-based): 0, 10, 20, 30.
    virtual int storyWorldStartIndex(int world) const = 0;
};

}  // namespace controller
