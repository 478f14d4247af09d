/*
 * Turns errors into text and, while the switch is on, into one on-screen panel. Both catchErrror
 * and handleError end in displayError, which replaces the panel shown before. Presses then go to
 * that panel, and its close callback leads back to hideError.
 */
#include "kw/errors/MobileErrorsManager.h"

#include <stdexcept>

#include "kw/errors/BaseError.h"
#include "kw/i18n/I18n.h"
#include "kw/warning.h"
#include "platform/core/Debug.h"

namespace kw {

MobileErrorsManager::MobileErrorsManager(std::function<bool()> showErrorsPanel, IErrorPanelView* view,
                                         std::function<std::pair<int, int>()> stageSize)
    : _showErrorsPanel(std::move(showErrorsPanel)), _view(view), _stageSize(std::move(stageSize)) {}

MobileErrorsManager& MobileErrorsManager::instance() {
    // The pointer form of the cast gives null for another kind of manager, which allows the named
    // exception below.
    auto* m = dynamic_cast<MobileErrorsManager*>(&ErrorsManager::instance());
    if (!m) throw std::logic_error("ErrorsManager.instance is not a MobileErrorsManager");
    return *m;
}

std::string MobileErrorsManager::closeLabel() {
    return _("close");
}

void MobileErrorsManager::catchErrror(std::exception_ptr error) {
    // A warning names what went wrong and what was done about it (a file kept aside, a profile
    // started over): the player's console shows it whether or not a developer panel is on.
    try {
        std::rethrow_exception(error);
    } catch (const warning& w) {
        platform::Debug::warn(w.what());
    } catch (...) {
        platform::Debug::warn("uncaught error: " + describeThrown(error));
    }
    displayError(describeThrown(error));
}

// The three flags have no effect here, so the call returns to its caller even when throws is true.
void MobileErrorsManager::handleError(BaseError& error, bool, bool, bool) {
    displayError(error.message());
}

void MobileErrorsManager::displayError(const std::string& errorStr) {
    // An empty switch function counts as off.
    if (!_showErrorsPanel || !_showErrorsPanel()) return;
    hideError();
    auto size = _stageSize ? _stageSize() : std::pair<int, int>{960, 640};
    _panel = std::make_unique<ErrorPanel>(
        errorStr, size.first, size.second,
        _lines ? _lines : (_view ? _view->lineCounter() : ErrorPanel::LineCounter{}));
    _panel->onClose = [this] { hideError(); };
    if (_view) _view->show(*_panel);
}

void MobileErrorsManager::hideError() {
    if (!_panel) return;
    // The view was given a reference to the panel, so it lets go before the panel is destroyed.
    if (_view) _view->hide();
    _panel.reset();
}

bool MobileErrorsManager::press(double stageX, double stageY) {
    if (!_panel) return false;
    auto hit = _panel->press(stageX, stageY);
    // onClose resets _panel, so the pointer is tested again after the press.
    if ((hit == ErrorPanel::Hit::ScrollUp || hit == ErrorPanel::Hit::ScrollDown) && _view && _panel)
        _view->changed(*_panel);
    // While a panel is up, a press counts as taken whatever it hit.
    return true;
}

}  // namespace kw
