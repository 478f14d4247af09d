/*
 * Holds the current translations and looks texts up in them. Bytes come from the chosen file
 * through load or from a stream through readBytes; both set the catalogue and its plural rule
 * together, then announce COMPLETE. A failure keeps the earlier catalogue and announces IO_ERROR.
 */
#include "kw/i18n/Catalogue.h"

#include <memory>

#include "kw/i18n/CatalogueStream.h"
#include "platform/core/Debug.h"
#include "platform/core/NeverDestroyed.h"

namespace kw {

namespace {
// Never destroyed at exit: the two singletons refer to each other while they go.
std::unique_ptr<Catalogue>& slot() {
    static platform::NeverDestroyed<std::unique_ptr<Catalogue>> s;
    return s.get();
}
}  // namespace

Catalogue& Catalogue::instance() {
    if (!slot()) slot() = std::make_unique<Catalogue>();
    return *slot();
}

void Catalogue::resetForTests() {
    // The next instance() call makes a fresh object, so references taken earlier must not be used
    // after this.
    slot().reset();
}

std::filesystem::path Catalogue::fileOf(const std::filesystem::path& folder, const std::string& locale,
                                        const std::string& domain) {
    return folder / locale / "LC_MESSAGES" / (domain + ".mo");
}

void Catalogue::choose(const std::string& domain, const std::string& path, const std::string& locale) {
    _domain = domain;
    _path = path;
    _locale = locale;
}

void Catalogue::readFromStream(CatalogueStream& stream) {
    stream.addEventListener(
        platform::Event::COMPLETE,
        [this](platform::Event& e) {
            const auto* bytes = e.dataAs<std::string>();
            // An event without string data is parsed as zero bytes, so the parser decides the
            // outcome and one of the two events still follows.
            readBytes(bytes ? std::string_view(*bytes) : std::string_view());
        },
        platform::ListenerOptions{0, this, true});
    stream.addEventListener(
        platform::Event::IO_ERROR,
        [this](platform::Event& e) {
            const auto* why = e.dataAs<std::string>();
            fail(why ? *why : "cannot read the catalogue");
        },
        platform::ListenerOptions{0, this, true});
}

void Catalogue::load() {
    std::filesystem::path file = fileOf(_path, _locale, _domain);
    std::string error;
    auto cat = platform::MoCatalog::load(file, &error);
    if (!cat) return fail(error);
    _catalogue = std::move(cat);
    // Set before COMPLETE goes out, so listeners can already translate plurals. A header without a
    // usable rule leaves this empty, and English's rule applies.
    _plural = PluralForms::fromHeader(_catalogue->header());
    dispatchEventWith(platform::Event::COMPLETE);
}

void Catalogue::readBytes(std::string_view bytes) {
    std::string error;
    auto cat = platform::MoCatalog::parse(bytes, &error);
    if (!cat) return fail(error);
    _catalogue = std::move(cat);
    _plural = PluralForms::fromHeader(_catalogue->header());
    dispatchEventWith(platform::Event::COMPLETE);
}

void Catalogue::fail(const std::string& why) {
    // Stored before the event goes out, so a listener can read lastError().
    _error = why;
    platform::Debug::warn("catalogue " + _locale + " not read: " + why);
    dispatchEventWith(platform::Event::IO_ERROR, why);
}

std::string Catalogue::translatePlural(std::string_view singular, std::string_view plural,
                                       unsigned long n) const {
    const int english = n == 1 ? 0 : 1;
    if (!_catalogue) return std::string(english == 0 ? singular : plural);
    std::string key(singular);
    // A gettext catalogue files a plural entry under both ids joined by a NUL, as in
    // "file\0files".
    key += '\0';
    key += plural;
    const std::string* forms = _catalogue->find(key);
    if (!forms) return std::string(english == 0 ? singular : plural);
    int index = _plural ? _plural->index(n) : english;
    size_t start = 0;
    // The forms are separated by NULs: for index 2 in "a\0b\0c", start moves from 0 to 2 to 4 and
    // picks "c". With too few forms, the last one is used.
    for (; index > 0; --index) {
        const size_t next = forms->find('\0', start);
        if (next == std::string::npos) break;
        start = next + 1;
    }
    std::string form = forms->substr(start, forms->find('\0', start) - start);
    // An empty form means the entry is untranslated, so the English text is shown instead.
    return form.empty() ? std::string(english == 0 ? singular : plural) : form;
}

std::string Catalogue::translate(std::string_view id) const {
    if (!_catalogue) return std::string(id);
    return _catalogue->translate(id);
}

}  // namespace kw
