/*
 * Opens nothing: it stores each URL and returns answer, which a test can set to false.
 */
#pragma once
#include <vector>

#include "platform/services/IUrlOpener.h"

namespace platform {

class RecordingUrlOpener : public IUrlOpener {
  public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return answer;
    }
    std::vector<std::string> opened;
    bool answer = true;
};

}  // namespace platform
