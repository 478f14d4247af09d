/*
 * Shows the connection-lost message through a GenericPopup and passes its closing on as this
 * object's own hidden event. prepare stores the texts, so it comes before display, which builds
 * the popup.
 */
#include "ui/multiplayer/ConnectionLostPopup.h"

#include "network/TimeoutHandler.h"
#include "platform/core/Debug.h"
#include "ui/popups/GenericPopup.h"

namespace ui {

namespace {
bool closedAtOnce = false;
}  // namespace

void ConnectionLostPopup::setClosedAtOnce(bool on) {
    closedAtOnce = on;
}

void ConnectionLostPopup::install() {
    // The factory makes a new popup for each request.
    network::TimeoutHandler::setPopupFactory([] { return std::make_unique<ConnectionLostPopup>(); });
}

ConnectionLostPopup::~ConnectionLostPopup() {
    // The popup may be destroyed before this object; an expired handle means the raw pointer must
    // not be touched.
    if (_popup && !_life.expired()) _popup->removeListenersOf(this);
}

void ConnectionLostPopup::prepare(const std::string& title, const std::string& text, double height,
                                  bool closeButton) {
    _title = title;
    _text = text;
    _height = height;
    _closeButton = closeButton;
}

void ConnectionLostPopup::display() {
    if (closedAtOnce) platform::Debug::trace("Network: " + _title + ": " + _text + " (closed on auto)");
    // With no screen to sit on, the event is raised at once, so that whoever waits for the closing
    // still goes on.
    if (!Screen::root() || closedAtOnce) {
        dispatchEventWith(HIDDEN_EVENT);
        return;
    }
    _popup = Screen::create<GenericPopup>();
    _life = _popup->handle();
    _popup->prepare(_title, _text, {}, {}, static_cast<int>(_height), _closeButton);
    _popup->addEventListener(Screen::HIDDEN_EVENT,
                             [this](platform::Event&) {
                                 // Cleared before the event goes out, so that a listener that
                                 // destroys this object leaves the destructor nothing to unhook.
                                 _popup = nullptr;
                                 dispatchEventWith(HIDDEN_EVENT);
                             },
                             {0, this});
    _popup->display(false);
}

}  // namespace ui
