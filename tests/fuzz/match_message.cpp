// libFuzzer target: match messages from the other device, into both session machines.
// The input is a run of messages: a flag byte (bit 0 reliable, bit 1 to the host, bit 2 a text,
// bit 3 a frame passes first), a length byte, then that many bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "network/HostSession.h"
#include "network/RemoteSession.h"
#include "platform/stage/NativeStage.h"

namespace {

class Inbox : public network::INetwork {
  public:
    void sendReliableMessage(const platform::NetMessage&) override {}
    void sendUnreliableMessage(const platform::NetMessage&) override {}
    std::optional<platform::NetMessage> reliableData() override { return take(_reliable); }
    std::optional<platform::NetMessage> data() override { return take(_data); }
    void deliver(platform::NetMessage m, bool reliable) {
        (reliable ? _reliable : _data) = std::move(m);
        dispatchEventWith(RECEIVED_MSG);
    }

  private:
    static std::optional<platform::NetMessage> take(std::optional<platform::NetMessage>& slot) {
        auto m = std::move(slot);
        slot.reset();
        return m;
    }
    std::optional<platform::NetMessage> _reliable, _data;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        platform::StageOptions o;
        o.headless = true;
        o.render = false;
        platform::NativeStage::create(o);
        return true;
    }();
    (void)ready;
    Inbox toHost, toClient;
    network::HostSession host(1, 2, &toHost);
    network::RemoteSession client(2, 1, &toClient);
    host.init();
    client.init();
    size_t i = 0;
    while (i + 2 <= size) {
        uint8_t flags = data[i];
        size_t n = data[i + 1];
        i += 2;
        if (i + n > size) n = size - i;
        std::string bytes(reinterpret_cast<const char*>(data) + i, n);
        i += n;
        if (flags & 8) platform::NativeStage::instance().step();
        platform::NetMessage m{(flags & 4) != 0, std::move(bytes)};
        (flags & 2 ? toHost : toClient).deliver(std::move(m), flags & 1);
        host.checkReady();
        client.checkReady();
        (void)host.clock();
        (void)client.clock();
    }
    host.unregister();
    client.unregister();
    return 0;
}
