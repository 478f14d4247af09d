/*
 * Gives a world-cup player two names, working out the disguise once at construction and choosing
 * between the two whenever the name is asked for.
 */
#include "model/WorldCupBasePlayerData.h"

#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/UserSession.h"

namespace model {

WorldCupBasePlayerData::WorldCupBasePlayerData(std::string firstName, std::string name, double height,
                                               double speed, int price, unsigned role, ArtRef playerClass,
                                               ArtRef bodyClass, ArtRef portraitClass, ArtRef headClass,
                                               std::string headName, unsigned colorBody, int contractsCount,
                                               int unlockLevel, int unlockPosX, int unlockPosY)
    : BasePlayerData(std::move(firstName), std::move(name), height, speed, price, role,
                     std::move(playerClass), std::move(bodyClass), std::move(portraitClass),
                     std::move(headClass), std::move(headName), colorBody, contractsCount, unlockLevel,
                     unlockPosX, unlockPosY) {
    // The name was moved into the base, so it is read back from there. One containing a hyphen
    // serves unchanged as its own disguise.
    const std::string& own = storedName();
    _fakeName = own.find('-') != std::string::npos ? own : makeFakeName(own);
}

std::string WorldCupBasePlayerData::name() const {
    const UserSession* user = Cache::instance().user();
    // The setting is read on each call, so a change in the profile shows without rebuilding any
    // player.
    if (!user || user->useFakePlayerName()) return _fakeName;
    return storedName();
}

}  // namespace model
