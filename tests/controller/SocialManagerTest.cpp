/*
 * Checks how SocialManager shares a text, link or image on Android, iOS and a desktop, and how
 * ShareTexts fills in the messages. A test names the system with startOn(), builds its content
 * with data() and calls a share method; RecordingShare then holds one line for each call that
 * reached the service. Android gets a file or a text, while iOS gets an activity sheet or compose
 * posts. Failures are expected in the trace and must not reach the caller as exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller/ShareTexts.h"
#include "controller/SocialManager.h"
#include "fakes/RecordingServices.h"
#include "platform/image/ImageCodec.h"
#include "support/HeadlessApp.h"

using controller::ShareData;
using controller::SocialManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Sharing : public testsupport::LogicApp {
  protected:
    void TearDown() override {
        // The manager is static and bound to this fixture's share object, so the binding is
        // dropped before that object is destroyed.
        SocialManager::reset();
        LogicApp::TearDown();
    }
    void startOn(const char* manufacturer) {
        // The manufacturer decides the system, so it is set before init().
        stage().mutableCapabilities().manufacturer = manufacturer;
        SocialManager::bind(&share);
        SocialManager::init();
    }
    static ShareData data(std::optional<std::string> title, bool withImage) {
        std::optional<platform::BitmapData> image;
        if (withImage) {
            // Blue all over, then white on the left 32 columns. The two halves let a test see that
            // the picture came back with its content in place.
            image = platform::BitmapData(64, 32, 0xff2050e0);
            image->fillRect({0, 0, 32, 32}, 0xffffffff);
        }
        return SocialManager::setDataToSend(ShareData::Message{"ios text", "android text"}, std::move(title),
                                            std::string("https://game.example"), std::move(image));
    }
    fakes::RecordingShare share;
};

}  // namespace

TEST_F(Sharing, AndroidImageShareWritesTheJpegAndSharesIt) {
    startOn("Android");
    EXPECT_EQ(SocialManager::systemCode(), SocialManager::ANDROID);
    SocialManager::openCenter(data(std::nullopt, true));
    // No title was given, so the default "Partage" is used. The Android text is chosen and the
    // link is not passed separately.
    EXPECT_THAT(share.calls, ElementsAre("file Partage temp.jpg [android text]"));
    EXPECT_EQ(share.sharedFile, dataDir() / "temp.jpg");
    std::string error;
    auto back = platform::ImageCodec::read(share.sharedFile, &error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(back.width(), 64);
    EXPECT_EQ(back.height(), 32);
    // JPEG is lossy; the two halves still read as white and blue.
    EXPECT_GT(back.straightPixel(8, 16) & 0xff, 0xe0u);
    // Column 56 lies in the blue half, whose red part was 0x20. The limit of 0x60 leaves room for
    // loss in the JPEG but still rules out white, where red is 0xff.
    EXPECT_LT((back.straightPixel(56, 16) >> 16) & 0xff, 0x60u);

    // The next image share replaces the file; a given title is kept.
    auto before = std::filesystem::last_write_time(share.sharedFile);
    SocialManager::openCenter(data(std::string("Look"), true));
    EXPECT_EQ(share.calls.back(), "file Look temp.jpg [android text]");
    // Equal times are accepted, because two quick writes may fall within one step of the file
    // system's clock.
    EXPECT_GE(std::filesystem::last_write_time(share.sharedFile), before);
}

TEST_F(Sharing, AndroidTextShare) {
    startOn("Android");
    SocialManager::openCenter(data(std::string(""), false));
    // An empty title counts as no title and gets the default too.
    EXPECT_THAT(share.calls, ElementsAre("text Partage [android text]"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "temp.jpg"));
}

TEST_F(Sharing, AndroidImageThatCannotBeWrittenIsNotShared) {
    startOn("Android");
    std::filesystem::create_directory(dataDir() / "temp.jpg");  // a folder where the file should go
    testsupport::TraceCapture trace;
    EXPECT_NO_THROW(SocialManager::openCenter(data(std::nullopt, true)));
    // The share must wait for a successful write, or the receiving app would be given a path with
    // no picture behind it.
    EXPECT_THAT(share.calls, IsEmpty());
    EXPECT_TRUE(trace.contains("share image failed"));
}

TEST_F(Sharing, IOSSheets) {
    startOn("Apple iOS");
    EXPECT_EQ(SocialManager::systemCode(), SocialManager::IOS);
    SocialManager::openCenter(data(std::nullopt, true));
    SocialManager::openCenter(data(std::nullopt, false));
    SocialManager::sendMessageToSocial(data(std::nullopt, false));
    // The two flags pick the networks: false and true leave Twitter alone. Without them, as in the
    // call before, one message makes two posts, Facebook first.
    SocialManager::sendMessageToSocial(data(std::nullopt, true), false, true);
    EXPECT_THAT(share.calls,
                ElementsAre("activity [ios text|https://game.example|image]",
                            "activity [ios text|https://game.example|none]",
                            "post com.apple.social.facebook [ios text|none|https://game.example]",
                            "post com.apple.social.twitter [ios text|none|https://game.example]",
                            "post com.apple.social.twitter [ios text|image|https://game.example]"));
    testsupport::TraceCapture trace;
    // Plays the part of the service reporting back; what it says must end up in the trace.
    share.notices("share completed");
    EXPECT_TRUE(trace.contains("share completed"));
}

TEST_F(Sharing, WithoutASheetNothingIsSharedAndNothingRaised) {
    struct Case {
        const char* manufacturer;
        bool sheet;
        bool composeTried;  // the compose sheets are iOS's own, apart from the activity sheet
    };
    // Two ways to have no activity sheet: a desktop, where the sheet is there but the system is
    // not supported, and iOS with the sheet missing. In the second case the compose posts must
    // still be tried.
    for (const Case& c : {Case{"desktop", true, false}, Case{"Apple iOS", false, true}}) {
        SocialManager::reset();
        share.calls.clear();
        share.sheet = c.sheet;
        startOn(c.manufacturer);
        testsupport::TraceCapture trace;
        EXPECT_NO_THROW(SocialManager::openCenter(data(std::nullopt, true))) << c.manufacturer;
        EXPECT_NO_THROW(SocialManager::sendMessageToSocial(data(std::nullopt, false)));
        EXPECT_TRUE(trace.contains("share failed")) << c.manufacturer;
        EXPECT_THAT(share.calls, ::testing::Not(::testing::Contains(::testing::StartsWith("activity"))));
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the last call begins with "post".
        bool posted = !share.calls.empty() && share.calls.back().rfind("post", 0) == 0;
        EXPECT_EQ(posted, c.composeTried) << c.manufacturer;
    }
}

TEST_F(Sharing, TopBarTexts) {
    auto settings = *platform::BuildSettings::parse(R"({"links": {"gamePage": "https://tarvolo.example",
                                                                  "androidDownload": "https://tarvolo.example/android"}})");
    auto d = controller::ShareTexts::forTopBar(settings);
    ASSERT_TRUE(d.message);
    EXPECT_EQ(d.message->iOS, "Play Tarvolo 2015! \n Free download on mobile and tablet.");
    // The download link is part of the Android text, whereas the iOS text has none and the game
    // page travels in the link field.
    EXPECT_EQ(d.message->android,
              "Play Tarvolo 2015! \n Free download on mobile and tablet: \n https://tarvolo.example/android");
    EXPECT_EQ(d.title, "");
    EXPECT_EQ(d.link, "https://tarvolo.example");
    EXPECT_FALSE(d.image);
}

TEST_F(Sharing, TopBarTextsTranslatedKeepTheBuildsLink) {
    auto settings = *platform::BuildSettings::parse(
        R"({"links": {"androidDownload": "https://tarvolo.example/android"}})");
    // Translates the two message ids and returns others unchanged. The %1 in the Android text
    // marks where the build's download link goes, so a translation can place it freely.
    auto french = [](const std::string& id) -> std::string {
        if (id == controller::ShareTexts::ANDROID_MESSAGE) return "Joue ! \n Gratuit : \n %1";
        if (id == controller::ShareTexts::IOS_MESSAGE) return "Joue !";
        return id;
    };
    // The plus sign turns the lambda into a plain function pointer, which works because it
    // captures nothing.
    auto d = controller::ShareTexts::forTopBar(settings, +french);
    ASSERT_TRUE(d.message);
    EXPECT_EQ(d.message->iOS, "Joue !");
    EXPECT_EQ(d.message->android, "Joue ! \n Gratuit : \n https://tarvolo.example/android");
}
