#pragma once
#include <functional>
#include <map>
#include <memory>

namespace platform {

// Runs the platform's pollers (sound completions, network, HTTP) once a frame, on the frame thread,
// from a high-priority "enterFrame" listener. Re-attaches itself when the stage is rebuilt (tests).
class FramePump {
  public:
    static FramePump& instance();

    int add(std::function<void()> poll);
    void remove(int id);
    // Hooks the pump to the current stage, if there is one and it is not hooked yet. Cheap.
    void ensureAttached();
    // Runs every poller now (for code that runs without a stage).
    void pumpNow();

  private:
    std::map<int, std::function<void()>> _polls;
    int _nextId = 1;
    std::weak_ptr<int> _hook;  // expires when the stage that holds our listener goes
    bool _pumping = false;
};

}  // namespace platform
