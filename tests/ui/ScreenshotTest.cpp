/*
 * Checks how screenshots are named, numbered and written as PNG files. One plain test covers the
 * name helpers; the fixture moves the storage directory into the test's own folder, so a saved
 * picture can be read back and compared with what the stage drew. The running number is static
 * state of Screenshot, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/display/DisplayFixture.h"
#include "platform/display/Quad.h"
#include "platform/files/Files.h"
#include "platform/image/ImageCodec.h"
#include "ui/Screenshot.h"

using ui::Screenshot;

namespace {

class Screenshots : public testsupport::DisplayApp {
  protected:
    void SetUp() override {
        testsupport::DisplayApp::SetUp();
        Screenshot::resetForTests();
        // --data-dir puts the documents folder inside the test's own folder.
        platform::Files::setStorageDirectory(dataDir());
    }
    void TearDown() override {
        Screenshot::resetForTests();
        testsupport::DisplayApp::TearDown();
    }
    std::filesystem::path folder() const { return platform::Files::documentsDirectory() / "Tarvolo_screens"; }
};

}  // namespace

TEST(ScreenshotNames, TheFolderTakesTheApplicationNameWithItsFirstBlankJoined) {
    EXPECT_EQ(Screenshot::folderNameFor("Tarvolo"), "Tarvolo_screens");
    EXPECT_EQ(Screenshot::folderNameFor("Tarvolo Cup Edition"), "Tarvolo_Cup Edition_screens");
    EXPECT_EQ(Screenshot::fileName(960, 640, 3), "screen_960x640_3.png");
}

TEST_F(Screenshots, NumbersRunOnOverExistingFilesAndAcrossSizes) {
    std::filesystem::create_directories(folder());
    // Plain text under names 1 and 2 is enough to take those numbers, so the first save must get
    // 3.
    for (int n : {1, 2}) std::ofstream(folder() / Screenshot::fileName(960, 640, n)) << "taken before";
    auto* red = dstage().addNew<platform::Quad>(100, 100, 0xff0000);
    red->setPosition(10, 10);
    frames(1);
    auto shot = Screenshot::takeScreenshot();
    ASSERT_EQ(shot.width(), 960);
    ASSERT_EQ(shot.height(), 640);
    auto first = Screenshot::savePNG(shot);
    EXPECT_EQ(first, folder() / "screen_960x640_3.png");
    EXPECT_EQ(Screenshot::savePNG(shot), folder() / "screen_960x640_4.png");
    std::string error;
    auto saved = platform::ImageCodec::read(first, &error);
    ASSERT_EQ(saved.width(), 960) << error;
    EXPECT_EQ(saved.pixel(50, 50) & 0xffffff, 0xff0000u) << "what the stage showed";
    // The quad covers 10 to 110 both ways, so this pixel lies on bare stage and must still have
    // full alpha.
    EXPECT_EQ(saved.pixel(500, 500) >> 24, 0xffu) << "opaque";

    // Another window size later in the run: the count goes on.
    platform::DisplayFramework::stop();
    stop();
    start(true, 1024, 768);
    platform::Files::setStorageDirectory(dataDir());
    platform::DisplayFramework::start();
    auto next = Screenshot::savePNG(Screenshot::takeScreenshot());
    EXPECT_EQ(next.filename(), "screen_1024x768_5.png");
    // The counter holds the next number to use: 3, 4 and 5 have been written.
    EXPECT_EQ(Screenshot::counter(), 6);
}
