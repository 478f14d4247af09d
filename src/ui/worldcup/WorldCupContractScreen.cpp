/*
 * Shows the players of the user's cup team on the contract pages and leads back to the tie it was
 * opened from. initWithTeam stores the tie and collects the players; loading then registers a body
 * for each, in the team's home colours, before the base class builds the pages. The tie's teams
 * are only carried along for the way back, while players and colours come from the user's own cup
 * team.
 */
#include "ui/worldcup/WorldCupContractScreen.h"

#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/WorldCupUserTeamData.h"
#include "ui/manage/PlayerAsset.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/worldcup/WorldCupGameScreen.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
constexpr unsigned KEEPER_ROLE = 8;
}

WorldCupContractScreen::WorldCupContractScreen(int level) : ContractScreen(level) {
    _assetsRegistered = false;
}

void WorldCupContractScreen::open(const model::WorldCupUserTeamData* first,
                                  const model::WorldCupUserTeamData* second, int round, int slot) {
    auto* screen = Screen::create<WorldCupContractScreen>();
    // Has to come before display, since registering the art goes through the players collected
    // here.
    screen->initWithTeam(first, second, round, slot);
    screen->display();
}

const model::WorldCupUserTeamData* WorldCupContractScreen::cupTeam() const {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    return user ? user->myWorldCupTeam() : nullptr;
}

void WorldCupContractScreen::initWithTeam(const model::WorldCupUserTeamData* myTeam,
                                          const model::WorldCupUserTeamData* otherTeam, int rowIndex,
                                          int slotIndex) {
    _first = myTeam;
    _second = otherTeam;
    _rowIndex = rowIndex;
    _userSlot = slotIndex;
    // Emptied first so that a second call does not add the team twice. Without a cup team both the
    // players and the pages stay empty.
    _orderedPlayers.clear();
    if (const model::WorldCupUserTeamData* team = cupTeam())
        for (const auto& p : team->players()) _orderedPlayers.push_back(p.get());
    // The pages themselves are made when the screen is built.
    _pages.assign(_orderedPlayers.size(), nullptr);
}

void WorldCupContractScreen::registerAssets() {
    ContractScreen::registerAssets();
    std::vector<model::BasePlayerData*> field, keepers;
    // The role is a set of bits, so the keeper bit is tested rather than the whole value compared:
    // 12 & 8 is not zero and goes to the keepers, 3 & 8 is zero and goes to the field players.
    for (auto* p : _orderedPlayers) (p->role() & KEEPER_ROLE ? keepers : field).push_back(p);
    registerPlayers(field);
    registerKeepers(keepers);
    TeamSkillPanel::registerAssets();
}

void WorldCupContractScreen::registerPlayers(const std::vector<model::BasePlayerData*>& players) {
    const model::WorldCupUserTeamData* team = cupTeam();
    // Without a cup team the default colours stand in, so registration still goes through.
    const model::TeamColor shirt = team ? team->homeShirtColor() : model::TeamColor{};
    const model::TeamColor shorts = team ? team->homeShortColor() : model::TeamColor{};
    for (auto* p : players)
        if (p) PlayerAsset::registerBody(*p, shirt, shorts);
}

void WorldCupContractScreen::registerKeepers(const std::vector<model::BasePlayerData*>& keepers) {
    const model::WorldCupUserTeamData* team = cupTeam();
    const model::TeamColor colour = team ? team->homeKeeperColor() : model::TeamColor{};
    // Keepers wear a single colour, passed for both shirt and shorts.
    for (auto* k : keepers)
        if (k) PlayerAsset::registerBody(*k, colour, colour);
}

void WorldCupContractScreen::loadAssets() {
    // The old atlases go before the new art is registered, and loading starts only once everything
    // is registered.
    clearPreviousAtlasses();
    registerAssets();
    launchAssetLoading();
}

void WorldCupContractScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    ContractScreen::assetsLoaded();
}

// The same tie again, from its pre-match screen: nothing of it has been written.
void WorldCupContractScreen::displayNextScreen() {
    // The last argument is the match's reverse flag, derived from the slot: slot 3 gives true,
    // slot 2 gives false.
    Screen::create<WorldCupGameScreen>(_first, _second, _rowIndex, _userSlot, _userSlot % 2 == 1)->display();
}

}  // namespace ui
