#pragma once
#include <string>
#include <vector>

namespace model {

// What a loader found wrong in a payload from outside (the stored profile, the other device).
// Every problem also goes to the debug trace; the caller decides whether to trust the result.
class PayloadReport {
  public:
    // `source` starts every trace line ("team payload", "profile").
    explicit PayloadReport(std::string source = "team payload") : _source(std::move(source)) {}
    void add(const std::string& problem);
    bool clean() const { return _problems.empty(); }
    const std::vector<std::string>& problems() const { return _problems; }

  private:
    std::string _source;
    std::vector<std::string> _problems;
};

}  // namespace model
