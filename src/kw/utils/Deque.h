#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>

#include "kw/utils/DequeIterator.h"
#include "kw/utils/DequeNode.h"
#include "kw/utils/DequeReverseIterator.h"

namespace kw {

// A double-ended queue over a doubly linked list: constant-time pushes and pops at both ends, and
// positional access that walks from a remembered cursor when that is nearer than the ends.
// Values are compared with ==, so a deque of pointers finds objects by identity. The deque owns its
// nodes; the links between them are plain pointers both ways.
template <class T>
class Deque {
  public:
    static constexpr const char* OUT_OF_BOUNDS = "Deque::at(): index is out of bounds";

    Deque() = default;
    ~Deque() { clear(); }
    Deque(const Deque&) = delete;
    Deque& operator=(const Deque&) = delete;

    size_t size() const { return _size; }
    DequeIterator<T> iterator() const { return DequeIterator<T>(*this); }
    DequeReverseIterator<T> reverseIterator() const { return DequeReverseIterator<T>(*this); }

    void pushBack(T data) {
        auto* node = new DequeNode<T>(std::move(data));
        link(_tail, node);
        link(node, nullptr);
        ++_size;
        dropCursors();
    }
    void pushFront(T data) {
        auto* node = new DequeNode<T>(std::move(data));
        link(node, _head);
        link(nullptr, node);
        ++_size;
        dropCursors();
    }
    // Both throw std::out_of_range on an empty deque.
    T popFront() {
        if (!_head) throw std::out_of_range("Deque::popFront(): the deque is empty");
        return unlink(_head);
    }
    T popBack() {
        if (!_tail) throw std::out_of_range("Deque::popBack(): the deque is empty");
        return unlink(_tail);
    }

    // Positional operations throw std::invalid_argument(OUT_OF_BOUNDS) for a position not below size()
    // (insertAt: above size()).
    T& at(size_t index) const { return nodeAt(index)->data; }
    void insertAt(T data, size_t index) {
        if (index > _size) throw std::invalid_argument(OUT_OF_BOUNDS);
        if (index == 0) return pushFront(std::move(data));
        if (index == _size) return pushBack(std::move(data));
        DequeNode<T>* place = nodeAt(index);
        auto* node = new DequeNode<T>(std::move(data));
        link(place->left, node);
        link(node, place);
        ++_size;
        dropCursors();
    }
    T removeAt(size_t index) { return unlink(nodeAt(index)); }

    // A new iterator on the first (find) or the last (rFind) element equal to `data`.
    std::optional<DequeIterator<T>> find(const T& data) const {
        size_t index = 0;
        for (auto* n = _head; n; n = n->right, ++index)
            if (n->data == data) return DequeIterator<T>(*this, n, index);
        return std::nullopt;
    }
    std::optional<DequeReverseIterator<T>> rFind(const T& data) const {
        size_t index = _size;
        for (auto* n = _tail; n; n = n->left) {
            --index;
            if (n->data == data) return DequeReverseIterator<T>(*this, n, index);
        }
        return std::nullopt;
    }

    // Exchanges the places of the first element equal to `lhs` and the first equal to `rhs`.
    void swap(const T& lhs, const T& rhs) {
        if (lhs == rhs) return;
        auto a = find(lhs), b = find(rhs);
        if (a && b) swapNodes(a->cursor(), b->cursor());
    }
    // Exchanges the elements at the two positions, whatever their values.
    void swapAt(size_t lhs, size_t rhs) {
        if (lhs == rhs) return;
        DequeNode<T>* a = nodeAt(lhs);
        DequeNode<T>* b = nodeAt(rhs);
        swapNodes(a, b);
    }

    void clear() {
        while (_tail) unlink(_tail);
        dropCursors();
    }

  private:
    friend DequeNode<T>* internaldeque::head<T>(const Deque<T>&);
    friend DequeNode<T>* internaldeque::tail<T>(const Deque<T>&);

    // Makes `right` follow `left`; a missing side moves the head or the tail.
    void link(DequeNode<T>* left, DequeNode<T>* right) {
        if (left)
            left->right = right;
        else
            _head = right;
        if (right)
            right->left = left;
        else
            _tail = left;
    }

    T unlink(DequeNode<T>* node) {
        link(node->left, node->right);
        --_size;
        dropCursors();
        T value = std::move(node->data);
        node->release();
        delete node;
        return value;
    }

    void swapNodes(DequeNode<T>* a, DequeNode<T>* b) {
        if (b->right == a) std::swap(a, b);
        DequeNode<T>* aLeft = a->left;
        DequeNode<T>* bRight = b->right;
        if (a->right == b) {
            link(aLeft, b);
            link(b, a);
            link(a, bRight);
        } else {
            DequeNode<T>* aRight = a->right;
            DequeNode<T>* bLeft = b->left;
            link(aLeft, b);
            link(b, aRight);
            link(bLeft, a);
            link(a, bRight);
        }
        dropCursors();
    }

    // Any change may move a remembered cursor's node; the next positional access rebuilds them.
    void dropCursors() {
        _forward.reset();
        _reverse.reset();
    }

    DequeNode<T>* nodeAt(size_t index) const {
        if (index >= _size) throw std::invalid_argument(OUT_OF_BOUNDS);
        // A cursor on its own last node cannot walk any further: start it again.
        if (!_forward || !_forward->cursor() || _forward->cursor() == _forward->end())
            _forward.emplace(*this);
        if (!_reverse || !_reverse->cursor() || _reverse->cursor() == _reverse->end())
            _reverse.emplace(*this);
        size_t forwardDistance = index > _forward->index() ? index - _forward->index() : index;
        size_t backwardDistance = index < _reverse->index() ? _reverse->index() - index : _size - 1 - index;
        if (forwardDistance < backwardDistance) {
            if (index < _forward->index()) _forward.emplace(*this);
            while (_forward->index() != index) _forward->next();
            return _forward->cursor();
        }
        if (index > _reverse->index()) _reverse.emplace(*this);
        while (_reverse->index() != index) _reverse->next();
        return _reverse->cursor();
    }

    DequeNode<T>* _head = nullptr;
    DequeNode<T>* _tail = nullptr;
    size_t _size = 0;
    mutable std::optional<DequeIterator<T>> _forward;
    mutable std::optional<DequeReverseIterator<T>> _reverse;
};

namespace internaldeque {
template <class T>
DequeNode<T>* head(const Deque<T>& deque) {
    return deque._head;
}
template <class T>
DequeNode<T>* tail(const Deque<T>& deque) {
    return deque._tail;
}
}  // namespace internaldeque

}  // namespace kw
