#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "ui/Screen.h"

namespace model {
class BasePlayerData;
}

namespace ui {

class HirePlayerScreen;
class ManageScreen;
class PageSwapper;

// The screen that fills one slot of the line-up: one full-stage page for every player who can play
// the slot (the user's own first, then the hireable ones, each group by price). An owned player
// gets upgrade buttons, the others a hire badge; leaving puts the focused owned player into the
// slot and brings the manage screen back. Shown over the manage screen, outside the queue, with the
// art the manage screen's scene registered for it.
class ContractScreen : public Screen {
  public:
    static constexpr double SWIPE_COEF = 0.1;
    static constexpr int BUILT_AROUND = 20;      // pages built on each side of the landing page
    static constexpr double SKILLS_SCALE = 1.1;  // times the UI scale
    static constexpr double BACK_SCALE = 0.85;
    static constexpr double STAR_SCALE = 3;
    static constexpr double ROBOT_LIFT = 10;  // units
    static constexpr const char* HIRE_DESCRIPTION = kw::N_("Hire %1?");

    explicit ContractScreen(int level = -1);
    ~ContractScreen() override;

    void initLandingPlayer(model::BasePlayerData& landingPlayer, ManageScreen* mScreen, int formationIndex,
                           unsigned role, int level = -1);
    virtual void registerAssets();

    model::BasePlayerData* landingPlayer() const { return _landingPlayer; }
    int landingIndex() const { return _landingIndex; }
    int slotIndex() const { return _slotIndex; }
    const std::vector<model::BasePlayerData*>& orderedPlayers() const { return _orderedPlayers; }
    PageSwapper* pager() const { return _pager; }
    HirePlayerScreen* hireScreen() const { return _hireScreen; }
    // The page of a record, or null.
    platform::DisplayObjectContainer* pageOf(const model::BasePlayerData& p) const;
    // What a touch on the focused page's badge does (not counted as a swipe).
    void badgeTouched();
    // What "hire_event" of the hire screen does.
    void hireConfirmed();

    void dispose() override;

  protected:
    virtual bool possessesPlayer(const model::BasePlayerData& pData) const;
    virtual bool isSkillLimited(const model::BasePlayerData& pData) const;
    virtual void displayNextScreen();
    virtual void registerPlayers(const std::vector<model::BasePlayerData*>& players);
    virtual void registerKeepers(const std::vector<model::BasePlayerData*>& keepers);
    // Whether leaving puts the focused owned player into the career team's slot.
    virtual bool landsPlayer() const { return true; }

    void init() override;
    void backClickedHandler(platform::Event& event) override;

    std::vector<model::BasePlayerData*> _orderedPlayers;
    std::vector<platform::DisplayObjectContainer*> _pages;

  private:
    void buildBackground(platform::DisplayObjectContainer& into);
    void buildPage(int index);
    void drawStar(model::BasePlayerData& p);
    void closeHireScreen();

    model::BasePlayerData* _landingPlayer = nullptr;
    int _landingIndex = 0;
    int _slotIndex = 0;
    ManageScreen* _manage = nullptr;
    std::weak_ptr<Screen*> _manageLife;
    PageSwapper* _pager = nullptr;
    platform::DisplayObjectContainer* _content = nullptr;
    std::vector<std::unique_ptr<platform::DisplayObject>> _pendingPages;
    std::map<const model::BasePlayerData*, platform::DisplayObjectContainer*> _stars;
    std::map<const model::BasePlayerData*, platform::DisplayObject*> _figures;
    HirePlayerScreen* _hireScreen = nullptr;
    std::weak_ptr<Screen*> _hireLife;
    bool _initialized = false;
};

}  // namespace ui
