#pragma once
#include <cstdint>
#include <functional>
#include <map>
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
//
// With `resend` on, the reliable channel behaves as the game's transport does over a bad network:
// each sending of a reliable message, and each answer to it, is lost as often as the unreliable
// ones and while the link is cut; an unanswered message is sent again after a wait that doubles up to
// the transport's cap; the receiver takes each once and in order. A link cut for the transport's link
// timeout ends: everything on its way is lost both ways, and a new link comes up once the path is
// clear again. Seeded: a run is the same every time.
class MemoryLink {
  public:
    struct Script {
        int64_t delayMs = 0;
        int64_t jitterMs = 0;  // extra delay drawn in [0, jitter]: reorders unreliable messages
        double loss = 0;       // unreliable only, unless the link resends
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
        struct Outgoing {
            uint64_t seq;
            platform::NetMessage message;
            int attempts = 0;
        };
        End* _other = nullptr;
        MemoryLink* _link = nullptr;
        int64_t _lastReliableDue = 0;
        std::optional<platform::NetMessage> _data, _reliableData;
        // The resending channel: what this end still waits to have answered, and what it has taken.
        std::vector<Outgoing> _unanswered;
        uint64_t _nextSeq = 0, _nextExpected = 0;
        std::map<uint64_t, platform::NetMessage> _early;
    };

    explicit MemoryLink(uint32_t seed = 1);
    ~MemoryLink();
    End& host() { return *_host; }
    End& client() { return *_client; }
    // Both ways: nothing gets through while cut.
    void cut(bool cut);
    // Reliable messages as the transport carries them (above); `linkTimeoutMs` 0: the transport's own.
    void resend(bool on, int64_t linkTimeoutMs = 0);
    // Times the link ended and came back.
    int linkDrops() const { return _drops; }

  private:
    void deliver(End& from, const platform::NetMessage& message, bool reliable);
    void attempt(End& from, uint64_t seq);
    void arrive(End& to, uint64_t seq, const platform::NetMessage& message);
    void drop();
    void relink();
    bool lost(const End& from);
    uint64_t after(int64_t delayMs, std::function<void()> fn);
    std::unique_ptr<End> _host, _client;
    std::mt19937 _rng;
    bool _cut = false;
    int64_t _cutSince = 0;
    bool _resend = false;
    int64_t _linkTimeoutMs = 0;
    bool _down = false;  // the link ended; a new one comes up once the path is clear
    int _drops = 0;
    uint64_t _epoch = 0;  // what belonged to an ended link is not delivered
    std::vector<uint64_t> _timers;
};

// Big-endian words, for building and reading messages in tests.
std::vector<uint8_t> words(std::initializer_list<uint32_t> values);
uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset);
platform::NetMessage bytesMessage(const std::vector<uint8_t>& bytes);

}  // namespace testsupport
