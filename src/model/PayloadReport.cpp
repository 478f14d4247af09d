/*
 * Traces each problem with its source prefix, then stores it without.
 */
#include "model/PayloadReport.h"

#include "platform/core/Debug.h"

namespace model {

void PayloadReport::add(const std::string& problem) {
    platform::Debug::trace(_source + ": " + problem);
    _problems.push_back(problem);
}

}  // namespace model
