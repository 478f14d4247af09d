#pragma once
#include <string>

#include "platform/events/Event.h"

namespace kw {

class ILoader;

// The outcome of a queued load: the queue's "LoadingManSuccess" / "loadingManFail", passed on by the
// loader concerned as "loaderLoadingSuccess" / "loaderLoadingFail".
class LoadingEvent : public platform::Event {
  public:
    static constexpr const char* LM_FAIL = "loadingManFail";
    static constexpr const char* LM_SUCCESS = "LoadingManSuccess";
    static constexpr const char* LOADER_FAIL = "loaderLoadingFail";
    static constexpr const char* LOADER_SUCCESS = "loaderLoadingSuccess";

    LoadingEvent(ILoader* loader, std::string type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), {}, bubbles), _loader(loader), _cancelable(cancelable) {}

    ILoader* loader() const { return _loader; }
    bool cancelable() const { return _cancelable; }
    LoadingEvent clone() const { return LoadingEvent(_loader, type(), bubbles(), _cancelable); }

  private:
    ILoader* _loader;
    bool _cancelable;
};

}  // namespace kw
