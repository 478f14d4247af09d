/*
 * Holds a keeper's dive values and the conversions between values and stats in a plain struct,
 * which KeeperData wraps and forwards to. Speed is split between two places: the dive force lives
 * in the struct and the movement force in the base class, so setSpeed has to change both.
 */
#pragma once
#include "model/BasePlayerData.h"

namespace model {

// A keeper's values beyond the base record; shared with the world-cup keepers. Forces are
// Body::setForce kicks, as for the field players.
struct KeeperValues {
    static constexpr double MIN_DIVE_FORCE = 800, MAX_DIVE_FORCE = 1600;   // force
    static constexpr double MIN_MOVE_FORCE = 1200, MAX_MOVE_FORCE = 1500;  // force
    static constexpr double MIN_REACTION = 60, MAX_REACTION = 130;         // ms
    static constexpr double SHOOT_FORCE = 250000;                          // force, cap of its kicks

    // Both values start at 0, outside the ranges above, until a constructor, setter or readValues
    // fills them.
    double diveForce = 0;
    int diveReaction = 0;

    static double diveForceFromStat(double t);
    static double speedForceFromStat(double t);
    static int reactionFromStat(double t);
    static double getDiveForceStat(double v);
    static double getMoveStat(double v);
    static double getReactionStat(double v);
    // Takes the two forces, not stats, and averages the stats they stand for: 0.8 and 0.6 give
    // 0.7.
    static double getSpeedStat(double diveForce, double moveForce);

    // Averages dive force and reaction only; the movement force doesn't count towards skill.
    double skill() const { return (getDiveForceStat(diveForce) + getReactionStat(diveReaction)) / 2; }
    static bool acceptable(const std::string& key, double value);
};

class KeeperData : public BasePlayerData {
  public:
    // Stats are given here at ten times their fraction, so 7 means 0.7, unlike in the setters
    // below.
    KeeperData(std::string firstName, std::string name, double diveForceStat, double moveForceStat,
               double height, double diveReactionStat, int price, int contractsCount, int unlockLevel,
               ArtRef playerClass, ArtRef portraitClass, ArtRef bodyClass, int unlockPosX, int unlockPosY,
               unsigned colorBody, ArtRef headClass = {}, std::string headName = {});

    static double diveForceFromStat(double t) { return KeeperValues::diveForceFromStat(t); }
    static double speedForceFromStat(double t) { return KeeperValues::speedForceFromStat(t); }
    static int reactionFromStat(double t) { return KeeperValues::reactionFromStat(t); }
    static double getDiveForceStat(double v) { return KeeperValues::getDiveForceStat(v); }
    static double getMoveStat(double v) { return KeeperValues::getMoveStat(v); }
    static double getReactionStat(double v) { return KeeperValues::getReactionStat(v); }
    static double getSpeedStat(double d, double m) { return KeeperValues::getSpeedStat(d, m); }

    double diveForce() const { return _v.diveForce; }
    int diveReaction() const { return _v.diveReaction; }
    bool isKeeper() const override { return true; }
    // The same for each KeeperData, whatever his stats.
    double shootForce() const override { return KeeperValues::SHOOT_FORCE; }
    double skill() const override { return _v.skill(); }

    // Takes a fraction and overwrites both the dive and the movement force.
    void setSpeed(double stat);
    void setDiveReaction(double stat);

    nlohmann::ordered_json toObject() const override;
    void fromObject(const nlohmann::json& o, PayloadReport* report = nullptr) override;
    std::unique_ptr<BasePlayerData> clone() const override;
    std::unique_ptr<KeeperData> filter() const;

    // Fills a bare KeeperValues, so it also serves records that are not a KeeperData. `who` is
    // used only to name the player in reports.
    static void readValues(const nlohmann::json& o, KeeperValues& v, PayloadReport* report,
                           const std::string& who);

  protected:
    // A value has to pass the base class's check as well as the keeper's own.
    bool valueAcceptable(const std::string& key, double value) const override;

  private:
    KeeperValues _v;
};

}  // namespace model
