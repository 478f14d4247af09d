/*
 * Registers the announcement letters of ui::Message, then compares a hand-written table of
 * colours, scales and spacings with what getLetter returns. Letters and art sit in registries
 * shared by the whole process, so the fixture clears them again after the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessApp.h"
#include "ui/ingame/Message.h"
#include "view/AssetsManager.h"
#include "view/ViewFixture.h"

using ui::Message;

namespace {
class MessageLetters : public testsupport::SourceArtApp {
  protected:
    void SetUp() override {
        SourceArtApp::SetUp();
        viewtest::resetView();
    }
    void TearDown() override {
        // Also runs when an ASSERT has ended the test early. After a full run it is the second
        // unregisterLetters in a row, so that call has to work on an already empty table.
        Message::unregisterLetters();
        viewtest::resetView();
        SourceArtApp::TearDown();
    }
};
}  // namespace

// The announcements' whole letter table: per colour the letter scale and each character's spacing,
// every letter's art registered under its character and colour.
TEST_F(MessageLetters, EveryColourHoldsItsLettersWithTheirScaleAndSpacing) {
    struct Row {
        const char* colour;
        double scale;
        const char* characters;
        double left, right;
    };
    const Row rows[] = {
        {"Blue", 2, "CFIKOHATME!", 0, -30}, {"Blue", 2, "-", 20, -10},  {"Blue", 2, "L", 0, -10},
        {"Orange", 3, "GOA!", 0, -40},      {"Orange", 3, "L", 0, -20}, {"Green", 3, "INO", 0, -40},
        {"Green", 3, "U", 0, -20},          {"Green", 3, "W", 40, -20}, {"Green", 3, "Y", 0, -20},
        {"Red", 3, "EOSUY", 0, -40},        {"Red", 3, "L", 40, -20},   {"Gray", 2.5, "DARIN", 0, -20},
        {"Gray", 2.5, "W", 40, -20},        {"Gray", 2.5, "!", 0, 0},
    };
    Message::registerLetters();
    for (const Row& r : rows)
        for (const char* c = r.characters; *c; ++c) {
            // Character plus colour, such as "CBlue", is also the name the art is registered
            // under.
            SCOPED_TRACE(std::string(1, *c) + r.colour);
            const ui::Letter* l = Message::getLetter(*c, r.colour);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->l, std::string(1, *c));
            EXPECT_EQ(l->scale, r.scale);
            EXPECT_EQ(l->offsetXLeft, r.left);
            EXPECT_EQ(l->offsetXRight, r.right);
            EXPECT_TRUE(view::AssetsManager::instance().isRegistered(std::string(1, *c) + r.colour));
        }
    // Nothing beyond the table.
    EXPECT_EQ(Message::getLetter('K', "Red"), nullptr);
    // K occurs only in the Blue row and G only in the Orange one, so a lookup that ignored the
    // colour would find them.
    EXPECT_EQ(Message::getLetter('G', "Blue"), nullptr);
    EXPECT_EQ(Message::getLetter('A', "Purple"), nullptr);
    Message::unregisterLetters();
    // The loop found this very letter, so null here shows that unregisterLetters emptied the
    // table.
    EXPECT_EQ(Message::getLetter('K', "Blue"), nullptr);
}
