#pragma once
#include <string>
#include <vector>

#include "model/PlayerAssetsData.h"

namespace model {

// A team's crest. Saved profiles and the other device name badges by key, which never changes
// between versions; two badges are the same badge when their keys are equal.
struct Badge {
    std::string key;
    ArtRef art;

    bool sameAs(const Badge* other) const { return other && other->key == key; }
    // Every badge of the game (level, robot, training and world-cup teams), or nullptr.
    static const Badge* byKey(const std::string& key);
};

}  // namespace model
