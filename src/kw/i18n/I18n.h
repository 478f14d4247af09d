#pragma once
#include <string>
#include <string_view>

#include "kw/i18n/Catalogue.h"
#include "kw/utils/Kwprintf.h"

namespace kw {

// The translation of a message id (the id itself when the catalogue has none).
inline std::string _(std::string_view id) {
    return Catalogue::instance().translate(id);
}

// Marks a message id for extraction; translated later where it is shown.
constexpr const char* N_(const char* id) {
    return id;
}

// Translates, then fills the placeholders.
template <class... A>
std::string K_(std::string_view id, A&&... values) {
    return kwprintf(_(id), std::forward<A>(values)...);
}

// The form of a text for the count n, translated; then the placeholders filled ("%1" is usually n).
template <class... A>
std::string PK_(std::string_view singular, std::string_view plural, unsigned long n, A&&... values) {
    return kwprintf(Catalogue::instance().translatePlural(singular, plural, n), std::forward<A>(values)...);
}

}  // namespace kw
