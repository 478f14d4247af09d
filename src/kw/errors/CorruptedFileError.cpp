/*
 * Takes both texts from Errors: the log text is given the file, its size and the failure's type
 * name. A missing log text becomes empty, a missing user text becomes "error".
 */
#include "kw/errors/CorruptedFileError.h"

#include "kw/errors/ResourceLoadError.h"
#include "kw/locales/Errors.h"

namespace kw {

CorruptedFileError::CorruptedFileError(const std::string& file, uint64_t sizeBytes,
                                       const platform::Event* failure, bool show)
    : BaseError(Errors::getError("corruptedFileLogError", {file, static_cast<unsigned long>(sizeBytes),
                                                           ResourceLoadError::typeName(failure)})
                    .value_or(""),
                Errors::getError("corruptedFileUserError").value_or(""), show) {}

}  // namespace kw
