#pragma once

namespace controller {

class IRatingManager {
  public:
    virtual ~IRatingManager() = default;
    // Counts one action; true when the user is to be asked to rate the game now.
    virtual bool incrementActions() = 0;
};

}  // namespace controller
