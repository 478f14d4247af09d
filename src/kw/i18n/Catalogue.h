#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kw/i18n/PluralForms.h"
#include "platform/events/EventDispatcher.h"
#include "platform/i18n/MoCatalog.h"

namespace kw {

class CatalogueStream;

// The one message catalogue of the process. Until a catalogue has been read, and for ids it
// lacks, a text translates to itself.
class Catalogue : public platform::EventDispatcher {
  public:
    // The name the build gives every compiled catalogue.
    static constexpr const char* DOMAIN_NAME = "vek";

    static Catalogue& instance();
    static void resetForTests();

    // <folder>/<locale>/LC_MESSAGES/<domain>.mo
    static std::filesystem::path fileOf(const std::filesystem::path& folder, const std::string& locale,
                                        const std::string& domain = DOMAIN_NAME);

    // Names the catalogue that load() reads: fileOf(path, locale, domain).
    void choose(const std::string& domain, const std::string& path, const std::string& locale);
    // Reads from a stream the caller opens after this call.
    void readFromStream(CatalogueStream& stream);
    // Reads the chosen file now.
    void load();
    // Takes a catalogue from its bytes; "complete" or "ioError" follows.
    void readBytes(std::string_view bytes);

    std::string translate(std::string_view id) const;
    // The form of a text for a count `n`, by the catalogue's plural rule: English's own forms while
    // the catalogue has none.
    std::string translatePlural(std::string_view singular, std::string_view plural, unsigned long n) const;
    bool loaded() const { return _catalogue.has_value(); }
    const std::string& locale() const { return _locale; }
    const std::string& lastError() const { return _error; }

  private:
    void fail(const std::string& why);
    std::string _domain, _path, _locale, _error;
    std::optional<platform::MoCatalog> _catalogue;
    std::optional<PluralForms> _plural;
};

}  // namespace kw
