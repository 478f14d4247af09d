#pragma once
#include <string>

#include "platform/events/Event.h"

namespace kw {

class ExtendedLoader;

// Raised by the content loader: "corrupted_file" when its content arrived whole but never completed.
class ExtenderLoaderEvent : public platform::Event {
  public:
    static constexpr const char* CORRUPTED_FILE_EVENT = "corrupted_file";

    ExtenderLoaderEvent(std::string type, ExtendedLoader* extendedLoader)
        : platform::Event(std::move(type)), _extendedLoader(extendedLoader) {}

    ExtendedLoader* extendedLoader() const { return _extendedLoader; }

  private:
    ExtendedLoader* _extendedLoader;
};

}  // namespace kw
