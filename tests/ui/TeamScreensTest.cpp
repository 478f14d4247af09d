#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TeamScreensRun.h"
#include "controller/ActionLogger.h"
#include "controller/AmbientManager/Ambient.h"
#include "controller/TeamShop.h"
#include "kw/i18n/I18n.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentFixture.h"
#include "model/GameData.h"
#include "model/TeamData.h"
#include "model/UserSession.h"
#include "model/WorldCupTeamData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/LayoutAudit.h"
#include "platform/display/TextSprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/vector/VTextField.h"
#include "support/ScreenRunApp.h"
#include "ui/Button.h"
#include "ui/PageSwapper.h"
#include "ui/TopMenuBar.h"
#include "ui/contract/ContractScreen.h"
#include "ui/contract/PlayerSkillsPanel.h"
#include "ui/manage/HirePlayerScreen.h"
#include "ui/manage/ManageScreen.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/UnlockedPlayerPopup.h"
#include "ui/teamcreation/TeamCreationScreen.h"
#include "view/AssetsManager.h"
#include "view/FrameClip.h"

using controller::TeamShop;

namespace {
class Events : public controller::ActionLogger {
  public:
    explicit Events(std::vector<std::string>* log) : _log(log) {}

  protected:
    void internalLogEvent(const std::string& event, const nlohmann::json&) override {
        _log->push_back(event);
    }
    nlohmann::json context() override { return nlohmann::json::object(); }

  private:
    std::vector<std::string>* _log;
};

const model::BasePlayerData* hireable(unsigned role) {
    for (auto* p : model::GameData::contractPlayers())
        if (p->role() & role) return p;
    return nullptr;
}
}  // namespace

// The --team-screen entry as the executable runs it, headless, its screens probed between frames.
class TeamScreens : public testsupport::ScreenRunApp {
  protected:
    void release() override {
        run.reset();
        controller::ActionLogger::resetInstance();
    }
    void resetAfter() override { controller::Ambient::reset(); }
    void start(const std::string& screen) {
        run = std::make_unique<app::TeamScreensRun>(screen, "en_EN", 3);
        controller::ActionLogger::build(std::make_unique<Events>(&events));
    }
    // The team creation once its pager is built; null when it never is.
    ui::TeamCreationScreen* startCreation() {
        start("creation");
        ui::TeamCreationScreen* screen = nullptr;
        const bool built = until(
            [&] {
                screen = dynamic_cast<ui::TeamCreationScreen*>(ui::Screen::currentScreen());
                return screen && screen->pager();
            },
            600);
        return built ? screen : nullptr;
    }
    // The first field starter's contracts in `locale`, each page brought into view in turn.
    void forEachContractPage(const char* locale, const std::function<void(ui::ContractScreen*, int)>& look) {
        release();
        run = std::make_unique<app::TeamScreensRun>("manage", locale, 3);
        auto* c = openSlot(0);
        ASSERT_NE(c, nullptr);
        for (int i = 0; i < c->pager()->pagesCount(); ++i) {
            c->pager()->focusPage(i, false);
            frames(10);
            look(c, i);
        }
    }
    model::UserSession& user() { return *model::Cache::instance().user(); }
    ui::ContractScreen* contract() {
        auto* m = run ? run->manage() : nullptr;
        auto* c = m ? m->contractScreen() : nullptr;
        return c && c->onRoot() ? c : nullptr;
    }
    // The manage screen built, then the contracts of one of its figures shown.
    ui::ContractScreen* openSlot(size_t figure) {
        EXPECT_TRUE(until([&] { return run->manage() && !run->manage()->figures().empty(); }, 600));
        auto* m = run->manage();
        m->figureTapped(m->figures()[figure]);
        EXPECT_TRUE(until([&] { return contract() && contract()->pager(); }, 120));
        // The reveal slides over every page back to the landing one.
        frames(120);
        return contract();
    }
    // The stored profile as a new start reads it.
    std::vector<std::string> storedLineUp() {
        model::Cache::resetForTests();
        mobile::MobileClientCache::resetInstance();
        model::Cache::instance().init(&mobile::MobileClientCache::instance(), 3);
        return user().team()->playerIds();
    }
    // The upgrade buttons of a page, top row first.
    static std::vector<ui::Button*> upgradeButtons(platform::DisplayObjectContainer& page) {
        std::vector<ui::Button*> out;
        std::function<void(platform::DisplayObjectContainer&)> walk =
            [&](platform::DisplayObjectContainer& c) {
                for (const auto& child : c.children()) {
                    if (auto* b = dynamic_cast<ui::Button*>(child.get()))
                        out.push_back(b);
                    else if (auto* inner = dynamic_cast<platform::DisplayObjectContainer*>(child.get()))
                        walk(*inner);
                }
            };
        walk(page);
        std::stable_sort(out.begin(), out.end(),
                         [](auto* a, auto* b) { return a->getBounds(nullptr).y < b->getBounds(nullptr).y; });
        return out;
    }
    // A finger down and up on the middle of an object, as the player taps it.
    void tap(platform::DisplayObject& target) {
        auto b = target.getBounds(nullptr);
        auto& f = platform::DisplayFramework::instance();
        f.injectTouch(5, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
        f.injectTouch(5, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
    }
    std::unique_ptr<app::TeamScreensRun> run;
    std::vector<std::string> events;
};

TEST_F(TeamScreens, TheKeeperSlotListsTheUsersKeepersThenTheHireableOnesByPrice) {
    start("manage");
    auto* c = openSlot(4);
    ASSERT_NE(c, nullptr);
    std::vector<int> prices;
    for (auto* p : c->orderedPlayers()) {
        EXPECT_TRUE(p->isKeeper()) << p->id();
        prices.push_back(p->price());
    }
    EXPECT_EQ(prices, (std::vector<int>{0, 200, 410}));
    EXPECT_EQ(c->landingIndex(), 0);
    EXPECT_EQ(c->slotIndex(), 0);
}

TEST_F(TeamScreens, LeavingWithAnOwnedBenchPlayerFocusedSavesTheNewLineUp) {
    start("manage");
    // A forward hired into the slot of the second starter puts that starter on the bench.
    const model::BasePlayerData* forward = hireable(model::BasePlayerData::ROLE_FORWARD);
    user().setLevel(40);
    user().incrementPp(forward->price());
    ASSERT_EQ(TeamShop::hire(user(), *forward, 2), TeamShop::Outcome::Done);
    const auto afterHire = user().team()->playerIds();
    const std::string benched = afterHire.back();

    ASSERT_TRUE(until([&] { return run->manage() && !run->manage()->figures().empty(); }, 600));
    run->manage()->createPlayersField();
    auto* c = openSlot(1);  // the forward's slot of "4_triangle"
    ASSERT_NE(c, nullptr);
    int bench = -1;
    for (size_t i = 0; i < c->orderedPlayers().size(); ++i)
        if (c->orderedPlayers()[i]->id() == benched) bench = static_cast<int>(i);
    ASSERT_GE(bench, 0) << "the benched forward is listed";
    c->pager()->focusPage(bench, false);
    frames(2);
    ASSERT_EQ(c->landingPlayer()->id(), benched);
    c->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    ASSERT_TRUE(until([&] { return run->manage()->onRoot(); }, 60));
    const int slot = c->slotIndex();
    EXPECT_EQ(user().team()->playerIds()[static_cast<size_t>(slot)], benched);
    // The manage screen shows the new line-up.
    auto* figure = run->manage()->figures()[0];
    EXPECT_EQ(run->manage()->playerOf(figure)->id(), user().team()->playerIds()[1]);
    const auto saved = user().team()->playerIds();
    run.reset();
    EXPECT_EQ(storedLineUp(), saved);
}

TEST_F(TeamScreens, LeavingWithAPlayerWhoIsNotOwnedLeavesTheLineUp) {
    start("manage");
    const auto before = user().team()->playerIds();
    auto* c = openSlot(0);
    ASSERT_NE(c, nullptr);
    const int last = static_cast<int>(c->orderedPlayers().size()) - 1;
    c->pager()->focusPage(last, false);
    frames(2);
    ASSERT_FALSE(TeamShop::owns(user(), *c->landingPlayer()));
    c->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(30);
    EXPECT_EQ(user().team()->playerIds(), before);
}

TEST_F(TeamScreens, AHireGoesThroughTheConfirmationAndARefusalSaysWhy) {
    start("manage");
    user().setLevel(40);
    auto* c = openSlot(0);
    ASSERT_NE(c, nullptr);
    int first = -1;
    for (size_t i = 0; i < c->orderedPlayers().size() && first < 0; ++i)
        if (!TeamShop::owns(user(), *c->orderedPlayers()[i])) first = static_cast<int>(i);
    ASSERT_GE(first, 0);
    c->pager()->focusPage(first, false);
    frames(2);
    auto* p = c->landingPlayer();
    c->badgeTouched();
    frames(2);
    auto* hire = c->hireScreen();
    ASSERT_NE(hire, nullptr);
    EXPECT_TRUE(hire->onRoot());
    EXPECT_FALSE(c->pager()->_isActivated);

    // One cash short: nothing changes, the screen stays and says why.
    user().incrementPp(p->price() - 1 - user().pp());
    const auto before = user().toObject();
    c->hireConfirmed();
    EXPECT_EQ(user().toObject(), before);
    EXPECT_EQ(hire->refusal(), "Not enough cash.");
    EXPECT_TRUE(hire->onRoot());

    user().incrementPp(1);
    const std::string id = p->id();
    c->hireConfirmed();
    EXPECT_EQ(user().pp(), 0);
    EXPECT_EQ(user().team()->playerIds()[static_cast<size_t>(c->slotIndex())], id);
    EXPECT_EQ(user().playersHired(), 1);
    EXPECT_EQ(c->hireScreen(), nullptr);
    EXPECT_TRUE(c->pager()->_isActivated);
    EXPECT_EQ(std::count(events.begin(), events.end(), "hire_player_manage"), 1);
    // A second tap of the faded screen's button does nothing.
    c->hireConfirmed();
    EXPECT_EQ(user().playersHired(), 1);
}

TEST_F(TeamScreens, AnUpgradeAsksFirstAndTooFewCoinsSayWhy) {
    start("manage");
    auto* c = openSlot(0);
    ASSERT_NE(c, nullptr);
    auto* owned = c->orderedPlayers()[0];
    ASSERT_TRUE(TeamShop::owns(user(), *owned));
    auto buttons = upgradeButtons(*c->pageOf(*owned));
    ASSERT_EQ(buttons.size(), 5u) << "one button a row of the landing page";
    const int level = TeamShop::levelOf(*owned, TeamShop::Skill::Shoot);
    const int32_t price = TeamShop::upgradePrice(*owned, TeamShop::Skill::Shoot);
    ASSERT_GT(price, 0);
    auto& skills =
        view::AssetsManager::instance().skinnedObject<ui::PlayerSkillsPanel>(ui::PlayerSkillsPanel::NAME);

    const auto before = user().toObject();
    tap(*buttons[0]);
    ASSERT_NE(skills.popup(), nullptr);
    EXPECT_TRUE(skills.popup()->onRoot());
    EXPECT_EQ(skills.popup()->description(), "Not enough coins.") << "only Ok: nothing to confirm";
    EXPECT_EQ(user().toObject(), before);
    skills.popup()->hide();
    frames(10);

    user().incrementGp(price);
    int updated = 0;
    skills.addEventListener(ui::PlayerSkillsPanel::SKILL_UPDATED_EVENT, [&](platform::Event&) { ++updated; });
    tap(*buttons[0]);
    frames(60);  // the popup drops in
    const size_t shown = skills.popup()->buttons().size();
    ASSERT_GE(shown, 2u);
    EXPECT_EQ(skills.popup()->description(),
              "Do you confirm the upgrade of Shoot for " + std::to_string(price) + " COINS?");
    EXPECT_EQ(user().gp(), price) << "nothing is paid before Ok";
    tap(*skills.popup()->buttons()[shown - 1]);
    EXPECT_EQ(user().gp(), 0);
    EXPECT_EQ(TeamShop::levelOf(*owned, TeamShop::Skill::Shoot), level + 1);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "player_inc_stat"), 1);
}

TEST_F(TeamScreens, BackFromTheManageScreenFollowsTheFirstMatchingRow) {
    start("manage");
    auto& d = ui::ManageScreen::destinations();
    auto saved = d;
    d.isMapScreen = [](const ui::Screen& s) {
        return dynamic_cast<const ui::ContractScreen*>(&s) != nullptr;
    };
    auto* other = ui::Screen::create<ui::ContractScreen>();
    const model::WorldAltern* world = reinterpret_cast<const model::WorldAltern*>(&d);
    using Back = ui::ManageScreen::Back;
    EXPECT_EQ(ui::ManageScreen::backDestination(nullptr, world), Back::MainMenu);
    EXPECT_EQ(ui::ManageScreen::backDestination(other, world), Back::SpecialWorldMap);
    EXPECT_EQ(ui::ManageScreen::backDestination(other, nullptr), Back::StoryMap);
    d.isMapScreen = nullptr;
    EXPECT_EQ(ui::ManageScreen::backDestination(other, nullptr), Back::MainMenu);
    d = saved;
}

TEST_F(TeamScreens, TheTeamCreationPagesKeepACleanNameAndConfirmIt) {
    ui::TeamCreationScreen* screen = startCreation();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->leftArrow()->visible());
    EXPECT_TRUE(screen->rightArrow()->visible());
    auto* input = screen->nameInput(0);
    ASSERT_NE(input, nullptr);
    input->setText("");
    input->setFocused(true);
    input->insertText("Dream\tTeam\x07 of the century");
    EXPECT_EQ(input->text(), "DreamTeam of");
    const auto before = user().team()->playerIds();
    screen->confirmButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    screen->confirmButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    EXPECT_EQ(user().team()->name(), "DreamTeam of");
    EXPECT_EQ(user().team()->id(), "DreamTeam of");
    EXPECT_EQ(user().team()->playerIds(), before);
    const auto* chosen = model::WorldCupTeamData::orderedWorldCupTeams().front();
    EXPECT_TRUE(user().team()->homeShirtColor().exactlySame(chosen->homeShirtColor()));
    EXPECT_EQ(user().team()->badgeClass(), chosen->badgeClass());
    EXPECT_EQ(std::count(events.begin(), events.end(), "team_created"), 1);
    ASSERT_TRUE(
        until([&] { return dynamic_cast<ui::ManageScreen*>(ui::Screen::currentScreen()) != nullptr; }, 120));
}

// The pager centres a page by its right bound, as wide as the card and its television: by its
// width, which counts the figure left of the card, the card stood some 60 px left of the centre.
TEST_F(TeamScreens, TheTeamCreationCardStandsInTheMiddleOfTheStage) {
    ui::TeamCreationScreen* screen = startCreation();
    ASSERT_NE(screen, nullptr);
    frames(60);
    auto* page = dynamic_cast<platform::DisplayObjectContainer*>(screen->pager()->page(0));
    ASSERT_NE(page, nullptr);
    const auto card = page->getChildAt(0)->getBounds(nullptr);
    EXPECT_NEAR(card.x + card.width / 2, stage().stageWidth() / 2, 4);
}

TEST(TeamName, IsPrintableAndCutToTwelveCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const std::vector<Case> cases = {
        {"The Panthers", "The Panthers"},
        {"The Panthers!", "The Panthers"},
        {"", ""},
        {"Équipe d'été 2026", "Équipe d'été"},
        {"東京フットボールクラブ東京フット", "東京フットボールクラブ東"},
        {"⚽⚽⚽ Gol 🦁🦁🦁🦁🦁🦁", "⚽⚽⚽ Gol 🦁🦁🦁🦁"},
        {"Line\nBreak\r\tTab", "LineBreakTab"},
        {"\x1b[31mRed\x7f", "[31mRed"},
        {"a\xc2\x85"
         "b\xe2\x80\xae"
         "c",
         "abc"},
        {"bad\xff\xfe utf\xc3", "bad utf"},
        {"%s%n%1 ../..", "%s%n%1 ../.."},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::TeamCreationScreen::cleanName(c.typed), c.kept) << c.typed;
}

TEST_F(TeamScreens, TheUnlockedPlayerPopupBranchesByUserLevel) {
    start("manage");
    using ui::UnlockedPlayerPopup;
    struct Case {
        unsigned level;
        std::vector<std::string> buttons;
        const char* description;
    };
    const std::vector<Case> cases = {
        {1, {"OK"}, UnlockedPlayerPopup::HIRE_LATER},
        {2, {"OK"}, UnlockedPlayerPopup::HIRE_LATER},
        {3, {"Manage", "Hire"}, UnlockedPlayerPopup::HIRE_NOW},
        {23, {"Manage", "Hire"}, UnlockedPlayerPopup::HIRE_NOW},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnlockedPlayerPopup::buttonsFor(c.level), c.buttons) << c.level;
        EXPECT_STREQ(UnlockedPlayerPopup::descriptionFor(c.level), c.description) << c.level;
    }
    // A keeper shows two bars, "Force" and "Reaction"; a stat of 0 still lights a segment.
    const model::BasePlayerData* keeper = hireable(model::BasePlayerData::ROLE_KEEPER);
    auto rows = UnlockedPlayerPopup::skillRows(*keeper);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "Force");
    EXPECT_EQ(rows[1].first, "Reaction");
    EXPECT_EQ(UnlockedPlayerPopup::skillRows(*user().team()->player(1))[0].first, "Shoot");

    // "Hire" without a slot: cash equal to the price is enough; one short says why and changes nothing.
    user().setLevel(40);
    const model::BasePlayerData* forward = hireable(model::BasePlayerData::ROLE_FORWARD);
    auto* popup = ui::Screen::create<UnlockedPlayerPopup>(true, *forward, nullptr);
    user().incrementPp(forward->price() - 1);
    const auto before = user().toObject();
    popup->hireClicked();
    EXPECT_EQ(user().toObject(), before);
    EXPECT_EQ(popup->refusal(), "Not enough cash.");
    user().incrementPp(1);
    popup->hireClicked();
    EXPECT_EQ(user().pp(), 0);
    EXPECT_GE(user().team()->indexOf(forward->id()), 1);
    EXPECT_LT(user().team()->indexOf(forward->id()), 5);
    EXPECT_EQ(user().playersHired(), 1);
    popup->dispose();
}

class FirstUseTeam : public testsupport::ContentTest {};

TEST_F(FirstUseTeam, TakesTheKitBadgeAndNameOfGoldWingsAndKeepsThePlayers) {
    auto& user = *model::Cache::instance().user();
    const auto players = user.team()->playerIds();
    const model::UserTeamData* gold = model::TeamData::getTeam("gold wings");
    ASSERT_NE(gold, nullptr);
    ui::TeamCreationScreen::fueTeamAttribute();
    EXPECT_EQ(user.team()->name(), gold->name());
    EXPECT_EQ(user.team()->badgeClass(), gold->badgeClass());
    EXPECT_TRUE(user.team()->homeShirtColor().exactlySame(gold->homeShirtColor()));
    EXPECT_TRUE(user.team()->awayKeeperColor().exactlySame(gold->awayKeeperColor()));
    EXPECT_EQ(user.team()->playerIds(), players);
}

// The button a tap finds at a point of the stage, or null.
static ui::Button* buttonAt(double x, double y) {
    platform::DisplayObject* hit = platform::DisplayFramework::instance().stage().hitTest({x, y});
    for (; hit; hit = hit->parent())
        if (auto* b = dynamic_cast<ui::Button*>(hit)) return b;
    return nullptr;
}

// The top bar's small buttons take taps round their edges too; that widened area lay over the next
// button and the screen's back button. Every point a button draws takes that button's taps.
TEST_F(TeamScreens, EveryButtonOfTheTopBarAndTheBackButtonTakesTheTapsOnItself) {
    start("manage");
    ASSERT_TRUE(until([&] { return run->manage() && !run->manage()->figures().empty(); }, 600));
    frames(60);
    ui::TopBar* bar = ui::TopMenuBar::topBar();
    ASSERT_NE(bar, nullptr);
    std::vector<ui::Button*> row{run->manage()->backButton(), bar->achievementsButton(), bar->shareButton()};
    for (ui::Button* b : row) {
        ASSERT_NE(b, nullptr);
        const auto r = b->getBounds(nullptr);
        int wrong = 0, probed = 0;
        for (double fx = 0.05; fx < 1; fx += 0.1)
            for (double fy = 0.05; fy < 1; fy += 0.1) {
                ++probed;
                if (buttonAt(r.x + fx * r.width, r.y + fy * r.height) != b) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "of " << probed << " points on the button at " << r.x << "," << r.y << " "
                            << r.width << "x" << r.height;
    }
}

// The squad's figures with their names, roles and stars lay over one another (a name over the next
// player, a role over his star): in the longest languages no two labelled figures touch.
TEST_F(TeamScreens, TheSquadsLabelledFiguresStandApart) {
    for (const char* locale : {"en_EN", "de_DE", "fr_FR"}) {
        SCOPED_TRACE(locale);
        release();
        run = std::make_unique<app::TeamScreensRun>("manage", locale, 3);
        ASSERT_TRUE(until([&] { return run->manage() && run->manage()->figures().size() == 5; }, 600));
        frames(30);
        const auto& figures = run->manage()->figures();
        // Piece by piece: the drawing, the name, the role and the star of one clear of another's.
        auto pieces = [](platform::DisplayObject* fig) {
            std::vector<platform::Rectangle> out;
            for (const auto& child : fig->asContainer()->children()) out.push_back(child->getBounds(nullptr));
            return out;
        };
        for (size_t i = 0; i < figures.size(); ++i)
            for (size_t j = i + 1; j < figures.size(); ++j)
                for (const auto& a : pieces(figures[i]))
                    for (const auto& b : pieces(figures[j]))
                        EXPECT_FALSE(a.x < b.right() && b.x < a.right() && a.y < b.bottom() &&
                                     b.y < a.bottom())
                            << "figures " << i << " and " << j;
        for (auto* fig : figures) {
            const auto b = fig->getBounds(nullptr);
            EXPECT_GE(b.x, 0);
            EXPECT_LE(b.right(), stage().stageWidth());
            EXPECT_GE(b.y, 0);
        }
        // Shrunk with their figures, the names and roles were 4 px capitals.
        for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
            ADD_FAILURE() << f;
    }
}

// The turned "unlock at level" stamp lies over the locked player's card, his name and his skills:
// it is the card's stamp, not a text in their way, and it still reads and keeps on the stage.
TEST_F(TeamScreens, TheUnlockStampLiesOverTheLockedPlayersCardAndNoFindingNamesIt) {
    for (const char* locale : {"en_EN", "de_DE"}) {
        SCOPED_TRACE(locale);
        int stamped = 0;
        forEachContractPage(locale, [&](ui::ContractScreen* c, int i) {
            const std::string stamp = kw::_("unlock at level %1").substr(0, 6);
            for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
                if (f.find(stamp) != std::string::npos) ADD_FAILURE() << "page " << i << ": " << f;
            std::function<bool(const platform::DisplayObject&)> stampIn =
                [&](const platform::DisplayObject& o) {
                    if (auto* t = dynamic_cast<const platform::TextSprite*>(&o))
                        return t->text().find(kw::_("unlock at level %1").substr(0, 6)) == 0;
                    if (auto* k = dynamic_cast<const platform::DisplayObjectContainer*>(&o))
                        for (const auto& child : k->children())
                            if (stampIn(*child)) return true;
                    return false;
                };
            if (auto* page = c->pager()->page(i); page && stampIn(*page)) ++stamped;
        });
        EXPECT_GT(stamped, 0) << "no locked player's page";
    }
}

// An upgrade's price stood on its plate's left edge with the coin over its last digit: price and
// coin side by side, apart, centred on the plate and clear of its rim, in every language's page.
TEST_F(TeamScreens, AnUpgradesPriceAndCoinStandSideBySideInTheMiddleOfThePlate) {
    for (const char* locale : {"en_EN", "de_DE"}) {
        SCOPED_TRACE(locale);
        release();
        run = std::make_unique<app::TeamScreensRun>("manage", locale, 3);
        auto* c = openSlot(0);
        ASSERT_NE(c, nullptr);
        auto buttons = upgradeButtons(*c->pageOf(*c->orderedPlayers()[0]));
        ASSERT_EQ(buttons.size(), 5u);
        for (ui::Button* b : buttons) {
            ASSERT_NE(b->flattenedTf(), nullptr);
            ASSERT_NE(b->icon(), nullptr);
            ASSERT_NE(b->viewMc(), nullptr);
            const auto price = b->flattenedTf()->getBounds(nullptr), coin = b->icon()->getBounds(nullptr);
            const auto plate = b->viewMc()->getBounds(nullptr);
            EXPECT_LE(price.right(), coin.x) << "the coin over the price";
            EXPECT_GE(price.x, plate.x + 8) << "on the plate's left edge";
            EXPECT_LE(coin.right(), plate.right() - 8) << "on the plate's right edge";
            EXPECT_NEAR((price.x + coin.right()) / 2, plate.x + plate.width / 2, 2)
                << "off the plate's middle";
        }
    }
}

// With the developer tools on, the frame statistics lay over the top bar's share button: they keep
// clear of every button and text of the squad.
TEST_F(TeamScreens, TheFrameStatisticsCoverNoButtonOfTheSquad) {
    start("manage");
    ASSERT_TRUE(until([&] { return run->manage() && run->manage()->figures().size() == 5; }, 600));
    expectFrameStatisticsCoverNothing();
}

// The role plate's letters spread by their glow: "Midfielder - Defender" shrank to 8 px capitals to
// fit the plate. Every contract page's texts read, in English and German.
TEST_F(TeamScreens, EveryContractPagesTextsReadAtTheirSize) {
    for (const char* locale : {"en_EN", "de_DE"}) {
        SCOPED_TRACE(locale);
        forEachContractPage(locale, [&](ui::ContractScreen*, int i) {
            for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
                if (f.find("is drawn at") != std::string::npos) ADD_FAILURE() << "page " << i << ": " << f;
        });
    }
}
