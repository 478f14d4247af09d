/*
 * Runs the connection-lost timer and chooses the popup it shows. The popup is fixed when a handler
 * is constructed, so a factory installed later affects only handlers built after it. Disposal is
 * final: starting or displaying does nothing from then on.
 */
#include "network/TimeoutHandler.h"

#include "kw/i18n/I18n.h"
#include "platform/core/Debug.h"

namespace network {

namespace {
TimeoutHandler::PopupFactory& factory() {
    static TimeoutHandler::PopupFactory f;
    return f;
}

// Where no screen has installed its popup (tools, tests of the protocol).
class TracePopup : public ITimeoutPopup {
  public:
    void prepare(const std::string& title, const std::string& text, double, bool) override {
        _line = "Network: " + title + ": " + text;
    }
    void display() override { platform::Debug::trace(_line); }

  private:
    std::string _line;
};
}  // namespace

void TimeoutHandler::setPopupFactory(PopupFactory f) {
    factory() = std::move(f);
}

TimeoutHandler::TimeoutHandler() {
    // The first call fetches the stored function, the second runs it. An empty factory or a null
    // result falls through to the trace popup, so _timeoutPopup is never null after construction.
    if (factory()) _timeoutPopup = factory()();
    if (!_timeoutPopup) _timeoutPopup = std::make_unique<TracePopup>();
}

TimeoutHandler::~TimeoutHandler() = default;

void TimeoutHandler::startConnectionLostTimeout(int64_t timeoutMs) {
    _connectionLostTimeout.cancel();
    if (_disposed) return;
    _connectionLostTimeout.start(timeoutMs, [this] { displayConnectionLost(); });
}

void TimeoutHandler::resetConectionLostTimeout() {
    _connectionLostTimeout.cancel();
}

void TimeoutHandler::displayConnectionLost() {
    _connectionLostTimeout.cancel();
    if (_disposed) return;
    if (!_canDisplayPopup) {
        // Only remembered here; a later setCanDisplayPopup(true) does not show the popup by
        // itself.
        _pendingTimeoutPopup = true;
        return;
    }
    _timeoutPopup->prepare(kw::_("Connection lost"), kw::_("Connection with peer lost"), POPUP_HEIGHT, true);
    _timeoutPopup->display();
}

void TimeoutHandler::dispose() {
    _disposed = true;
    _connectionLostTimeout.cancel();
}

}  // namespace network
