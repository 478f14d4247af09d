/*
 * Checks how PlayerSkinner dresses a player clip and which kit, skin symbol and picture a team
 * gets, along with the head lookups of PlayerAssetsData. The first test passes a recording clip
 * through setSkinColor and then reads back what was recorded. The SkinDecisions tests need the
 * loaded content, because they compare real rows of the team tables with a user team built on the
 * spot.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "controller/PlayerSkinner.h"
#include "model/PlayerAssetsData.h"

using controller::PlayerSkinner;

namespace {
// Keeps what setSkinColor did to the clip: the last transform and the last visibility for each
// part name. A missing key means the setter was never called for that part. The constructor's set
// decides which parts exist, so a test can offer a clip that lacks some of them.
struct FakeSkin : controller::ISkinClip {
    std::set<std::string> parts;
    std::map<std::string, model::ColorTransform> colors;
    std::map<std::string, bool> visible;
    double sx = 1, sy = 1;
    explicit FakeSkin(std::set<std::string> p) : parts(std::move(p)) {}
    bool hasPart(const std::string& n) const override { return parts.count(n) > 0; }
    void setPartColorTransform(const std::string& n, const model::ColorTransform& t) override {
        colors[n] = t;
    }
    void setPartVisible(const std::string& n, bool v) override { visible[n] = v; }
    void setScale(double x, double y) override {
        sx = x;
        sy = y;
    }
};
}  // namespace

TEST(PlayerSkinner, TintsKitAndBodyHidesTheHeadAndHalvesTheScale) {
    auto shirt = PlayerSkinner::createCT(1, 0, 0, 10, 0, 0),
         shorts = PlayerSkinner::createCT(0, 0, 1, 0, 0, 20);
    struct Case {
        unsigned body;
        // False means that no transform was set on the body at all, which differs from setting a
        // neutral one: the robot body does get a transform, with multipliers of 1 and offsets of
        // 0. An unlisted body number such as 7 is left untouched, like the white body.
        bool bodyTinted;
        model::ColorTransform expected;
    } cases[] = {{PlayerSkinner::WHITE_BODY, false, {}},
                 {PlayerSkinner::BLACK_BODY, true, PlayerSkinner::createCT(0.65, 0.65, 0.65, 38, 2, -17)},
                 {PlayerSkinner::ZOMBIE_BODY, true, PlayerSkinner::createCT(0.7, 1, 0.7, 0, 0, 0)},
                 {PlayerSkinner::ROBOT_BODY, true, PlayerSkinner::createCT(1, 1, 1, 0, 0, 0)},
                 {7, false, {}}};
    for (const auto& c : cases) {
        FakeSkin skin({"_shirt", "_short", "_body", "_head"});
        // The return value is the same clip, not a copy, so calls can be chained.
        EXPECT_EQ(&PlayerSkinner::setSkinColor(skin, shirt, shorts, c.body), &skin);
        EXPECT_EQ(skin.colors.at("_shirt"), shirt);
        EXPECT_EQ(skin.colors.at("_short"), shorts);
        EXPECT_EQ(skin.colors.count("_body") > 0, c.bodyTinted) << c.body;
        if (c.bodyTinted) {
            EXPECT_EQ(skin.colors.at("_body"), c.expected) << c.body;
        }
        EXPECT_FALSE(skin.visible.at("_head"));
        EXPECT_EQ(skin.sx, 0.5);
        EXPECT_EQ(skin.sy, 0.5);
    }
    // A clip without body and head: the robot tint and the hiding of the head must be skipped.
    // That leaves two colours and no visibility entry, while the scale is still halved.
    FakeSkin bare({"_shirt", "_short"});
    PlayerSkinner::setSkinColor(bare, shirt, shorts, PlayerSkinner::ROBOT_BODY);
    EXPECT_EQ(bare.colors.size(), 2u);
    EXPECT_TRUE(bare.visible.empty());
    EXPECT_EQ(bare.sx, 0.5);
}

TEST(PlayerAssets, TournamentHeadsAfterInit) {
    // Clears the static data that another test may have loaded, so the state before init() can be
    // seen. Until then the list has no value and a lookup answers with an empty string.
    model::PlayerAssetsData::resetForTests();
    EXPECT_FALSE(model::PlayerAssetsData::tournament_heads().has_value());
    EXPECT_EQ(model::PlayerAssetsData::tournamentHead("rb"), "");
    model::PlayerAssetsData::init();
    EXPECT_EQ(model::PlayerAssetsData::tournament_heads()->size(), 18u);
    EXPECT_EQ(model::PlayerAssetsData::tournamentHead("rb"), "tournament_head_rb");
    // An identifier without a head gives an empty string after init() too, so callers can test for
    // that in both states.
    EXPECT_EQ(model::PlayerAssetsData::tournamentHead("ARG"), "");
    EXPECT_TRUE(model::PlayerAssetsData::exists("player_wimbo_portrait"));
    EXPECT_TRUE(model::PlayerAssetsData::exists("zombie12"));
    EXPECT_FALSE(model::PlayerAssetsData::exists("zombie13"));
    EXPECT_FALSE(model::PlayerAssetsData::exists("tournament_head_rb_portrait"));
}

#include "../model/ContentFixture.h"
#include "model/TeamData.h"
#include "model/WorldCupTeamData.h"

class SkinDecisions : public testsupport::ContentTest {};

TEST_F(SkinDecisions, OpponentsChangeKitWhenTheyLookLikeTheUser) {
    using model::TeamColor;
    using model::TeamData;
    // The shirt colour noted here is what the opponents below are measured against.
    auto user = model::UserTeamData::buildInitialTeam();  // home shirt 81,124,255
    // "the wolves" wear exactly the initial home shirt: away kit for all.
    const auto& wolves = *TeamData::levelToTeam()[1];
    auto kit = PlayerSkinner::opponentKit(*user, wolves);
    EXPECT_TRUE(kit.shirt.exactlySame(wolves.awayShirtColor()));
    EXPECT_TRUE(kit.shortColor.exactlySame(wolves.awayShortColor()));
    EXPECT_TRUE(kit.keeper.exactlySame(wolves.awayKeeperColor()));
    // A team far from the user's colours keeps its home kit.
    const auto& crown = *TeamData::levelToTeam()[17];
    EXPECT_TRUE(PlayerSkinner::opponentKit(*user, crown).shirt.exactlySame(crown.homeShirtColor()));
    // 234,0,255 is still within reach of 81,124,255 (277).
    const auto& panthers = *TeamData::levelToTeam()[0];
    // The 277 is the sum of the channel differences: 153 for red (234 - 81), 124 for green (124 -
    // 0) and 0 for blue. The away shirt is therefore chosen although the two colours are not
    // equal.
    EXPECT_TRUE(PlayerSkinner::opponentKit(*user, panthers).shirt.exactlySame(panthers.awayShirtColor()));
    // Away shirt exactly the user's home shirt: field players stay in home colours, the keeper changes.
    auto twin = model::UserTeamData::fromObject(
        nlohmann::json{{"home_shirt_color", TeamColor(0.32, 0.49, 1, 0, 0, 70).toObject()},
                       {"away_shirt_color", model::UserTeamData::initialHomeShirt().toObject()}});
    // Changing the field players to the away kit would put them in exactly the user's shirt, so
    // they stay in home colours. The keeper is decided separately and takes the away colour, so
    // one kit can mix both sets.
    auto twinKit = PlayerSkinner::opponentKit(*user, *twin);
    EXPECT_TRUE(twinKit.shirt.exactlySame(twin->homeShirtColor()));
    EXPECT_TRUE(twinKit.keeper.exactlySame(twin->awayKeeperColor()));
}

TEST_F(SkinDecisions, SkinNamesAndPictures) {
    EXPECT_EQ(PlayerSkinner::skinSymbol(PlayerSkinner::BLACK_BODY, false), "PlayerSkin");
    EXPECT_EQ(PlayerSkinner::skinSymbol(PlayerSkinner::ZOMBIE_BODY, false), "ZombieSkin");
    EXPECT_EQ(PlayerSkinner::skinSymbol(PlayerSkinner::ROBOT_BODY, true), "RobotDownKeeper");
    // Robots have a keeper symbol of their own, while a zombie keeper gets the general one.
    EXPECT_EQ(PlayerSkinner::skinSymbol(PlayerSkinner::ZOMBIE_BODY, true), "DownKeeperSkin");
    EXPECT_EQ(PlayerSkinner::skinAssetName(0, false, false), "player_white");
    // The last flag puts "other_" in front of the name, and the middle one adds "keeper_" before
    // the body's word.
    EXPECT_EQ(PlayerSkinner::skinAssetName(2, false, true), "other_player_zombie");
    EXPECT_EQ(PlayerSkinner::skinAssetName(3, true, false), "player_keeper_robot");

    const auto& ironFc = *model::TeamData::levelAlternToTeam()[0];
    EXPECT_TRUE(PlayerSkinner::isRobotTeam(ironFc));
    // A robot team's player gets a robot portrait, while the ordinary team further down gets a
    // plain player picture. The choice follows the team as well as the player.
    EXPECT_EQ(PlayerSkinner::matchPicture(ironFc, *ironFc.player(1)), "robot01_portrait");
    const auto& robotics = *model::WorldCupTeamData::getTeamByInitials("RB");
    EXPECT_TRUE(PlayerSkinner::isRobotTeam(robotics));
    const auto& panthers = *model::TeamData::levelToTeam()[0];
    EXPECT_FALSE(PlayerSkinner::isRobotTeam(panthers));
    EXPECT_EQ(PlayerSkinner::matchPicture(panthers, *panthers.player(1)), "player_4");
}
