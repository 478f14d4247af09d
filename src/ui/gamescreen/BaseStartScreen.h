#pragma once
#include <string>

#include "ui/Screen.h"

namespace model {
class UserSession;
class UserTeamData;
}  // namespace model
namespace view {
class SkinnedTextfields;
}

namespace ui {

// The overlay a match screen lays over its pitch before the kick-off or after the final whistle.
// It loads no art of its own and starts no music. A choice is reported by naming the event and
// hiding: the event goes out at once, while the screen fades.
class BaseStartScreen : public Screen {
  public:
    static constexpr const char* START_CLICKED = "start_clicked";
    static constexpr const char* QUIT_CLICKED = "quit_clicked";
    static constexpr const char* MY_TEAM_CLICKED = "my_team_clicked";

    // The teams are borrowed: the match screen that shows the overlay holds them.
    BaseStartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT,
                    bool arcadeMode = false, std::string leftSpecificName = {},
                    std::string rightSpecificName = {});

    // Every call dispatches the event named at that time, if any.
    void hide() override;
    const std::string& currentEvent() const { return _currentEvent; }

  protected:
    static constexpr const char* TEXT_FIELDS = "textFields";
    // The profile, if one is loaded; without one the screens behave as at level 1.
    static model::UserSession* profile();
    static int userLevel();
    static view::SkinnedTextfields* textFields();
    // Registers the art symbol under its own name, once; a missing symbol is left out.
    static void registerSymbol(const char* name);

    void setAmbient(double fade = 1) override;
    // Names the event and hides.
    void report(const char* event);

    const model::UserTeamData* _leftT;
    const model::UserTeamData* _rightT;
    bool _arcadeMode;
    std::string _leftSpecificName, _rightSpecificName;
    std::string _currentEvent;
};

}  // namespace ui
