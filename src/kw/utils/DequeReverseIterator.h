/*
 * Mirrors the forward cursor by swapping begin and end and following left links, while the index
 * still counts from the front.
 */
#pragma once
#include "kw/utils/DequeIterator.h"

namespace kw {

// A DequeIterator that starts on the back node and walks toward the front.
template <class T>
class DequeReverseIterator : public DequeIterator<T> {
  public:
    // Five elements start at index 4; an empty deque starts at 0 with a null cursor.
    explicit DequeReverseIterator(const Deque<T>& deque)
        : DequeIterator<T>(deque, internaldeque::tail(deque), deque.size() ? deque.size() - 1 : 0) {}

    DequeNode<T>* begin() const override { return DequeIterator<T>::end(); }
    DequeNode<T>* end() const override { return DequeIterator<T>::begin(); }
    void next() override {
        if (!this->_cursor) return;
        this->_cursor = this->_cursor->left;
        // Stepping off the front keeps 0, since an unsigned index would wrap.
        if (this->_index > 0) --this->_index;
    }
    bool isLast() const override { return !this->_cursor || !this->_cursor->left; }

  protected:
    friend class Deque<T>;
    DequeReverseIterator(const Deque<T>& deque, DequeNode<T>* cursor, size_t index)
        : DequeIterator<T>(deque, cursor, index) {}
    bool backward() const override { return true; }
};

}  // namespace kw
