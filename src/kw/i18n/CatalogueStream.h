#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Timers.h"
#include "platform/events/EventDispatcher.h"

namespace kw {

// A file opened for reading in the background: "complete" (the bytes as a std::string) or
// "ioError" (the reason) arrives on a later frame, never inside openAsync.
class CatalogueStream : public platform::EventDispatcher {
  public:
    ~CatalogueStream() override;
    // Reads through the stage's timers; `timers` must outlive the read.
    void openAsync(const std::filesystem::path& file, platform::Timers& timers);
    // Reads now (no frame loop).
    void readNow(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return _file; }

  private:
    std::filesystem::path _file;
    platform::Timers* _timers = nullptr;
    platform::TimerId _timer = 0;
};

}  // namespace kw
