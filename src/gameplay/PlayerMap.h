#pragma once
#include <utility>
#include <vector>

namespace gameplay {

class Player;

// A small table keyed by player, walked in the order the keys were first set. A side's tables
// (player to AI, marking pairs) hold a handful of entries, and a fixed order keeps matches
// repeatable. Keys are only compared, never followed, so a table may outlive its players.
template <class V>
class PlayerMap {
  public:
    using Entry = std::pair<const Player*, V>;

    // The value under the key, or a default value.
    V get(const Player* key) const {
        for (const auto& e : _entries)
            if (e.first == key) return e.second;
        return V{};
    }
    bool has(const Player* key) const {
        for (const auto& e : _entries)
            if (e.first == key) return true;
        return false;
    }
    void set(const Player* key, V value) {
        for (auto& e : _entries)
            if (e.first == key) {
                e.second = value;
                return;
            }
        _entries.emplace_back(key, value);
    }
    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }
    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

  private:
    std::vector<Entry> _entries;
};

}  // namespace gameplay
