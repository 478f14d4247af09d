/*
 * Takes both texts of the error from the localized table; a missing entry gives an empty text.
 */
#include "kw/errors/JSONDecodeError.h"

#include "kw/locales/Errors.h"

namespace kw {

JSONDecodeError::JSONDecodeError(const std::string& detail)
    : BaseError(Errors::getError("jsonDecodeLogError", {detail}).value_or(""),
                Errors::getError("jsonDecodeUserError").value_or("")) {}

}  // namespace kw
