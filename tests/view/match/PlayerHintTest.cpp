/*
 * Checks the hint that marks footballers with arrows at the screen's edge and rings on the pitch,
 * by placing the players of a running match and calling the hint's update by hand. Two hints share
 * one list of ten rings: one serves the side wired to the touch controls, the other the computer
 * side. Where a test needs a selected player it first runs a frame, so that the team picks him,
 * and then updates the hint and reads the markers back. Arrows are expected in screen pixels,
 * rings in pitch units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/Keeper.h"
#include "gameplay/View.h"
#include "gameplay/WiredTeam.h"
#include "platform/display/Image.h"
#include "support/engine/ControlsApp.h"
#include "support/engine/FakeTeamAI.h"
#include "support/engine/TeamMatch.h"
#include "view/CachedTextField.h"
#include "view/match/ControlGUI.h"
#include "view/match/InGameTextfieldsPanel.h"
#include "view/match/PlayerHint.h"

using gameplay::FieldPlayer;
using view::PlayerHint;

namespace {
constexpr double PI = 3.141592653589793;

// The stage owns gui and screenLayer, the fixture owns the rings and the match, and the hints are
// handed references to them. That decides the order of TearDown.
class PlayerHintTest : public enginetest::ControlsApp {
  protected:
    void SetUp() override {
        ControlsApp::SetUp();
        gui = dstage().addChild(std::make_unique<view::ControlGUI>([] { return std::string("right"); }));
        gui->active = true;
        screenLayer = dstage().addChild(std::make_unique<platform::Sprite>());
        enginetest::SideSetup up, down;
        up.ai = &upAI;
        down.ai = &downAI;
        // Four field players, with the keeper as the fifth man. The star at index 1 is the one
        // whose arrow must carry an icon.
        down.fieldIds = {"amateur_1", "star_1", "amateur_3", "amateur_4"};
        match = std::make_unique<enginetest::TeamMatch>(
            *driver, 5, up, down,
            [this](gameplay::Ground& g, physic::CollisionChecker& c,
                   const std::vector<const model::PlayerData*>& r, const model::KeeperData& k,
                   const enginetest::SideSetup& s) -> std::unique_ptr<gameplay::Team> {
                // Building this side on the gui is what lets touches on the panel steer it and
                // call for pressure.
                return std::make_unique<gameplay::WiredTeam>(gameplay::Team::DOWN_FIELD, g, "player", 4, c,
                                                             s.formation, r, k, *gui, s.ai);
            });
        match->play();
        // Slots 0 to 4 go to the first hint and 5 to 9 to the second. The shared list holds raw
        // pointers while rings keeps ownership, so a ring can still be asked whether it was
        // disposed.
        for (int i = 0; i < 10; ++i) {
            rings.push_back(
                std::make_unique<gameplay::View>(gameplay::View::Kind::IMAGE, "player_selector65280"));
            selectors.push_back(rings.back().get());
        }
        // Pitch point (px, py) on the screen at (px / 2, py / 2).
        auto& g = *match->ground;
        g.scale = 0.5;
        g.x = 0;
        g.y = 0;
        mineHint = std::make_unique<PlayerHint>(*screenLayer, &selectors, 0, 4, g, *match->down,
                                                PlayerHint::USER_COLOR);
        theirHint = std::make_unique<PlayerHint>(*screenLayer, &selectors, 5, 9, g, *match->up,
                                                 PlayerHint::OPPONENT_COLOR);
        frames(2);
    }
    void TearDown() override {
        // The hints go first because they refer to the match's ground and teams. The match
        // follows, since its lower side was built on the gui, and the gui comes last.
        mineHint.reset();
        theirHint.reset();
        match.reset();
        gui->removeFromParent(true);
        ControlsApp::TearDown();
    }
    // The cast is unchecked; it holds because the factory in SetUp builds this side as a
    // WiredTeam.
    gameplay::WiredTeam& side() { return static_cast<gameplay::WiredTeam&>(*match->down); }
    FieldPlayer& mine(size_t i) { return *side().players()[i]; }
    // Arrows 0 to 3 match mine(i), and arrow 4 is the keeper's.
    const PlayerHint::Arrow& arrowOf(size_t i) const { return mineHint->arrows()[i]; }
    bool stowed(const PlayerHint::Arrow& a) const { return a.image->x() == PlayerHint::PARKED; }
    // Exact comparison works because the ring takes the figure's own pitch coordinates, with no
    // scaling in between.
    bool ringOn(int slot, const gameplay::Player& p) const {
        return selectors[static_cast<size_t>(slot)]->x() == p.viewO()->x() &&
               selectors[static_cast<size_t>(slot)]->y() == p.viewO()->y();
    }
    bool ringStowed(int slot) const {
        return selectors[static_cast<size_t>(slot)]->x() == PlayerHint::PARKED;
    }
    // Everybody on the screen except the players a test moves.
    void allOnScreen() {
        for (auto* team : {match->up.get(), match->down.get()})
            for (gameplay::Player* p : team->allPlayers()) p->init(1000, 600);
    }

    enginetest::FakeTeamAI upAI, downAI;
    view::ControlGUI* gui = nullptr;
    platform::Sprite* screenLayer = nullptr;
    std::vector<std::unique_ptr<gameplay::View>> rings;
    std::vector<gameplay::View*> selectors;
    std::unique_ptr<enginetest::TeamMatch> match;
    std::unique_ptr<PlayerHint> mineHint, theirHint;
};

}  // namespace

TEST_F(PlayerHintTest, EveryPlayerHasAnArrowWithHisIcons) {
    ASSERT_EQ(mineHint->arrows().size(), 5u);
    EXPECT_TRUE(arrowOf(0).icons.empty());
    ASSERT_EQ(arrowOf(1).icons.size(), 1u) << "a contract player's star";
    ASSERT_EQ(arrowOf(4).icons.size(), 1u) << "the keeper's glove";
    const PlayerHint::Arrow& k = arrowOf(4);
    double h = k.icons[0]->height();
    // Half of the icon's height counts on top of the arrow's: a 40 pixel arrow with a 20 pixel
    // icon would measure 50.
    EXPECT_NEAR(k.height, k.image->height() + h / 2, 1e-9);
    EXPECT_GE(mineHint->arrowHeight(), k.height);
    EXPECT_TRUE(mineHint->hasSelectors());
    // Being handed slots 5 to 9 is not enough to have selectors.
    EXPECT_FALSE(theirHint->hasSelectors()) << "a computer side's hint has arrows only";
    for (const auto& a : mineHint->arrows()) {
        // The markers lie where fingers land, so they must not take touches meant for the
        // controls.
        EXPECT_FALSE(a.image->touchable());
        EXPECT_EQ(a.image->parent(), screenLayer);
    }
}

TEST_F(PlayerHintTest, OffScreenPlayersGetEdgeArrowsTurnedBetweenThemAndTheBall) {
    allOnScreen();
    match->ball->translate(1000, 600);
    // Holding the ball for one frame makes mine(0) the selected player. Clearing the controller
    // afterwards frees the ball but leaves the selection, which the assertion confirms.
    match->ball->setBallController(&mine(0));
    frames(1);
    match->ball->setBallController(nullptr);
    ASSERT_EQ(side().userPl(), &mine(0));
    // On the left and top edges: on screen. On the right and bottom edges: off it.
    mine(1).init(0, 300);
    // This is screen (960, 150), and the next player stands at (300, 640). A coordinate equal to
    // the screen's width or height is already outside, while 0 is still inside.
    mine(2).init(1920, 300);
    mine(3).init(600, 1280);
    side().keeper()->init(6000, -9000);  // far beyond the top-right corner
    mineHint->update();
    EXPECT_TRUE(stowed(arrowOf(1)));
    EXPECT_FALSE(stowed(arrowOf(2)));
    EXPECT_FALSE(stowed(arrowOf(3)));
    const double aH = mineHint->arrowHeight();
    // The arrow stays arrowHeight away from the edge it is pushed against and keeps the player's
    // other coordinate, 300 / 2 = 150.
    EXPECT_DOUBLE_EQ(arrowOf(2).image->x(), 960 - aH);
    EXPECT_DOUBLE_EQ(arrowOf(2).image->y(), 150);
    // The keeper's own screen point is (3000, -4500). Both coordinates are limited separately,
    // which puts his arrow in the corner.
    EXPECT_DOUBLE_EQ(arrowOf(4).image->x(), 960 - aH);
    EXPECT_DOUBLE_EQ(arrowOf(4).image->y(), aH);
    EXPECT_EQ(arrowOf(4).icons[0]->x(), arrowOf(4).image->x()) << "the icon goes with its arrow";
    // An ordinary player's arrow points from the ball toward him; up on the screen is rotation 0.
    double d = math::Vector2D::angleBetween(match->ball->position(), mine(2).position());
    // An angle of PI / 2 gives rotation 0, and an angle of 0 gives a quarter turn.
    EXPECT_NEAR(arrowOf(2).image->rotation(), PI / 2 - d, 1e-12);
    // The selected player's points from him toward the ball.
    mine(0).init(1000, 2000);
    // The selected player is now at screen (500, 1000), below the bottom edge, so he gets an arrow
    // too.
    mineHint->update();
    double s = math::Vector2D::angleBetween(mine(0).position(), match->ball->position());
    EXPECT_NEAR(arrowOf(0).image->rotation(), PI / 2 - s, 1e-12);

    // No arrows outside play, on replay frames or when the screen asks for none.
    mineHint->update(true, nullptr, false);
    for (const auto& a : mineHint->arrows()) EXPECT_TRUE(stowed(a));
    mineHint->update(false, &mine(0));
    for (const auto& a : mineHint->arrows()) EXPECT_TRUE(stowed(a));
    side().behavior().submit("phase_goal");
    mineHint->update();
    for (const auto& a : mineHint->arrows()) EXPECT_TRUE(stowed(a));
}

TEST_F(PlayerHintTest, TheRingMarksTheSelectedPlayerOrTheRecordedOne) {
    allOnScreen();
    mine(1).init(500, 500);
    // No controller is set, so the ball's place decides: mine(1) is 20 units from it, the others
    // about 490.
    match->ball->translate(520, 500);
    frames(1);
    ASSERT_EQ(side().userPl(), &mine(1));
    mineHint->update();
    EXPECT_TRUE(ringOn(0, mine(1)));
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(ringStowed(i)) << i;
    // A replay frame: the ring on the player recorded as selected, no pressing rings.
    mineHint->update(false, &mine(3));
    EXPECT_TRUE(ringOn(0, mine(3)));
    // A replay frame with nobody recorded as selected parks the main ring.
    mineHint->update(false, nullptr);
    EXPECT_TRUE(ringStowed(0));
    theirHint->update();
    EXPECT_TRUE(ringStowed(0)) << "the computer side's hint leaves the rings alone";
    // Auto-play keeps the rings where they are.
    mineHint->update();
    mine(1).init(600, 600);
    // The fourth argument is auto-play. The previous update left the ring at x 500, and it must
    // stay there although its player has moved to 600.
    mineHint->update(true, nullptr, true, true);
    EXPECT_EQ(selectors[0]->x(), 500);
    mineHint->resetSelectors();
    EXPECT_TRUE(ringStowed(0));
}

TEST_F(PlayerHintTest, PressingTeamMatesGetPulsingRings) {
    allOnScreen();
    auto* opponent = match->up->players()[1];
    opponent->init(500, 500);
    match->ball->translate(500, 520);
    // With the opponent on the ball, the finger held below asks for pressure and not for a shot.
    match->ball->setBallController(opponent);
    frames(1);
    gameplay::Player* selected = side().userPl();
    down(1, 700, 300);  // held on the shoot stick without the ball: pressure
    move(1, 702, 300);
    ASSERT_TRUE(side().pressure());
    downAI.players[2]->pressing = true;
    downAI.players[3]->pressing = true;
    mineHint->update();
    // The user does not steer: the first pressing player takes the main ring.
    EXPECT_TRUE(ringOn(0, mine(2)));
    EXPECT_TRUE(ringOn(1, mine(3)));
    EXPECT_TRUE(ringStowed(2));
    EXPECT_FALSE(downAI.players[2]->pressing) << "the markers consume the flag";
    // The scale is 1 + sin(phase) / 3, so it swings between 2/3 and 4/3. This update drew with
    // phase 0, scale 1, and only then advanced the phase by one step.
    EXPECT_DOUBLE_EQ(selectors[0]->scaleX(), 1 + std::sin(0) / 3);
    EXPECT_DOUBLE_EQ(mineHint->phase(), PlayerHint::PULSE_STEP);
    // The flag must be raised again because the last update lowered it. Player 3's flag stays
    // down, so his ring has to go.
    downAI.players[2]->pressing = true;
    mineHint->update();
    EXPECT_DOUBLE_EQ(selectors[0]->scaleX(), 1 + std::sin(PlayerHint::PULSE_STEP) / 3);
    EXPECT_TRUE(ringStowed(1)) << "only who pressed this frame";

    // Steering as well: the main ring stays on the selected player, the pressing rings follow it.
    const double hx = gui->home().x, hy = gui->home().y;
    down(2, hx, hy);
    move(2, hx + 100, hy);
    frames(1);
    ASSERT_TRUE(side().userMoveUpdated());
    // More flags than rings is fine: slot 0 is kept for the selected player, which leaves slots 1
    // to 4 for those who press.
    for (auto* ai : downAI.players) ai->pressing = true;
    mineHint->update();
    EXPECT_TRUE(ringOn(0, *selected));
    int rings = 0;
    for (int i = 1; i <= 4; ++i) rings += !ringStowed(i);
    EXPECT_EQ(rings, 4) << "end - start rings at most";
    up(2, hx + 100, hy);
    up(1, 702, 300);
    // With both fingers up there is no pressure, and the pulse starts over from 0 next time.
    mineHint->update();
    EXPECT_EQ(mineHint->phase(), 0);
}

TEST_F(PlayerHintTest, DisposingTheHintsFreesTheSharedRings) {
    // The first dispose frees the rings and empties the shared list, so the second hint finds no
    // rings to free. Repeating the call on the first hint must do no harm either, and no arrow or
    // icon may remain on the layer.
    mineHint->dispose();
    EXPECT_TRUE(selectors.empty());
    EXPECT_TRUE(rings[0]->disposed());
    theirHint->dispose();
    mineHint->dispose();
    EXPECT_EQ(screenLayer->numChildren(), 0);
}

TEST_F(PlayerHintTest, TheNameTagsTakeTheirTwoLooksFromTheRegisteredPanel) {
    auto* panel = view::AssetsManager::instance().getSkinnedObjectAs<view::InGameTextfieldsPanel>(
        view::InGameTextfieldsPanel::ART_NAME);
    // These are assertions because the checks below dereference all three pointers.
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->_playerNameTf, nullptr);
    ASSERT_NE(panel->_starPlayerNameTf, nullptr);
    EXPECT_EQ(panel->_playerNameTf->charset(), view::InGameTextfieldsPanel::CHARSET);
    EXPECT_NE(panel->_playerNameTf->fontKey(), panel->_starPlayerNameTf->fontKey())
        << "a star's tag looks apart";
}
