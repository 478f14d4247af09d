#pragma once
#include <cstdint>
#include <limits>
#include <vector>

namespace model {
class BasePlayerData;
}

namespace gameplay {

class IBooster;

// A footballer's physical values in a match: taken from the record and rebuilt, whenever an effect
// comes or goes, from the record plus every active effect in the order they were added.
class PlayerParams {
  public:
    static constexpr unsigned FIELD_PLAYER = 0;
    static constexpr unsigned KEEPER_PLAYER = 1;
    static constexpr double ROBOT_TACKLE_PROBA = 70;  // percent per frame

    // The record is borrowed. Zombie and robot field players tackle at 70 % a frame.
    explicit PlayerParams(const model::BasePlayerData& ref, bool zombieOrRobot = false);

    void addEffect(IBooster* boost);
    void removeEffect(IBooster* boost);
    const model::BasePlayerData& defaultData() const { return *_data; }
    const std::vector<IBooster*>& effects() const { return _fx; }

    double body = 1;
    double z = 0;
    double diveForce = std::numeric_limits<double>::quiet_NaN();
    int32_t diveReaction = 0;
    double runOwned = std::numeric_limits<double>::quiet_NaN();
    double run = std::numeric_limits<double>::quiet_NaN();
    double tackleShoot = std::numeric_limits<double>::quiet_NaN();
    double dribble = std::numeric_limits<double>::quiet_NaN();
    double control = std::numeric_limits<double>::quiet_NaN();
    double strength = std::numeric_limits<double>::quiet_NaN();
    double shoot = std::numeric_limits<double>::quiet_NaN();
    double tackle = std::numeric_limits<double>::quiet_NaN();
    int32_t reaction = 0;
    double shootZ = std::numeric_limits<double>::quiet_NaN();
    double stamina = std::numeric_limits<double>::quiet_NaN();
    double refill = std::numeric_limits<double>::quiet_NaN();
    double tackleProba = std::numeric_limits<double>::quiet_NaN();
    double passProba = std::numeric_limits<double>::quiet_NaN();
    double shootProba = std::numeric_limits<double>::quiet_NaN();
    int32_t pressingTimeout = 0;
    bool frost = false;
    unsigned type = FIELD_PLAYER;

  private:
    void restore();
    void applyEffects();

    const model::BasePlayerData* _data;
    std::vector<IBooster*> _fx;
    bool _zombieOrRobot;
};

}  // namespace gameplay
