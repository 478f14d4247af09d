#pragma once
#include <functional>
#include <string>
#include <vector>

namespace controller {

// What the platform-service managers read of the player profile, and the one thing they change.
class IProfile {
  public:
    virtual ~IProfile() = default;
    virtual int gp() const = 0;
    virtual int pp() const = 0;
    virtual unsigned level() const = 0;
    virtual int gamePlayed() const = 0;
    virtual int gameWon() const = 0;
    virtual int goals() const = 0;
    virtual int playersHired() const = 0;
    virtual int quickGamePlayed() const = 0;
    virtual int storyGamePlayed() const = 0;
    virtual int multiGamePlayed() const = 0;
    virtual int worldCupGamePlayed() const = 0;
    // The shown name of the user's team.
    virtual std::string teamName() const = 0;
    // Trophies of each of the user's world-cup teams, in list order.
    virtual std::vector<int> worldCupTrophies() const = 0;
    // Marks the profile as rated and saves it.
    virtual void rateApps() = 0;
};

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
