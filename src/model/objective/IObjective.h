/*
 * Lets objectives judged in different ways be read, and deleted, through one abstract type.
 */
#pragma once
#include <string>

namespace model {

class IObjective {
  public:
    virtual ~IObjective() = default;
    virtual double progress() const = 0;
    virtual int total() const = 0;
    virtual int count() const = 0;
    virtual std::string description() const = 0;
    virtual bool isSuccess() const = 0;
};

}  // namespace model
