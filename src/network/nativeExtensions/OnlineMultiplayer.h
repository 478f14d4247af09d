#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/nativeExtensions/IExtensionContext.h"
#include "network/nativeExtensions/IOnlineListener.h"
#include "platform/events/EventDispatcher.h"

namespace network {

// The wrapper of the maker's online-multiplayer extension "com.nurwick.OnlineMultiplayer". The
// native side is supplied with the phone builds; where there is none (the desktop) every operation
// does nothing and every getter answers nothing. Status reports become OnlineMultiEvent events
// (dispatched with the event as data) or listener calls.
class OnlineMultiplayer : public platform::EventDispatcher {
  public:
    static constexpr const char* EXTENSION_ID = "com.nurwick.OnlineMultiplayer";
    using ContextFactory = std::function<std::unique_ptr<IExtensionContext>(const std::string& extensionId)>;

    static OnlineMultiplayer& getInstance();
    // Tests: the next getInstance() builds a new wrapper.
    static void resetInstance();
    // How the runtime makes an extension context; none by default (no native side on this build).
    static void setContextFactory(ContextFactory factory);

    OnlineMultiplayer(const OnlineMultiplayer&) = delete;
    OnlineMultiplayer& operator=(const OnlineMultiplayer&) = delete;
    ~OnlineMultiplayer() override;

    void registerListener(IOnlineListener* listener) { _listener = listener; }
    bool isSupported() const;
    const std::string& receivedMessage() const { return _receivedMessage; }
    bool initialized() const { return _initialized; }

    void init();
    void signIn(int minPlayers, int maxPlayers);
    void close();
    void acceptInvitation();
    void rejectInvitation();
    void broadcastReliableMessage(const std::string& message);
    void broadcastReliableBytesMessage(const std::vector<uint8_t>& bytes);
    void broadcastUnreliableMessage(const std::vector<uint8_t>& bytes);
    std::optional<std::string> getMyName();
    std::optional<std::vector<std::string>> getOpponentsName();
    std::optional<std::vector<uint8_t>> getData();
    std::optional<std::vector<uint8_t>> getReliableData();

  private:
    OnlineMultiplayer();
    bool canLaunch() const;
    IExtensionContext::Value call(const std::string& function,
                                  const std::vector<IExtensionContext::Value>& args = {});
    void onStatus(const std::string& code, const std::string& level);

    std::unique_ptr<IExtensionContext> _context;
    bool _initialized = false;
    std::string _receivedMessage;
    IOnlineListener* _listener = nullptr;
};

}  // namespace network
