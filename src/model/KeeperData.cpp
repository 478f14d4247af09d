/*
 * Converts a keeper's stats to forces and a reaction time and back, and loads, saves and copies
 * his record. Stats are fractions up to 1 here, except in the constructor, which takes them ten
 * times larger. Loading and saving run the base part first and then handle the two dive values
 * kept in _v.
 */
#include "model/KeeperData.h"

#include <cmath>

#include "model/PayloadReport.h"

namespace model {

using K = KeeperValues;

double K::diveForceFromStat(double t) {
    return BasePlayerData::statToSkill(MIN_DIVE_FORCE, MAX_DIVE_FORCE, t);
}
double K::speedForceFromStat(double t) {
    return BasePlayerData::statToSkill(MIN_MOVE_FORCE, MAX_MOVE_FORCE, t);
}
int K::reactionFromStat(double t) {
    // Cut to whole milliseconds, so 87.9 becomes 87 and the stat read back can differ slightly.
    // getReactionStat passes the same true flag, and the two must agree.
    return static_cast<int>(std::trunc(BasePlayerData::statToSkill(MIN_REACTION, MAX_REACTION, t, true)));
}
double K::getDiveForceStat(double v) {
    return BasePlayerData::getStat(v, MAX_DIVE_FORCE, MIN_DIVE_FORCE);
}
double K::getMoveStat(double v) {
    return BasePlayerData::getStat(v, MAX_MOVE_FORCE, MIN_MOVE_FORCE);
}
double K::getReactionStat(double v) {
    return BasePlayerData::getStat(v, MAX_REACTION, MIN_REACTION, true);
}
double K::getSpeedStat(double d, double m) {
    return (getDiveForceStat(d) + getMoveStat(m)) / 2;
}

bool K::acceptable(const std::string& key, double v) {
    // The value is turned back into its stat, which must lie between a tenth of LOWEST_TABLE_STAT
    // and 1. The 1e-6 margin admits values that rounding pushed just past a limit. Keys not named
    // below pass.
    auto stat = [](double s) { return BasePlayerData::LOWEST_TABLE_STAT / 10 - 1e-6 <= s && s <= 1 + 1e-6; };
    if (key == "speed") return stat(getMoveStat(v));
    if (key == "diveForce") return stat(getDiveForceStat(v));
    if (key == "diveReaction") return stat(getReactionStat(v));
    return true;
}

// The base class takes the body art before the portrait, the reverse of the order here. Both are
// ArtRef, so a swap would compile unnoticed.
KeeperData::KeeperData(std::string firstName, std::string name, double diveForceStat, double moveForceStat,
                       double height, double diveReactionStat, int price, int contractsCount, int unlockLevel,
                       ArtRef playerClass, ArtRef portraitClass, ArtRef bodyClass, int unlockPosX,
                       int unlockPosY, unsigned colorBody, ArtRef headClass, std::string headName)
    : BasePlayerData(std::move(firstName), std::move(name), height, K::speedForceFromStat(moveForceStat / 10),
                     price, ROLE_KEEPER, std::move(playerClass), std::move(bodyClass),
                     std::move(portraitClass), std::move(headClass), std::move(headName), colorBody,
                     contractsCount, unlockLevel, unlockPosX, unlockPosY) {
    _v.diveForce = K::diveForceFromStat(diveForceStat / 10);
    _v.diveReaction = K::reactionFromStat(diveReactionStat / 10);
}

void KeeperData::setSpeed(double stat) {
    // One stat sets both forces: a keeper with dive 0.8 and movement 0.6 has a speed of 0.7, and
    // setSpeed(0.7) levels both to 0.7.
    _v.diveForce = K::diveForceFromStat(stat);
    setSpeedValue(K::speedForceFromStat(stat));
}

void KeeperData::setDiveReaction(double stat) {
    _v.diveReaction = K::reactionFromStat(stat);
}

nlohmann::ordered_json KeeperData::toObject() const {
    auto o = BasePlayerData::toObject();
    o["diveForce"] = _v.diveForce;
    o["diveReaction"] = _v.diveReaction;
    return o;
}

bool KeeperData::valueAcceptable(const std::string& key, double value) const {
    return BasePlayerData::valueAcceptable(key, value) && K::acceptable(key, value);
}

void KeeperData::readValues(const nlohmann::json& o, KeeperValues& v, PayloadReport* report,
                            const std::string& who) {
    auto get = [&](const char* key) -> std::optional<double> {
        auto n = readNumber(o, key, report);
        // The range check runs only when there is a report; without one the number is taken as
        // read. A missing or refused value leaves the field as it was.
        if (n && report && !K::acceptable(key, *n)) {
            report->add(std::string("\"") + key + "\" is out of range for " + who);
            return std::nullopt;
        }
        return n;
    };
    // fitsInt comes first because casting a double outside the int range is undefined.
    if (auto n = get("diveReaction"); n && fitsInt(*n)) v.diveReaction = static_cast<int>(std::trunc(*n));
    if (auto n = get("diveForce")) v.diveForce = *n;
}

void KeeperData::fromObject(const nlohmann::json& o, PayloadReport* report) {
    BasePlayerData::fromObject(o, report);
    if (!o.is_object()) return;
    readValues(o, _v, report, id().empty() ? storedName() : id());
}

std::unique_ptr<BasePlayerData> KeeperData::clone() const {
    return std::make_unique<KeeperData>(*this);
}

std::unique_ptr<KeeperData> KeeperData::filter() const {
    return std::make_unique<KeeperData>(*this);
}

}  // namespace model
