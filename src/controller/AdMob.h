#pragma once
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/INativeExtensions.h"

namespace controller {

// Advert conversion tracking through the game's native extension, on iOS only.
class AdMob : public platform::EventDispatcher {
    // Only the class can make one: an explicit constructor keeps `{}` from standing in for it.
    struct Lock {
        explicit Lock() = default;
    };

  public:
    static constexpr const char* EXTENSION_ID = "com.nurwick.AdMob";

    // The extension the instance is made over; bind before the first getInstance().
    static void bind(platform::INativeExtensions* extensions);
    static AdMob& getInstance();
    // Tests: drops the instance and the binding.
    static void reset();

    explicit AdMob(Lock);
    ~AdMob() override;
    AdMob(const AdMob&) = delete;
    AdMob& operator=(const AdMob&) = delete;

    // Calls the extension's "initAdMob" when supported and its context exists; otherwise nothing.
    void init(const std::string& conversionId, const std::string& label, const std::string& value);
    // init with the build's conversion id and label and the value "0".
    void start(const platform::BuildSettings& settings);
    // The device maker text contains "iOS".
    bool isAdMobSupported() const;
    bool hasContext() const { return _context != nullptr; }

  private:
    std::unique_ptr<platform::ExtensionContext> _context;
};

}  // namespace controller
