#pragma once
#include <string>

#include "view/RegisterTask.h"

namespace view {

// Draws one frame of a registered clip, or (CLOSE_MOVIE) makes the clip's record from the frames
// drawn before: a clip is queued as one task per frame, so a poll can end between two frames.
class StripMovieTask : public RegisterTask {
  public:
    static constexpr int CLOSE_MOVIE = -1;

    StripMovieTask(platform::VNode* asset, const std::string& name, int index);

    void perform() override;
    int id() const { return _id; }

  private:
    int _id;
};

}  // namespace view
