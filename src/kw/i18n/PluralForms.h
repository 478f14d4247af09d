#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// The "Plural-Forms" rule of a catalogue's header: which of its plural forms a count takes, for
// the C-like expression of n that gettext catalogues carry ("n != 1", "n > 1", ...).
class PluralForms {
  public:
    // The rule of a catalogue header, or nullopt when it has none or it cannot be read.
    static std::optional<PluralForms> fromHeader(std::string_view header);
    // The rule of an expression alone ("plural=" left out).
    static std::optional<PluralForms> parse(std::string_view expression, int count);

    // The form for n, from 0 to count() - 1.
    int index(unsigned long n) const;
    int count() const { return _count; }

    struct Node;

  private:
    std::shared_ptr<const Node> _root;
    int _count = 2;
};

}  // namespace kw
