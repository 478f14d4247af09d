// The dormant online-multiplayer wrapper over a recording native side, and the network facade's
// online path through it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "network/Network.h"
#include "network/nativeExtensions/OnlineMultiEvent.h"
#include "network/nativeExtensions/OnlineMultiplayer.h"
#include "platform/stage/NativeStage.h"
#include "support/HeadlessApp.h"

using network::IExtensionContext;
using network::Network;
using network::OnlineMultiEvent;
using network::OnlineMultiplayer;

namespace {

// The native side: writes down every call as "name(arg, ...)" and answers what a test scripts.
class RecordingContext : public IExtensionContext {
  public:
    // Script and record live outside the context because the factory gives the context away in a
    // unique_ptr. The fixture holds this struct, so a test can change answers and read calls
    // without reaching the context itself.
    struct Shared {
        std::vector<std::string> calls;
        StatusHandler report;
        std::string myName = "Ana";
        std::vector<std::string> opponents = {"Bea"};
        std::vector<uint8_t> data = {1, 2, 3};
        std::vector<uint8_t> reliable = {4, 5};
    };
    explicit RecordingContext(Shared& s) : _s(&s) {}
    // Drops the handler with the context, so a later report fails on the check in the fixture's
    // helper instead of calling a handler whose context is gone.
    ~RecordingContext() override { _s->report = nullptr; }
    // Writes the call down before answering it, so functions without a scripted answer are
    // recorded too. Numbers appear plain, strings in quotes and byte vectors only by length: a
    // vector holding just 3 becomes "broadcastUnreliableMessage(1 bytes)". Tests compare these
    // lines exactly, so a change of format breaks them.
    Value call(const std::string& function, const std::vector<Value>& arguments) override {
        std::string line = function + "(";
        for (size_t i = 0; i < arguments.size(); ++i) {
            if (i) line += ", ";
            const Value& a = arguments[i];
            if (auto* n = std::get_if<int>(&a)) line += std::to_string(*n);
            if (auto* t = std::get_if<std::string>(&a)) line += "\"" + *t + "\"";
            if (auto* b = std::get_if<std::vector<uint8_t>>(&a)) line += std::to_string(b->size()) + " bytes";
        }
        _s->calls.push_back(line + ")");
        if (function == "getMyName") return _s->myName;
        if (function == "getOpponentsName") return _s->opponents;
        if (function == "getData") return _s->data;
        if (function == "getReliableData") return _s->reliable;
        // Whatever is not one of the four getters gets a default Value.
        return {};
    }
    // Keeping the handler in the shared struct is what lets a test play the native side and send
    // status reports.
    void setStatusHandler(StatusHandler handler) override { _s->report = std::move(handler); }

  private:
    Shared* _s;
};

class OnlineMultiplayerTest : public testsupport::LogicApp {
  protected:
    // Both singletons outlive a single test, so they are reset before as well as after each one. A
    // test therefore starts with no instance left over from other tests in the same process.
    void SetUp() override {
        LogicApp::SetUp();
        OnlineMultiplayer::resetInstance();
        Network::resetInstance();
    }
    void TearDown() override {
        Network::resetInstance();
        OnlineMultiplayer::resetInstance();
        // The factory lambdas capture the fixture, so the static factory must be cleared before
        // the fixture is destroyed, or it would hold a dangling pointer.
        OnlineMultiplayer::setContextFactory(nullptr);
        LogicApp::TearDown();
    }
    // A phone whose runtime makes the extension's context (or fails to, with `made` false).
    void phone(bool made = true) {
        // Call this before the first getInstance, which is when the context is asked for. The
        // manufacturer matters: the desktop test installs a working factory without it, and that
        // factory is never called.
        stage().mutableCapabilities().manufacturer = "Android";
        OnlineMultiplayer::setContextFactory([this, made](const std::string& id) {
            asked.push_back(id);
            // Both branches have the type unique_ptr<RecordingContext>, the null one becoming an
            // empty pointer.
            return made ? std::make_unique<RecordingContext>(native) : nullptr;
        });
    }
    void report(const std::string& code, const std::string& level) {
        // ASSERT_TRUE leaves only this helper. A missing handler fails the test, but the test body
        // carries on after the call.
        ASSERT_TRUE(native.report);
        native.report(code, level);
    }

    // Contexts point into this member, so it has to outlive them; TearDown resets the singletons
    // while it still exists.
    RecordingContext::Shared native;
    // The ids passed to the factory, in order. An empty list shows that no context was even
    // requested.
    std::vector<std::string> asked;
};

struct Heard : network::IOnlineListener {
    // Must be set before a reliable message is reported, since the callback reads through it.
    OnlineMultiplayer* online = nullptr;
    std::vector<std::string> calls;
    void onlineReceivedMessage() override { calls.push_back("message"); }
    void onlineReceivedReliableMessage() override {
        // Reads the text during the callback, so a text stored only afterwards would be missing
        // from the recorded line.
        calls.push_back("reliable " + online->receivedMessage());
    }
};

}  // namespace

TEST_F(OnlineMultiplayerTest, OnTheDesktopNothingReachesANativeSide) {
    // The factory would succeed if asked, so the lack of native calls below comes from the
    // platform and not from a failed context.
    OnlineMultiplayer::setContextFactory([this](const std::string& id) {
        asked.push_back(id);
        return std::make_unique<RecordingContext>(native);
    });
    OnlineMultiplayer& online = OnlineMultiplayer::getInstance();
    EXPECT_FALSE(online.isSupported());
    EXPECT_TRUE(asked.empty()) << "no context made";
    online.init();
    online.signIn(1, 1);
    online.close();
    online.broadcastReliableMessage("hi");
    EXPECT_FALSE(online.initialized());
    EXPECT_FALSE(online.getMyName());
    EXPECT_FALSE(online.getData());
    EXPECT_TRUE(native.calls.empty());
    EXPECT_EQ(&OnlineMultiplayer::getInstance(), &online);

    // The facade in local play still closes the wrapper, and its names are the plain ones.
    Network::instance().close();
    EXPECT_TRUE(native.calls.empty());
    // Even when set to online, the facade falls back to its plain names, because the wrapper has
    // none to give.
    Network::instance().type = Network::ONLINE;
    EXPECT_EQ(Network::instance().myName(), "Me");
    EXPECT_EQ(Network::instance().opponentName(), "Opponent");
}

TEST_F(OnlineMultiplayerTest, OnAPhoneCallsReachTheNativeSideOnlyOnceInitialised) {
    phone();
    OnlineMultiplayer& online = OnlineMultiplayer::getInstance();
    // The context is requested once, by getInstance, before init has been called.
    EXPECT_EQ(asked, (std::vector<std::string>{"com.nurwick.OnlineMultiplayer"}));
    EXPECT_TRUE(online.isSupported());
    // Before init: the lobby calls go through, messages and getters do not.
    online.close();
    online.signIn(1, 1);
    online.acceptInvitation();
    online.rejectInvitation();
    online.broadcastReliableMessage("hello");
    online.broadcastReliableBytesMessage({1, 2});
    online.broadcastUnreliableMessage({3});
    EXPECT_FALSE(online.getMyName());
    EXPECT_FALSE(online.getOpponentsName());
    EXPECT_FALSE(online.getData());
    EXPECT_FALSE(online.getReliableData());
    EXPECT_EQ(native.calls, (std::vector<std::string>{"close()", "signIn(1, 1)", "acceptInvitation()",
                                                      "rejectInvitation()"}));
    // Emptied so that the second comparison covers just init and what follows it. The same
    // messages and getters that left no trace above must now all appear, in call order.
    native.calls.clear();
    online.init();
    EXPECT_TRUE(online.initialized());
    online.broadcastReliableMessage("hello");
    online.broadcastReliableBytesMessage({1, 2});
    online.broadcastUnreliableMessage({3});
    EXPECT_EQ(*online.getMyName(), "Ana");
    EXPECT_EQ(*online.getOpponentsName(), (std::vector<std::string>{"Bea"}));
    EXPECT_EQ(*online.getData(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(*online.getReliableData(), (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(native.calls,
              (std::vector<std::string>{"init()", "broadcastReliableMessage(\"hello\")",
                                        "broadcastReliableBytesMessage(2 bytes)",
                                        "broadcastUnreliableMessage(1 bytes)", "getMyName()",
                                        "getOpponentsName()", "getData()", "getReliableData()"}));
}

TEST_F(OnlineMultiplayerTest, WithoutAContextEveryOperationDoesNothing) {
    phone(false);
    OnlineMultiplayer& online = OnlineMultiplayer::getInstance();
    // The factory was asked and returned null, which separates this case from the desktop one,
    // where it is not asked. Here init leaves the wrapper uninitialised.
    EXPECT_EQ(asked.size(), 1u);
    online.init();
    online.close();
    EXPECT_FALSE(online.initialized());
    EXPECT_FALSE(online.getMyName());
}

// Status reports become events of the same name, "LEFT_ROOM" one of "LEAVE_ROOM"; messages become
// listener calls, a reliable one's text stored before the listener hears of it.
TEST_F(OnlineMultiplayerTest, StatusReportsBecomeEventsOrListenerCalls) {
    phone();
    OnlineMultiplayer& online = OnlineMultiplayer::getInstance();
    std::vector<std::string> events;
    // Also listens for LEFT_ROOM and both message types, which should never arrive as events.
    // Without these listeners, a stray event of those types would go unnoticed.
    for (const char* type :
         {OnlineMultiEvent::GAME_ERROR, OnlineMultiEvent::IN_WAITING_ROOM,
          OnlineMultiEvent::INVITATION_RECEIVED, OnlineMultiEvent::LEFT_ROOM, OnlineMultiEvent::LEAVE_ROOM,
          OnlineMultiEvent::UPDATE_ROOM, OnlineMultiEvent::CAN_START_GAME,
          OnlineMultiEvent::REAL_TIME_MSG_RECEIVED, OnlineMultiEvent::REAL_TIME_RELIABLE_MSG_RECEIVED})
        online.addEventListener(type, [&events](platform::Event& e) {
            // Each line joins the event's own type with the type and text in its payload, as in
            // "UPDATE_ROOM UPDATE_ROOM:u". A payload of another class would show as "?".
            const auto* data = e.dataAs<OnlineMultiEvent>();
            events.push_back(std::string(e.type()) + " " + (data ? data->type + ":" + data->data : "?"));
        });
    Heard heard;
    heard.online = &online;
    // The wrapper now refers to locals of this test, so no report may be sent once the body has
    // ended.
    online.registerListener(&heard);
    // Each report has its own text so that it can be traced: LEFT_ROOM and LEAVE_ROOM end up as
    // the same event and only "l" and "v" tell them apart.
    const std::pair<const char*, const char*> reports[] = {
        {"GAME_ERROR", "e"},
        {"IN_WAITING_ROOM", "w"},
        {"INVITATION_RECEIVED", "i"},
        {"LEFT_ROOM", "l"},
        {"LEAVE_ROOM", "v"},
        {"UPDATE_ROOM", "u"},
        {"CAN_START_GAME", "c"},
        {"REAL_TIME_MSG_RECEIVED", "m"},
        {"REAL_TIME_RELIABLE_MSG_RECEIVED", "text"},
        {"SOMETHING_ELSE", "x"},
    };
    for (auto [code, level] : reports) report(code, level);
    // Ten reports give seven events. The two messages go to the listener instead, and the unknown
    // code produces nothing.
    EXPECT_EQ(events,
              (std::vector<std::string>{"GAME_ERROR GAME_ERROR:e", "IN_WAITING_ROOM IN_WAITING_ROOM:w",
                                        "INVITATION_RECEIVED INVITATION_RECEIVED:i",
                                        "LEAVE_ROOM LEAVE_ROOM:l", "LEAVE_ROOM LEAVE_ROOM:v",
                                        "UPDATE_ROOM UPDATE_ROOM:u", "CAN_START_GAME CAN_START_GAME:c"}));
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"message", "reliable text"}));
    // The unknown report came after the reliable one and carried "x", yet the stored text is
    // unchanged.
    EXPECT_EQ(online.receivedMessage(), "text");
}

// The facade set to the online service: it signs in for one opponent, sends through the three
// broadcasts, turns the service's room events into its own and reads what arrived.
TEST_F(OnlineMultiplayerTest, TheFacadesOnlinePathGoesThroughTheWrapper) {
    phone();
    Network& net = Network::instance();
    net.type = Network::ONLINE;
    net.registerEvents();
    std::vector<std::string> heard;
    for (const char* type : {Network::CONNECTED, Network::CLOSED, Network::RECEIVED_MSG})
        net.addEventListener(type, [&heard](platform::Event& e) { heard.push_back(std::string(e.type())); });
    OnlineMultiplayer& online = OnlineMultiplayer::getInstance();
    // The wrapper holds back messages and getters until it is initialised, so this must precede
    // the sends. Clearing the record then removes "init()" from the comparison.
    online.init();
    native.calls.clear();

    net.signIn();
    net.sendReliableMessage(platform::NetMessage::ofText("hello"));
    // The content of a reliable message picks the broadcast: text goes out as a string, bytes
    // through the bytes variant.
    net.sendReliableMessage(platform::NetMessage::ofBytes({7, 8, 9}));
    net.sendUnreliableMessage(platform::NetMessage::ofBytes({1}));
    EXPECT_EQ(native.calls, (std::vector<std::string>{"signIn(1, 1)", "broadcastReliableMessage(\"hello\")",
                                                      "broadcastReliableBytesMessage(3 bytes)",
                                                      "broadcastUnreliableMessage(1 bytes)"}));
    EXPECT_EQ(net.myName(), "Ana");
    EXPECT_EQ(net.opponentName(), "Bea");
    // Names are fetched anew at each request, so emptying the scripted answers takes effect at
    // once. An empty name or an empty opponent list gives the plain fallback.
    native.myName.clear();
    native.opponents.clear();
    EXPECT_EQ(net.myName(), "Me");
    EXPECT_EQ(net.opponentName(), "Opponent");

    report("CAN_START_GAME", "");
    report("REAL_TIME_MSG_RECEIVED", "");
    // The first read takes the bytes and leaves nothing behind, so a caller must keep the result
    // if it needs it twice.
    auto data = net.data();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bytes(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(net.data()) << "taken by its first reader";
    report("REAL_TIME_RELIABLE_MSG_RECEIVED", "a text");
    EXPECT_EQ(net.strData(), "a text");
    ASSERT_TRUE(net.reliableData());
    report("LEFT_ROOM", "");
    // Four reports give four events in order: CAN_START_GAME becomes "connected", both kinds of
    // message become "received_msg", and LEFT_ROOM becomes "closed".
    EXPECT_EQ(heard, (std::vector<std::string>{"connected", "received_msg", "received_msg", "closed"}));

    // Closing calls the native close and stops listening to the service.
    native.calls.clear();
    net.close();
    EXPECT_EQ(native.calls, (std::vector<std::string>{"close()"}));
    report("LEAVE_ROOM", "");
    report("REAL_TIME_MSG_RECEIVED", "");
    // Still the four events from before closing. The report helper requires a live handler, so the
    // native side is still connected and the silence comes from the facade no longer listening.
    EXPECT_EQ(heard.size(), 4u);
}
