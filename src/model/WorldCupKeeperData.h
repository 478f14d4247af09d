/*
 * Gives a world-cup keeper the club keeper's value set on top of the world-cup base. Statistics
 * enter through the constructor or the two setters, are mapped by KeeperValues and land in _v or
 * in the base's speed; the getters hand out the mapped values. clone() and filter() leave the
 * world-cup type behind and yield a club KeeperData.
 */
#pragma once
#include "model/KeeperData.h"
#include "model/WorldCupBasePlayerData.h"

namespace model {

// A world-cup keeper; maps and saves exactly like a club keeper.
class WorldCupKeeperData : public WorldCupBasePlayerData {
  public:
    // The three statistics are on 0 to 10 here, unlike the 0 to 1 of the setters and the static
    // mappings.
    WorldCupKeeperData(std::string firstName, std::string name, double diveForceStat, double moveForceStat,
                       double height, double diveReactionStat, int price, int contractsCount, int unlockLevel,
                       ArtRef playerClass, ArtRef portraitClass, ArtRef bodyClass, int unlockPosX,
                       int unlockPosY, unsigned colorBody, ArtRef headClass = {}, std::string headName = {});

    using K = KeeperValues;
    static constexpr double MIN_DIVE_FORCE = K::MIN_DIVE_FORCE, MAX_DIVE_FORCE = K::MAX_DIVE_FORCE;
    static constexpr double MIN_MOVE_FORCE = K::MIN_MOVE_FORCE, MAX_MOVE_FORCE = K::MAX_MOVE_FORCE;
    static constexpr double MIN_REACTION = K::MIN_REACTION, MAX_REACTION = K::MAX_REACTION;

    // The same mappings as the club keepers': statistics on 0-1 to values and back.
    static double diveForceFromStat(double t) { return K::diveForceFromStat(t); }
    static double speedForceFromStat(double t) { return K::speedForceFromStat(t); }
    static int reactionFromStat(double t) { return K::reactionFromStat(t); }
    static double getDiveForceStat(double v) { return K::getDiveForceStat(v); }
    static double getMoveStat(double v) { return K::getMoveStat(v); }
    static double getReactionStat(double v) { return K::getReactionStat(v); }
    static double getSpeedStat(double d, double m) { return K::getSpeedStat(d, m); }

    double diveForce() const { return _v.diveForce; }
    int diveReaction() const { return _v.diveReaction; }
    bool isKeeper() const override { return true; }
    // A constant of KeeperValues, so neither the table row nor a loaded payload changes it.
    double shootForce() const override { return KeeperValues::SHOOT_FORCE; }
    double skill() const override { return _v.skill(); }
    void setSpeed(double stat);
    void setDiveReaction(double stat) { _v.diveReaction = KeeperValues::reactionFromStat(stat); }

    nlohmann::ordered_json toObject() const override;
    void fromObject(const nlohmann::json& o, PayloadReport* report = nullptr) override;
    std::unique_ptr<BasePlayerData> clone() const override;
    std::unique_ptr<KeeperData> filter() const;

  protected:
    bool valueAcceptable(const std::string& key, double value) const override;

  private:
    // The move force is kept in the base as speed(), so copying _v alone would lose it.
    KeeperValues _v;
};

}  // namespace model
