#pragma once
#include <new>
#include <utility>

namespace platform {

// Holds process-wide state whose destructor never runs, so that static objects going away at
// exit can still reach it. Meant as the function-local static inside the one accessor of that
// state; what it holds stays reachable, so the leak checker does not count it.
template <class T>
class NeverDestroyed {
  public:
    template <class... Args>
    explicit NeverDestroyed(Args&&... args) {
        ::new (static_cast<void*>(_storage)) T(std::forward<Args>(args)...);
    }
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(_storage)); }

  private:
    alignas(T) unsigned char _storage[sizeof(T)];
};

}  // namespace platform
