#pragma once
#include <string>
#include <vector>

#include "kw/errors/BaseError.h"
#include "kw/errors/ErrorsManager.h"

namespace testsupport {

// An errors manager that writes down every error handed to it and never throws, so a test can follow a
// flow past its reports and still see which ones would have been thrown.
class RecordingErrors : public kw::ErrorsManager {
  public:
    struct Report {
        std::string name, log, userMessage;
        bool serverLog, throws, isWarning, showDPanel, doLog;
    };
    void handleError(kw::BaseError& error, bool serverLog = true, bool throws = true,
                     bool isWarning = false) override {
        reports.push_back({error.name(), error.message(), error.userMessage(), serverLog, throws, isWarning,
                           error.showDPanel(), error.doLog()});
        error.logged();
    }
    // Installs a fresh one as the errors manager and hands it out.
    static RecordingErrors& install() {
        kw::ErrorsManager::uninstall();
        auto made = std::make_unique<RecordingErrors>();
        auto* out = made.get();
        kw::ErrorsManager::initialize(std::move(made));
        return *out;
    }
    std::vector<Report> reports;
};

}  // namespace testsupport
