#pragma once
#include <memory>
#include <string>

#include "network/ITimeoutPopup.h"

namespace ui {

class GenericPopup;
class Screen;

// The connection-lost popup of the multiplayer screens: a generic popup with its close button, shown
// above whatever screen is current; closing it raises "hidden_event".
class ConnectionLostPopup : public network::ITimeoutPopup {
  public:
    // What TimeoutHandler builds its popups with once the multiplayer screens are in use.
    static void install();
    // A user on auto closes it at once (the headless two-device runs): the screens go back to the main
    // menu instead of waiting for a click that never comes.
    static void setClosedAtOnce(bool on);

    ~ConnectionLostPopup() override;
    void prepare(const std::string& title, const std::string& text, double height, bool closeButton) override;
    void display() override;

  private:
    GenericPopup* _popup = nullptr;
    std::weak_ptr<Screen*> _life;
    std::string _title, _text;
    double _height = 120;
    bool _closeButton = true;
};

}  // namespace ui
