#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controller/admin/BasicCacheAdminPanel.h"
#include "kw/utils/Set.h"

namespace model {
class BasePlayerData;
}
namespace platform {
class Event;
struct KeyboardEventData;
}  // namespace platform

namespace controller {

class Console;

// The game's admin panel: the profile editor, the player and keeper templates of the career
// rosters, and the typed cheat console on the GPU stage. The console's key listener (key 222 shows
// it) is attached, and typed cheats are taken, only while the configuration's developer switch is
// on; the console itself always exists, for the lines other code writes to it.
class AdminPanel : public BasicCacheAdminPanel {
  public:
    static constexpr uint32_t CONSOLE_KEY = 222;
    static constexpr int CONSOLE_LINES = 15;
    static constexpr double CONSOLE_FONT_SIZE = 25;
    static constexpr double CONSOLE_Y = 100;
    static constexpr uint32_t EVEN_LINE_COLOR = 0xFFAA00;
    static constexpr uint32_t ODD_LINE_COLOR = 0xAAFF00;

    // What BasicCacheAdminPanel::setInstanceClass takes to build this class.
    static Factory factory();

    AdminPanel();
    ~AdminPanel() override;

    Console& console();
    // Puts the console on top of the GPU stage (taking it off first when it is shown).
    void consoleDisplay();
    void consoleHide();
    bool consoleShown();
    // A key press on the native stage, as the console hears it.
    void onKey(const platform::KeyboardEventData& key);
    bool keyListenerAttached() const { return _keyListener != 0; }
    const std::vector<std::string>& enteredCheats() const { return _enteredCheats; }

    void display() override;
    void hide() override;
    // The template field that edits a key of a player or keeper record, or null.
    platform::VTextField* playerFieldOf(const model::BasePlayerData* player, const std::string& key) const;

  protected:
    std::vector<Button> getButtons() override;
    void inputChanged(platform::VTextField* field) override;
    void showAdminPanelChanged() override;

  private:
    struct PlayerInfo {
        model::BasePlayerData* player;
        std::string key;
    };
    void listPlayers();
    void attachKeys();
    void detachKeys();
    uint32_t lineColor();
    void complete();
    void enter();

    std::unique_ptr<Console> _consoleOwned;  // while off the GPU stage
    Console* _console = nullptr;
    std::string _lastLineTxt;
    bool _completing = false;
    std::vector<std::string> _enteredCheats;
    int _cheatIndex = -1;
    std::map<platform::VTextField*, PlayerInfo> _tfToPData;
    kw::Set<std::string> _cheatsSelected;
    uint64_t _keyListener = 0;
};

}  // namespace controller
