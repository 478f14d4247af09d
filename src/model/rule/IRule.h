#pragma once

namespace model {

// What every special match rule is.
class IRule {
  public:
    virtual ~IRule() = default;
};

}  // namespace model
