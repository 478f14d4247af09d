/*
 * Turns the 0 to 10 statistics of a world-cup keeper's row into match values and, in filter(),
 * back into the arguments of a club keeper. The dive force and reaction sit in _v, while the move
 * force is held as the base class's speed, so building, changing and copying a keeper have to deal
 * with both places.
 */
#include "model/WorldCupKeeperData.h"

namespace model {

using K = KeeperValues;

WorldCupKeeperData::WorldCupKeeperData(std::string firstName, std::string name, double diveForceStat,
                                       double moveForceStat, double height, double diveReactionStat,
                                       int price, int contractsCount, int unlockLevel, ArtRef playerClass,
                                       ArtRef portraitClass, ArtRef bodyClass, int unlockPosX, int unlockPosY,
                                       unsigned colorBody, ArtRef headClass, std::string headName)
    : WorldCupBasePlayerData(std::move(firstName), std::move(name), height,
                             K::speedForceFromStat(moveForceStat / 10), price, ROLE_KEEPER,
                             std::move(playerClass), std::move(bodyClass), std::move(portraitClass),
                             std::move(headClass), std::move(headName), colorBody, contractsCount,
                             unlockLevel, unlockPosX, unlockPosY) {
    _v.diveForce = K::diveForceFromStat(diveForceStat / 10);
    _v.diveReaction = K::reactionFromStat(diveReactionStat / 10);
}

// One statistic on 0 to 1, not 0 to 10, drives both dive force and move speed; the reaction keeps
// its value.
void WorldCupKeeperData::setSpeed(double stat) {
    _v.diveForce = K::diveForceFromStat(stat);
    setSpeedValue(K::speedForceFromStat(stat));
}

nlohmann::ordered_json WorldCupKeeperData::toObject() const {
    auto o = BasePlayerData::toObject();
    o["diveForce"] = _v.diveForce;
    o["diveReaction"] = _v.diveReaction;
    return o;
}

bool WorldCupKeeperData::valueAcceptable(const std::string& key, double value) const {
    return BasePlayerData::valueAcceptable(key, value) && K::acceptable(key, value);
}

void WorldCupKeeperData::fromObject(const nlohmann::json& o, PayloadReport* report) {
    BasePlayerData::fromObject(o, report);
    if (!o.is_object()) return;
    // The report names the record by its id, or by the stored name while the id is empty.
    KeeperData::readValues(o, _v, report, id().empty() ? storedName() : id());
}

std::unique_ptr<KeeperData> WorldCupKeeperData::filter() const {
    // Undoes the constructor's scaling: a move statistic of 0.5 is passed as 5. The three art
    // arguments have one type, so swapping portrait and body here would still compile.
    auto k = std::make_unique<KeeperData>(
        firstName(), name(), K::getDiveForceStat(_v.diveForce) * 10, K::getMoveStat(speed()) * 10, height(),
        K::getReactionStat(_v.diveReaction) * 10, price(), contractsCount(), unlockLevel(), playerClass(),
        portraitClass(), bodyClass(), unlockPosX(), unlockPosY(), colorBody(), headClass(), headName());
    if (!id().empty()) k->setId(id());
    return k;
}

std::unique_ptr<BasePlayerData> WorldCupKeeperData::clone() const {
    return filter();
}

}  // namespace model
