/*
 * Pairs the log message with the "jsonUserError" text, or BaseError's "error" without one.
 */
#include "kw/config/ConfigError.h"

#include "kw/locales/Errors.h"

namespace kw {

ConfigError::ConfigError(const std::string& message)
    : BaseError(message, Errors::getError("jsonUserError").value_or("")) {}

}  // namespace kw
