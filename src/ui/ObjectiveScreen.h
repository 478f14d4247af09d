#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "platform/tween/TweenHandle.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/Screen.h"

namespace model {
class IObjective;
class Mission;
}  // namespace model
namespace platform {
class DisplayObject;
class Image;
class Quad;
class Sprite;
}  // namespace platform
namespace view {
class CachedSprite;
class CachedTextField;
}  // namespace view

namespace ui {

class Button;
class HScroller;

// The briefing of a story step, over the map: the level, its opponent, its objectives on the
// "Normal" page and its Hard mission on the "Hard" page; Play starts the match of the page shown.
class ObjectiveScreen : public Screen {
  public:
    static constexpr double PAGE_WIDTH = 960;
    static constexpr double VEIL_ALPHA = 0.7;
    static constexpr double ARROW_PULSE_S = 0.8;
    static constexpr uint32_t NORMAL_ARROW_TINT = 0xFF7878;
    static constexpr uint32_t HARD_ARROW_TINT = 0x78ABFF;
    static constexpr int FIRST_STORY_MATCH_LEVEL = 6;    // below: the tutorial match
    static constexpr const char* TEAM_FRAME = "teamBg";  // the briefings' team-name frame
    static constexpr const char* TEAM_FRAME_ART = "teamNameFrame";
    static constexpr const char* HARD_LOCKED_TEXT =
        kw::N_("Meet this level's three objectives to unlock its Hard mission");

    // Makes the match screen of a level (below level 6 the tutorial's once it exists); tests and the
    // tutorial put their own in place.
    using MatchMaker = std::function<Screen*(int level, bool hard)>;
    static void setMatchMaker(MatchMaker maker);
    static Screen* createMatch(int level, bool hard);

    ObjectiveScreen(const std::string& badgeName, Screen* bgScreen, int level,
                    bool justCompletedLevel = false);
    ~ObjectiveScreen() override;

    // The briefing's own art, registered by the map's scene.
    static void registerAssets();

    // What the special-step briefing shares with this one. The named symbols and both objective
    // panels, each registered once:
    static void registerBriefingArt(std::initializer_list<const char*> symbols);
    // Moves an object already in `space` so that its drawn bounds start (or, `centred`, are
    // centred) at (x, y) of that space: flattened texts carry their box's offset.
    static void placeBounds(platform::DisplayObject* o, const platform::DisplayObject* space, double x,
                            double y, bool centred);
    // One objective's row `y` units down `page`: its gem (an `ObjectiveStarPanel::Gem`), met or
    // not, and its description on one line.
    static ObjectiveStarPanel::Row objectiveRow(platform::Sprite& page, const model::IObjective& objective,
                                                int gem, double y);
    // The opponent's block: its colour bar beneath the team-name frame, its name on the frame and
    // its badge just right of it, `badgeLower` units below the frame's middle.
    static std::unique_ptr<platform::Sprite> opponentPlate(const std::string& colourBar,
                                                           const std::string& badgeName,
                                                           const std::string& name, double badgeLower);
    // The green Play on its plate, not placed yet; `height` gets the plate's.
    static std::unique_ptr<platform::Sprite> playPlate(const std::function<void()>& onPlay, Button*& play,
                                                       double& height);

    void hide() override;
    void dispose() override;

    int level() const { return _level; }
    // 0 "Normal", 1 "Hard".
    int shownPage() const;
    bool hardUnlocked() const;
    Button* playButton() const { return _playBtn; }
    // What the Hard page says in Play's place while its mission is locked.
    platform::DisplayObject* hardLockedText() const { return _hardLocked; }
    platform::Image* arrow() const { return _arrow; }
    // "Normal" and "Hard", the shown one opaque.
    const std::vector<platform::DisplayObject*>& pageTitles() const { return _difficultTf; }
    HScroller* pager() const { return _scrollH; }
    // Moves to the other page as a touch on the arrow does.
    void flipPage();
    // As the Play button's click.
    void play();

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;
    void hideTimeout() override;

  private:
    std::unique_ptr<platform::Sprite> objectivesPage(const model::Mission* mission, double& widest);
    void placeArrow();
    void swipeEnded();
    void refreshPlay();
    void stopTweens();

    std::string _badgeName;
    std::weak_ptr<Screen*> _bgScreen;
    Screen* _bgRaw;
    int _level;
    model::Mission* _mission = nullptr;
    model::Mission* _altMission = nullptr;
    HScroller* _scrollH = nullptr;
    platform::Image* _arrow = nullptr;
    std::vector<platform::DisplayObject*> _difficultTf;
    platform::Sprite* _btnsContainer = nullptr;
    platform::DisplayObject* _hardLocked = nullptr;
    Button* _playBtn = nullptr;
    platform::Sprite* _content = nullptr;
    int _oldIndex = 0;
    std::vector<platform::TweenHandle> _tweens;
};

}  // namespace ui
