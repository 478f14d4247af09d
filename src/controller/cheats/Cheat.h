#pragma once
#include <string>

namespace controller {

// A named developer cheat: a switch that stays on once activated, or a one-shot action.
class Cheat {
  public:
    Cheat(std::string name, bool onOff) : _name(std::move(name)), _onOff(onOff) {}
    const std::string& name() const { return _name; }
    // True for a switch, false for a one-shot action.
    bool onOff() const { return _onOff; }

  private:
    std::string _name;
    bool _onOff;
};

}  // namespace controller
