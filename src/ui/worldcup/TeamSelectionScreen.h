#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/teamcreation/TeamCreationScreen.h"

namespace model {
class WorldCupTeamChoice;
}

namespace ui {

class GenericPopup;
class TeamSkillPanel;

// The choice of the team to play the world cup with: the team creation's pages in name order, each
// team's name and star rating in place of a name input, and a confirm button that stores the team
// and opens the tournament. The team the story wins stays locked until then, and its button says
// which world opens it.
class TeamSelectionScreen : public TeamCreationScreen {
  public:
    static constexpr double STARS_SCALE = 2;
    static constexpr double BACK_SCALE = 0.85;

    // `forceToCountry`: the initials of the team whose page is focused first; none: the first page.
    explicit TeamSelectionScreen(std::string forceToCountry = "");
    ~TeamSelectionScreen() override;

    const model::WorldCupTeamChoice* choice() const { return _choice.get(); }
    GenericPopup* lockedPopup() const { return _popup; }
    // Each page's star rating, in page order.
    const std::vector<TeamSkillPanel*>& ratings() const { return _ratings; }
    // Moves the focus as the arrows do.
    void focusPage(int page);

    void dispose() override;

  protected:
    bool hasToCreateInputs() const override { return false; }
    std::string titleStr() const override;
    void init() override;
    void focusChanged() override;
    void confirmClickedHandler() override;
    platform::DisplayObjectContainer* createPage(const model::UserTeamData& team, int index,
                                                 bool showTeamColorBg = true) override;
    void loadAssets() override;
    void setAmbient(double fade = 1) override;
    void backClickedHandler(platform::Event& event) override;

  private:
    std::string _forced;
    std::unique_ptr<model::WorldCupTeamChoice> _choice;
    std::vector<TeamSkillPanel*> _ratings;
    GenericPopup* _popup = nullptr;
    bool _leaving = false;
};

}  // namespace ui
