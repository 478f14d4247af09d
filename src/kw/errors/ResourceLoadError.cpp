/*
 * Fills the log template with the file and the failure event's type, and pairs it with a user text
 * that takes no arguments. A missing entry gives an empty text.
 */
#include "kw/errors/ResourceLoadError.h"

#include "kw/locales/Errors.h"
#include "platform/events/Event.h"

namespace kw {

ResourceLoadError::ResourceLoadError(const std::string& file, const platform::Event* failure, bool show)
    : BaseError(Errors::getError("resourceLoadLogError", {file, typeName(failure)}).value_or(""),
                Errors::getError("resourceLoadUserError").value_or(""), show) {}

std::string ResourceLoadError::typeName(const platform::Event* failure) {
    return failure ? failure->type() : "None";
}

}  // namespace kw
