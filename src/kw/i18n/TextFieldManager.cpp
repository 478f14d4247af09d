#include "kw/i18n/TextFieldManager.h"

#include <memory>
#include <stdexcept>

#include "kw/i18n/Catalogue.h"
#include "kw/i18n/CatalogueStream.h"

namespace kw {

namespace {
TextFieldManager*& live() {
    static TextFieldManager* p = nullptr;
    return p;
}
// Never destroyed at exit: the two singletons refer to each other while they go.
std::unique_ptr<TextFieldManager>& slot() {
    static auto* s = new std::unique_ptr<TextFieldManager>();
    return *s;
}
}  // namespace

TextFieldManager::TextFieldManager() {
    if (live()) throw std::logic_error("singleton already instantiated");
    live() = this;
}

TextFieldManager::~TextFieldManager() {
    Catalogue::instance().removeListenersOf(this);
    if (live() == this) live() = nullptr;
}

TextFieldManager& TextFieldManager::instance() {
    if (!slot()) slot() = std::make_unique<TextFieldManager>();
    return *slot();
}

void TextFieldManager::resetForTests() { slot().reset(); }

void TextFieldManager::init(platform::NativeStage* stage, const std::string& locale, const std::string& localesPath,
                            bool loadDefaultLocale, const std::string& domainName, CatalogueStream* inputStream) {
    if ((!locale.empty() && locale != DEFAULT_LOCALE) || loadDefaultLocale) {
        _pending = true;
        auto& reader = Catalogue::instance();
        reader.choose(domainName, localesPath, locale);
        reader.removeListenersOf(this);
        reader.addEventListener(Catalogue::COMPLETE, [this](platform::Event&) { relay(COMPLETE); },
                                platform::ListenerOptions{0, this});
        reader.addEventListener(Catalogue::IO_ERROR, [this](platform::Event&) { relay(IO_ERROR); },
                                platform::ListenerOptions{0, this});
        _stage = stage;
        if (inputStream) reader.readFromStream(*inputStream);
        else reader.load();
        return;
    }
    _pending = false;
    dispatchEventWith(COMPLETE);
}

void TextFieldManager::relay(const char* type) {
    _pending = false;
    if (std::string(type) == IO_ERROR) _stage = nullptr;
    dispatchEventWith(type);
}

}  // namespace kw
