/*
 * Builds the expired-login error from a fixed log text and a looked-up user text.
 */
#include "kw/errors/ExpiredError.h"

#include "kw/locales/Errors.h"

namespace kw {

ExpiredError::ExpiredError()
    : BaseError("FB session expired", Errors::getError("expiredUserError").value_or(""), true, true, false) {}

}  // namespace kw
