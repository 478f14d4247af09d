/*
 * Adds a typed cheat console and a roster editor to the cache panel. Key presses from the native
 * stage reach onKey(), which shows or hides the console, edits its current line, or runs the line
 * as a cheat. The panel owns the console while it is off the GPU stage and the stage owns it while
 * shown, so other methods reach it through console(), which builds a new one when the old one is
 * gone. Roster edits travel through a map from input field to record and key.
 */
#include "controller/admin/AdminPanel.h"

#include "controller/DebugOverlay.h"
#include "controller/admin/Console.h"
#include "controller/cheats/CheatController.h"
#include "kw/i18n/I18n.h"
#include "model/GameData.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"

namespace controller {

namespace {
// Encodes one code point as UTF-8: 0xE9 becomes the two bytes C3 A9. Code points from 0x10000 up
// give an empty string.
std::string utf8(uint32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::unique_ptr<Console> makeConsole() {
    double width = platform::NativeStage::exists() ? platform::NativeStage::instance().stageWidth() : 960;
    auto console =
        std::make_unique<Console>(width, AdminPanel::CONSOLE_LINES, true, AdminPanel::CONSOLE_FONT_SIZE);
    console->setY(AdminPanel::CONSOLE_Y);
    return console;
}
}  // namespace

BasicCacheAdminPanel::Factory AdminPanel::factory() {
    return [] { return std::make_unique<AdminPanel>(); };
}

// The raw pointer is taken from the owning one, which works because _consoleOwned is declared
// first and so is initialized first.
AdminPanel::AdminPanel() : _consoleOwned(makeConsole()), _console(_consoleOwned.get()) {
    if (showAdminPanel()) attachKeys();
}

// The key callback captures this, so it goes first. Hiding then takes a shown console back from
// the stage, and it is destroyed with the panel.
AdminPanel::~AdminPanel() {
    detachKeys();
    if (consoleShown()) consoleHide();
}

void AdminPanel::attachKeys() {
    // A non-zero id doubles as the attached mark, so a second call does not add a second listener.
    if (_keyListener || !platform::NativeStage::exists()) return;
    _keyListener = platform::NativeStage::instance().addEventListener(
        platform::NativeStage::KEY_DOWN,
        [this](platform::Event& e) {
            if (const auto* key = e.dataAs<platform::KeyboardEventData>()) onKey(*key);
        },
        platform::ListenerOptions{0, this});
}

void AdminPanel::detachKeys() {
    // By owner, not by id: the stage heard may have been replaced since (tests make a stage each).
    if (_keyListener && platform::NativeStage::exists())
        platform::NativeStage::instance().removeListenersOf(this);
    _keyListener = 0;
}

void AdminPanel::showAdminPanelChanged() {
    if (showAdminPanel())
        attachKeys();
    else
        detachKeys();
}

Console& AdminPanel::console() {
    // A shown console belongs to the GPU stage: when the framework stopped, it went with it.
    if (!_consoleOwned && !consoleShown()) {
        _consoleOwned = makeConsole();
        _console = _consoleOwned.get();
    }
    return *_console;
}

bool AdminPanel::consoleShown() {
    // Holding the owning pointer means the console is off the stage; only without it is the stage
    // asked.
    if (_consoleOwned) return false;
    return platform::DisplayFramework::exists() &&
           platform::DisplayFramework::instance().stage().contains(_console);
}

void AdminPanel::consoleDisplay() {
    if (!platform::DisplayFramework::exists()) return;
    if (consoleShown()) consoleHide();
    console();  // one to show, also when the last one went with a stopped framework
    // The move empties _consoleOwned, which is how the other methods tell that the stage has the
    // console now; _console keeps pointing at it.
    _console = platform::DisplayFramework::instance().stage().addChild(std::move(_consoleOwned));
}

void AdminPanel::consoleHide() {
    if (!consoleShown()) return;
    _consoleOwned = platform::DisplayFramework::instance().stage().removeChild(_console);
    _console = _consoleOwned.get();
}

uint32_t AdminPanel::lineColor() {
    return console().linesCount() % 2 == 0 ? EVEN_LINE_COLOR : ODD_LINE_COLOR;
}

void AdminPanel::onKey(const platform::KeyboardEventData& key) {
    if (!showAdminPanel()) return;
    // Handled before anything else, so the toggle key works with the console hidden and is not
    // typed into the line.
    if (key.keyCode == CONSOLE_KEY) {
        if (consoleShown()) {
            consoleHide();
        } else {
            DebugOverlay::init();
            consoleDisplay();
        }
        return;
    }
    if (!consoleShown()) return;
    Console& c = console();
    bool tab = key.keyCode == 9;
    // Any key but tab ends a completion, so the next tab takes the edited line as its new prefix.
    if (!tab) _completing = false;
    bool backspace =
        key.keyCode == 8 || (key.keyCode == platform::NativeStage::KEY_BACK && key.charCode == 8);
    if (backspace) {
        c.removeLast();
        _lastLineTxt.clear();
    } else if (key.keyCode == 38) {
        c.clearLine();
        if (!_enteredCheats.empty()) {
            // The index walks from the newest entry to the oldest and wraps: with three entries,
            // repeated presses show 2, 1, 0, then 2 again.
            if (_cheatIndex < 0 || _cheatIndex >= static_cast<int>(_enteredCheats.size()))
                _cheatIndex = static_cast<int>(_enteredCheats.size()) - 1;
            c.write(_enteredCheats[_cheatIndex], lineColor());
            _cheatIndex = _cheatIndex > 0 ? _cheatIndex - 1 : static_cast<int>(_enteredCheats.size()) - 1;
        }
    } else if (tab) {
        complete();
    } else if (key.keyCode == 13) {
        // Control characters below 32 are not text, and neither is the back key.
        enter();
    } else if (key.charCode >= 32 && key.keyCode != platform::NativeStage::KEY_BACK) {
        c.write(utf8(key.charCode), lineColor());
    }
}

// Each tab offers the next cheat whose name starts with the text typed before the first tab. With
// two matches the third tab finds none left, empties the set and leaves the line alone; the fourth
// shows the first match again.
void AdminPanel::complete() {
    Console& c = console();
    if (!_completing) {
        // A new completion starts from what is typed now.
        _completing = true;
        _lastLineTxt = c.currentTxt();
        _cheatsSelected.dispose();
    }
    for (const auto& cheat : CheatController::cheats()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. An empty prefix matches every name.
        if (cheat.name().rfind(_lastLineTxt, 0) != 0 || _cheatsSelected.has(cheat.name())) continue;
        c.clearLine();
        c.write(cheat.name(), lineColor());
        _cheatsSelected.push(cheat.name());
        return;
    }
    // Every match was offered: the next tab starts again at the first.
    _cheatsSelected.dispose();
}

// Text that names no cheat stays on the line and is not added to the history; only the completion
// state is reset.
void AdminPanel::enter() {
    Console& c = console();
    std::string text = c.currentTxt();
    if (const Cheat* cheat = CheatController::find(text)) {
        c.carriageReturn();
        _enteredCheats.push_back(text);
        _cheatIndex = static_cast<int>(_enteredCheats.size()) - 1;
        // Written before the activation, so lines the cheat itself may print come after it.
        c.addLine(text + " on", lineColor());
        CheatController::instance().activateCheat(*cheat);
    }
    _cheatsSelected.dispose();
    _lastLineTxt.clear();
}

void AdminPanel::display() {
    BasicCacheAdminPanel::display();
    // Raised after the base call, since displaying an open panel runs hide() in there, which
    // lowers it.
    platform::NativeLayer::instance().setPanelUp(true);
}

void AdminPanel::hide() {
    BasicCacheAdminPanel::hide();
    // Cleared after the base call: hiding can commit the focused field, and inputChanged() still
    // needs its entry to find the record.
    _tfToPData.clear();
    if (platform::NativeStage::exists()) platform::NativeLayer::instance().setPanelUp(false);
}

std::vector<BasicCacheAdminPanel::Button> AdminPanel::getButtons() {
    auto buttons = BasicCacheAdminPanel::getButtons();
    buttons.push_back({kw::N_("Players"), [this] { listPlayers(); }});
    buttons.push_back({kw::N_("clear teams"), [] {}});
    return buttons;
}

// Replaces the rows on show with those of all career templates, field players first, then keepers.
// The height is reset so the rows start at the top, and the container keeps scale 1 instead of
// being fitted to the screen.
void AdminPanel::listPlayers() {
    if (!_valuesContainer) return;
    emptyValues();
    _tfToPData.clear();
    _fullTextHeight = 0;
    auto list = [this](model::BasePlayerData* player) {
        createValuesTab(_valuesContainer, player->toObject(),
                        [this, player](platform::VTextField* f, const std::string& key) {
                            _tfToPData[f] = {player, key};
                        });
    };
    for (const auto* roster : {&model::GameData::amateur_players(), &model::GameData::pro_players(),
                               &model::GameData::star_players()})
        for (const auto& p : *roster) list(p.get());
    for (const auto* roster : {&model::GameData::amateur_keepers(), &model::GameData::pro_keepers(),
                               &model::GameData::star_keepers()})
        for (const auto& k : *roster) list(k.get());
    resizeValuesContainer(false);
}

void AdminPanel::inputChanged(platform::VTextField* field) {
    // The base handles the cache records' fields and ignores the others; a template's field is
    // then found in this class's own map.
    BasicCacheAdminPanel::inputChanged(field);
    auto it = _tfToPData.find(field);
    if (it == _tfToPData.end()) return;
    PlayerInfo info = it->second;
    nlohmann::json current = info.player->toObject();
    // The current value decides the type the text must have; text that does not fit puts the old
    // value back into the field.
    auto value = parseLike(current.contains(info.key) ? nlohmann::json(current[info.key]) : nlohmann::json(),
                           field->text());
    if (!value) {
        field->setText(current.contains(info.key) ? textOf(current[info.key]) : "");
        return;
    }
    // The templates are content tables held in memory: nothing is saved.
    nlohmann::json one = nlohmann::json::object();
    // Only the edited key is handed over, not the whole record.
    one[info.key] = *value;
    info.player->fromObject(one);
}

platform::VTextField* AdminPanel::playerFieldOf(const model::BasePlayerData* player,
                                                const std::string& key) const {
    for (auto& [field, info] : _tfToPData)
        if (info.player == player && info.key == key) return field;
    return nullptr;
}

}  // namespace controller
