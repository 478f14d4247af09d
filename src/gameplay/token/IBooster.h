#pragma once

namespace gameplay {

class PlayerParams;

// An effect on a player's in-match values: the parameters are rebuilt from the record, then every
// effect of the player transforms them, in the order the effects were added.
class IBooster {
  public:
    virtual ~IBooster() = default;
    virtual void transform(PlayerParams& params) = 0;
};

}  // namespace gameplay
