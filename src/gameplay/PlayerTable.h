#pragma once
#include <utility>
#include <vector>

#include "gameplay/FieldPlayer.h"

namespace gameplay {

// A small table keyed by a side's field players, in the order they were added (a side holds a
// handful): the side's brains by player, the opponent each player marks.
template <class V>
class PlayerTable {
  public:
    using Entry = std::pair<FieldPlayer*, V>;

    // V{} when the player has no entry.
    V find(const Player* p) const {
        for (const Entry& e : _entries)
            if (static_cast<const Player*>(e.first) == p) return e.second;
        return V{};
    }
    void set(FieldPlayer* p, V value) {
        for (Entry& e : _entries)
            if (e.first == p) {
                e.second = value;
                return;
            }
        _entries.emplace_back(p, value);
    }
    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

  private:
    std::vector<Entry> _entries;
};

}  // namespace gameplay
