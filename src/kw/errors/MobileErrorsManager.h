#pragma once
#include <functional>
#include <memory>
#include <string>

#include "kw/errors/ErrorPanel.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/errors/IErrorPanelView.h"

namespace kw {

// The game's manager: every uncaught error and warning goes to the console (the debug output's
// warnings, shown without --verbose too), and to the on-screen panel when the panel is switched on.
// It never throws and never logs anywhere else.
class MobileErrorsManager : public ErrorsManager {
  public:
    // `showErrorsPanel` is read at each error (the configuration's switch); `view` may be null.
    MobileErrorsManager(std::function<bool()> showErrorsPanel, IErrorPanelView* view,
                        std::function<std::pair<int, int>()> stageSize);

    // Throws std::logic_error "ErrorsManager.instance is not a MobileErrorsManager".
    static MobileErrorsManager& instance();

    void handleError(BaseError& error, bool serverLog = true, bool throws = true,
                     bool isWarning = false) override;
    void displayError(const std::string& errorStr);
    void hideError();

    // The shown panel, or nullptr.
    ErrorPanel* panel() { return _panel.get(); }
    // Presses reach the shown panel first; true when it took the press.
    bool press(double stageX, double stageY);
    void setLineCounter(ErrorPanel::LineCounter counter) { _lines = std::move(counter); }

    // Where the panel's texts come from.
    static std::string closeLabel();

  protected:
    void catchErrror(std::exception_ptr error) override;

  private:
    std::function<bool()> _showErrorsPanel;
    IErrorPanelView* _view;
    std::function<std::pair<int, int>()> _stageSize;
    ErrorPanel::LineCounter _lines;
    std::unique_ptr<ErrorPanel> _panel;
};

}  // namespace kw
