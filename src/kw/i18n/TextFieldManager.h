#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kw/i18n/Catalogue.h"
#include "kw/i18n/TextFieldDelegate.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class NativeStage;
}

namespace kw {

class CatalogueStream;

// Starts the reading of the message catalogue and relays its "complete" or "ioError", and translates
// and fits the native text fields that join the stage. "added" and "translated" carry the
// TextFieldDelegate* concerned.
class TextFieldManager : public platform::EventDispatcher {
  public:
    static constexpr const char* DEFAULT_LOCALE = "en_US";
    static constexpr const char* STATIC_TEXTFIELD_PREFIX = "stf";
    static constexpr const char* ADDED = "added";
    static constexpr const char* TRANSLATED = "translated";

    static TextFieldManager& instance();
    static void resetForTests();
    // Throws std::logic_error "singleton already instantiated" when one exists.
    TextFieldManager();
    ~TextFieldManager() override;

    // Attach "complete" and "ioError" listeners first: without a catalogue to read, "complete"
    // is dispatched inside this call.
    void init(platform::NativeStage* stage, const std::string& locale = "",
              const std::string& localesPath = "", bool loadDefaultLocale = false,
              const std::string& domainName = Catalogue::DOMAIN_NAME, CatalogueStream* inputStream = nullptr);

    bool pending() const { return _pending; }
    bool ready() const { return !_pending; }
    platform::NativeStage* stage() const { return _stage; }

    // The field's delegate, made (and announced with "added") on first request.
    TextFieldDelegate& getDelegate(ITextField& field);
    bool hasDelegate(ITextField& field) const { return _delegates.count(&field) > 0; }
    // A field that goes away takes its delegate with it.
    void forget(ITextField& field) { _delegates.erase(&field); }
    void setVerticalAlign(ITextField& field, const std::string& align);
    void setText(ITextField& field, const std::string& text, bool autoTranslate = false);
    void fitText(ITextField& field);
    void forceSize(ITextField& field, int size);
    void translate(ITextField& field);

    // A native text field joined the watched stage: it is translated when its name begins with
    // "stf" or it is the caption inside a button state (`captionOfButton`).
    void fieldAdded(ITextField& field, bool captionOfButton);

    // Links underlined and in #3B5998.
    static void decorateHyperLinks(ITextField& field, const std::string& text);

  private:
    std::map<ITextField*, std::unique_ptr<TextFieldDelegate>> _delegates;
    void relay(const char* type);
    void watch();
    void unwatch();
    platform::NativeStage* _stage = nullptr;
    const void* _watched = nullptr;
    bool _pending = true;
};

}  // namespace kw
