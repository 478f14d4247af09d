/*
 * Platform services that carry nothing out but record what they were asked. Most write text lines
 * through CallLog, and some also keep typed lists; each object has its own log, so the order of
 * calls across two services is not kept. Answers a real service would send later come only when
 * the test triggers them, through signIn(), listLoaded, notices() or status.
 */
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/IAnalytics.h"
#include "platform/services/IDeviceId.h"
#include "platform/services/IGameServices.h"
#include "platform/services/INativeExtensions.h"
#include "platform/services/IShareSheets.h"
#include "platform/services/IUrlOpener.h"

namespace fakes {

// Every call, in order, as one text line.
struct CallLog {
    std::vector<std::string> calls;
    void note(std::string c) { calls.push_back(std::move(c)); }
};

struct RecordingAnalytics : platform::IAnalytics, CallLog {
    std::vector<std::pair<std::string, nlohmann::json>> events;
    void setAppVersion(const std::string& v) override { note("version " + v); }
    void setApiKey(const std::string& os, const std::string& k) override { note(os + " key " + k); }
    void setUserId(const std::string& id) override { note("user " + id); }
    void startSession() override { note("start session"); }
    void stopSession() override { note("stop session"); }
    void setSendEventsOnPause(bool s) override { note(std::string("send on pause ") + (s ? "on" : "off")); }

  protected:
    // Events go to their own list and not into `calls`. The conversion to plain json sorts the
    // keys, so tests compare content and not the order of the parameters.
    void sendEvent(const std::string& e, const nlohmann::ordered_json& p) override {
        events.emplace_back(e, nlohmann::json(p));
    }
};

struct FakeDeviceId : platform::IDeviceId {
    std::string salt;
    // The id is the same whatever is passed in; the salt is kept so a test can check what was
    // handed over.
    std::string deviceId(const std::string& s) override {
        salt = s;
        return "DEVICE-42";
    }
};

struct RecordingGameServices : platform::IGameServices, CallLog {
    bool supported = true;
    bool authenticated = false;
    bool throwOnReport = false;
    // Set once a list was asked for: hands the list over as the service would.
    std::function<void(const std::vector<platform::AchievementRecord>&)> listLoaded;
    std::vector<std::pair<std::string, int>> reports;

    void start() override { note("start"); }
    bool isSupported() const override { return supported; }
    // Only notes the request. The player stays signed out until the test calls signIn(), which
    // leaves room to test the time in between.
    void authenticateLocalPlayer() override { note("authenticate"); }
    bool isAuthenticated() const override { return authenticated; }
    std::optional<platform::GamePlayer> localPlayer() const override {
        if (!authenticated) return std::nullopt;
        return platform::GamePlayer{"G:1", "Kim"};
    }
    void reportAchievement(const std::string& id, double value, bool) override {
        // Throws before recording, so a refused report does not appear in `reports`.
        if (throwOnReport) throw std::runtime_error("report refused");
        // The cast cuts the fraction: 99.9 is recorded as 99.
        reports.emplace_back(id, static_cast<int>(value));
    }
    void requestAchievements() override {
        note("request achievements");
        // No list arrives by itself. Until this point `listLoaded` is empty, and calling an empty
        // std::function throws. It captures `this`, so it must not be used after this object is
        // gone.
        listLoaded = [this](const std::vector<platform::AchievementRecord>& list) {
            dispatchEventWith(ACHIEVEMENTS_LOADED, list);
        };
    }
    void requestLeaderboard(const std::string& c, int a, int b, int d, int e) override {
        note("leaderboard " + c + " " + std::to_string(a) + " " + std::to_string(b) + " " +
             std::to_string(d) + " " + std::to_string(e));
    }
    void showStandardView() override { note("show view"); }

    // The player signs in and the signed-in notice comes.
    void signIn() {
        // Set before the event goes out, so a listener that asks isAuthenticated() or
        // localPlayer() already sees the signed-in player.
        authenticated = true;
        dispatchEventWith(SIGNED_IN);
    }
    // In order of reporting, with repeats kept.
    std::vector<std::string> reportedIds() const {
        std::vector<std::string> ids;
        for (auto& r : reports) ids.push_back(r.first);
        return ids;
    }
};

struct RecordingShare : platform::IShareSheets, CallLog {
    bool sheet = true;
    bool activitySheetSupported() const override { return sheet; }
    bool shareActivity(const std::string& text, const std::string& link,
                       const platform::BitmapData* image) override {
        // Only the presence of an image is noted, not its content. The link comes before the image
        // here, whereas compose() writes it last.
        note("activity [" + text + "|" + link + "|" + (image ? "image" : "none") + "]");
        return true;
    }
    bool composeSupported(const std::string&) const override { return true; }
    bool compose(const std::string& service, const std::string& text, const platform::BitmapData* image,
                 const std::string& link) override {
        note("post " + service + " [" + text + "|" + (image ? "image" : "none") + "|" + link + "]");
        return true;
    }
    bool shareText(const std::string& title, const std::string& text) override {
        note("text " + title + " [" + text + "]");
        return true;
    }
    bool shareImageFile(const std::string& title, const std::string& text,
                        const std::filesystem::path& file) override {
        // Just the file name goes into the line, so expected text does not depend on the folder;
        // the full path is kept in `sharedFile`.
        note("file " + title + " " + file.filename().string() + " [" + text + "]");
        sharedFile = file;
        return true;
    }
    // The sheet reports that the user finished.
    void notices(const std::string& activity) { dispatchEventWith(SHARE_COMPLETED, activity); }
    std::filesystem::path sharedFile;
};

struct RecordingUrls : platform::IUrlOpener {
    std::vector<std::string> opened;
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// The conversion extension: the context made last takes the status the test sends.
struct RecordingTracker : platform::INativeExtensions, CallLog {
    bool canCreate = true;
    // Empty while there is no current context, so a test can also use it to see whether one is
    // alive.
    std::function<void(const std::string& code, const std::string& level)> status;

    class Context : public platform::ExtensionContext {
      public:
        Context(RecordingTracker* owner, const std::string& id, const std::string& type)
            : ExtensionContext(id, type), _owner(owner) {}
        ~Context() override {
            // Only the newest context clears the link. An older one destroyed after its successor
            // was made must leave the successor's status in place. The owner is reached through a
            // plain pointer and so has to outlive its contexts.
            if (_owner->_last == this) {
                _owner->_last = nullptr;
                _owner->status = nullptr;
            }
        }
        nlohmann::json call(const std::string& fn, const std::vector<nlohmann::json>& args) override {
            std::string line = "call " + fn;
            // Strings are written bare and other values as JSON, so arguments "a" and 3 to
            // function f give "call f a 3".
            for (auto& a : args) line += " " + (a.is_string() ? a.get<std::string>() : a.dump());
            _owner->note(line);
            return nullptr;
        }
        void dispose() override {}

      private:
        RecordingTracker* _owner;
    };

    std::unique_ptr<platform::ExtensionContext> createContext(const std::string& id,
                                                              const std::string& type) override {
        // Noted before the refusal below, so a failed attempt shows in the log too.
        note("context " + id);
        if (!canCreate) return nullptr;
        auto context = std::make_unique<Context>(this, id, type);
        // The caller takes ownership on return, so only a plain pointer is kept; the context's
        // destructor resets it.
        _last = context.get();
        // Captures the pointer's value, not the member, so this function stays tied to the context
        // made here.
        status = [c = _last](const std::string& code, const std::string& level) {
            c->dispatchEventWith(platform::ExtensionContext::STATUS, platform::ExtensionStatus{code, level});
        };
        return context;
    }

  private:
    Context* _last = nullptr;
};

}  // namespace fakes
