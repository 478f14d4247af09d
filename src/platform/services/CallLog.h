#pragma once
#include <string>
#include <vector>

namespace platform {

// What a recording service was asked, one line a call ("reportAchievement Progress_Visible_Welcome 5 1").
class CallLog {
  public:
    void add(std::string line) { _lines.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return _lines; }
    // Calls whose line starts with `prefix`.
    size_t count(const std::string& prefix) const;
    bool contains(const std::string& prefix) const { return count(prefix) > 0; }
    void clear() { _lines.clear(); }

  private:
    std::vector<std::string> _lines;
};

}  // namespace platform
