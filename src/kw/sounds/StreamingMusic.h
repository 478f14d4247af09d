#pragma once
#include <climits>
#include <optional>
#include <string>

#include "kw/sounds/SimpleSound.h"

namespace kw {

// Music loaded from a URL as it plays. A play asked for before the stream opens waits for it.
// Raises "open" once it can play.
class StreamingMusic : public SimpleSound {
  public:
    static constexpr const char* OPEN = "open";

    explicit StreamingMusic(double startTime = 0, std::optional<double> volume = std::nullopt,
                            int loops = INT_MAX);
    ~StreamingMusic() override;

    void launch(const std::string& url);
    // −1: the start time given at construction.
    std::shared_ptr<platform::SoundChannel> play(double position = -1) override;
    void stop() override;
    bool validUrl() const { return _opened; }
    bool playPending() const { return _pending; }
    const std::string& toString() const { return _url; }

  private:
    void onOpen();
    void onIoError(const std::string& text);

    std::string _url;
    bool _opened = false;
    bool _pending = false;
    bool _bytesArrived = false;
};

}  // namespace kw
