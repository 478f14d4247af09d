/*
 * Puts the caller's text into the localized log message and pairs it with a general user message.
 */
#include "kw/errors/TimeoutError.h"

#include "kw/locales/Errors.h"

namespace kw {

TimeoutError::TimeoutError(const std::string& logText, bool show)
    : BaseError(Errors::getError("timeoutLogError", {logText}).value_or(""),
                Errors::getError("timeoutUserError").value_or(""), show) {}

}  // namespace kw
