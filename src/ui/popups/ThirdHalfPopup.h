#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kw/i18n/I18n.h"
#include "platform/display/Rectangle.h"
#include "ui/popups/BasePopup.h"

namespace model {
class UserTeamData;
}

namespace ui {

class Button;

// The offer of a third half after a level score: "continue?", the extra time it buys, the world's
// boss, and the buttons that take it ("play on!") or end the match ("end game"). Laid out over the
// whole stage above the match, outside the queue.
class ThirdHalfPopup : public BasePopup {
  public:
    static constexpr const char* TITLE = kw::N_("continue?");
    static constexpr const char* EXTRA = kw::N_("extra time!");
    static constexpr const char* TIME = kw::N_("1 : 30");
    static constexpr const char* PLAY_ON = kw::N_("play on!");
    static constexpr const char* END_GAME = kw::N_("end game");
    static constexpr const char* BOSS = "bossAsset";
    static constexpr double REFERENCE_WIDTH = 960, REFERENCE_HEIGHT = 640;  // units

    using Listener = std::function<void()>;

    explicit ThirdHalfPopup(bool displayOppacity = false, double scaleTo = 1);
    ~ThirdHalfPopup() override;

    // The art of the offer, with the boss of story world `id` (from 0) or of special world `id`.
    static void registerAssets(int id, bool isAltern = false);
    // The boss symbol the last registration found, empty when its world has none.
    static const std::string& bossArt();

    void prepare(const model::UserTeamData* team, Listener success, Listener cancel);
    // A part of the stage (in stage pixels) the title plate keeps out of, such as the match's
    // score panel; the plate and its title narrow to stay left of it.
    void setKeepClear(std::optional<platform::Rectangle> area) { _keepClear = area; }
    void display(bool placeInQueue = false) override;
    void dispose() override;

    Button* playOnButton() const { return _playOn; }
    Button* endGameButton() const { return _endGame; }
    const model::UserTeamData* team() const { return _team; }

  protected:
    void init() override;

  private:
    const model::UserTeamData* _team = nullptr;
    Listener _success, _cancel;
    double _scaleTo;
    std::optional<platform::Rectangle> _keepClear;
    Button* _playOn = nullptr;
    Button* _endGame = nullptr;
};

}  // namespace ui
