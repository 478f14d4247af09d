#pragma once

namespace platform {

// While a native (vector) panel is up it takes the pointer: the GPU stage ignores touches.
class InputGate {
  public:
    static bool gpuTouchesBlocked() { return blocked(); }
    static void setGpuTouchesBlocked(bool value) { blocked() = value; }

  private:
    static bool& blocked() {
        static bool value = false;
        return value;
    }
};

}  // namespace platform
