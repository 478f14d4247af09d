/*
 * Checks the formation table and the role helpers of Position against expected values written out
 * in the tests. The table tests build their own Formations, fetch a formation by its string id and
 * compare its slots by index, so both the values and the order of the slots are fixed here. Roles
 * are bit masks, and the helpers that turn a mask into a preferred role or a label are tested
 * apart from the table. The fixture at the end switches the shared Catalogue to French and resets
 * it afterwards.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "gameplay/Formations.h"
#include "kw/i18n/Catalogue.h"
#include "model/FormationRoles.h"
#include "platform/files/Files.h"
#include "support/HeadlessApp.h"

using gameplay::Formations;
using gameplay::Position;

TEST(Formations, TheTableHoldsFiveFormationsWhoseRolesTheTeamRecordsShare) {
    Formations table;
    // These are the class constants, while later checks spell the ids out. The diamond family is
    // looked up as "4_triangle", and "4_diamond" is an id the table does not know.
    const char* ids[] = {Formations::FOUR_SQUARE, Formations::FOUR_DIAMOND,
                         Formations::FOUR_DIAMOND_OFFENSIVE, Formations::FOUR_DIAMOND_DEFENSIVE,
                         Formations::FOUR_FOUR_TWO};
    EXPECT_EQ(table.all().size(), 5u);
    for (const char* id : ids) {
        // Despite its name the lookup takes an id, not a number of players, and gives null when no
        // formation has it. The assertion therefore comes before the first dereference.
        const gameplay::Formation* f = table.getFormationByPlayersCount(id);
        ASSERT_NE(f, nullptr) << id;
        auto roles = model::FormationRoles::positions(id);
        ASSERT_TRUE(roles) << id;
        // Equal sizes are asserted first because the loop indexes both lists with the same i.
        ASSERT_EQ(f->positions.size(), roles->size()) << id;
        for (size_t i = 0; i < roles->size(); ++i)
            EXPECT_EQ(f->positions[i].role, (*roles)[i]) << id << " " << i;
    }
    EXPECT_EQ(table.getFormationByPlayersCount("4_4_2")->positions.size(), 10u);
    EXPECT_EQ(table.getFormationByPlayersCount("4_square")->positions.size(), 4u);

    // A few slots by value: the diamond's defender and the 4-4-2's last defender.
    const Position& d = table.getFormationByPlayersCount("4_triangle")->positions[3];
    // The comparison of doubles is exact, so the table must hold these very literals. A computed
    // value can miss: 0.1 * 3 is not equal to 0.3.
    EXPECT_EQ(d.point.x, 0.5);
    EXPECT_EQ(d.point.y, 0.8);
    EXPECT_EQ(d.offensive.y, 0.7);
    EXPECT_EQ(d.defensive.y, 0.8);
    EXPECT_EQ(d.manage.x, 0);
    EXPECT_EQ(d.manage.y, 0.5);
    const Position& last = table.getFormationByPlayersCount("4_4_2")->positions[9];
    EXPECT_EQ(last.point.x, 0.25);
    EXPECT_EQ(last.offensive.y, 0.45);
    EXPECT_EQ(last.defensive.y, 0.7);
    EXPECT_EQ(last.role, Position::DEFENSIVE_ROLE);
    const Position& off = table.getFormationByPlayersCount("4_triangle_offensive")->positions[2];
    EXPECT_EQ(off.defensive.x, 0.85);
    EXPECT_EQ(off.defensive.y, 0.68);
}

// Every slot of the five formations by value: posts, where the squad screens draw it, and its role.
TEST(Formations, EverySlotHoldsItsPostsDrawingPointAndRole) {
    // One expected row. The slot is the index within its own formation, and the role is a mask: 1
    // forward, 2 defender, 4 midfielder.
    struct Slot {
        const char* id;
        size_t slot;
        math::Vector2D point, offensive, defensive, manage;
        unsigned role;
    };
    // In every row the offensive post has a smaller y than the defensive one: slot 0 of "4_square"
    // goes from 0.65 when defending to 0.15 when attacking.
    const Slot slots[] = {
        {"4_square", 0, {0.25, 0.35}, {0.25, 0.15}, {0.25, 0.65}, {1, 0.8}, 1},
        {"4_square", 1, {0.75, 0.45}, {0.75, 0.25}, {0.75, 0.7}, {0.3, 1}, 1},
        {"4_square", 2, {0.4, 0.85}, {0.4, 0.6}, {0.45, 0.8}, {1, 0}, 2},
        {"4_square", 3, {0.6, 0.85}, {0.6, 0.6}, {0.55, 0.8}, {0.3, 0.2}, 2},
        {"4_triangle", 0, {0.2, 0.55}, {0.2, 0.35}, {0.35, 0.7}, {0.4, 1}, 4},
        {"4_triangle", 1, {0.5, 0.25}, {0.5, 0.22}, {0.5, 0.6}, {1, 0.5}, 1},
        {"4_triangle", 2, {0.8, 0.55}, {0.8, 0.35}, {0.75, 0.7}, {0.6, 0}, 4},
        {"4_triangle", 3, {0.5, 0.8}, {0.5, 0.7}, {0.5, 0.8}, {0, 0.5}, 2},
        {"4_triangle_offensive", 0, {0.2, 0.35}, {0.2, 0.24}, {0.15, 0.68}, {0.4, 1}, 4},
        {"4_triangle_offensive", 1, {0.5, 0.25}, {0.5, 0.22}, {0.5, 0.6}, {1, 0.5}, 1},
        {"4_triangle_offensive", 2, {0.8, 0.35}, {0.8, 0.24}, {0.85, 0.68}, {0.6, 0}, 4},
        {"4_triangle_offensive", 3, {0.5, 0.8}, {0.5, 0.7}, {0.5, 0.8}, {0, 0.5}, 2},
        {"4_triangle_defensive", 0, {0.2, 0.7}, {0.2, 0.55}, {0.35, 0.78}, {0.4, 1}, 4},
        {"4_triangle_defensive", 1, {0.5, 0.25}, {0.5, 0.3}, {0.5, 0.65}, {1, 0.5}, 1},
        {"4_triangle_defensive", 2, {0.8, 0.7}, {0.8, 0.55}, {0.75, 0.78}, {0.6, 0}, 4},
        {"4_triangle_defensive", 3, {0.5, 0.8}, {0.5, 0.7}, {0.5, 0.8}, {0, 0.5}, 2},
        {"4_4_2", 0, {0.6, 0.2}, {0.6, 0.25}, {0.6, 0.4}, {0.6, 0.25}, 1},
        {"4_4_2", 1, {0.4, 0.2}, {0.4, 0.25}, {0.4, 0.5}, {0.4, 0.25}, 1},
        {"4_4_2", 2, {0.8, 0.3}, {0.8, 0.15}, {0.8, 0.6}, {0.8, 0.4}, 4},
        {"4_4_2", 3, {0.6, 0.5}, {0.6, 0.35}, {0.6, 0.7}, {0.6, 0.6}, 4},
        {"4_4_2", 4, {0.4, 0.5}, {0.4, 0.35}, {0.4, 0.7}, {0.4, 0.6}, 4},
        {"4_4_2", 5, {0.2, 0.3}, {0.2, 0.15}, {0.2, 0.6}, {0.2, 0.4}, 4},
        {"4_4_2", 6, {0.75, 0.8}, {0.75, 0.45}, {0.75, 0.7}, {0.75, 0.8}, 2},
        {"4_4_2", 7, {0.6, 0.8}, {0.6, 0.5}, {0.55, 0.75}, {0.6, 0.9}, 2},
        {"4_4_2", 8, {0.4, 0.8}, {0.4, 0.55}, {0.45, 0.75}, {0.4, 0.9}, 2},
        {"4_4_2", 9, {0.25, 0.8}, {0.25, 0.45}, {0.25, 0.7}, {0.25, 0.8}, 2},
    };
    Formations table;
    size_t total = 0;
    for (const auto& [id, f] : table.all()) total += f.positions.size();
    // The rows below only visit slots listed here, so the total catches a slot added to the table
    // without a row: 4 formations of 4 plus one of 10 make 26.
    EXPECT_EQ(total, std::size(slots));
    for (const Slot& s : slots) {
        const gameplay::Formation* f = table.getFormationByPlayersCount(s.id);
        ASSERT_NE(f, nullptr) << s.id;
        ASSERT_LT(s.slot, f->positions.size()) << s.id;
        const Position& p = f->positions[s.slot];
        // The checks in the inner loop carry no message, so the trace names the formation and slot
        // on a failure.
        SCOPED_TRACE(std::string(s.id) + " " + std::to_string(s.slot));
        for (auto [got, want] : {std::pair{p.point, s.point}, std::pair{p.offensive, s.offensive},
                                 std::pair{p.defensive, s.defensive}, std::pair{p.manage, s.manage}}) {
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
        }
        EXPECT_EQ(p.role, s.role);
    }
}

TEST(Formations, AnUnknownIdGivesNoneAndEveryUserHasItsOwnTable) {
    Formations a, b;
    EXPECT_EQ(a.getFormationByPlayersCount("4_diamond"), nullptr);
    EXPECT_EQ(a.getFormationByPlayersCount(""), nullptr);
    // Neither a count nor the beginning of an id is enough for a match.
    EXPECT_EQ(a.getFormationByPlayersCount("4"), nullptr);
    const auto* fa = a.getFormationByPlayersCount("4_square");
    const auto* fb = b.getFormationByPlayersCount("4_square");
    // Different addresses with equal contents show that each Formations holds its own copy, not a
    // shared static one.
    EXPECT_NE(fa, fb);
    for (size_t i = 0; i < fa->positions.size(); ++i) {
        EXPECT_EQ(fa->positions[i].point.x, fb->positions[i].point.x);
        EXPECT_EQ(fa->positions[i].point.y, fb->positions[i].point.y);
    }
}

TEST(Formations, RoleFunctions) {
    struct Case {
        unsigned role;
        unsigned prefered;
        const char* label;
    };
    // A mask may combine roles. The preferred role tries forward, then midfielder, then defender,
    // and the keeper bit last: 6 is 4 + 2 and gives 4, while 9 is 8 + 1 and gives 1. The label
    // goes the other way for keepers, whose bit hides the others, so 9 reads "Keeper". A mask
    // without a known bit, such as 16, gives 0 and an empty label.
    const Case cases[] = {
        {0, 0, ""},
        {1, 1, "Forward"},
        {2, 2, "Defender"},
        {4, 4, "Midfielder"},
        {6, 4, "Midfielder - Defender"},
        {5, 1, "Midfielder - Forward"},
        {7, 1, "Midfielder - Forward - Defender"},
        {8, 8, "Keeper"},
        {9, 1, "Keeper"},
        {10, 2, "Keeper"},
        {16, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Position::preferedRole(c.role), c.prefered) << c.role;
        EXPECT_EQ(Position::roleToLabel(c.role), c.label) << c.role;
    }
}

namespace {
class RoleLabels : public testsupport::LogicApp {
  protected:
    void TearDown() override {
        // The catalogue is a single shared instance. Left in French, it would break the English
        // labels expected by RoleFunctions whenever that test ran later.
        kw::Catalogue::resetForTests();
        LogicApp::TearDown();
    }
};
}  // namespace

TEST_F(RoleLabels, EachNameIsTranslatedOnItsOwnAndTheJointIsNot) {
    // The catalogue and language are chosen first, since load() takes no arguments and works on
    // that choice.
    kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), "fr_FR");
    kw::Catalogue::instance().load();
    // 5 is 4 + 1, so two separate translations are joined by the same " - " as in English.
    EXPECT_EQ(Position::roleToLabel(5), "Milieu - Attaquant");
    EXPECT_EQ(Position::roleToLabel(9), "Gardien");
}
