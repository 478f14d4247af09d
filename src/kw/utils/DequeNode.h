#pragma once
#include <utility>

namespace kw {

// One element of a Deque, linked to its neighbours toward the front (left) and the back (right).
template <class T>
class DequeNode {
  public:
    explicit DequeNode(T value) : data(std::move(value)) {}

    void release() {
        data = T();
        left = right = nullptr;
    }

    T data;
    DequeNode* left = nullptr;
    DequeNode* right = nullptr;
};

}  // namespace kw
