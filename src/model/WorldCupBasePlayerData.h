#pragma once
#include "model/BasePlayerData.h"

namespace model {

// Base of the world-cup squad records: they show a disguised name while the profile asks for it.
class WorldCupBasePlayerData : public BasePlayerData {
  public:
    WorldCupBasePlayerData(std::string firstName, std::string name, double height, double speed, int price,
                           unsigned role, ArtRef playerClass, ArtRef bodyClass, ArtRef portraitClass,
                           ArtRef headClass, std::string headName, unsigned colorBody, int contractsCount,
                           int unlockLevel, int unlockPosX = 0, int unlockPosY = 0);

    // The disguise while there is no profile or its fake-name setting is on, else the name as given.
    std::string name() const override;
    const std::string& fakeName() const { return _fakeName; }

  private:
    std::string _fakeName;
};

}  // namespace model
