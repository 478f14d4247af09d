#pragma once
#include "ui/contract/ContractScreen.h"

namespace model {
class WorldCupUserTeamData;
}

namespace ui {

// The contract screen of the user's world-cup team, opened from a tie's "my team": one page for
// each player of the user's copy of the cup team, all owned, every skill raisable to 10 for coins.
// Back builds the same tie again, at its pre-match screen. It loads its own art and goes through
// the screen queue.
class WorldCupContractScreen : public ContractScreen {
  public:
    explicit WorldCupContractScreen(int level = -1);

    // Makes the screen for a tie and displays it: what a tie's "my team" opens.
    static void open(const model::WorldCupUserTeamData* first, const model::WorldCupUserTeamData* second,
                     int round, int slot);

    // The tie to go back to (its first and second team, round and the user's slot) and the pages.
    void initWithTeam(const model::WorldCupUserTeamData* myTeam, const model::WorldCupUserTeamData* otherTeam,
                      int rowIndex, int slotIndex);
    void registerAssets() override;

    const model::WorldCupUserTeamData* firstTeam() const { return _first; }
    const model::WorldCupUserTeamData* secondTeam() const { return _second; }
    int rowIndex() const { return _rowIndex; }
    int userSlot() const { return _userSlot; }

  protected:
    bool possessesPlayer(const model::BasePlayerData&) const override { return true; }
    bool isSkillLimited(const model::BasePlayerData&) const override { return false; }
    bool landsPlayer() const override { return false; }
    void displayNextScreen() override;
    void registerPlayers(const std::vector<model::BasePlayerData*>& players) override;
    void registerKeepers(const std::vector<model::BasePlayerData*>& keepers) override;
    void loadAssets() override;
    void assetsLoaded() override;

  private:
    const model::WorldCupUserTeamData* cupTeam() const;

    const model::WorldCupUserTeamData* _first = nullptr;
    const model::WorldCupUserTeamData* _second = nullptr;
    int _rowIndex = 0;
    int _userSlot = 0;
};

}  // namespace ui
