/*
 * Converts a field player's stats to physical values and back, and saves, loads and copies them.
 * Table stats are divided by 10 before they reach the mappings, while the setters pass their stat
 * on undivided. The running speed lives in the base record and the rest in FieldPlayerValues, so
 * methods that need both take the speed as an argument. Saving and loading handle the base part
 * first, then the field values.
 */
#include "model/PlayerData.h"

#include <cmath>

#include "model/PayloadReport.h"

namespace model {

using V = FieldPlayerValues;

// The mappings to a value pass the minimum first, while the get...Stat ones pass the maximum
// first. Both are plain doubles, so a swap would still compile.
double V::runForceFromStat(double t) {
    return BasePlayerData::statToSkill(MIN_RUN_FORCE, MAX_RUN_FORCE, t);
}
double V::shootForceFromStat(double t) {
    return BasePlayerData::statToSkill(MIN_SHOOT_FORCE, MAX_SHOOT_FORCE, t);
}
// The trailing true marks a scale where a better stat gives a smaller value. getControlStat must
// pass it too, or a stat would not survive the trip to a value and back; the reaction time pair
// follows the same rule.
double V::controlCoefFromStat(double t) {
    return BasePlayerData::statToSkill(MIN_CONTROL_COEF, MAX_CONTROL_COEF, t, true);
}
// The fraction of a millisecond is dropped, so the stat read back can differ slightly from the one
// set.
int V::reactionTimeFromStat(double t) {
    return static_cast<int>(
        std::trunc(BasePlayerData::statToSkill(MIN_REACTION_TIME, MAX_REACTION_TIME, t, true)));
}
double V::strengthFromStat(double t) {
    return BasePlayerData::statToSkill(MIN_STRENGTH, MAX_STRENGTH, t);
}
double V::tackleShootForceFromStat(double t) {
    return BasePlayerData::statToSkill(MIN_TACKLE_SHOOT_FORCE, MAX_TACKLE_SHOOT_FORCE, t);
}
double V::tackleForceFromStat(double t) {
    return BasePlayerData::statToSkill(MIN_TACKE_FORCE, MAX_TACKE_FORCE, t);
}
// The gap must be taken from the old speed before runForceOwned is overwritten. With speed 1700
// and 1800 with the ball, a stat worth 1900 stores 2000 and answers 1900. The caller has to store
// the answer as the new speed, or the gap will be wrong at the next change.
double V::changeRunForce(double speed, double stat) {
    double owned = runForceOwned - speed;
    double newSpeed = runForceFromStat(stat);
    runForceOwned = newSpeed + owned;
    return newSpeed;
}
void V::setDefense(double stat) {
    tackleForce = tackleForceFromStat(stat);
    tackleShootForce = tackleShootForceFromStat(stat);
}
double V::getRunStat(double v) {
    return BasePlayerData::getStat(v, MAX_RUN_FORCE, MIN_RUN_FORCE);
}
double V::getShootStat(double v) {
    return BasePlayerData::getStat(v, MAX_SHOOT_FORCE, MIN_SHOOT_FORCE);
}
double V::getControlStat(double v) {
    return BasePlayerData::getStat(v, MAX_CONTROL_COEF, MIN_CONTROL_COEF, true);
}
double V::getStrengthStat(double v) {
    return BasePlayerData::getStat(v, MAX_STRENGTH, MIN_STRENGTH);
}
double V::getReactionTimeStat(double v) {
    return BasePlayerData::getStat(v, MAX_REACTION_TIME, MIN_REACTION_TIME, true);
}
double V::getTackleShootForceStat(double v) {
    return BasePlayerData::getStat(v, MAX_TACKLE_SHOOT_FORCE, MIN_TACKLE_SHOOT_FORCE);
}
double V::getTackleForceStat(double v) {
    return BasePlayerData::getStat(v, MAX_TACKE_FORCE, MIN_TACKE_FORCE);
}
// Averages the two tackle stats, so 0.6 and 0.8 give 0.7. setDefense gives both values the same
// stat.
double V::getDefenseStat(double tso, double tf) {
    return (getTackleShootForceStat(tso) + getTackleForceStat(tf)) / 2;
}

// The plain mean of five stats. The two tackle values share one of the five places, so each weighs
// a tenth; speed with the ball, reaction time and the probabilities do not count.
double V::skill(double speed) const {
    return (getRunStat(speed) + getShootStat(shootForce) + getControlStat(controlBallCoef) +
            getStrengthStat(strength) + getDefenseStat(tackleShootForce, tackleForce)) /
           5;
}

// The keys must match those in readValues and acceptable. "shootZForce" is written but not read
// back.
void V::write(nlohmann::ordered_json& o) const {
    o["strength"] = strength;
    o["runForceOwned"] = runForceOwned;
    o["tackleShootForce"] = tackleShootForce;
    o["tackleForce"] = tackleForce;
    o["controlBallCoef"] = controlBallCoef;
    o["shootForce"] = shootForce;
    o["shootZForce"] = shootZForce;
    o["reactionTime"] = reactionTime;
    o["stamina"] = stamina;
    o["refill"] = refill;
    o["tackleProba"] = tackleProba;
    o["passProba"] = passProba;
    o["shootProba"] = shootProba;
    o["pressingTimeout"] = pressingTimeout;
}

// Physical values are judged by converting them back to stats, so changing a MIN or MAX constant
// also changes which saved values pass.
bool V::acceptable(const std::string& key, double v) {
    // The small margin lets a value at either end pass despite floating-point rounding. NaN fails,
    // as its comparisons are false.
    auto stat = [](double s) { return BasePlayerData::LOWEST_TABLE_STAT / 10 - 1e-6 <= s && s <= 1 + 1e-6; };
    if (key == "speed" || key == "runForceOwned") return stat(getRunStat(v));
    if (key == "strength") return stat(getStrengthStat(v));
    if (key == "tackleShootForce") return stat(getTackleShootForceStat(v));
    if (key == "tackleForce") return stat(getTackleForceStat(v));
    if (key == "controlBallCoef") return stat(getControlStat(v));
    if (key == "shootForce") return stat(getShootStat(v));
    if (key == "reactionTime") return stat(getReactionTimeStat(v));
    if (key == "tackleProba" || key == "passProba" || key == "shootProba") return v >= 0 && v <= 100;
    if (key == "stamina" || key == "refill" || key == "pressingTimeout") return v >= 0;
    return true;
}

// Only the seven stats with a mapping are divided by 10; the vertical shot force, stamina, refill,
// probabilities and pressing timeout are stored as given.
FieldPlayerValues FieldPlayerValues::fromTable(double strengthStat, double runForceOwnedStat,
                                               double tackleShootStat, double tackleForceStat,
                                               double controlBallStat, double shootForceStat,
                                               double shootZForce, double reactionTimeStat, double stamina,
                                               double refill, double tackleProba, double passProba,
                                               double shootProba, int pressingTimeout) {
    FieldPlayerValues v;
    v.strength = strengthFromStat(strengthStat / 10);
    v.runForceOwned = runForceFromStat(runForceOwnedStat / 10);
    v.tackleShootForce = tackleShootForceFromStat(tackleShootStat / 10);
    v.tackleForce = tackleForceFromStat(tackleForceStat / 10);
    v.controlBallCoef = controlCoefFromStat(controlBallStat / 10);
    v.shootForce = shootForceFromStat(shootForceStat / 10);
    v.shootZForce = shootZForce;
    v.reactionTime = reactionTimeFromStat(reactionTimeStat / 10);
    v.stamina = stamina;
    v.refill = refill;
    v.tackleProba = tackleProba;
    v.passProba = passProba;
    v.shootProba = shootProba;
    v.pressingTimeout = pressingTimeout;
    return v;
}

// The base constructor is called with price before role and body before portrait, the reverse of
// the order here. The art references are all strings, so the compiler would not notice a swap.
PlayerData::PlayerData(std::string firstName, std::string name, double height, double strengthStat,
                       double runForceStat, double runForceOwnedStat, double tackleShootStat,
                       double tackleForceStat, double controlBallStat, double shootForceStat,
                       double shootZForce, double reactionTimeStat, unsigned role, int price,
                       int contractsCount, double stamina, double refill, double tackleProba,
                       double passProba, double shootProba, int pressingTimeout, ArtRef playerClass,
                       ArtRef portraitClass, ArtRef bodyClass, ArtRef headClass, std::string headName,
                       unsigned colorBody, int unlockLevel, int unlockPosX, int unlockPosY)
    : BasePlayerData(std::move(firstName), std::move(name), height, V::runForceFromStat(runForceStat / 10),
                     price, role, std::move(playerClass), std::move(bodyClass), std::move(portraitClass),
                     std::move(headClass), std::move(headName), colorBody, contractsCount, unlockLevel,
                     unlockPosX, unlockPosY) {
    _v = V::fromTable(strengthStat, runForceOwnedStat, tackleShootStat, tackleForceStat, controlBallStat,
                      shootForceStat, shootZForce, reactionTimeStat, stamina, refill, tackleProba, passProba,
                      shootProba, pressingTimeout);
}

// Updates the speed and the speed with the ball together, keeping their gap.
void PlayerData::setRunForce(double stat) {
    setSpeedValue(_v.changeRunForce(speed(), stat));
}

void PlayerData::setShootForce(double stat) {
    _v.shootForce = V::shootForceFromStat(stat);
}
void PlayerData::setStrength(double stat) {
    _v.strength = V::strengthFromStat(stat);
}
void PlayerData::setControlForce(double stat) {
    _v.controlBallCoef = V::controlCoefFromStat(stat);
}
void PlayerData::setDefense(double stat) {
    _v.setDefense(stat);
}

nlohmann::ordered_json PlayerData::toObject() const {
    auto o = BasePlayerData::toObject();
    _v.write(o);
    return o;
}

// Both checks must agree. A key the field values do not know passes the second one, which leaves
// the decision to the base.
bool PlayerData::valueAcceptable(const std::string& key, double value) const {
    return BasePlayerData::valueAcceptable(key, value) && V::acceptable(key, value);
}

// A key that yields no usable number leaves the value already in v, so the caller must fill v with
// its defaults first. The whole-number fields are also tested with fitsInt, since casting a double
// outside the int range is undefined.
void PlayerData::readValues(const nlohmann::json& o, FieldPlayerValues& v, PayloadReport* report,
                            const std::string& who) {
    auto get = [&](const char* key) -> std::optional<double> {
        auto n = readNumber(o, key, report);
        // The range check runs only when there is a report; without one, a number is taken
        // whatever its range.
        if (n && report && !V::acceptable(key, *n)) {
            report->add(std::string("\"") + key + "\" is out of range for " + who);
            return std::nullopt;
        }
        return n;
    };
    if (auto n = get("strength")) v.strength = *n;
    if (auto n = get("runForceOwned")) v.runForceOwned = *n;
    if (auto n = get("tackleShootForce")) v.tackleShootForce = *n;
    if (auto n = get("tackleForce")) v.tackleForce = *n;
    if (auto n = get("controlBallCoef")) v.controlBallCoef = *n;
    if (auto n = get("shootForce")) v.shootForce = *n;
    // The vertical shot force always comes from the tables.
    if (auto n = get("reactionTime"); n && BasePlayerData::fitsInt(*n))
        v.reactionTime = static_cast<int>(std::trunc(*n));
    if (auto n = get("stamina")) v.stamina = *n;
    if (auto n = get("refill")) v.refill = *n;
    if (auto n = get("tackleProba")) v.tackleProba = *n;
    if (auto n = get("passProba")) v.passProba = *n;
    if (auto n = get("shootProba")) v.shootProba = *n;
    if (auto n = get("pressingTimeout"); n && BasePlayerData::fitsInt(*n))
        v.pressingTimeout = static_cast<int>(std::trunc(*n));
}

// The base part is read first, and the name used in reports is taken after it: the id, or the
// stored name if the id is empty. Anything but a JSON object leaves the field values as they were.
void PlayerData::fromObject(const nlohmann::json& o, PayloadReport* report) {
    BasePlayerData::fromObject(o, report);
    if (!o.is_object()) return;
    readValues(o, _v, report, id().empty() ? storedName() : id());
}

// Copies the whole record behind a base pointer. A subclass needs its own override, or its added
// members are lost in the copy.
std::unique_ptr<BasePlayerData> PlayerData::clone() const {
    return std::make_unique<PlayerData>(*this);
}

// The same full copy as clone, but typed as PlayerData so the caller needs no cast.
std::unique_ptr<PlayerData> PlayerData::filter() const {
    return std::make_unique<PlayerData>(*this);
}

}  // namespace model
