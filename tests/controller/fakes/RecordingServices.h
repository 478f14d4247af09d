#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controller/ports/IAnalyticsService.h"
#include "controller/ports/IConversionTracker.h"
#include "controller/ports/IGameServices.h"
#include "controller/ports/IShareService.h"

namespace fakes {

// Every call, in order, as one text line.
struct CallLog {
    std::vector<std::string> calls;
    void note(std::string c) { calls.push_back(std::move(c)); }
};

struct RecordingAnalytics : controller::IAnalyticsService, CallLog {
    std::vector<std::pair<std::string, nlohmann::json>> events;
    void setAppVersion(const std::string& v) override { note("version " + v); }
    void setIOSAPIKey(const std::string& k) override { note("ios key " + k); }
    void setAndroidAPIKey(const std::string& k) override { note("android key " + k); }
    void setUserId(const std::string& id) override { note("user " + id); }
    void startSession() override { note("start session"); }
    void stopSession() override { note("stop session"); }
    void setSendEventsOnPause(bool s) override { note(std::string("send on pause ") + (s ? "on" : "off")); }
    void logEvent(const std::string& e, const nlohmann::json& p) override { events.emplace_back(e, p); }
};

struct FakeDeviceId : controller::IDeviceIdService {
    std::string salt;
    std::string deviceId(const std::string& s) override {
        salt = s;
        return "DEVICE-42";
    }
};

struct RecordingGameServices : controller::IGameServices, CallLog {
    bool supported = true;
    bool authenticated = false;
    bool throwOnReport = false;
    std::function<void()> signedIn;
    std::function<void(const std::vector<controller::AchievementProgress>&)> listLoaded;
    std::vector<std::pair<std::string, int>> reports;

    void start() override { note("start"); }
    bool isSupported() const override { return supported; }
    void authenticateLocalPlayer() override { note("authenticate"); }
    void onceSignedIn(std::function<void()> n) override { signedIn = std::move(n); }
    bool isAuthenticated() const override { return authenticated; }
    std::optional<controller::LocalPlayer> localPlayer() const override {
        if (!authenticated) return std::nullopt;
        return controller::LocalPlayer{"G:1", "Kim"};
    }
    void reportAchievement(const std::string& id, int value, bool) override {
        if (throwOnReport) throw std::runtime_error("report refused");
        reports.emplace_back(id, value);
    }
    void requestAchievements(
        std::function<void(const std::vector<controller::AchievementProgress>&)> l) override {
        note("request achievements");
        listLoaded = std::move(l);
    }
    void requestLeaderboard(const std::string& c, int a, int b, int d, int e) override {
        note("leaderboard " + c + " " + std::to_string(a) + " " + std::to_string(b) + " " +
             std::to_string(d) + " " + std::to_string(e));
    }
    void showAchievementsView() override { note("show view"); }

    // The player signs in and the one-time notice comes.
    void signIn() {
        authenticated = true;
        auto n = std::exchange(signedIn, nullptr);
        if (n) n();
    }
    std::vector<std::string> reportedIds() const {
        std::vector<std::string> ids;
        for (auto& r : reports) ids.push_back(r.first);
        return ids;
    }
};

struct RecordingShare : controller::IShareService, CallLog {
    bool sheet = true;
    std::function<void(const std::string&)> notices;
    bool activitySheetSupported() const override { return sheet; }
    void setNoticeListener(std::function<void(const std::string&)> l) override { notices = std::move(l); }
    void shareActivity(const std::string& text, const std::string& link,
                       const platform::BitmapData* image) override {
        note("activity [" + text + "|" + link + "|" + (image ? "image" : "none") + "]");
    }
    void postToService(const std::string& service, const std::string& text, const platform::BitmapData* image,
                       const std::string& link) override {
        note("post " + service + " [" + text + "|" + (image ? "image" : "none") + "|" + link + "]");
    }
    void shareText(const std::string& title, const std::string& text) override {
        note("text " + title + " [" + text + "]");
    }
    void shareFile(const std::string& title, const std::string& text,
                   const std::filesystem::path& file) override {
        note("file " + title + " " + file.filename().string() + " [" + text + "]");
        sharedFile = file;
    }
    std::filesystem::path sharedFile;
};

struct RecordingUrls : controller::IUrlOpener {
    std::vector<std::string> opened;
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

struct RecordingTracker : controller::IConversionTracker, CallLog {
    bool canCreate = true;
    StatusListener status;
    bool createContext(const std::string& id, StatusListener s) override {
        note("context " + id);
        status = std::move(s);
        return canCreate;
    }
    void call(const std::string& fn, const std::vector<std::string>& args) override {
        std::string line = "call " + fn;
        for (auto& a : args) line += " " + a;
        note(line);
    }
};

}  // namespace fakes
