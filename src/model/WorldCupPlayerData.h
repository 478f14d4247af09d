/*
 * Declares a field player whose match numbers live in two places: the run force as the base
 * class's speed, the other field values in a FieldPlayerValues. The constructor takes statistics
 * on the table's scale of 0 to 10, while setShootForce(), setStrength() and setControlForce() take
 * 0 to 1 and map it before storing. The getters return mapped values, and the static functions
 * convert in both directions without needing a record.
 */
#pragma once
#include "model/PlayerData.h"
#include "model/WorldCupBasePlayerData.h"

namespace model {

// A world-cup field player; maps and saves exactly like a club field player.
class WorldCupPlayerData : public WorldCupBasePlayerData {
  public:
    // The two run statistics part ways here: runForceStat becomes the base's speed(),
    // runForceOwnedStat goes to _v. Only the unlock position has defaults.
    WorldCupPlayerData(std::string firstName, std::string name, double height, double strengthStat,
                       double runForceStat, double runForceOwnedStat, double tackleShootStat,
                       double tackleForceStat, double controlBallStat, double shootForceStat,
                       double shootZForce, double reactionTimeStat, unsigned role, int price,
                       int contractsCount, double stamina, double refill, double tackleProba,
                       double passProba, double shootProba, int pressingTimeout, ArtRef playerClass,
                       ArtRef portraitClass, ArtRef bodyClass, ArtRef headClass, std::string headName,
                       unsigned colorBody, int unlockLevel, int unlockPosX = 0, int unlockPosY = 0);

    using V = FieldPlayerValues;
    // These limits are aliases of the ones in FieldPlayerValues, so a range is changed there and
    // not here.
    static constexpr double MIN_RUN_FORCE = V::MIN_RUN_FORCE, MAX_RUN_FORCE = V::MAX_RUN_FORCE;
    static constexpr double MIN_SHOOT_FORCE = V::MIN_SHOOT_FORCE, MAX_SHOOT_FORCE = V::MAX_SHOOT_FORCE;
    static constexpr double MIN_CONTROL_COEF = V::MIN_CONTROL_COEF, MAX_CONTROL_COEF = V::MAX_CONTROL_COEF;
    static constexpr double MIN_STRENGTH = V::MIN_STRENGTH, MAX_STRENGTH = V::MAX_STRENGTH;
    static constexpr double MIN_TACKE_FORCE = V::MIN_TACKE_FORCE, MAX_TACKE_FORCE = V::MAX_TACKE_FORCE;
    static constexpr double MIN_TACKLE_SHOOT_FORCE = V::MIN_TACKLE_SHOOT_FORCE;
    static constexpr double MAX_TACKLE_SHOOT_FORCE = V::MAX_TACKLE_SHOOT_FORCE;
    static constexpr double MIN_TACKLE_PROBA = V::MIN_TACKLE_PROBA, MAX_TACKLE_PROBA = V::MAX_TACKLE_PROBA;
    static constexpr double MIN_PASS_PROBA = V::MIN_PASS_PROBA, MAX_PASS_PROBA = V::MAX_PASS_PROBA;
    static constexpr double MIN_SHOOT_PROBA = V::MIN_SHOOT_PROBA, MAX_SHOOT_PROBA = V::MAX_SHOOT_PROBA;
    static constexpr double MIN_PRESSING_TIMEOUT = V::MIN_PRESSING_TIMEOUT;
    static constexpr double MAX_PRESSING_TIMEOUT = V::MAX_PRESSING_TIMEOUT;
    static constexpr double MIN_REACTION_TIME = V::MIN_REACTION_TIME,
                            MAX_REACTION_TIME = V::MAX_REACTION_TIME;

    // The same mappings as the club records': statistics on 0-1 to values and back.
    static double runForceFromStat(double t) { return V::runForceFromStat(t); }
    static double shootForceFromStat(double t) { return V::shootForceFromStat(t); }
    static double controlCoefFromStat(double t) { return V::controlCoefFromStat(t); }
    // Returns a whole number, so converting a statistic to a time and back can lose a fraction.
    static int reactionTimeFromStat(double t) { return V::reactionTimeFromStat(t); }
    static double strengthFromStat(double t) { return V::strengthFromStat(t); }
    static double tackleShootForceFromStat(double t) { return V::tackleShootForceFromStat(t); }
    static double tackleForceFromStat(double t) { return V::tackleForceFromStat(t); }
    static double getRunStat(double v) { return V::getRunStat(v); }
    static double getShootStat(double v) { return V::getShootStat(v); }
    static double getControlStat(double v) { return V::getControlStat(v); }
    static double getStrengthStat(double v) { return V::getStrengthStat(v); }
    static double getReactionTimeStat(double v) { return V::getReactionTimeStat(v); }
    static double getTackleShootForceStat(double v) { return V::getTackleShootForceStat(v); }
    static double getTackleForceStat(double v) { return V::getTackleForceStat(v); }
    static double getDefenseStat(double a, double b) { return V::getDefenseStat(a, b); }

    double runForceOwned() const { return _v.runForceOwned; }
    double tackleShootForce() const { return _v.tackleShootForce; }
    double tackleForce() const { return _v.tackleForce; }
    double controlBallCoef() const { return _v.controlBallCoef; }
    // Worked out on each call and not stored: a coefficient of 0.9 gives nine tenths of
    // runForceOwned, and a change to either factor shows at once.
    double controlBallForce() const { return _v.controlBallCoef * _v.runForceOwned; }
    double shootForce() const override { return _v.shootForce; }
    double shootZForce() const { return _v.shootZForce; }
    int reactionTime() const { return _v.reactionTime; }
    // Takes the time itself, not a statistic as the setters below do, and stores it without a
    // range check.
    void setReactionTime(int ms) { _v.reactionTime = ms; }
    double strength() const { return _v.strength; }
    double stamina() const { return _v.stamina; }
    double refill() const { return _v.refill; }
    double tackleProba() const { return _v.tackleProba; }
    double passProba() const { return _v.passProba; }
    double shootProba() const { return _v.shootProba; }
    int pressingTimeout() const { return _v.pressingTimeout; }
    // A live reference into this record: later setters show through it, and it must not outlive
    // the record. Read speed() for the run force.
    const FieldPlayerValues& values() const { return _v; }

    void setRunForce(double stat);
    // The statistic is on 0 to 1, so a table figure of 7 has to be passed as 0.7.
    void setShootForce(double stat) { _v.shootForce = FieldPlayerValues::shootForceFromStat(stat); }
    void setStrength(double stat) { _v.strength = FieldPlayerValues::strengthFromStat(stat); }
    void setControlForce(double stat) { _v.controlBallCoef = FieldPlayerValues::controlCoefFromStat(stat); }
    void setDefense(double stat);

    // The speed is handed over because the base class keeps it.
    double skill() const override { return _v.skill(speed()); }
    nlohmann::ordered_json toObject() const override;
    void fromObject(const nlohmann::json& o, PayloadReport* report = nullptr) override;
    // A plain club record carrying the name shown now and the same id.
    std::unique_ptr<BasePlayerData> clone() const override;
    // Does the work of clone() but keeps the concrete club type, so the caller needs no cast; the
    // caller owns the result.
    std::unique_ptr<PlayerData> filter() const;

  protected:
    bool valueAcceptable(const std::string& key, double value) const override;

  private:
    // Filled in the constructor body by fromTable(), once the base is built; fromObject() can
    // overwrite it later.
    FieldPlayerValues _v;
};

}  // namespace model
