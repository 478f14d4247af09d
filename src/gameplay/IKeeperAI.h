#pragma once
#include "gameplay/IAgent.h"

namespace gameplay {

// The keeper's AI, as his side drives it.
class IKeeperAI : public IAgent {
  public:
    // The catchable area, the goal centre of its passes and its come-out height.
    virtual void init() = 0;
    // The user is pressing: the keeper comes out this frame.
    virtual bool press() const = 0;
    virtual void setPress(bool value) = 0;
    virtual void dispose() = 0;
};

}  // namespace gameplay
