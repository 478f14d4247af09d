#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "network/INetwork.h"

namespace testsupport {

// Two ends of an in-memory network on the stage's clock, for the match protocol: each message one
// end sends reaches the other after a scripted delay, through the same read-once slots and
// "received_msg" as the facade. Unreliable messages may be lost, reordered and duplicated; reliable
// ones keep their order and may only be delayed, as the transport's are.
class MemoryLink {
  public:
    struct Script {
        int64_t delayMs = 0;
        int64_t jitterMs = 0;  // extra delay drawn in [0, jitter]: reorders unreliable messages
        double loss = 0;       // unreliable only
        double duplicate = 0;  // chance of a second delivery, unreliable only
    };
    struct Sent {
        bool reliable;
        std::vector<uint8_t> bytes;
        bool text;
    };

    class End : public network::INetwork {
      public:
        void sendReliableMessage(const platform::NetMessage& message) override;
        void sendUnreliableMessage(const platform::NetMessage& message) override;
        std::optional<platform::NetMessage> reliableData() override;
        std::optional<platform::NetMessage> data() override;
        // Puts a message into this end as if the other end had sent it, now.
        void inject(const platform::NetMessage& message, bool reliable);

        std::vector<Sent> sent;  // everything this end sent, in order
        Script script;           // how what this end sends travels
        bool closed = false;     // a closed end drops what it sends

      private:
        friend class MemoryLink;
        End* _other = nullptr;
        MemoryLink* _link = nullptr;
        int64_t _lastReliableDue = 0;
        std::optional<platform::NetMessage> _data, _reliableData;
    };

    explicit MemoryLink(uint32_t seed = 1);
    ~MemoryLink();
    End& host() { return *_host; }
    End& client() { return *_client; }
    // Both ways: nothing gets through while cut.
    void cut(bool cut) { _cut = cut; }

  private:
    void deliver(End& from, const platform::NetMessage& message, bool reliable);
    std::unique_ptr<End> _host, _client;
    std::mt19937 _rng;
    bool _cut = false;
    std::vector<uint64_t> _timers;
};

// Big-endian words, for building and reading messages in tests.
std::vector<uint8_t> words(std::initializer_list<uint32_t> values);
uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset);
platform::NetMessage bytesMessage(const std::vector<uint8_t>& bytes);

}  // namespace testsupport
