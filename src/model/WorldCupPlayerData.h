#pragma once
#include "model/PlayerData.h"
#include "model/WorldCupBasePlayerData.h"

namespace model {

// A world-cup field player; maps and saves exactly like a club field player.
class WorldCupPlayerData : public WorldCupBasePlayerData {
  public:
    WorldCupPlayerData(std::string firstName, std::string name, double height, double strengthStat,
                       double runForceStat, double runForceOwnedStat, double tackleShootStat,
                       double tackleForceStat, double controlBallStat, double shootForceStat,
                       double shootZForce, double reactionTimeStat, unsigned role, int price,
                       int contractsCount, double stamina, double refill, double tackleProba,
                       double passProba, double shootProba, int pressingTimeout, ArtRef playerClass,
                       ArtRef portraitClass, ArtRef bodyClass, ArtRef headClass, std::string headName,
                       unsigned colorBody, int unlockLevel, int unlockPosX = 0, int unlockPosY = 0);

    double runForceOwned() const { return _v.runForceOwned; }
    double tackleShootForce() const { return _v.tackleShootForce; }
    double tackleForce() const { return _v.tackleForce; }
    double controlBallCoef() const { return _v.controlBallCoef; }
    double controlBallForce() const { return _v.controlBallCoef * _v.runForceOwned; }
    double shootForce() const override { return _v.shootForce; }
    int reactionTime() const { return _v.reactionTime; }
    void setReactionTime(int ms) { _v.reactionTime = ms; }
    const FieldPlayerValues& values() const { return _v; }

    void setRunForce(double stat);
    void setShootForce(double stat) { _v.shootForce = FieldPlayerValues::shootForceFromStat(stat); }
    void setStrength(double stat) { _v.strength = FieldPlayerValues::strengthFromStat(stat); }
    void setControlForce(double stat) { _v.controlBallCoef = FieldPlayerValues::controlCoefFromStat(stat); }
    void setDefense(double stat);

    double skill() const override { return _v.skill(speed()); }
    nlohmann::ordered_json toObject() const override;
    void fromObject(const nlohmann::json& o, PayloadReport* report = nullptr) override;
    // A plain club record carrying the name shown now and the same id.
    std::unique_ptr<BasePlayerData> clone() const override;
    std::unique_ptr<PlayerData> filter() const;

  protected:
    bool valueAcceptable(const std::string& key, double value) const override;

  private:
    FieldPlayerValues _v;
};

}  // namespace model
