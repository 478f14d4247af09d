#pragma once
#include <cstddef>

#include "kw/utils/DequeNode.h"

namespace kw {

template <class T>
class Deque;

// The deque's ends, for its iterators only.
namespace internaldeque {
template <class T>
DequeNode<T>* head(const Deque<T>& deque);
template <class T>
DequeNode<T>* tail(const Deque<T>& deque);
}  // namespace internaldeque

// A cursor on a Deque and its position from the front. It is not kept up to date when the deque
// changes afterwards.
template <class T>
class DequeIterator {
  public:
    // The values from the cursor on, in the iterator's direction: `for (auto& v : it.values())`.
    class Values {
      public:
        struct Walk {
            DequeNode<T>* node;
            bool backward;
            T& operator*() const { return node->data; }
            Walk& operator++() {
                node = backward ? node->left : node->right;
                return *this;
            }
            bool operator!=(const Walk& other) const { return node != other.node; }
        };
        Walk begin() const { return {_from, _backward}; }
        Walk end() const { return {nullptr, _backward}; }

      private:
        friend class DequeIterator;
        Values(DequeNode<T>* from, bool backward) : _from(from), _backward(backward) {}
        DequeNode<T>* _from;
        bool _backward;
    };

    // On the front node, index 0.
    explicit DequeIterator(const Deque<T>& deque) : _deque(&deque), _cursor(internaldeque::head(deque)) {}
    virtual ~DequeIterator() = default;
    DequeIterator(const DequeIterator&) = default;
    DequeIterator& operator=(const DequeIterator&) = default;

    size_t index() const { return _index; }
    DequeNode<T>* cursor() const { return _cursor; }
    // The first and the last node of the walk (the last element, not a place beyond it).
    virtual DequeNode<T>* begin() const { return _deque ? internaldeque::head(*_deque) : nullptr; }
    virtual DequeNode<T>* end() const { return _deque ? internaldeque::tail(*_deque) : nullptr; }
    virtual void next() {
        if (!_cursor) return;
        _cursor = _cursor->right;
        ++_index;
    }
    virtual bool isLast() const { return !_cursor || !_cursor->right; }
    // Lets go of the deque and the cursor; the index stays.
    void release() {
        _deque = nullptr;
        _cursor = nullptr;
    }
    Values values() const { return Values(_cursor, backward()); }

  protected:
    friend class Deque<T>;
    DequeIterator(const Deque<T>& deque, DequeNode<T>* cursor, size_t index)
        : _deque(&deque), _cursor(cursor), _index(index) {}
    virtual bool backward() const { return false; }

    const Deque<T>* _deque;
    DequeNode<T>* _cursor;
    size_t _index = 0;
};

}  // namespace kw
