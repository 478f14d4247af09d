#pragma once
#include <memory>
#include <string>

#include "controller/TeamShop.h"
#include "kw/ui/core/SkinnedSprite.h"

namespace model {
class BasePlayerData;
}
namespace platform {
class DisplayObjectContainer;
class VNode;
struct Point;
}  // namespace platform
namespace view {
class CachedSprite;
class CachedTextField;
}  // namespace view

namespace ui {

class GenericPopup;
class PageSwapper;
class Screen;

// A player's sheet on a contract page: his full name and one row of skill segments per skill, and
// for a player the user owns a one-step upgrade button per row, priced in coins, behind a
// confirmation. One panel draws the sheets of every page, each into a container of the page.
class PlayerSkillsPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "PlayerSkillsSkin";
    static constexpr const char* NAME = "skillsPanel";
    static constexpr const char* SKILL_UPDATED_EVENT = "skill_updated_event";
    static constexpr double ROW_TOP = 74, ROW_STEP = 44, BARS_LEFT = 220, LABEL_LEFT = 20;  // units
    static constexpr double SEGMENT_GAP = 4, FILL_GAP = 2;                                  // units
    static constexpr double PART_SCALE = 1.5, BG_SCALE = 1.3;
    static constexpr double NOT_OWNED_ALPHA = 0.5;
    static constexpr double STAMP_ROTATION = 0.39269908169872414;  // rad (π/8)
    static constexpr double CONFIRM_HEIGHT = 120;                  // units

    explicit PlayerSkillsPanel(std::unique_ptr<platform::VNode> skin = nullptr);
    ~PlayerSkillsPanel() override;

    // Draws the record's sheet into `container` (the panel itself when null), emptied first.
    void init(model::BasePlayerData& data, PageSwapper* swapper, bool hasPlayer, bool limitSkill,
              platform::DisplayObjectContainer* container = nullptr);
    model::BasePlayerData* data() const { return _data; }

    // Ten segments from `ref`, the first max(1, amount) of them lit, at their own size.
    static void fillSkill(const platform::Point& ref, int amount,
                          platform::DisplayObjectContainer* container);

    // One drawing of a sheet: what its buttons act on, whatever the panel draws afterwards.
    struct Sheet {
        model::BasePlayerData* data = nullptr;
        PageSwapper* swapper = nullptr;
        bool owned = false, limited = false;
        platform::DisplayObjectContainer* container = nullptr;
    };

    // The upgrade a row's button asks for, on the record and at the price its sheet drew: the
    // confirmation when the coins are enough, else a popup that says why. Answers what the check
    // found.
    controller::TeamShop::Outcome askUpgrade(const Sheet& sheet, const controller::TeamShop::Step& step);
    // What "Ok" of the confirmation does: the step bought, the sheet drawn again.
    void confirmUpgrade(const Sheet& sheet, const controller::TeamShop::Step& step);
    GenericPopup* popup() const { return _popup; }

    view::CachedSprite* _bg = nullptr;
    view::CachedTextField* _playerNameTf = nullptr;
    view::CachedTextField* _shootTf = nullptr;
    view::CachedTextField* _speedTf = nullptr;
    view::CachedTextField* _controlTf = nullptr;
    view::CachedTextField* _strengthTf = nullptr;
    view::CachedTextField* _defenseTf = nullptr;
    view::CachedTextField* _unlockRedTf = nullptr;

    void dispose() override;

  private:
    void drawRow(const Sheet& sheet, controller::TeamShop::Skill skill, int row);
    GenericPopup& popupToShow();

    model::BasePlayerData* _data = nullptr;
    GenericPopup* _popup = nullptr;
    std::weak_ptr<Screen*> _popupLife;
};

}  // namespace ui
