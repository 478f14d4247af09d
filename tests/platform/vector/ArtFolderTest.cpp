/*
 * Checks the SVG files in the art folder: that each stays within what SymbolLibrary supports and
 * draws something, and that the named symbols have the frames, labels and children listed here.
 * The first test reads the files directly, while the others go through the library by name. They
 * must therefore set its art directory before creating a symbol, and they clear it at the end
 * because it is static state shared with other tests. With TARVOLO_ART_PREVIEW set, the symbols
 * are also drawn onto preview sheets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VectorTestSupport.h"
#include "support/HeadlessApp.h"

using namespace platform;

namespace {
class ArtFolder : public testsupport::LogicApp {};

// TARVOLO_SOURCE_DIR has to come from the build as a path string, since the tests read the art
// from the source tree.
std::filesystem::path artDir() {
    return std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "art";
}
}  // namespace

TEST_F(ArtFolder, EverySymbolStaysInsideTheSupportedSubset) {
    int files = 0;
    // Contact sheet of small symbols for the preview.
    BitmapData contact(1400, 900, 0xffd0d8e0);
    // Where the next sheet goes on the contact sheet, and the tallest sheet in the current row.
    int cx = 0, cy = 0, rowH = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(artDir())) {
        if (e.path().extension() != ".svg") continue;
        ++files;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        auto problems = SymbolLibrary::check(ss.str());
        // Not fatal, so one run reports every bad file, each with its first problem only.
        EXPECT_TRUE(problems.empty()) << e.path() << ": " << (problems.empty() ? "" : problems.front());
        // Rasterise it too, as the atlas will (TARVOLO_ART_PREVIEW=dir writes each one).
        auto n = SymbolLibrary::fromSvg(ss.str());
        Rect b = n->getBounds(n.get());
        EXPECT_FALSE(b.isEmpty()) << e.path();
        // Empty bounds have already failed the test and would leave nothing to draw.
        if (!b.isEmpty() && std::getenv("TARVOLO_ART_PREVIEW")) {
            auto* clip = dynamic_cast<VClip*>(n.get());
            // A symbol that is not a clip has no timeline and counts as one frame.
            int frames = clip ? clip->totalFrames() : 1;
            // Rounded up, plus 2 pixels of margin on each side: a width of 30.2 gives a cell of
            // 35.
            int w = static_cast<int>(std::ceil(b.width)) + 4, h = static_cast<int>(std::ceil(b.height)) + 4;
            // Ten frames to a row, with the row count rounded up: 23 frames need (23 + 9) / 10 = 3
            // rows.
            int cols = std::min(frames, 10), rows = (frames + 9) / 10;
            BitmapData sheet(w * cols, h * rows, 0xffd0d8e0);
            for (int f = 1; f <= frames; ++f) {
                if (clip) clip->gotoAndStopNested(f);
                // Frames count from 1 and cells from 0, so frame 12 lands in column 1 of row 1.
                // Subtracting b.x and b.y moves the art's top left corner to the cell's margin,
                // wherever its origin lies.
                n->drawInto(sheet,
                            Matrix::translation(2 - b.x + ((f - 1) % 10) * w, 2 - b.y + ((f - 1) / 10) * h));
            }
            vectortest::preview(sheet, e.path().stem().string());
            if (sheet.width() <= 1400 && sheet.height() <= 300) {
                // Starts a new row when the sheet would cross the right edge. The order matters:
                // cy has to move by the old rowH before that is cleared.
                if (cx + sheet.width() > 1400) cx = 0, cy += rowH + 6, rowH = 0;
                contact.copyRect(sheet, {0, 0, sheet.width(), sheet.height()}, cx, cy);
                cx += sheet.width() + 6, rowH = std::max(rowH, sheet.height());
            }
        }
    }
    // Without this a wrong or empty folder would pass, as the loop would check nothing.
    EXPECT_GT(files, 0);
    vectortest::preview(contact, "_contact");
}

TEST_F(ArtFolder, TheCommonSymbolsExist) {
    SymbolLibrary::setArtDirectory(artDir());
    const char* buttons[] = {"buttonBack",           "buttonBlue",       "buttonClose",
                             "buttonDisabled",       "buttonGreen",      "buttonRed",
                             "buttonWhite",          "buttonSkin",       "buttonSettingsSA",
                             "buttonShareAndroidSA", "buttonShareIOSSA", "buttonTrophySA"};
    for (const char* name : buttons) {
        auto clip = SymbolLibrary::createAs<VClip>(name);
        // Fatal checks here and on the label count, because the clip is dereferenced and its
        // labels indexed right after.
        ASSERT_TRUE(SymbolLibrary::has(name)) << name;
        ASSERT_EQ(clip->totalFrames(), 2) << name;
        ASSERT_EQ(clip->currentLabels().size(), 2u) << name;
        EXPECT_EQ(clip->currentLabels()[0].name, "normal");
        EXPECT_EQ(clip->currentLabels()[1].name, "down");
        // Frames count from 1, so "down" is the second and last frame.
        EXPECT_EQ(clip->currentLabels()[1].frame, 2);
    }
    for (const char* name :
         {"coin",          "cash",          "MessageBg",        "topPopupBg", "middlePopupBg",
          "bottomPopupBg", "pauseBg",       "pauseTitleBg",     "retrieveBg", "unlockBg",
          "userInfoBg",    "topMenuBar",    "plusMenuBar",      "spaceBg",    "bgBtnSA",
          "stars",         "LoadingScreen", "PlayerSkillsSkin", "Textfields", "genericPopupTf"})
        EXPECT_TRUE(SymbolLibrary::has(name)) << name;
    auto skills = SymbolLibrary::createAs<VClip>("PlayerSkillsSkin");
    EXPECT_NE(skills->findByName("_speedTf"), nullptr);
    auto fields = SymbolLibrary::createAs<VClip>("Textfields");
    for (const char* f : {"_buttontf", "_commonTf", "_commonBlackTf"})
        EXPECT_NE(fields->getChildByName(f), nullptr) << f;
    SymbolLibrary::setArtDirectory({});
}

TEST_F(ArtFolder, ThePlayerBodyHasItsLabelsAndParts) {
    SymbolLibrary::setArtDirectory(artDir());
    auto body = SymbolLibrary::createAs<VClip>("PlayerSkin");
    ASSERT_NE(body, nullptr);
    std::vector<std::string> labels;
    // Starting at 0 also demands that the first label sits on frame 1 or later; after that, label
    // frames must strictly increase.
    int last = 0;
    for (auto& l : body->currentLabels()) {
        labels.push_back(l.name);
        EXPECT_GT(l.frame, last);
        last = l.frame;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"idle", "running", "glory", "tackle", "shoot", "lose", "down",
                                                "crouch"}));
    for (const char* part : {"_shirt", "_short", "_body", "_head"})
        EXPECT_NE(body->getChildByName(part), nullptr) << part;
    auto* head = dynamic_cast<VClip*>(body->getChildByName("_head"));
    ASSERT_NE(head, nullptr);
    // The head has a timeline of its own, and equal lengths keep any body frame number valid for
    // it too.
    EXPECT_EQ(head->totalFrames(), body->totalFrames());
    // Every frame marks the head with a first child, and the marker moves while running.
    std::set<std::pair<long, long>> places;
    for (int f = 1; f <= head->totalFrames(); ++f) {
        head->gotoAndStop(f);
        // Fatal, as the next line takes the first child without asking whether there is one.
        ASSERT_GE(head->numChildren(), 1) << f;
        VNode* c = head->getChildAt(0);
        places.insert({std::lround(c->x() * 10), std::lround(c->y() * 10)});
    }
    EXPECT_GT(places.size(), 3u);
    if (std::getenv("TARVOLO_ART_PREVIEW")) {
        // Every pose at twice its size, tinted like a red kit with blue shorts.
        body->getChildByName("_shirt")->setColorTransform(ColorTransform::tint(1.9, 0.4, 0.4, 0, 0, 0));
        body->getChildByName("_short")->setColorTransform(ColorTransform::tint(0.3, 0.5, 1.6, 0, 0, 0));
        // Room for 40 poses in cells of 130 pixels. The body's origin goes to the middle of its
        // cell, 65 in from each edge, so frame 12 is placed at (195, 195).
        BitmapData sheet(10 * 130, 4 * 130, 0xff3fbf4f);
        for (int f = 1; f <= body->totalFrames(); ++f) {
            body->gotoAndStopNested(f);
            body->drawInto(sheet, Matrix::translation(65 + ((f - 1) % 10) * 130, 65 + ((f - 1) / 10) * 130) *
                                      Matrix::scaling(1.4, 1.4));
        }
        vectortest::preview(sheet, "_player");
    }
    SymbolLibrary::setArtDirectory({});
}
