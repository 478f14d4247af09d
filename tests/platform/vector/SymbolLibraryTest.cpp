/*
 * Looks symbols up by name: from SVG files below an art folder, from classes registered in code,
 * and for names found in neither. The folder and the registered classes are static state of
 * SymbolLibrary, so whatever a test sets must be undone before the next one runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VShape.h"
#include "support/HeadlessApp.h"

using namespace platform;

namespace {
class Symbols : public testsupport::LogicApp {
  protected:
    // Clears only the art folder; a test that registers a class has to unregister it itself.
    void TearDown() override {
        SymbolLibrary::setArtDirectory({});
        testsupport::LogicApp::TearDown();
    }
};
}  // namespace

TEST_F(Symbols, UnknownNamesDrawAMagentaBoxAndWarn) {
    testsupport::TraceCapture trace;
    auto n = SymbolLibrary::create("noSuchSymbol");
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(trace.contains("noSuchSymbol"));
    BitmapData bmp(130, 70);
    n->drawInto(bmp);
    EXPECT_EQ(bmp.straightPixel(6, 50), 0xffff00ffu);
    EXPECT_GE(n->width(), 100);
    // Asking for a particular type must also give a node for an unknown name, so callers do not
    // get null because art is absent.
    EXPECT_NE(SymbolLibrary::createAs<VClip>("noSuchSymbol"), nullptr);
}

TEST_F(Symbols, FilesAnywhereUnderTheArtFolderAndCodePanels) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "ui" / "deep");
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before the folder is read.
    std::ofstream(dir.path() / "ui" / "deep" / "starBadge.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg'><g id='_star'><rect width='8' height='8'/></g></svg>";
    SymbolLibrary::setArtDirectory(dir.path());
    ASSERT_TRUE(SymbolLibrary::has("starBadge"));
    auto a = SymbolLibrary::createAs<VClip>("starBadge");
    auto b = SymbolLibrary::createAs<VClip>("starBadge");
    ASSERT_TRUE(a && b);
    // The root takes the file's name without folders or extension, the same name it is looked up
    // by.
    EXPECT_EQ(a->name(), "starBadge");
    a->getChildByName("_star")->setX(50);
    EXPECT_EQ(b->getChildByName("_star")->x(), 0);  // fresh instances

    // A registered class wins over a file of the same name, and unregistering brings the file
    // back. The node keeps the name its maker gave it.
    SymbolLibrary::registerClass("starBadge", [] {
        auto s = std::make_unique<VShape>();
        s->setName("fromCode");
        return s;
    });
    EXPECT_EQ(SymbolLibrary::create("starBadge")->name(), "fromCode");
    SymbolLibrary::unregisterClass("starBadge");
    EXPECT_EQ(SymbolLibrary::create("starBadge")->name(), "starBadge");
}
