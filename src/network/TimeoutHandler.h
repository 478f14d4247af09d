#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "kw/utils/StageTimeout.h"
#include "network/ITimeoutPopup.h"

namespace network {

// The one-shot connection-lost timer of the multiplayer screens, on the stage's clock (a paused match
// does not stop it). When it runs out it shows its popup, or, while its owner does not allow popups
// yet, remembers that the popup is due.
class TimeoutHandler {
  public:
    static constexpr int64_t DEFAULT_TIMEOUT_MS = 10000;
    static constexpr double POPUP_HEIGHT = 120;
    using PopupFactory = std::function<std::unique_ptr<ITimeoutPopup>()>;

    // The screens install how the popup is built; without a factory the popup only writes the trace.
    static void setPopupFactory(PopupFactory factory);

    TimeoutHandler();
    ~TimeoutHandler();
    TimeoutHandler(const TimeoutHandler&) = delete;
    TimeoutHandler& operator=(const TimeoutHandler&) = delete;

    void startConnectionLostTimeout(int64_t timeoutMs = DEFAULT_TIMEOUT_MS);
    void resetConectionLostTimeout();
    void displayConnectionLost();
    void setCanDisplayPopup(bool can) { _canDisplayPopup = can; }
    bool pendingTimeoutPopup() const { return _pendingTimeoutPopup; }
    bool running() const { return _connectionLostTimeout.active(); }
    ITimeoutPopup& timeoutPopup() { return *_timeoutPopup; }
    void dispose();
    bool disposed() const { return _disposed; }

  private:
    kw::StageTimeout _connectionLostTimeout;
    std::unique_ptr<ITimeoutPopup> _timeoutPopup;
    bool _canDisplayPopup = false;
    bool _pendingTimeoutPopup = false;
    bool _disposed = false;
};

}  // namespace network
