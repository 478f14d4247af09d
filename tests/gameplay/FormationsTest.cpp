#include <gtest/gtest.h>

#include "gameplay/Formations.h"
#include "kw/i18n/Catalogue.h"
#include "model/FormationRoles.h"
#include "platform/files/Files.h"
#include "support/HeadlessApp.h"

using gameplay::Formations;
using gameplay::Position;

TEST(Formations, TheTableHoldsFiveFormationsWhoseRolesTheTeamRecordsShare) {
    Formations table;
    const char* ids[] = {Formations::FOUR_SQUARE, Formations::FOUR_DIAMOND,
                         Formations::FOUR_DIAMOND_OFFENSIVE, Formations::FOUR_DIAMOND_DEFENSIVE,
                         Formations::FOUR_FOUR_TWO};
    EXPECT_EQ(table.all().size(), 5u);
    for (const char* id : ids) {
        const gameplay::Formation* f = table.getFormationByPlayersCount(id);
        ASSERT_NE(f, nullptr) << id;
        auto roles = model::FormationRoles::positions(id);
        ASSERT_TRUE(roles) << id;
        ASSERT_EQ(f->positions.size(), roles->size()) << id;
        for (size_t i = 0; i < roles->size(); ++i)
            EXPECT_EQ(f->positions[i].role, (*roles)[i]) << id << " " << i;
    }
    EXPECT_EQ(table.getFormationByPlayersCount("4_4_2")->positions.size(), 10u);
    EXPECT_EQ(table.getFormationByPlayersCount("4_square")->positions.size(), 4u);

    // A few slots by value: the diamond's defender and the 4-4-2's last defender.
    const Position& d = table.getFormationByPlayersCount("4_triangle")->positions[3];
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

TEST(Formations, AnUnknownIdGivesNoneAndEveryUserHasItsOwnTable) {
    Formations a, b;
    EXPECT_EQ(a.getFormationByPlayersCount("4_diamond"), nullptr);
    EXPECT_EQ(a.getFormationByPlayersCount(""), nullptr);
    EXPECT_EQ(a.getFormationByPlayersCount("4"), nullptr);
    const auto* fa = a.getFormationByPlayersCount("4_square");
    const auto* fb = b.getFormationByPlayersCount("4_square");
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
        kw::Catalogue::resetForTests();
        LogicApp::TearDown();
    }
};
}  // namespace

TEST_F(RoleLabels, EachNameIsTranslatedOnItsOwnAndTheJointIsNot) {
    kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), "fr_FR");
    kw::Catalogue::instance().load();
    EXPECT_EQ(Position::roleToLabel(5), "Milieu - Attaquant");
    EXPECT_EQ(Position::roleToLabel(9), "Gardien");
}
