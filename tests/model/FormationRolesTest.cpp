/*
 * Checks how a set of role bits becomes a label, in English and in French. The bits are 1, 2, 4
 * and 8, and they may be combined.
 */
#include <gtest/gtest.h>

#include "kw/i18n/Catalogue.h"
#include "model/FormationRoles.h"
#include "platform/files/Files.h"
#include "support/HeadlessApp.h"

using model::FormationRoles;

namespace {
class RoleLabels : public testsupport::LogicApp {
  protected:
    // The chosen language outlives the test, so the catalogue is reset for those that follow.
    void TearDown() override {
        kw::Catalogue::resetForTests();
        LogicApp::TearDown();
    }
};
}  // namespace

TEST_F(RoleLabels, KeeperAloneElseMidfieldForwardDefenceInThatOrder) {
    struct Case {
        unsigned role;
        const char* label;
    } cases[] = {
        {0, ""},
        {1, "Forward"},
        {2, "Defender"},
        {4, "Midfielder"},
        {8, "Keeper"},
        {9, "Keeper"},
        {15, "Keeper"},
        {5, "Midfielder - Forward"},
        {7, "Midfielder - Forward - Defender"},
        {6, "Midfielder - Defender"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormationRoles::roleToLabel(c.role), c.label) << c.role;

    // Each name is translated on its own; the joint is not.
    kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), "fr_FR");
    kw::Catalogue::instance().load();
    // 5 is 4 + 1, midfield before forward; 9 is 8 + 1, where the keeper bit hides the other.
    EXPECT_EQ(FormationRoles::roleToLabel(5), "Milieu - Attaquant");
    EXPECT_EQ(FormationRoles::roleToLabel(9), "Gardien");
}
