/*
 * Follows skinned holders, objects that carry text fields and pictures for the screens, from
 * registration in the AssetsManager through loading to being fetched, lent and released. One table
 * pairs a key with a factory and reader functions, another lists the glyph sets expected under the
 * same keys. The order matters: register, poll the progress until it reaches 1, then read the
 * fields, since queued holders are empty before that. The last fixture lays out player panels with
 * a locked player and checks where the pieces stand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "gameplay/Position.h"
#include "model/GameData.h"
#include "model/UserSession.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/ChromeFixture.h"
#include "ui/DrawnText.h"
#include "ui/FUEscreen/TutoFUEPanel.h"
#include "ui/ObjectiveHintPanel.h"
#include "ui/arcade/StepLockedPanel.h"
#include "ui/arcade/StepUnlockedPanel.h"
#include "ui/arcade/WorldDiamondPanel.h"
#include "ui/main/SkinnedDisabledTextFields.h"
#include "ui/manage/PlayerAsset.h"
#include "ui/manage/PlayerNamePanel.h"
#include "ui/manage/PlayerPanel.h"
#include "ui/manage/PlayerPositionPanel.h"
#include "ui/manage/PlayerSelectorPanel.h"
#include "ui/mapselector/SelectorPanel.h"
#include "ui/mapselector/WorldPanel.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"

namespace {

class Holders : public chrometest::ChromeApp {};

using Fields = std::map<std::string, std::string>;  // text field → its glyph set

// One holder of the family: how to make it, and its text fields once skinned.
struct Member {
    // The name the holder is registered under, and also its key in GLYPH_SETS.
    const char* key;
    // True if the text fields are still null after construction and are filled in by the loading;
    // false if the constructor already makes them.
    bool queued;
    std::function<std::unique_ptr<kw::SkinnedSprite>()> make;
    // Casts its argument to the concrete holder without a check, so it may be given only an object
    // made by the same entry.
    std::function<Fields(platform::DisplayObject*)> fields;
    // Optional: entries without pictures leave it empty, and it must be tested before it is
    // called, as an empty std::function throws.
    std::function<std::vector<platform::DisplayObject*>(platform::DisplayObject*)> pictures = {};
};

// Hides the concrete type behind the common base, so that factories for unrelated holders fit in
// one table. A call makes a new holder and passes its ownership to the caller.
template <class T>
std::function<std::unique_ptr<kw::SkinnedSprite>()> maker() {
    return [] { return std::make_unique<T>(); };
}

// A null field yields a marker in place of a crash, so the readers can also run on a holder that
// has not been loaded. The marker is what the test looks for to tell an empty holder from a filled
// one.
std::string set(view::CachedTextField* tf) {
    return tf ? tf->charset() : "<missing>";
}

// GLYPH_SETS copies this value while it is being initialised, so the definition has to stay above
// that table.
const std::string DEFAULT = kw::DisplaySkinner::INITIAL_CHARSET;

// Builds the table afresh on each call. It holds functions and flags but no holders, so one call
// can serve to make the objects and a later one to read them after loading.
std::vector<Member> family() {
    using namespace ui;
    return {
        {"disabledTextFields", true, maker<SkinnedDisabledTextFields>(),
         [](auto* o) {
             // The parameter arrives as a plain DisplayObject, because that is what the lookup by
             // key returns, and is cast back to the type named in the factory of this entry.
             auto* h = static_cast<SkinnedDisabledTextFields*>(o);
             return Fields{{"_disabledButtontf", set(h->_disabledButtontf)},
                           {"_buttonWhiteTf", set(h->_buttonWhiteTf)},
                           {"_subtitleTf", set(h->_subtitleTf)}};
         }},
        {"positionPanel", true, maker<PlayerPositionPanel>(),
         [](auto* o) {
             return Fields{
                 {"_playerPositionTf", set(static_cast<PlayerPositionPanel*>(o)->_playerPositionTf)}};
         },
         [](auto* o) {
             return std::vector<platform::DisplayObject*>{static_cast<PlayerPositionPanel*>(o)->_bg};
         }},
        {"stepLockedPanel", true, maker<StepLockedPanel>(),
         [](auto* o) {
             return Fields{{"_stepLockedTf", set(static_cast<StepLockedPanel*>(o)->_stepLockedTf)}};
         }},
        {"playerPanel", true, maker<PlayerPanel>(),
         [](auto* o) {
             auto* h = static_cast<PlayerPanel*>(o);
             return Fields{{"_playerRedTf", set(h->_playerRedTf)},
                           {"_playerGreenTf", set(h->_playerGreenTf)}};
         },
         [](auto* o) {
             auto* h = static_cast<PlayerPanel*>(o);
             // Both pictures must be present and have a width after loading, the padlock as well
             // as the frame.
             return std::vector<platform::DisplayObject*>{h->_bg, h->_locker};
         }},
        {"worldDiamondPanel", false, maker<WorldDiamondPanel>(),
         [](auto* o) {
             return Fields{{"_worldDiamondsTf", set(static_cast<WorldDiamondPanel*>(o)->_worldDiamondsTf)}};
         }},
        {"playerNamePanel", false, maker<PlayerNamePanel>(),
         [](auto* o) {
             return Fields{{"_playerNameTf", set(static_cast<PlayerNamePanel*>(o)->_playerNameTf)}};
         },
         [](auto* o) {
             return std::vector<platform::DisplayObject*>{static_cast<PlayerNamePanel*>(o)->_bg};
         }},
        {"playerSelectorPanel", false, maker<PlayerSelectorPanel>(),
         [](auto* o) {
             auto* h = static_cast<PlayerSelectorPanel*>(o);
             return Fields{{"_playerSelectorTf", set(h->_playerSelectorTf)},
                           {"_pPositionTf", set(h->_pPositionTf)}};
         },
         [](auto* o) {
             // The arrow is hidden until the panel is selected, but it must already have its
             // picture, so its width is checked all the same.
             return std::vector<platform::DisplayObject*>{static_cast<PlayerSelectorPanel*>(o)->_arrow};
         }},
        {"objectiveHintPanel", true, maker<ObjectiveHintPanel>(),
         [](auto* o) {
             auto* h = static_cast<ObjectiveHintPanel*>(o);
             return Fields{{"_objHintGoldTf", set(h->_objHintGoldTf)},
                           {"_objHintNameTf", set(h->_objHintNameTf)},
                           {"_objHintPtsNumTf", set(h->_objHintPtsNumTf)},
                           {"_objHintPtsTf", set(h->_objHintPtsTf)}};
         }},
        {"stepUnlockedPanel", true, maker<StepUnlockedPanel>(),
         [](auto* o) {
             return Fields{{"_stepUnlockedTf", set(static_cast<StepUnlockedPanel*>(o)->_stepUnlockedTf)}};
         }},
        {"mapSelectorPanel", true, maker<SelectorPanel>(),
         [](auto* o) {
             return Fields{{"_selectorTitleTf", set(static_cast<SelectorPanel*>(o)->_selectorTitleTf)}};
         }},
        {"worldPanel_0", true, maker<WorldPanel>(),
         [](auto* o) {
             auto* h = static_cast<WorldPanel*>(o);
             return Fields{{"_wDiamondsTf", set(h->_wDiamondsTf)},
                           {"_wDiamondsFullTf", set(h->_wDiamondsFullTf)},
                           {"_wRubyTf", set(h->_wRubyTf)},
                           {"_wRubyFullTf", set(h->_wRubyFullTf)},
                           {"_worldNameTf", set(h->_worldNameTf)},
                           {"_worldCompletedTf", set(h->_worldCompletedTf)},
                           {"_worldUnlockTf", set(h->_worldUnlockTf)}};
         }},
        {"tutoFUEPanel", false, maker<TutoFUEPanel>(),
         [](auto* o) {
             return Fields{
                 {"_mainObjectiveDescTf", set(static_cast<TutoFUEPanel*>(o)->_mainObjectiveDescTf)}};
         }},
    };
}

// The comparison is exact, down to the order of the characters, the blanks and the set of field
// names. A holder added to family() needs an entry here too, as at() throws for a key it does not
// find.
const std::map<std::string, Fields> GLYPH_SETS = {
    {"disabledTextFields",
     {{"_disabledButtontf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ!"},
      {"_buttonWhiteTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ!"},
      {"_subtitleTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ!0123456789"}}},
    {"positionPanel", {{"_playerPositionTf", DEFAULT}}},
    {"stepLockedPanel", {{"_stepLockedTf", "0123456789"}}},
    {"playerPanel", {{"_playerRedTf", DEFAULT}, {"_playerGreenTf", DEFAULT}}},
    {"worldDiamondPanel", {{"_worldDiamondsTf", "0123456789"}}},
    {"playerNamePanel", {{"_playerNameTf", DEFAULT}}},
    {"playerSelectorPanel",
     {{"_playerSelectorTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,'-?:!"},
      {"_pPositionTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,'-?:!"}}},
    {"objectiveHintPanel",
     {{"_objHintGoldTf", "0123456789 "},
      {"_objHintNameTf", DEFAULT},
      {"_objHintPtsNumTf", "0123456789 "},
      {"_objHintPtsTf", "POINTS"}}},
    {"stepUnlockedPanel", {{"_stepUnlockedTf", "0123456789"}}},
    {"mapSelectorPanel", {{"_selectorTitleTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+'"}}},
    // The name takes the hyphen of "L-2K" too.
    {"worldPanel_0",
     {{"_wDiamondsTf", "0123456789/ "},
      {"_wDiamondsFullTf", "0123456789/ "},
      {"_wRubyTf", "0123456789/ "},
      {"_wRubyFullTf", "0123456789/ "},
      {"_worldNameTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+?-"},
      {"_worldCompletedTf", DEFAULT},
      {"_worldUnlockTf", DEFAULT}}},
    // The help texts have commas.
    {"tutoFUEPanel", {{"_mainObjectiveDescTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-',"}}},
};

}  // namespace

TEST_F(Holders, EachRegistersFetchesAndSkinsWithItsGlyphSets) {
    auto& assets = view::AssetsManager::instance();
    std::map<std::string, platform::DisplayObject*> made;
    for (const auto& m : family()) {
        SCOPED_TRACE(m.key);
        auto holder = m.make();
        // The address is noted before ownership moves to the manager, so the lookup after loading
        // can be shown to return this very object.
        made[m.key] = holder.get();
        // Read before registration, so the result shows what the constructor alone has done.
        Fields before = m.fields(holder.get());
        bool empty = true;
        // Stays true only if all the fields are null; a single one made by the constructor marks
        // the holder as not queued.
        for (auto& [name, glyphs] : before) empty = empty && glyphs == "<missing>";
        EXPECT_EQ(empty, m.queued) << "a queued holder is empty until the loading runs it";
        assets.registerSkinnedObject(std::move(holder), m.key);
    }
    // The body is empty because polling progress() is all the test does to get the queued holders
    // run. The fields may be read once it reports 1.
    while (assets.progress() < 1) {
    }
    view::TextureCache::flushAtlas();
    for (const auto& m : family()) {
        SCOPED_TRACE(m.key);
        platform::DisplayObject* fetched = assets.getSkinnedObject(m.key);
        EXPECT_EQ(fetched, made[m.key]) << "the same object, one per key";
        EXPECT_EQ(m.fields(fetched), GLYPH_SETS.at(m.key));
        if (m.pictures)
            for (auto* picture : m.pictures(fetched)) {
                // A fatal check: a null picture ends the test here, before width() is called on
                // it.
                ASSERT_NE(picture, nullptr);
                EXPECT_GT(picture->width(), 0);
            }
    }

    auto& diamonds = assets.skinnedObject<ui::WorldDiamondPanel>("worldDiamondPanel");
    for (const auto& child : diamonds.children()) EXPECT_TRUE(child->touchable());
    auto& selector = assets.skinnedObject<ui::PlayerSelectorPanel>("playerSelectorPanel");
    // select() and unSelect() do nothing to the arrow here but switch its visibility, and the
    // skinned panel begins unselected.
    EXPECT_FALSE(selector._arrow->visible());
    selector.select();
    EXPECT_TRUE(selector._arrow->visible());
    selector.unSelect();
    EXPECT_FALSE(selector._arrow->visible());
    auto& help = assets.skinnedObject<ui::TutoFUEPanel>("tutoFUEPanel");
    EXPECT_EQ(help._mainObjectiveDescTf->hAlign(), platform::HAlign::Left);
    EXPECT_FALSE(help._mainObjectiveDescTf->autoScale());
    auto& name = assets.skinnedObject<ui::PlayerNamePanel>("playerNamePanel");
    // The box has room for a name on two lines; 1.9 rather than 2 leaves a little slack.
    EXPECT_GT(name._playerNameTf->boxHeight(), 1.9 * name._playerNameTf->lineHeight());

    // A step number draws with digits alone.
    auto& step = assets.skinnedObject<ui::StepUnlockedPanel>("stepUnlockedPanel");
    auto forty = step._stepUnlockedTf->flattenCopy("40", true);
    // The flattened copy has one child per character, so a glyph not in the set would show up as a
    // wrong count.
    EXPECT_EQ(forty->numChildren(), 2);
}

TEST_F(Holders, TheFirstRegistrationOfAKeyWinsAndUnknownKeysAreNamed) {
    auto& assets = view::AssetsManager::instance();
    auto first = std::make_unique<ui::SkinnedDisabledTextFields>();
    // The pointer is taken before the move, which leaves the unique_ptr empty.
    auto* kept = first.get();
    assets.registerSkinnedObject(std::move(first), "disabledTextFields");
    // The booster-choice screen registers the same key in the same match scene.
    assets.registerSkinnedObject(std::make_unique<ui::SkinnedDisabledTextFields>(), "disabledTextFields");
    while (assets.progress() < 1) {
    }
    // The second holder was dropped at registration, so both kinds of lookup lead to the first.
    EXPECT_EQ(assets.getSkinnedObject("disabledTextFields"), kept);
    EXPECT_EQ(&assets.skinnedObject<ui::SkinnedDisabledTextFields>("disabledTextFields"), kept);
    EXPECT_NE(kept->_subtitleTf, nullptr);

    // The two lookups treat an unknown key differently: getSkinnedObject() returns null, while
    // skinnedObject() returns a reference, cannot express absence and throws.
    EXPECT_EQ(assets.getSkinnedObject("stepLockedPanel"), nullptr);
    // Caught by hand because the message is examined too: it must name the key in quotes.
    try {
        assets.skinnedObject<ui::StepLockedPanel>("stepLockedPanel");
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"stepLockedPanel\""), std::string::npos) << e.what();
    }
    // The key is known but belongs to a holder of another type, so the typed lookup throws and
    // does not return a wrongly cast reference.
    EXPECT_THROW(assets.skinnedObject<ui::StepLockedPanel>("disabledTextFields"), std::logic_error);

    // A screen that shows a holder itself takes it; the scene finds it while it lives.
    auto shown = assets.lendSkinnedObject("disabledTextFields");
    // Lending hands over ownership: the caller's unique_ptr now decides how long the holder lives,
    // while the manager can still look it up.
    ASSERT_EQ(shown.get(), kept);
    EXPECT_EQ(assets.lendSkinnedObject("disabledTextFields"), nullptr) << "shown once";
    EXPECT_EQ(assets.getSkinnedObject("disabledTextFields"), kept);
    // Destroying the lent holder must also clear the manager's view of it; otherwise the next
    // lookup would return a dangling pointer.
    shown.reset();
    EXPECT_EQ(assets.getSkinnedObject("disabledTextFields"), nullptr) << "gone with its screen";
    // The key is remembered apart from the object, so this new holder is turned away although the
    // first is gone.
    assets.registerSkinnedObject(std::make_unique<ui::SkinnedDisabledTextFields>(), "disabledTextFields");
    EXPECT_EQ(assets.getSkinnedObject("disabledTextFields"), nullptr) << "the key stays taken in this scene";

    // The next scene frees its predecessor's holders.
    auto onScreen = std::make_unique<platform::Sprite>();
    assets.registerSkinnedObject(std::make_unique<ui::StepLockedPanel>(), "stepLockedPanel");
    // The screen's sprite becomes the owner, and the raw pointer stays valid as long as onScreen
    // lives.
    auto* step = onScreen->addChild(assets.lendSkinnedObject("stepLockedPanel"));
    assets.clearSceneArt();
    // Clearing the scene makes the manager forget the key at once, even though the holder it stood
    // for is still alive on the screen.
    EXPECT_EQ(assets.getSkinnedObject("stepLockedPanel"), nullptr);
    EXPECT_FALSE(step->isDisposed()) << "a holder on a screen goes with the screen";
}

namespace {

class PlayerPanels : public chrometest::ChromeApp {
  protected:
    void SetUp() override {
        chrometest::ChromeApp::SetUp();
        // A still-locked hireable player, and the portrait art of the records.
        for (const model::BasePlayerData* p : model::GameData::contractPlayers())
            if (p->unlockLevel() > 1 && !lockedPlayer) lockedPlayer = p;
        // Fatal, since the lines below dereference the player. A fatal failure here skips the test
        // body but not TearDown().
        ASSERT_NE(lockedPlayer, nullptr);
        ASSERT_TRUE(lockedPlayer->locked());
        // The portrait class must be known before loadArt() runs the function that registers the
        // portrait. A plain box of 60 by 90 stands in for the art, which is enough to check sizes
        // and places.
        platform::SymbolLibrary::registerClass(lockedPlayer->portraitClass(),
                                               [] { return viewtest::box(0, 0, 60, 90, 0x40a0ff); });
        loadArt([this] {
            auto& assets = view::AssetsManager::instance();
            ui::PlayerAsset::registerPortrait(*lockedPlayer);
            auto made = std::make_unique<ui::PlayerPanel>();
            // The manager takes ownership on registration; the fixture keeps bare pointers so the
            // tests can call init() and inspect the parts directly.
            panel = made.get();
            assets.registerSkinnedObject(std::move(made), ui::PlayerPanel::NAME);
            auto position = std::make_unique<ui::PlayerPositionPanel>();
            positions = position.get();
            assets.registerSkinnedObject(std::move(position), ui::PlayerPositionPanel::NAME);
        });
    }
    void TearDown() override {
        // The symbol library is shared by the whole program, so the class is taken out again for
        // the tests that follow. The player is null if SetUp() found none, hence the check.
        if (lockedPlayer) platform::SymbolLibrary::unregisterClass(lockedPlayer->portraitClass());
        chrometest::ChromeApp::TearDown();
    }
    const model::BasePlayerData* lockedPlayer = nullptr;
    ui::PlayerPanel* panel = nullptr;
    ui::PlayerPositionPanel* positions = nullptr;
};

}  // namespace

TEST_F(PlayerPanels, ThePortraitStandsOnTheCaptionLineWithSilhouetteAndPadlockAsTheLockSays) {
    // The team membership outweighs the lock: a player in the team shows frame and photo alone,
    // even when the padlock is asked for. Outside the team the silhouette appears in both cases,
    // and showLocker adds the padlock as the fourth child.
    struct Case {
        const char* what;
        bool inTeam, showLocker;
        int children;  // frame, photo, silhouette, padlock
    } cases[] = {
        {"locked, not in the team", false, true, 4},
        {"locked, not in the team, no padlock asked", false, false, 3},
        {"locked but in the team", true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The substitution is not undone between cases, so the case that needs it has to come
        // last.
        if (c.inTeam) user()->team()->substitute(*lockedPlayer);
        platform::Sprite container;
        // init() must remove this sprite; if it stayed, the child count would be one too high and
        // the photo would not be at index 1.
        container.addNew<platform::Sprite>();  // emptied first
        // 7 is the horizontal offset of the whole group and 5 the border kept free above the
        // photo, as the checks below work out.
        panel->init(*lockedPlayer, &container, true, 7, 5, 0, c.showLocker);
        ASSERT_EQ(container.numChildren(), c.children);
        EXPECT_EQ(panel->shownLocked(), !c.inTeam);
        auto* photo = dynamic_cast<platform::Image*>(container.getChildAt(1));
        ASSERT_EQ(photo, panel->_photo);
        const double line = panel->_playerRedTf->y();
        EXPECT_NEAR(photo->height(), line - 5, 0.01)
            << "scaled to the room above the caption less the border";
        EXPECT_NEAR(photo->y() + photo->height(), line, 0.01);
        // Centred in the frame and then shifted by the offset: with a frame 100 wide and a photo
        // 40 wide, x would be 7 + 30 = 37.
        EXPECT_NEAR(photo->x(), 7 + (panel->_bg->width() - photo->width()) / 2, 0.01);
        if (c.children >= 3) {
            auto* silhouette = dynamic_cast<platform::Image*>(container.getChildAt(2));
            ASSERT_NE(silhouette, nullptr);
            // The silhouette is a second image laid over the photo, tinted black and partly
            // transparent.
            EXPECT_EQ(silhouette->color(), 0x000000u);
            EXPECT_DOUBLE_EQ(silhouette->alpha(), ui::PlayerPanel::SILHOUETTE_ALPHA);
            EXPECT_DOUBLE_EQ(silhouette->x(), photo->x());
        }
        if (c.children == 4) {
            auto* padlock = container.getChildAt(3);
            EXPECT_NEAR(padlock->x(), 7 + (panel->_bg->width() - padlock->width()) / 2, 0.01);
            // The padlock is centred between the top and the caption line, without taking the
            // border of 5 into account as the photo does.
            EXPECT_NEAR(padlock->y(), (line - padlock->height()) / 2, 0.01);
        }
    }
}

TEST_F(PlayerPanels, ThePositionPlateDrawsIntoTheHolderWithoutAContainer) {
    // Counted first, because the loaded holder may already have children of its own, and init()
    // adds to them when no container is given.
    int before = positions->numChildren();
    positions->init(*lockedPlayer);
    ASSERT_EQ(positions->numChildren(), before + 2) << "a copy of the plate and the role label";
    EXPECT_DOUBLE_EQ(positions->_playerPositionTf->boxWidth(),
                     positions->_bg->width() - ui::PlayerPositionPanel::LABEL_INSET);
    // The copy of the plate is at index before and the label follows it, so the label is drawn on
    // top.
    auto* label = positions->getChildAt(before + 1);
    EXPECT_TRUE(chrometest::reads(label, *positions->_playerPositionTf,
                                  gameplay::Position::roleToLabel(lockedPlayer->role())));
}
