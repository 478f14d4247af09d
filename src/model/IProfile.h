#pragma once
#include <string>
#include <vector>

namespace model {

// What the platform-service managers read of the player profile, and the one thing they change.
// The profile implements it; the managers' tests give their own values through it.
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

}  // namespace model
