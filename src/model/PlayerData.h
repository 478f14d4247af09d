#pragma once
#include "model/BasePlayerData.h"

namespace model {

// The physical values of a field player beyond the base record, with their stat mappings. Shared
// by the club and world-cup field players so both map and save exactly alike.
//
// Forces are Body::setForce kicks: one adds force / mass × Body::rate pitch units per second to the
// velocity.
struct FieldPlayerValues {
    static constexpr double MIN_RUN_FORCE = 1500, MAX_RUN_FORCE = 2000;          // force
    static constexpr double MIN_SHOOT_FORCE = 210000, MAX_SHOOT_FORCE = 310000;  // force, cap of one shot
    // Dribble kick force = coefficient × run force with the ball; a better stat gives the smaller one.
    static constexpr double MIN_CONTROL_COEF = 22, MAX_CONTROL_COEF = 27;
    static constexpr double MIN_STRENGTH = 0, MAX_STRENGTH = 150;  // duel score, compared between players
    static constexpr double MIN_TACKE_FORCE = 2000, MAX_TACKE_FORCE = 5000;                  // force
    static constexpr double MIN_TACKLE_SHOOT_FORCE = 50000, MAX_TACKLE_SHOOT_FORCE = 70000;  // force
    static constexpr double MIN_TACKLE_PROBA = 1, MAX_TACKLE_PROBA = 10;               // percent per frame
    static constexpr double MIN_PASS_PROBA = 1, MAX_PASS_PROBA = 10;                   // percent per frame
    static constexpr double MIN_SHOOT_PROBA = 1, MAX_SHOOT_PROBA = 10;                 // percent per frame
    static constexpr double MIN_PRESSING_TIMEOUT = 4000, MAX_PRESSING_TIMEOUT = 1000;  // ms
    static constexpr double MIN_REACTION_TIME = 0, MAX_REACTION_TIME = 200;            // ms

    double runForceOwned = 0;
    double tackleShootForce = 0;
    double tackleForce = 0;
    double controlBallCoef = 0;
    double shootForce = 0;
    double shootZForce = 0;
    int reactionTime = 0;
    double strength = 0;
    double stamina = 0;
    double refill = 0;
    double tackleProba = 0, passProba = 0, shootProba = 0;
    int pressingTimeout = 0;

    static double runForceFromStat(double t);
    static double shootForceFromStat(double t);
    static double controlCoefFromStat(double t);
    static int reactionTimeFromStat(double t);
    static double strengthFromStat(double t);
    static double tackleShootForceFromStat(double t);
    static double tackleForceFromStat(double t);
    static double getRunStat(double v);
    static double getShootStat(double v);
    static double getControlStat(double v);
    static double getStrengthStat(double v);
    static double getReactionTimeStat(double v);
    static double getTackleShootForceStat(double v);
    static double getTackleForceStat(double v);
    static double getDefenseStat(double tackleShootForce, double tackleForce);

    // The values of a table row, whose stats run from 0 to 100 in tenths of the 0-10 scale.
    static FieldPlayerValues fromTable(double strengthStat, double runForceOwnedStat, double tackleShootStat,
                                       double tackleForceStat, double controlBallStat, double shootForceStat,
                                       double shootZForce, double reactionTimeStat, double stamina,
                                       double refill, double tackleProba, double passProba, double shootProba,
                                       int pressingTimeout);

    // A new run-force stat: answers the new speed; the extra speed with the ball is kept on top of it.
    double changeRunForce(double speed, double stat);
    void setDefense(double stat);

    double skill(double speed) const;
    void write(nlohmann::ordered_json& o) const;
    // Range check of a loaded value by key; true for keys it does not know.
    static bool acceptable(const std::string& key, double value);
};

class PlayerData : public BasePlayerData {
  public:
    PlayerData(std::string firstName, std::string name, double height, double strengthStat,
               double runForceStat, double runForceOwnedStat, double tackleShootStat, double tackleForceStat,
               double controlBallStat, double shootForceStat, double shootZForce, double reactionTimeStat,
               unsigned role, int price, int contractsCount, double stamina, double refill,
               double tackleProba, double passProba, double shootProba, int pressingTimeout,
               ArtRef playerClass, ArtRef portraitClass, ArtRef bodyClass, ArtRef headClass,
               std::string headName, unsigned colorBody, int unlockLevel, int unlockPosX = 0,
               int unlockPosY = 0);

    static double runForceFromStat(double t) { return FieldPlayerValues::runForceFromStat(t); }
    static double shootForceFromStat(double t) { return FieldPlayerValues::shootForceFromStat(t); }
    static double controlCoefFromStat(double t) { return FieldPlayerValues::controlCoefFromStat(t); }
    static int reactionTimeFromStat(double t) { return FieldPlayerValues::reactionTimeFromStat(t); }
    static double strengthFromStat(double t) { return FieldPlayerValues::strengthFromStat(t); }
    static double tackleShootForceFromStat(double t) {
        return FieldPlayerValues::tackleShootForceFromStat(t);
    }
    static double tackleForceFromStat(double t) { return FieldPlayerValues::tackleForceFromStat(t); }
    static double getRunStat(double v) { return FieldPlayerValues::getRunStat(v); }
    static double getShootStat(double v) { return FieldPlayerValues::getShootStat(v); }
    static double getControlStat(double v) { return FieldPlayerValues::getControlStat(v); }
    static double getStrengthStat(double v) { return FieldPlayerValues::getStrengthStat(v); }
    static double getReactionTimeStat(double v) { return FieldPlayerValues::getReactionTimeStat(v); }
    static double getTackleShootForceStat(double v) { return FieldPlayerValues::getTackleShootForceStat(v); }
    static double getTackleForceStat(double v) { return FieldPlayerValues::getTackleForceStat(v); }
    static double getDefenseStat(double a, double b) { return FieldPlayerValues::getDefenseStat(a, b); }

    double runForceOwned() const { return _v.runForceOwned; }
    double tackleShootForce() const { return _v.tackleShootForce; }
    double tackleForce() const { return _v.tackleForce; }
    double controlBallCoef() const { return _v.controlBallCoef; }
    double controlBallForce() const { return _v.controlBallCoef * _v.runForceOwned; }
    double shootForce() const override { return _v.shootForce; }
    double shootZForce() const { return _v.shootZForce; }
    int reactionTime() const { return _v.reactionTime; }
    void setReactionTime(int ms) { _v.reactionTime = ms; }
    double strength() const { return _v.strength; }
    double stamina() const { return _v.stamina; }
    double refill() const { return _v.refill; }
    double tackleProba() const { return _v.tackleProba; }
    double passProba() const { return _v.passProba; }
    double shootProba() const { return _v.shootProba; }
    int pressingTimeout() const { return _v.pressingTimeout; }
    const FieldPlayerValues& values() const { return _v; }

    void setRunForce(double stat);
    void setShootForce(double stat);
    void setStrength(double stat);
    void setControlForce(double stat);
    void setDefense(double stat);

    double skill() const override { return _v.skill(speed()); }
    nlohmann::ordered_json toObject() const override;
    void fromObject(const nlohmann::json& o, PayloadReport* report = nullptr) override;
    std::unique_ptr<BasePlayerData> clone() const override;
    std::unique_ptr<PlayerData> filter() const;

    // Reads the field-player keys of a saved form into `v` (shared with the world-cup records).
    static void readValues(const nlohmann::json& o, FieldPlayerValues& v, PayloadReport* report,
                           const std::string& who);

  protected:
    bool valueAcceptable(const std::string& key, double value) const override;

  private:
    FieldPlayerValues _v;
};

}  // namespace model
