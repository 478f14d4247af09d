/*
 * Builds a world-cup field player from table statistics, saves and loads it, and converts it to a
 * club PlayerData. The run force goes to the base class as its speed and the other match values go
 * to _v, so setRunForce(), toObject() and filter() have to deal with both. Loading runs the base
 * first and goes no further when the payload is not a JSON object.
 */
#include "model/WorldCupPlayerData.h"

namespace model {

using V = FieldPlayerValues;

WorldCupPlayerData::WorldCupPlayerData(std::string firstName, std::string name, double height,
                                       double strengthStat, double runForceStat, double runForceOwnedStat,
                                       double tackleShootStat, double tackleForceStat, double controlBallStat,
                                       double shootForceStat, double shootZForce, double reactionTimeStat,
                                       unsigned role, int price, int contractsCount, double stamina,
                                       double refill, double tackleProba, double passProba, double shootProba,
                                       int pressingTimeout, ArtRef playerClass, ArtRef portraitClass,
                                       ArtRef bodyClass, ArtRef headClass, std::string headName,
                                       unsigned colorBody, int unlockLevel, int unlockPosX, int unlockPosY)
    : WorldCupBasePlayerData(
          std::move(firstName), std::move(name), height, V::runForceFromStat(runForceStat / 10), price, role,
          std::move(playerClass), std::move(bodyClass), std::move(portraitClass), std::move(headClass),
          std::move(headName), colorBody, contractsCount, unlockLevel, unlockPosX, unlockPosY) {
    // The run statistic was divided by 10 for the base; these columns go to fromTable() undivided,
    // as the table has them.
    _v = V::fromTable(strengthStat, runForceOwnedStat, tackleShootStat, tackleForceStat, controlBallStat,
                      shootForceStat, shootZForce, reactionTimeStat, stamina, refill, tackleProba, passProba,
                      shootProba, pressingTimeout);
}

void WorldCupPlayerData::setRunForce(double stat) {
    // The current speed is passed in because the base keeps it, and the result becomes the new
    // speed.
    setSpeedValue(_v.changeRunForce(speed(), stat));
}

void WorldCupPlayerData::setDefense(double stat) {
    _v.setDefense(stat);
}

nlohmann::ordered_json WorldCupPlayerData::toObject() const {
    auto o = BasePlayerData::toObject();
    _v.write(o);
    return o;
}

bool WorldCupPlayerData::valueAcceptable(const std::string& key, double value) const {
    // Either side can reject a value; the base is asked first, so V::acceptable() runs only for
    // what the base accepts.
    return BasePlayerData::valueAcceptable(key, value) && V::acceptable(key, value);
}

void WorldCupPlayerData::fromObject(const nlohmann::json& o, PayloadReport* report) {
    BasePlayerData::fromObject(o, report);
    if (!o.is_object()) return;
    PlayerData::readValues(o, _v, report, id().empty() ? storedName() : id());
}

std::unique_ptr<PlayerData> WorldCupPlayerData::filter() const {
    // Mapped values go back to table units, so a strength statistic of 0.7 is passed as 7;
    // shootZForce, stamina, refill, the three chances and the pressing timeout go across as held.
    // The order must match the PlayerData constructor, since neighbouring numbers can be swapped
    // without a compile error.
    auto p = std::make_unique<PlayerData>(
        firstName(), name(), height(), V::getStrengthStat(_v.strength) * 10, V::getRunStat(speed()) * 10,
        V::getRunStat(_v.runForceOwned) * 10, V::getTackleShootForceStat(_v.tackleShootForce) * 10,
        V::getTackleForceStat(_v.tackleForce) * 10, V::getControlStat(_v.controlBallCoef) * 10,
        V::getShootStat(_v.shootForce) * 10, _v.shootZForce, V::getReactionTimeStat(_v.reactionTime) * 10,
        role(), price(), contractsCount(), _v.stamina, _v.refill, _v.tackleProba, _v.passProba, _v.shootProba,
        _v.pressingTimeout, playerClass(), portraitClass(), bodyClass(), headClass(), headName(), colorBody(),
        unlockLevel(), unlockPosX(), unlockPosY());
    if (!id().empty()) p->setId(id());
    return p;
}

std::unique_ptr<BasePlayerData> WorldCupPlayerData::clone() const {
    return filter();
}

}  // namespace model
