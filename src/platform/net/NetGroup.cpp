#include "platform/net/NetGroup.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>

#include "platform/core/Debug.h"
#include "platform/net/ResendWaits.h"
#include "platform/stage/FramePump.h"

namespace platform {

namespace {
constexpr const char* BEACON_MAGIC = "TVLG1";
constexpr size_t MAX_BEACON = 512;
constexpr uint8_t PACKET_HELLO = 1, PACKET_POST = 2, PACKET_DIRECT = 3;
constexpr uint8_t CHANNEL_RELIABLE = 0, CHANNEL_UNRELIABLE = 1;
constexpr size_t MAX_LINKS = 16;
constexpr size_t MAX_SUSPECTS = 64;
constexpr int64_t PROMPT_BEACON_MS = 50;  // at most one early beacon this often
constexpr size_t MAX_ADDRESSES = 64;      // sending addresses whose admission rate is kept
// ENet's own limit on what it reassembles; our size check below it drops a larger message and keeps
// the link (above it ENet would leave the reliable channel waiting for an acknowledgement).
constexpr size_t ENET_LIMIT_FACTOR = 16;
// The keeper looks this often, and steps in for a poll this late.
constexpr int KEEPER_TICK_MS = 20;
constexpr int64_t KEEPER_AFTER_MS = 100;
// ENet gives a link up once one packet has gone unanswered this many times the peer timeout: whether
// a link lives is judged by what arrives on it (expire), not by one packet lost over and over, which
// at 25 % loss each way and a slow round trip ended a link every few matches.
constexpr uint32_t ENET_TIMEOUT_FACTOR = 4;
bool enetReady() {
    static bool ok = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ok;
}

std::string newPeerId() {
    std::random_device rd;
    uint64_t v = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

bool isPeerId(const std::string& s) {
    return s.size() == 16 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The interface's IPv4 address, network order; 0 when there is no such interface.
uint32_t resolveInterface(const std::string& wanted) {
    in_addr a{};
    if (!wanted.empty() && inet_pton(AF_INET, wanted.c_str(), &a) == 1) return a.s_addr;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return 0;
    uint32_t found = 0, loopback = 0;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
        uint32_t addr = reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
        if (!wanted.empty()) {
            if (wanted == i->ifa_name) {
                found = addr;
                break;
            }
            continue;
        }
        if (i->ifa_flags & IFF_LOOPBACK) {
            if (!loopback) loopback = addr;
        } else if ((i->ifa_flags & IFF_MULTICAST) && (i->ifa_flags & IFF_RUNNING) && !found) {
            found = addr;
        }
    }
    freeifaddrs(list);
    return wanted.empty() && !found ? loopback : found;
}

std::string addressText(const ENetAddress& a) {
    char ip[INET_ADDRSTRLEN] = "?";
    in_addr in{};
    in.s_addr = a.host;
    inet_ntop(AF_INET, &in, ip, sizeof ip);
    return std::string(ip) + ":" + std::to_string(a.port);
}

std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(s);
    while (std::getline(in, line)) out.push_back(line);
    return out;
}
}  // namespace

namespace {
// A group that leaves keeps its connections up for LINGER_MS, so that the others see the group as it
// was a moment longer (a third member that leaves at once still counted on both other sides), then
// closes them once their queued messages are delivered, or after LINGER_MS more. Nothing of theirs is
// reported any more.
constexpr int64_t LINGER_MS = 500;
class Lingering {
  public:
    static void add(ENetHost* host, int64_t until) {
        auto& l = instance();
        l._hosts.push_back({host, until, false});
        if (!l._pump) l._pump = FramePump::instance().add([&l] { l.service(); });
    }

  private:
    struct Host {
        ENetHost* host;
        int64_t until;
        bool closing = false;
    };
    static Lingering& instance() {
        static Lingering l;
        return l;
    }
    ~Lingering() {
        for (auto& h : _hosts) enet_host_destroy(h.host);
    }
    static int64_t now() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void service() {
        int64_t t = now();
        for (auto it = _hosts.begin(); it != _hosts.end();) {
            ENetEvent ev;
            while (enet_host_service(it->host, &ev, 0) > 0)
                if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
            if (!it->closing && t >= it->until) {
                for (size_t i = 0; i < it->host->peerCount; ++i)
                    enet_peer_disconnect_later(&it->host->peers[i], 0);
                enet_host_flush(it->host);
                it->closing = true;
                it->until = t + LINGER_MS;
            }
            bool open = false;
            for (size_t i = 0; i < it->host->peerCount; ++i)
                if (it->host->peers[i].state != ENET_PEER_STATE_DISCONNECTED) open = true;
            if (it->closing && (!open || t >= it->until)) {
                enet_host_destroy(it->host);
                it = _hosts.erase(it);
            } else {
                ++it;
            }
        }
        if (_hosts.empty() && _pump) {
            FramePump::instance().remove(_pump);
            _pump = 0;
        }
    }
    std::vector<Host> _hosts;
    int _pump = 0;
};
}  // namespace

void NetGroup::giveUpLate(void* peer) const {
    auto wait = static_cast<enet_uint32>(_settings.peerTimeoutMs) * ENET_TIMEOUT_FACTOR;
    enet_peer_timeout(static_cast<ENetPeer*>(peer), 0, wait, wait);
}

NetGroup::NetGroup(NetGroupSettings settings) : _settings(std::move(settings)), _peerId(newPeerId()) {}

NetGroup::~NetGroup() {
    {
        std::lock_guard lock(_mutex);
        _stopKeeper = true;
    }
    _keeperWake.notify_all();
    if (_keeper.joinable()) _keeper.join();
    close();
}

void NetGroup::keep() {
    std::unique_lock lock(_mutex);
    while (!_stopKeeper) {
        _keeperWake.wait_for(lock, std::chrono::milliseconds(KEEPER_TICK_MS));
        int64_t now = nowMs();
        if (_stopKeeper || !_joined || !_host || now - _lastPoll < KEEPER_AFTER_MS) continue;
        auto* host = static_cast<ENetHost*>(_host);
        ENetEvent ev;
        while (enet_host_service(host, &ev, 0) > 0) _early.push_back(ev);
        capResendWaits(host);
        if (now >= _nextBeacon) {
            sendBeacon(false);
            _nextBeacon = now + _settings.beaconIntervalMs;
        }
        enet_host_flush(host);
    }
}

int64_t NetGroup::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string NetGroup::groupAddressOf(const std::string& peerId) {
    return peerId;
}

void NetGroup::connect() {
    std::lock_guard lock(_mutex);
    if (!_keeper.joinable()) _keeper = std::thread([this] { keep(); });
    close();
    _peerId = newPeerId();
    _failure.clear();
    _suspects.clear();
    _admission.clear();
    openSockets();
    _joinPending = true;
    _pumpId = FramePump::instance().add([this] { poll(); });
}

void NetGroup::openSockets() {
    auto fail = [&](const std::string& why) {
        _failure = why;
        if (_socket >= 0) ::close(_socket);
        _socket = -1;
    };
    if (!enetReady()) return fail("cannot start ENet");
    _ifaceAddr = resolveInterface(_settings.interface);
    if (!_ifaceAddr) return fail("no network interface " + _settings.interface);
    in_addr group{};
    if (inet_pton(AF_INET, _settings.multicastAddress.c_str(), &group) != 1 ||
        !IN_MULTICAST(ntohl(group.s_addr)))
        return fail("not a multicast address: " + _settings.multicastAddress);

    _socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (_socket < 0) return fail(std::string("socket: ") + std::strerror(errno));
    int one = 1;
    // Every member on this host binds the group's port.
    setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in bindAddr{};
    bindAddr.sin_family = AF_INET;
    bindAddr.sin_port = htons(_settings.port);
    bindAddr.sin_addr = group;  // only this group's traffic, not everything sent to the port
    if (bind(_socket, reinterpret_cast<sockaddr*>(&bindAddr), sizeof bindAddr) != 0)
        return fail(std::string("bind: ") + std::strerror(errno));
    ip_mreq mreq{};
    mreq.imr_multiaddr = group;
    mreq.imr_interface.s_addr = _ifaceAddr;
    if (setsockopt(_socket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &mreq, sizeof mreq) != 0)
        return fail(std::string("joining the multicast group: ") + std::strerror(errno));
    in_addr iface{};
    iface.s_addr = _ifaceAddr;
    if (setsockopt(_socket, IPPROTO_IP, IP_MULTICAST_IF, &iface, sizeof iface) != 0)
        return fail(std::string("IP_MULTICAST_IF: ") + std::strerror(errno));
    unsigned char ttl = 1, loop = 1;
    setsockopt(_socket, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl);
    setsockopt(_socket, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop);
    fcntl(_socket, F_SETFL, fcntl(_socket, F_GETFL) | O_NONBLOCK);

    ENetAddress address{};
    address.host = _ifaceAddr;
    address.port = 0;
    ENetHost* host = enet_host_create(&address, MAX_LINKS, 2, 0, 0);
    if (!host) return fail("cannot open the ENet host");
    host->maximumPacketSize = ENET_LIMIT_FACTOR * _settings.maxMessageBytes + 16;
    ENetAddress bound{};
    enet_socket_get_address(host->socket, &bound);
    _host = host;
    _enetPort = bound.port;
}

void NetGroup::close() {
    std::lock_guard lock(_mutex);
    for (auto& ev : _early)
        if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
    _early.clear();
    if (_pumpId) FramePump::instance().remove(_pumpId);
    _pumpId = 0;
    if (_socket >= 0 && _joined) sendBeacon(true);
    if (_host) {
        Lingering::add(static_cast<ENetHost*>(_host), nowMs() + LINGER_MS);
        _host = nullptr;
    }
    if (_socket >= 0) ::close(_socket);
    _socket = -1;
    _links.clear();
    _members.clear();
    _joined = _joinPending = false;
    _lastEstimate = 1;
}

// Only members that connected and said hello count: a beacon alone may be forged by anyone on the
// network, with a fresh id each time.
int NetGroup::estimatedMemberCount() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> ids;
    for (auto& l : _links)
        if (l.established && std::find(ids.begin(), ids.end(), l.peerId) == ids.end())
            ids.push_back(l.peerId);
    return 1 + static_cast<int>(ids.size());
}

bool NetGroup::isSuspect(uint32_t host, int64_t now) const {
    auto it = _suspects.find(host);
    return it != _suspects.end() && now < it->second;
}

void NetGroup::suspect(uint32_t host, int64_t now) {
    if (_suspects.size() >= MAX_SUSPECTS && !_suspects.count(host)) {
        auto oldest = std::min_element(_suspects.begin(), _suspects.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
        _suspects.erase(oldest);
    }
    _suspects[host] = now + _settings.suspectMs;
}

NetGroup::Load NetGroup::load() const {
    std::lock_guard lock(_mutex);
    Load l;
    for (auto& [id, m] : _members)
        if (!neighborById(id)) ++l.announced;
    l.pendingLinks = pendingLinks();
    l.links = _links.size();
    return l;
}

size_t NetGroup::pendingLinks() const {
    return static_cast<size_t>(
        std::count_if(_links.begin(), _links.end(), [](const Link& l) { return !l.established; }));
}

// A bounded list, filled at a bounded rate for each sending address: a flood of beacons with fresh ids
// fills only its own address's share and cannot crowd out a member elsewhere.
bool NetGroup::admitMember(uint32_t host, int64_t now) {
    size_t announced = 0, fromHost = 0;
    for (auto& [id, m] : _members)
        if (!neighborById(id)) {
            ++announced;
            if (m.host == host) ++fromHost;
        }
    if (announced >= _settings.maxAnnouncedMembers || fromHost >= _settings.maxAnnouncedPerAddress)
        return false;
    auto it = _admission.find(host);
    if (it == _admission.end()) {
        if (_admission.size() >= MAX_ADDRESSES) {
            auto oldest = std::min_element(_admission.begin(), _admission.end(),
                                           [](auto& x, auto& y) { return x.second.at < y.second.at; });
            _admission.erase(oldest);
        }
        it = _admission.emplace(host, Admission{std::max(1.0, _settings.newMembersPerSecond), now}).first;
    }
    Admission& bucket = it->second;
    double burst = std::max(1.0, _settings.newMembersPerSecond);
    bucket.tokens = std::min(
        burst, bucket.tokens + static_cast<double>(now - bucket.at) / 1000.0 * _settings.newMembersPerSecond);
    bucket.at = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

std::vector<NetNeighbor> NetGroup::neighbors() const {
    std::lock_guard lock(_mutex);
    std::vector<NetNeighbor> out;
    for (auto& l : _links)
        if (l.established)
            out.push_back(
                {l.peerId, groupAddressOf(l.peerId), addressText(static_cast<ENetPeer*>(l.peer)->address)});
    return out;
}

void NetGroup::sendBeacon(bool leaving) {
    std::string text = std::string(BEACON_MAGIC) + "\n" + _settings.name + "\n" + _peerId + "\n" +
                       std::to_string(_enetPort) + "\n" + (leaving ? "bye" : "here");
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(_settings.port);
    inet_pton(AF_INET, _settings.multicastAddress.c_str(), &to.sin_addr);
    sendto(_socket, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

NetGroup::Link* NetGroup::linkOf(void* peer) {
    for (auto& l : _links)
        if (l.peer == peer) return &l;
    return nullptr;
}

NetGroup::Link* NetGroup::neighborById(const std::string& id) {
    for (auto& l : _links)
        if (l.established && l.peerId == id) return &l;
    return nullptr;
}

const NetGroup::Link* NetGroup::neighborById(const std::string& id) const {
    for (auto& l : _links)
        if (l.established && l.peerId == id) return &l;
    return nullptr;
}

namespace {
// Events gathered during a poll and delivered after it, so listeners see a settled group.
struct Pending {
    std::string type;
    std::any data;
};
thread_local std::vector<Pending>* t_pending = nullptr;
void report(std::string type, std::any data) {
    if (t_pending) t_pending->push_back({std::move(type), std::move(data)});
}
}  // namespace

void NetGroup::readBeacons(int64_t now) {
    char buf[MAX_BEACON + 1];
    for (;;) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = recvfrom(_socket, buf, MAX_BEACON, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) break;
        auto lines = splitLines(std::string(buf, static_cast<size_t>(n)));
        // Anyone on the network can send here: take only well-formed beacons of this group.
        if (lines.size() != 5 || lines[0] != BEACON_MAGIC || lines[1] != _settings.name) continue;
        const std::string& id = lines[2];
        if (!isPeerId(id) || id == _peerId) continue;
        char* end = nullptr;
        long port = std::strtol(lines[3].c_str(), &end, 10);
        if (*end || port <= 0 || port > 65535) continue;
        if (lines[4] == "bye") {
            // A neighbour that says goodbye goes when its connection closes, or once it falls silent.
            if (!neighborById(id))
                _members.erase(id);
            else if (auto m = _members.find(id); m != _members.end())
                m->second.leaving = true;
            continue;
        }
        if (lines[4] != "here") continue;
        auto known = _members.find(id);
        if (known == _members.end()) {
            if (!admitMember(from.sin_addr.s_addr, now)) continue;
            known = _members.emplace(id, Member{}).first;
            known->second.firstHeard = now;
            // Answer a newcomer at once, so that it learns of every member within a moment.
            if (now - _lastPromptBeacon >= PROMPT_BEACON_MS) {
                _lastPromptBeacon = now;
                _nextBeacon = now;
            }
        }
        Member& m = known->second;
        m.leaving = false;
        m.host = from.sin_addr.s_addr;
        m.enetPort = static_cast<uint16_t>(port);
        m.lastHeard = now;
        // One connection a pair: the lower id opens it (again, after a failed attempt).
        bool linked = std::any_of(_links.begin(), _links.end(),
                                  [&](const Link& l) { return l.peerId == id || l.expectedId == id; });
        // An address whose announced member never answered gets one attempt at a time.
        bool busy = isSuspect(m.host, now) && std::any_of(_links.begin(), _links.end(), [&](const Link& l) {
                        return !l.established && static_cast<ENetPeer*>(l.peer)->address.host == m.host;
                    });
        if (!linked && !busy && _peerId < id && _links.size() < MAX_LINKS &&
            pendingLinks() < _settings.maxPendingLinks) {
            ENetAddress a{};
            a.host = m.host;
            a.port = m.enetPort;
            ENetPeer* peer = enet_host_connect(static_cast<ENetHost*>(_host), &a, 2, 0);
            if (peer) {
                giveUpLate(peer);
                _links.push_back({peer, {}, id, false, now, 0});
            }
        }
    }
}

void NetGroup::expire(int64_t now) {
    // Connections without a hello in time, and neighbours whose beacons have stopped: a peer that
    // connects and says nothing, or says hello and vanishes, holds its slot only briefly.
    std::vector<std::pair<void*, bool>> drop;
    for (auto& l : _links) {
        if (!l.established) {
            if (now - l.openedAt > _settings.helloTimeoutMs) {
                Debug::trace("Network: a connection said no hello in time: dropped");
                drop.emplace_back(l.peer, false);
            }
            continue;
        }
        auto m = _members.find(l.peerId);
        bool announced = m != _members.end();
        int64_t heard = std::max(l.confirmedAt, announced ? m->second.lastHeard : 0);
        // A member that announces itself is alive while its link answers, and is waited for as long
        // as the link would wait, unless it said goodbye. One that never announced itself gets no
        // such credit.
        if (announced) {
            auto* peer = static_cast<ENetPeer*>(l.peer);
            int64_t linkQuiet =
                std::max<int32_t>(0, static_cast<int32_t>(enet_time_get() - peer->lastReceiveTime));
            heard = std::max(heard, now - linkQuiet);
        }
        bool waitedFor = announced && !m->second.leaving;
        if (now - heard > (waitedFor ? _settings.peerTimeoutMs : _settings.memberTimeoutMs)) {
            Debug::trace("Network: neighbour " + l.peerId + " went silent: dropped");
            drop.emplace_back(l.peer, true);
        }
    }
    for (auto& [peer, established] : drop) {
        enet_peer_disconnect_now(static_cast<ENetPeer*>(peer), 0);
        dropLink(peer, established);
    }
    for (auto it = _members.begin(); it != _members.end();) {
        bool connected = neighborById(it->first) != nullptr;
        bool silent = now - it->second.lastHeard > _settings.memberTimeoutMs;
        bool unconfirmed = now - it->second.firstHeard > _settings.helloTimeoutMs;
        if (!connected && unconfirmed && !silent) suspect(it->second.host, now);
        if (!connected && (silent || unconfirmed))
            it = _members.erase(it);
        else
            ++it;
    }
    for (auto it = _suspects.begin(); it != _suspects.end();)
        it = now >= it->second ? _suspects.erase(it) : ++it;
}

bool NetGroup::sendPacket(Link& link, uint8_t type, const NetMessage& message, bool reliable) {
    if (message.data.size() > _settings.maxMessageBytes) return false;
    std::string bytes;
    bytes.reserve(message.data.size() + 2);
    bytes += static_cast<char>(type);
    bytes += static_cast<char>(message.text ? 1 : 0);
    bytes += message.data;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return false;
    if (enet_peer_send(static_cast<ENetPeer*>(link.peer), reliable ? CHANNEL_RELIABLE : CHANNEL_UNRELIABLE,
                       packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void NetGroup::onPacket(Link& link, const uint8_t* data, size_t size, uint8_t) {
    if (size < 1) return;
    uint8_t type = data[0];
    if (!link.established) {
        // Nothing but a well-formed hello of this group counts before the hello.
        if (type != PACKET_HELLO) return;
        auto lines = splitLines(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
        bool ok = lines.size() == 2 && lines[0] == _settings.name && isPeerId(lines[1]) &&
                  lines[1] != _peerId && (link.expectedId.empty() || link.expectedId == lines[1]);
        void* peer = link.peer;
        // The member that opens links connects again only once its side of the old link has timed
        // out: that link is dead here too, though it has not timed out yet. It is replaced, but only
        // for a connection from the same address.
        Link* stale = ok ? neighborById(lines[1]) : nullptr;
        if (stale && !(link.expectedId.empty() && lines[1] < _peerId &&
                       static_cast<ENetPeer*>(stale->peer)->address.host ==
                           static_cast<ENetPeer*>(peer)->address.host))
            ok = false;
        if (!ok) {
            enet_peer_disconnect_now(static_cast<ENetPeer*>(peer), 0);
            dropLink(peer, false);
            return;
        }
        if (stale) {
            void* old = stale->peer;
            Debug::trace("Network: neighbour " + lines[1] + " came back on a new connection");
            enet_peer_disconnect_now(static_cast<ENetPeer*>(old), 0);
            dropLink(old, true);
        }
        onHello(*linkOf(peer), lines[1]);
        return;
    }
    if ((type != PACKET_POST && type != PACKET_DIRECT) || size < 2) return;
    if (size - 2 > _settings.maxMessageBytes) {
        Debug::trace("Network: dropped a message of " + std::to_string(size - 2) + " bytes from a neighbour");
        return;
    }
    NetMessage message;
    message.text = data[1] == 1;
    message.data.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
    report(type == PACKET_POST ? POSTING : DIRECTED_MESSAGE,
           NetReceived{link.peerId, addressText(static_cast<ENetPeer*>(link.peer)->address),
                       std::move(message)});
}

void NetGroup::onHello(Link& link, const std::string& id) {
    link.peerId = id;
    link.established = true;
    Debug::trace("Network: neighbour " + link.peerId + " said hello");
    link.confirmedAt = nowMs();
    report(NEIGHBOR_CONNECT,
           NetNeighbor{link.peerId, groupAddressOf(link.peerId),
                       addressText(static_cast<ENetPeer*>(link.peer)->address), estimatedMemberCount()});
}

void NetGroup::dropLink(void* peer, bool report_) {
    auto it = std::find_if(_links.begin(), _links.end(), [&](const Link& l) { return l.peer == peer; });
    if (it == _links.end()) return;
    if (report_ && it->established) {
        _members.erase(it->peerId);
        report(NEIGHBOR_DISCONNECT, NetNeighbor{it->peerId, groupAddressOf(it->peerId),
                                                addressText(static_cast<ENetPeer*>(it->peer)->address), 0});
    }
    _links.erase(it);
}

void NetGroup::serviceEnet() {
    auto* host = static_cast<ENetHost*>(_host);
    ENetEvent ev;
    while (_host && enet_host_service(host, &ev, 0) > 0) handle(ev);
    if (_host) capResendWaits(static_cast<ENetHost*>(_host));
}

void NetGroup::handle(ENetEvent& ev) {
    if (!_host) {
        if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
        return;
    }
    switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            Link* link = linkOf(ev.peer);
            if (!link) {
                if (_links.size() >= MAX_LINKS || pendingLinks() >= _settings.maxPendingLinks) {
                    enet_peer_disconnect_now(ev.peer, 0);
                    break;
                }
                giveUpLate(ev.peer);
                _links.push_back({ev.peer, {}, {}, false, nowMs(), 0});
                link = &_links.back();
            }
            std::string hello =
                std::string(1, static_cast<char>(PACKET_HELLO)) + _settings.name + "\n" + _peerId;
            enet_peer_send(ev.peer, CHANNEL_RELIABLE,
                           enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            if (Link* link = linkOf(ev.peer))
                onPacket(*link, ev.packet->data, ev.packet->dataLength, ev.channelID);
            enet_packet_destroy(ev.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            if (Link* link = linkOf(ev.peer))
                Debug::trace("Network: connection to " + (link->established ? link->peerId : "a newcomer") +
                             " closed");
            dropLink(ev.peer, true);
            break;
        default:
            break;
    }
}

void NetGroup::updateMembership() {
    int estimate = estimatedMemberCount();
    if (estimate != _lastEstimate) {
        _lastEstimate = estimate;
        report(MEMBERSHIP, estimate);
    }
}

void NetGroup::poll() {
    std::unique_lock lock(_mutex);
    std::vector<Pending> pending;
    t_pending = &pending;
    int64_t now = nowMs();
    _lastPoll = now;
    if (_joinPending) {
        _joinPending = false;
        if (!_failure.empty()) {
            Debug::warn("Network: cannot join the group: " + _failure);
            report(GROUP_FAILED, _failure);
        } else {
            _joined = true;
            _nextBeacon = now;
            report(GROUP_JOINED, estimatedMemberCount());
        }
    }
    if (_joined) {
        // What the keeper took during a long frame comes first, in its order, before a new
        // connection may take the place of a link it saw close.
        std::vector<ENetEvent> early;
        early.swap(_early);
        for (auto& ev : early) handle(ev);
        readBeacons(now);
        serviceEnet();
        expire(now);
        if (now >= _nextBeacon) {
            sendBeacon(false);
            _nextBeacon = now + _settings.beaconIntervalMs;
        }
        updateMembership();
        if (_host) enet_host_flush(static_cast<ENetHost*>(_host));
    }
    t_pending = nullptr;
    _lastPoll = nowMs();
    if (!_joined && _failure.empty()) return;
    // Listeners run unlocked: one may destroy the group, which waits for the keeper.
    lock.unlock();
    // A listener may close the group: what it has not heard yet is dropped with it.
    int pump = _pumpId;
    for (auto& p : pending) {
        if (_pumpId != pump || (!_joined && p.type != GROUP_FAILED)) break;
        dispatchEventWith(p.type, std::move(p.data));
    }
}

bool NetGroup::post(const NetMessage& message, bool reliable) {
    std::lock_guard lock(_mutex);
    if (!_joined) return false;
    for (auto& l : _links)
        if (l.established) sendPacket(l, PACKET_POST, message, reliable);
    if (_host) enet_host_flush(static_cast<ENetHost*>(_host));
    return true;
}

bool NetGroup::postTo(const std::string& peerId, const NetMessage& message, bool reliable) {
    std::lock_guard lock(_mutex);
    Link* link = _joined ? neighborById(peerId) : nullptr;
    if (!link) return false;
    bool ok = sendPacket(*link, PACKET_POST, message, reliable);
    if (_host) enet_host_flush(static_cast<ENetHost*>(_host));
    return ok;
}

bool NetGroup::sendToNearest(const std::string& groupAddress, const NetMessage& message, bool reliable) {
    std::lock_guard lock(_mutex);
    if (!_joined) return false;
    Link* best = nullptr;
    uint64_t bestDistance = UINT64_MAX;
    uint64_t target = std::strtoull(groupAddress.c_str(), nullptr, 16);
    for (auto& l : _links) {
        if (!l.established) continue;
        if (groupAddressOf(l.peerId) == groupAddress) {
            best = &l;
            break;
        }
        uint64_t v = std::strtoull(l.peerId.c_str(), nullptr, 16);
        uint64_t d = v > target ? v - target : target - v;
        if (d < bestDistance) {
            bestDistance = d;
            best = &l;
        }
    }
    if (!best) return false;
    bool ok = sendPacket(*best, PACKET_DIRECT, message, reliable);
    if (_host) enet_host_flush(static_cast<ENetHost*>(_host));
    return ok;
}

}  // namespace platform
