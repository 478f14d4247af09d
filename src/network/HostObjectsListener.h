#pragma once
#include <cstdint>
#include <vector>

namespace physic {
class WorldObject;
}

namespace network {

class Session;

// The snapshot sender of a network match. Each frame the screen plays it counts; in every cycle of
// ten frames the first sends a ping (on the host) and the fifth and ninth a snapshot: the frame time
// and the records of the registered objects (the ball, the own field players, the own keeper, the
// other keeper).
class HostObjectsListener {
  public:
    HostObjectsListener(uint32_t id, uint32_t peerId, bool sendsPing);

    void registerSession(Session* session) { _session = session; }
    void registerObject(physic::WorldObject* object) { _objects.push_back(object); }
    // One frame; `time` is the last frame's duration in seconds.
    void advanceTime(double time);
    void finishInit() {}
    void close() {}

  private:
    uint32_t _id;
    uint32_t _peerId;
    bool _sendsPing;
    Session* _session = nullptr;
    std::vector<physic::WorldObject*> _objects;
    uint32_t _frame = 0;
};

}  // namespace network
