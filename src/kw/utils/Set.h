/*
 * Pairs a list, which holds the order, with a hash index from each value to its list node, so
 * lookup, insertion and removal need no scan. This relies on std::list iterators staying valid
 * while other elements come and go. Both containers must hold the same values, so every change has
 * to touch both.
 */
#pragma once
#include <cstddef>
#include <initializer_list>
#include <list>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace kw {

// A set that iterates in insertion order: the match and its AI loop over sets of players, and the
// same order on every run (and on both devices) keeps the simulation deterministic.
template <class T, class Hash = std::hash<T>>
class Set {
  public:
    using const_iterator = typename std::list<T>::const_iterator;

    Set() = default;
    Set(std::initializer_list<T> values) { pushVector(std::vector<T>(values)); }
    explicit Set(const std::vector<T>& values) { pushVector(values); }
    // Values are pushed one by one because a copied index would still point into the other set's
    // list.
    Set(const Set& other) { pushSet(other); }
    Set& operator=(const Set& other) {
        if (this != &other) {
            dispose();
            pushSet(other);
        }
        return *this;
    }
    // Moving a std::list keeps iterators to its elements valid, so the moved index still fits.
    Set(Set&&) noexcept = default;
    Set& operator=(Set&&) noexcept = default;

    bool has(const T& value) const { return _index.count(value) > 0; }

    // True when the value was new.
    bool push(const T& value) {
        // A repeated value keeps its first position; only removing it and pushing it again moves
        // it to the end.
        if (has(value)) return false;
        _order.push_back(value);
        _index.emplace(value, std::prev(_order.end()));
        return true;
    }
    void pushVector(const std::vector<T>& values) {
        for (const auto& v : values) push(v);
    }
    void pushArray(const std::vector<T>& values) { pushVector(values); }
    void pushSet(const Set& other) {
        for (const auto& v : other._order) push(v);
    }

    // True when the value was present.
    bool remove(const T& value) {
        auto it = _index.find(value);
        if (it == _index.end()) return false;
        _order.erase(it->second);
        // Erased by iterator, not by value: the argument may refer to the list element just
        // destroyed.
        _index.erase(it);
        return true;
    }
    void removeSet(const Set& other) {
        // Looping over the own list while erasing from it would invalidate the loop's iterator.
        if (&other == this) {
            dispose();
            return;
        }
        for (const auto& v : other._order) remove(v);
    }

    Set except(const Set& other) const {
        Set out;
        for (const auto& v : _order)
            if (!other.has(v)) out.push(v);
        return out;
    }
    // True when other is a subset of this set; an empty other always is.
    bool contains(const Set& other) const {
        if (other.length() > length()) return false;
        for (const auto& v : other._order)
            if (!has(v)) return false;
        return true;
    }
    // Order does not count: {1, 2} equals {2, 1}.
    bool equals(const Set& other) const { return length() == other.length() && contains(other); }

    std::vector<T> values() const { return std::vector<T>(_order.begin(), _order.end()); }
    size_t length() const { return _order.size(); }
    size_t count() const { return _order.size(); }
    bool empty() const { return _order.empty(); }
    void dispose() {
        _order.clear();
        _index.clear();
    }

    const_iterator begin() const { return _order.begin(); }
    const_iterator end() const { return _order.end(); }

    // Needs operator<< for T, but only where it is called.
    std::string toString() const {
        std::ostringstream ss;
        ss << "[Set:";
        bool first = true;
        for (const auto& v : _order) {
            ss << (first ? "" : ", ") << v;
            first = false;
        }
        ss << "]";
        return ss.str();
    }

  private:
    std::list<T> _order;
    std::unordered_map<T, typename std::list<T>::iterator, Hash> _index;
};

}  // namespace kw
