#pragma once
#include <vector>

namespace gameplay {

class FieldPlayer;
class FieldSpark;
class Ground;

// The sparks thrown behind the user's sprinting player: a ring of 17 sparks beneath the grass
// layer, one thrown back along the player's last step whenever his sprint builds up a whole unit.
class SparkEngine {
  public:
    static constexpr int NUM_FLARE = 16;

    explicit SparkEngine(Ground& ground);
    ~SparkEngine();
    SparkEngine(const SparkEngine&) = delete;
    SparkEngine& operator=(const SparkEngine&) = delete;

    void update(FieldPlayer* fp);
    void reset();
    void dispose();

    FieldSpark* currSpark() const { return _curr; }
    // The ring in the order the sparks were made.
    const std::vector<FieldSpark*>& sparks() const { return _ring; }

  private:
    Ground* _ground;
    std::vector<FieldSpark*> _ring;
    FieldSpark* _curr = nullptr;
};

}  // namespace gameplay
