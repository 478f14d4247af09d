/*
 * Measures the vector art against the constants and clip layouts the engine uses, so that a
 * redrawn symbol cannot drift from them unnoticed. The fixture points the symbol library at the
 * source tree's art, and the tests create symbols by name and compare their frames, labels, bounds
 * or drawn pixels. Body clips are also combined with a head placed by the PlayerAsset markers. The
 * last test can draw a sheet of all body frames for viewing by eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "gameplay/ArtMetrics.h"
#include "gameplay/ClipLayout.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/WorldCupPlayersData.h"
#include "model/WorldCupTeamData.h"
#include "platform/image/BitmapData.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VectorTestSupport.h"
#include "support/HeadlessApp.h"
#include "view/PlayerAsset.h"

using gameplay::ArtMetrics;
using gameplay::ClipLayout;
using platform::SymbolLibrary;
using platform::VClip;

// The match art and the engine's sizes and clips are one thing: the engine counts with the
// numbers, the art is drawn to them.
class MatchArt : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "art");
        // PlayerAsset keeps static state, so it is reset once the art directory is set, and again
        // in TearDown so that nothing read from this art reaches later tests.
        view::PlayerAsset::resetForTests();
    }
    void TearDown() override {
        view::PlayerAsset::resetForTests();
        SymbolLibrary::setArtDirectory({});
        LogicApp::TearDown();
    }
    // Where a full-size head goes on a body frame: the figure's placement is for a half-size head.
    static platform::Matrix headPlace(const view::PlayerAsset::FrameObject& f) {
        // The rightmost matrix applies first: the head is scaled, turned, then moved to its
        // marker. A frame whose scale equals ART_SCALE gives k = 1, a head at full size. The
        // marker's rotation is in radians and the matrix wants degrees.
        const double k = f.scale / view::PlayerAsset::ART_SCALE;
        return platform::Matrix::translation(f.x, f.y) *
               platform::Matrix::rotationDegrees(f.rotation * 180 / std::numbers::pi) *
               platform::Matrix::scaling(k, k);
    }
    // The body's bounds on its first frame, without the head placeholder.
    static platform::Rect bodyBounds(VClip& clip) {
        // Clip frames count from 1. The placeholder is hidden only while measuring, because it
        // would widen the bounds, and is shown again since the caller goes on using the clip.
        clip.gotoAndStopNested(1);
        clip.getChildByName("_head")->setVisible(false);
        platform::Rect b = clip.getBounds(&clip);
        clip.getChildByName("_head")->setVisible(true);
        return b;
    }
};

TEST_F(MatchArt, BodyClipsHaveTheEnginesFramesAndLabels) {
    // The width and height are those of the standing figure with its head; the body sizes leave
    // the head out.
    struct Skin {
        const char* name;
        const ClipLayout& layout;
        double width, height, bodyWidth, bodyHeight;
    };
    const Skin skins[] = {
        {"PlayerSkin", ClipLayout::fieldPlayer(), ArtMetrics::FIELD_WIDTH, ArtMetrics::FIELD_HEIGHT,
         ArtMetrics::FIELD_BODY_WIDTH, ArtMetrics::FIELD_BODY_HEIGHT},
        {"ZombieSkin", ClipLayout::fieldPlayer(), ArtMetrics::FIELD_WIDTH, ArtMetrics::FIELD_HEIGHT,
         ArtMetrics::FIELD_BODY_WIDTH, ArtMetrics::FIELD_BODY_HEIGHT},
        {"RobotSkin", ClipLayout::fieldPlayer(), ArtMetrics::FIELD_WIDTH, ArtMetrics::FIELD_HEIGHT,
         ArtMetrics::FIELD_BODY_WIDTH, ArtMetrics::FIELD_BODY_HEIGHT},
        {"DownKeeperSkin", ClipLayout::keeper(), ArtMetrics::KEEPER_WIDTH, ArtMetrics::KEEPER_HEIGHT,
         ArtMetrics::KEEPER_BODY_WIDTH, ArtMetrics::KEEPER_BODY_HEIGHT},
        {"RobotDownKeeper", ClipLayout::keeper(), ArtMetrics::KEEPER_WIDTH, ArtMetrics::KEEPER_HEIGHT,
         ArtMetrics::KEEPER_BODY_WIDTH, ArtMetrics::KEEPER_BODY_HEIGHT},
    };
    for (const Skin& s : skins) {
        auto clip = SymbolLibrary::createAs<VClip>(s.name);
        ASSERT_NE(clip, nullptr) << s.name;
        EXPECT_EQ(clip->totalFrames(), s.layout.frames()) << s.name;
        std::vector<std::pair<std::string, int>> art, engine;
        // The clip numbers its frames from 1 and the layout from 0, so a label on clip frame 1
        // must match a first frame of 0. Comparing whole vectors checks the order of the labels
        // too.
        for (const auto& l : clip->currentLabels()) art.emplace_back(l.name, l.frame - 1);
        for (const auto& l : s.layout.labels()) engine.emplace_back(l.name, l.first);
        EXPECT_EQ(art, engine) << s.name;
        for (const char* part : {"_shirt", "_short", "_body", "_head"})
            EXPECT_NE(clip->getChildByName(part), nullptr) << s.name << " " << part;
        // There has to be a head marker for each body frame, because the markers are indexed by
        // frame.
        EXPECT_EQ(view::PlayerAsset::framesOf(s.name).size(), static_cast<size_t>(s.layout.frames()))
            << s.name;

        // Standing, the body and the figure with its head come to the engine's sizes.
        platform::Rect body = bodyBounds(*clip);
        EXPECT_NEAR(body.width, s.bodyWidth, 1.5) << s.name;
        EXPECT_NEAR(body.height, s.bodyHeight, 1.5) << s.name;
        // Keepers are recognised by their frame count alone, so this choice needs the two layouts
        // to differ in length.
        auto head = SymbolLibrary::create(
            s.layout.frames() == ClipLayout::keeper().frames() ? "WhiteStandHead" : "TalvoHead");
        // Marker 0 belongs to clip frame 1, the frame bodyBounds() measured, so body and head are
        // in the same pose when their rectangles are joined.
        platform::Rect h =
            headPlace(view::PlayerAsset::framesOf(s.name)[0]).transformBounds(head->getBounds(head.get()));
        platform::Rect figure = body.united(h);
        EXPECT_NEAR(figure.width, s.width, 1.5) << s.name;
        EXPECT_NEAR(figure.height, s.height, 1.5) << s.name;
    }
}

TEST_F(MatchArt, EveryPitchOfTheTablesHasItsPatternAndGoal) {
    // The tables are filled before pointers to their entries are collected.
    model::FieldsGameData::build();
    std::vector<const model::FieldData*> pitches;
    for (const auto& f : model::FieldsGameData::fieldDatas()) pitches.push_back(&f);
    for (const auto& f : model::FieldsGameData::specialFieldDatas()) pitches.push_back(&f);
    pitches.push_back(&model::WorldCupTeamData::worldCupField());
    std::set<std::string> seen;
    for (const auto* f : pitches) {
        // Pitches sharing both background and goal are measured once.
        if (!seen.insert(f->bgClass + f->goalClass).second) continue;
        ASSERT_TRUE(SymbolLibrary::has(f->bgClass)) << f->name;
        ASSERT_TRUE(SymbolLibrary::has(f->goalClass)) << f->name;
        auto goal = SymbolLibrary::create(f->goalClass);
        platform::Rect g = goal->getBounds(goal.get());
        EXPECT_LE(g.width, ArtMetrics::GOAL_WIDTH + 0.01) << f->goalClass;
        // The picture may be narrower by the post margins, which are in pitch units while the art
        // is a quarter of that size: a margin of 40 allows 2 * 40 / 4 = 20 less, plus 3 of slack.
        EXPECT_GE(g.width, ArtMetrics::GOAL_WIDTH - 2 * f->postMargin / 4 - 3) << f->goalClass;
        EXPECT_LE(g.height, ArtMetrics::GOAL_HEIGHT + 0.01) << f->goalClass;
        // The mouth lies along the bottom edge, on the goal line.
        EXPECT_NEAR(g.y + g.height, ArtMetrics::GOAL_HEIGHT / 2, 1.5) << f->goalClass;
        // The pattern covers the drawn pitch from its origin, a quarter of its size.
        auto bg = SymbolLibrary::create(f->bgClass);
        platform::Rect b = bg->getBounds(bg.get());
        EXPECT_NEAR(b.x, 0, 1) << f->bgClass;
        // The pattern lies above its origin, at negative y. The pitch turns it by a quarter, which
        // sends negative y to positive x, so it then spreads rightwards from the art's corner.
        EXPECT_NEAR(b.y + b.height, 0, 1) << f->bgClass;
        // Because of that turn the picture's height stands for the pitch's width. For a standard
        // pitch that is 1370 + 2 * (320 + 140) = 2290, a picture about 572 high. The tolerance of
        // 60 is 15 in the picture's own units.
        EXPECT_NEAR(b.height * 4, f->width + 2 * (f->fieldOffsetX + f->left), 60) << f->bgClass;
        EXPECT_NEAR(b.width * 4, f->height + 2 * (f->fieldOffsetY + f->top), 60) << f->bgClass;
    }
}

// A camera near a wall shows the pitch's margin: stands of spectators on every pitch, the standard
// ones and the world cup's, and no stretch of bare ground (the margin was one flat colour).
TEST_F(MatchArt, EveryPitchIsRingedByStandsOfSpectators) {
    std::vector<const model::FieldData*> pitches;
    for (const auto& f : model::FieldsGameData::fieldDatas()) pitches.push_back(&f);
    pitches.push_back(&model::WorldCupTeamData::worldCupField());
    std::set<std::string> seen;
    for (const auto* f : pitches) {
        if (!seen.insert(f->bgClass).second) continue;
        SCOPED_TRACE(f->bgClass);
        auto bg = SymbolLibrary::create(f->bgClass);
        platform::Rect b = bg->getBounds(bg.get());
        // The casts cut off fractions, so one more pixel keeps the last partial row and column.
        platform::BitmapData shot(static_cast<int>(b.width) + 1, static_cast<int>(b.height) + 1);
        // The bounds start at negative y, so the picture is shifted to put its top left corner at
        // pixel 0, 0.
        bg->drawInto(shot, platform::Matrix::translation(-b.x, -b.y));
        // The picture is turned: its rows run along the pitch and its top rows are the margin
        // beyond the side wall the camera shows (the margin, a quarter of its size).
        const int margin = static_cast<int>(f->fieldOffsetX / 4);
        std::map<uint32_t, int> colours;
        int n = 0;
        // Only the middle half of the columns is sampled, and a few rows are left out at both
        // edges of the margin. An offset of 320 gives a margin of 80 and rows 2 to 75. The mask
        // keeps the upper four bits of each colour channel, so close shades count as one: 0x3A7F42
        // becomes 0x307040.
        for (int y = 2; y < margin - 4; ++y)
            for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x, ++n)
                ++colours[shot.straightPixel(x, y) & 0xF0F0F0];
        int most = 0;
        for (const auto& [c, k] : colours) most = std::max(most, k);
        // The two checks work together: a few coloured specks on plain ground would pass the
        // first, but one shade would then cover 60 percent or more and fail the second.
        EXPECT_GE(colours.size(), 6u) << "the crowd's shirts";
        EXPECT_LT(most, n * 0.6) << "no flat ground";
    }
}

TEST_F(MatchArt, BallShadowsAndHeads) {
    auto ball = SymbolLibrary::createAs<VClip>("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->totalFrames(), ClipLayout::ball().frames());
    EXPECT_NEAR(ball->getBounds(ball.get()).width, ArtMetrics::BALL_SIZE, 0.5);
    for (const char* name : {"Shadow", "PlayerShadow"}) EXPECT_TRUE(SymbolLibrary::has(name)) << name;

    // The game data is shared by the whole process, so it is set up only if no earlier test has
    // done so.
    if (!model::GameData::initialised()) model::GameData::init();
    // A set, because many players share a head and each symbol needs looking up once.
    std::set<std::string> heads;
    for (auto* p : model::GameData::allPlayers()) heads.insert(p->headName());
    for (const auto* squads :
         {&model::WorldCupPlayersData::fieldSquads(), &model::WorldCupPlayersData::keeperSquads()})
        for (const auto& [code, squad] : *squads)
            for (auto* p : squad) heads.insert(p->headName());
    heads.erase("");
    // Without a minimum, an empty set would let the loop below pass without checking anything.
    EXPECT_GE(heads.size(), 5u);
    for (const auto& h : heads) EXPECT_TRUE(SymbolLibrary::has(h)) << h;

    // Runs only when the variable is set, and it draws without checking anything.
    if (std::getenv("TARVOLO_ART_PREVIEW")) {
        // Every body frame tinted like a kit, with a head on its marker, at three times its size.
        const char* skins[] = {"PlayerSkin", "ZombieSkin", "RobotSkin", "DownKeeperSkin", "RobotDownKeeper"};
        // Paired with the skins by index, so both lists must keep the same order and length.
        const char* headsFor[] = {"TalvoHead", "ZombieHead", "RobotHeadClassic", "WhiteStandHead",
                                  "RobotHeadClassic"};
        const int cell = 150, cols = 12;
        platform::BitmapData sheet(cols * cell, 22 * cell, 0xff3fbf4f);
        int row = 0;
        for (int s = 0; s < 5; ++s) {
            auto clip = SymbolLibrary::createAs<VClip>(skins[s]);
            clip->getChildByName("_shirt")->setColorTransform(
                platform::ColorTransform::tint(1.9, 0.4, 0.4, 0, 0, 0));
            clip->getChildByName("_short")->setColorTransform(
                platform::ColorTransform::tint(0.3, 0.5, 1.6, 0, 0, 0));
            // The placeholder stays hidden here because a real head is drawn over each body
            // separately.
            clip->getChildByName("_head")->setVisible(false);
            auto head = SymbolLibrary::create(headsFor[s]);
            const auto& markers = view::PlayerAsset::framesOf(skins[s]);
            for (int f = 1; f <= clip->totalFrames(); ++f) {
                clip->gotoAndStopNested(f);
                // The centre of the frame's cell. Frame 13 of the first skin wraps to column 0 of
                // the second line: x = 75, y = 75 + 150 = 225.
                double x = 75 + ((f - 1) % cols) * cell, y = 75 + (row + (f - 1) / cols) * cell;
                platform::Matrix place =
                    platform::Matrix::translation(x, y) * platform::Matrix::scaling(2.5, 2.5);
                clip->drawInto(sheet, place);
                // The head takes its marker's place on the body first and the cell's place and
                // enlargement after that, so it follows the body.
                head->drawInto(sheet, place * headPlace(markers[static_cast<size_t>(f - 1)]));
            }
            // Rounds up to whole lines so that the next skin starts on a fresh one: 25 frames take
            // (25 + 11) / 12 = 3 lines.
            row += (clip->totalFrames() + cols - 1) / cols;
        }
        vectortest::preview(sheet, "_match_players");
    }
}
