/*
 * Adds the HTTP status to the file text before the base class formats it: "a.swf" with 404 becomes
 * "a.swf Status : 404".
 */
#include "kw/errors/HTTPResourceLoadError.h"

namespace kw {

HTTPResourceLoadError::HTTPResourceLoadError(const std::string& file, const platform::Event* failure,
                                             int status, bool show)
    : ResourceLoadError(file + " Status : " + std::to_string(status), failure, show) {}

}  // namespace kw
