#pragma once
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {
class NativeStage;
}

namespace kw {

class CatalogueStream;

// Starts the reading of the message catalogue and relays its "complete" or "ioError".
class TextFieldManager : public platform::EventDispatcher {
public:
    static constexpr const char* DEFAULT_LOCALE = "en_US";
    static constexpr const char* STATIC_TEXTFIELD_PREFIX = "stf";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";

    static TextFieldManager& instance();
    static void resetForTests();
    // Throws std::logic_error "singleton already instantiated" when one exists.
    TextFieldManager();
    ~TextFieldManager() override;

    // Attach "complete" and "ioError" listeners first: without a catalogue to read, "complete"
    // is dispatched inside this call.
    void init(platform::NativeStage* stage, const std::string& locale = "", const std::string& localesPath = "",
              bool loadDefaultLocale = false, const std::string& domainName = "qorlt",
              CatalogueStream* inputStream = nullptr);

    bool pending() const { return _pending; }
    bool ready() const { return !_pending; }
    platform::NativeStage* stage() const { return _stage; }

private:
    void relay(const char* type);
    platform::NativeStage* _stage = nullptr;
    bool _pending = true;
};

}  // namespace kw
