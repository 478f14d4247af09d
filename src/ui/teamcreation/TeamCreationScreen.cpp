/*
 * Lets the user pick a team by swiping through pages, one per team, type a name for it and
 * confirm. loadAssets registers each team's art under names ending in the page index, and
 * createPage fetches it by the same names, so loading has to finish before init runs. The same
 * index ties together _teams, pages and the name inputs in the native container. The pager owns
 * the pages once init has built it, and its focus index decides which arrows show and which team
 * is saved. Confirming saves, displays the next screen and hides this one.
 */
#include "ui/teamcreation/TeamCreationScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "controller/ActionLogger.h"
#include "controller/PlayerSkinner.h"
#include "controller/VectorSkinClip.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "kw/ui/core/SkinnedSprite.h"
#include "model/Cache.h"
#include "model/PlayerAssetsData.h"
#include "model/TeamData.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"
#include "ui/Button.h"
#include "ui/PageSwapper.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/manage/PlayerAsset.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/PlayerAsset.h"
#include "view/SkinPartFactory.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {
// TEXT_SKIN names a symbol, while TC_FIELDS and TEXT_FIELDS are the keys under which loadAssets
// registers the style objects and init gets them back.
constexpr const char* TEXT_SKIN = "TeamCreationTextFields";
constexpr const char* TC_FIELDS = "tcTextFields";
constexpr const char* TEXT_FIELDS = "textFields";
// The scrolling star background (the common "stars" picture is the rating icon).
constexpr const char* STAR_FIELD = "starField";

// The bitmap styles of the team names and the hint ("tcTextFields").
class TCSkinnedTextFields : public kw::SkinnedSprite {
  public:
    TCSkinnedTextFields() {
        declarePart("_teamNameTf", &_teamNameTf);
        declarePart("_hintTf", &_hintTf);
        view::SkinPartFactory::install();
        kw::DisplaySkinner::applySkin(this, platform::SymbolLibrary::create(TEXT_SKIN), {}, "",
                                      {{"_teamNameTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,"},
                                       {"_hintTf", " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/,_$'?:-!"}});
    }
    void dispose() override {
        _teamNameTf = _hintTf = nullptr;
        kw::SkinnedSprite::dispose();
    }
    view::CachedTextField* _teamNameTf = nullptr;
    view::CachedTextField* _hintTf = nullptr;
};

// Bytes of the UTF-8 sequence that starts at `i`, or 0 when it is not a well-formed one.
size_t sequenceLength(const std::string& s, size_t i, uint32_t& cp) {
    // Read as unsigned because plain char may be signed: a lead byte such as 0xC3 would then be
    // negative, fall below 0x80 and pass for a one-byte character.
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    // Refuses a sequence cut off at the end of the string before the loop could read past it.
    if (n == 0 || i + n > s.size()) return 0;
    // The mask keeps the lead byte's payload bits. For "é", bytes C3 A9, n is 2, 0xC3 & 0x1f is 3,
    // and the loop makes (3 << 6) | 0x29 = 0xE9.
    cp = n == 1 ? b : b & (0x7f >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) return 0;
        cp = (cp << 6) | (c & 0x3f);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, so this overlong form is refused, as are surrogates. cp has been written by
    // then, so a caller must test the returned length before using it.
    static constexpr uint32_t LOWEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < LOWEST[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

// U+200D, the joiner inside combined emoji, falls in the refused range, so a joined pair is kept
// as two separate emoji and takes two places in a name.
bool printable(uint32_t cp) {
    if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0)) return false;  // C0, DEL, C1 controls
    if (cp == 0x2028 || cp == 0x2029) return false;            // line and paragraph separators
    if ((cp >= 0x200b && cp <= 0x200f) || (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069))
        return false;  // invisible format and direction controls
    return cp != 0xfeff;
}

// The page's figure body, registered in its team's kit.
std::string bodyName(const model::BasePlayerData& p, int page) {
    // This suffix has to agree with the one loadAssets passes to registerBody, or the figure would
    // ask for a body under a name nobody registered.
    return p.name() + ui::PlayerAsset::BODY_SUFFIX + "_" + std::to_string(page);
}

std::string lower(std::string text) {
    // The cast matters: std::tolower is undefined for negative values other than EOF, which bytes
    // above 0x7f become where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The team's first field player: the one its page shows.
const model::BasePlayerData* shownPlayer(const model::UserTeamData& team) {
    // Index 1 is read, so a team with fewer than two players gives null; loadAssets and createPage
    // then leave out its figure and runner.
    return team.players().size() > 1 ? team.players()[1].get() : nullptr;
}

// The short running body of a team: a zombie's or a robot's for those two teams.
const char* shortBody(const model::UserTeamData& team) {
    // Compared in lower case, so "ZombieLand" and "zombieland" both get the zombie body.
    const std::string id = lower(team.id());
    if (id == "zombieland") return "ZombieShortAnim";
    if (id == "robotics") return "RobotShortAnim";
    return "PlayerShortAnim";
}

// A world-cup team's players wear its own head picture on this screen; others their head art.
std::string menuHead(const model::UserTeamData& team, const model::BasePlayerData& p) {
    // Tries the cup head by the team's initials first, then falls through to the playerClass
    // symbol and last to headName. The library is asked before the cup head is used, so a cup team
    // without such a picture still gets its player's own.
    if (const auto* cup = dynamic_cast<const model::WorldCupUserTeamData*>(&team)) {
        std::string head = model::PlayerAssetsData::tournamentHead(lower(cup->initials()));
        if (!head.empty() && platform::SymbolLibrary::has(head)) return head;
    }
    return platform::SymbolLibrary::has(p.playerClass()) ? p.playerClass() : p.headName();
}

std::string matchHead(const model::BasePlayerData& p) {
    // The runner on the television goes by headClass, while menuHead looks at playerClass for the
    // large figure, so one player may show two different heads on a page.
    return platform::SymbolLibrary::has(p.headClass()) ? p.headClass() : p.headName();
}
}  // namespace

// The teams are borrowed and dereferenced without a null test, so each pointer must be valid and
// outlive the screen. The seed is stored here and not called until the user confirms.
TeamCreationScreen::TeamCreationScreen(SeedMaker seed, std::vector<const model::UserTeamData*> teams)
    : Screen(true, true), _seedClass(std::move(seed)), _teams(std::move(teams)) {}

TeamCreationScreen::~TeamCreationScreen() = default;

// Copies whole characters until NAME_MAX_CHARS are kept. The limit counts code points, not bytes:
// "é" takes one place though it is two bytes, and no character is cut in half. Cleaning a clean
// name gives it back unchanged, which the change listener in init relies on.
std::string TeamCreationScreen::cleanName(const std::string& typed) {
    std::string out;
    size_t kept = 0;
    for (size_t i = 0; i < typed.size() && kept < NAME_MAX_CHARS;) {
        uint32_t cp = 0;
        size_t n = sequenceLength(typed, i, cp);
        // A malformed byte is dropped and decoding starts again at the next one, so the bytes 61
        // FF 62 give "ab". Without this step the loop would stay on the bad byte forever.
        if (n == 0) {
            ++i;
            continue;
        }
        // A refused character does not use up a place in the name, but i still moves past its
        // bytes.
        if (printable(cp)) {
            out.append(typed, i, n);
            ++kept;
        }
        i += n;
    }
    return out;
}

// Gives the user the FUE_TEAM under that team's own name and saves, with no page or input
// involved. Nothing changes when the cache, the user or the team is absent.
void TeamCreationScreen::fueTeamAttribute() {
    auto* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    const model::UserTeamData* team = model::TeamData::getTeam(FUE_TEAM);
    if (!user || !team) return;
    user->team()->updateTeam(*team, team->name());
    user->save();
}

std::unique_ptr<platform::VContainer> TeamCreationScreen::createNativeContainer() {
    return std::make_unique<platform::VContainer>();
}

LoadingScreen* TeamCreationScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

// The order matters: earlier atlases are cleared, then the art is registered, and
// launchAssetLoading comes last so that it finds the whole set.
void TeamCreationScreen::loadAssets() {
    clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    for (const char* name : {"uiBg", "teamNameBg", "tvBg", "playerBg", "arrow", STAR_FIELD})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    assets.registerSkinnedObject(std::make_unique<TCSkinnedTextFields>(), TC_FIELDS);
    for (size_t i = 0; i < _teams.size(); ++i) {
        const auto& team = *_teams[i];
        const std::string page = std::to_string(i);
        // Teams may share a player: each page's figures wear their own team's kit and head.
        if (const auto* p = shownPlayer(team)) {
            // This is ui::PlayerAsset, the class of the page's large figure; the ART_SCALE below
            // belongs to view::PlayerAsset, the class of the runner on the television.
            PlayerAsset::registerBody(*p, team.homeShirtColor(), team.homeShortColor(), "_" + page);
            assets.registerDisplayObject(platform::SymbolLibrary::create(menuHead(team, *p)), HEAD + page);
            if (auto runner = platform::SymbolLibrary::createAs<platform::VClip>(shortBody(team))) {
                // The kit and body colours go onto this symbol before it is registered, so each
                // page needs a runner body of its own even where two teams use the same animation.
                controller::VectorSkinClip skin(*runner);
                controller::PlayerSkinner::setSkinColor(skin, team.homeShirtColor().toColorTransform(),
                                                        team.homeShortColor().toColorTransform(),
                                                        p->colorBody());
                assets.registerDisplayObject(std::move(runner), RUNNER_BODY + page);
            }
            auto head = platform::SymbolLibrary::create(matchHead(*p));
            head->setScale(1 / view::PlayerAsset::ART_SCALE);
            assets.registerDisplayObject(std::move(head), RUNNER_HEAD + page);
        }
        auto bar = platform::SymbolLibrary::create("teamColorBg");
        // The same bar symbol is tinted with each team's shirt colour, hence one registered name
        // per page.
        bar->setColorTransform(
            controller::VectorSkinClip::toPlatform(team.homeShirtColor().toColorTransform()));
        assets.registerDisplayObject(std::move(bar), "teamColorBg_" + std::to_string(i));
        if (const model::Badge* b = team.badgeClass(); b && platform::SymbolLibrary::has(b->art))
            assets.registerDisplayObject(platform::SymbolLibrary::create(b->art),
                                         "badge_" + std::to_string(i));
    }
    launchAssetLoading();
}

void TeamCreationScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

// Builds from back to front, since later children are drawn over earlier ones: sky, stars, bands,
// pager, arrows, confirm button. With no teams it stops after the title, leaving _pSwapper null,
// which is why the handlers test it.
void TeamCreationScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight();
    const double s = view::AssetsManager::scale;

    auto* space = addChild(assets.createImage("spaceBg"));
    Screen::scaleToStageRatio(space);
    for (int i = 0; i < 2; ++i) {
        auto* stars = addChild(assets.createImage(STAR_FIELD));
        stars->setScale(2);
        if (i == 0) Screen::scaleToStageRatio(stars);
        stars->setY(0);
        _stars[i] = stars;
    }
    // Both strips need the same width, because scrollStars sets them edge to edge by the width of
    // the first; a different scale would open a gap or an overlap.
    if (_stars[1]) _stars[1]->setScale(_stars[0]->scaleX());
    scrollStars();

    auto* band = addChild(assets.createImage("MessageBg"));
    band->setWidth(W);
    band->setHeight(300 * s);
    band->setPosition(0, kw::BuiltInGraphics::centred(H, band->height()));
    auto* titleBand = addChild(assets.createImage("MessageBg"));
    titleBand->setWidth(W);
    titleBand->setHeight(30 * s);
    titleBand->setPosition(0, 0);
    auto* fields = assets.getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
    if (fields && fields->_buttontf) {
        auto tf = fields->_buttontf->clone();
        tf->setHAlign(platform::HAlign::Center);
        // The box is laid out unscaled and the copy is then scaled by s, so W / s ends up as wide
        // as the stage: with W 960 and s 2, a box of 480 is drawn 960 wide.
        tf->setWidth(W / s);
        tf->setHeight(30);
        if (auto title = tf->flattenCopy(titleStr(), true)) {
            title->setScale(s);
            title->setPosition(0, 0);
            auto* t = addChild(std::move(title));
            platform::Tweener::to(t, BLINK_S, {{"alpha", 0}},
                                  {.ease = platform::Ease::Linear, .repeat = -1, .yoyo = true});
        }
    }

    // The pages have to exist before the pager, whose size is taken from the last one.
    for (size_t i = 0; i < _teams.size(); ++i) createPage(*_teams[i], static_cast<int>(i));
    if (pages.empty()) return;
    const auto* last = pages.back();
    // By its right bound: the figure left of the card would widen the page and push it left.
    const double pageW = last->getBounds(nullptr).right(), pageH = last->height();
    // Ownership of the pages moves to the pager here. The pointers in pages stay usable because
    // the objects themselves do not move, but only for as long as the pager keeps them.
    auto pager = std::make_unique<PageSwapper>(std::move(_pendingPages), pageW, pageH, W, H, 0,
                                               PageSwapper::ORDER_HORIZONTAL, SWIPE_OFFSET);
    _pendingPages.clear();
    _pSwapper = addChild(std::move(pager));
    _pSwapper->addEventListener(PageSwapper::FOCUS_CHANGED, [this](platform::Event&) { focusChanged(); });

    auto* tc = assets.getSkinnedObjectAs<TCSkinnedTextFields>(TC_FIELDS);
    // A fresh copy of the symbol is made just to read the vector field's text format and box
    // height for the typed inputs; tc holds the bitmap styles, which serve the drawn names.
    auto skin = platform::SymbolLibrary::createAs<platform::VContainer>(TEXT_SKIN);
    auto* inputStyle = skin ? dynamic_cast<platform::VTextField*>(skin->findByName("_teamNameTf")) : nullptr;
    // Inputs are added in page order, so child i of the native container holds the name of team i,
    // as nameInput expects. Another child put before them would pair names with the wrong teams.
    for (size_t i = 0; i < _teams.size(); ++i) {
        auto* page = pages[i];
        if (hasToCreateInputs() && _nativeContainer) {
            auto input = std::make_unique<platform::VTextField>();
            if (inputStyle) input->setDefaultTextFormat(inputStyle->defaultTextFormat());
            input->setType(platform::VTextField::Type::Input);
            input->setWidth(INPUT_WIDTH * s);
            input->setHeight(inputStyle ? inputStyle->boxHeight() * s : 40 * s);
            input->setText(cleanName(_teams[i]->name()));
            // The input is not a child of its page, so the page's place is worked out through the
            // pager: with the pager at 100, its scale 1 and the page at 600, the field starts at
            // 700 plus INPUT_X * s.
            input->setX(_pSwapper->x() + page->x() * _pSwapper->scaleX() + INPUT_X * s);
            auto* field = _nativeContainer->addChild(std::move(input));
            // The text is written back only if cleaning changed it. Should setText raise another
            // change event, the second pass finds nothing to clean and the chain ends.
            field->addEventListener("change", [field](platform::Event&) {
                std::string clean = cleanName(field->text());
                if (clean != field->text()) field->setText(clean);
            });
        } else if (tc && tc->_teamNameTf) {
            // The width is set on a clone so that the shared style keeps its own. The position
            // below is in the page's unscaled units, because the page already carries the scale s.
            auto tf = tc->_teamNameTf->clone();
            tf->setWidth(390);
            if (auto name = tf->flattenCopy(kw::_(_teams[i]->id()), false)) {
                name->setPosition(50, 165);
                page->addChild(std::move(name));
            }
        }
    }

    // The shared arrow points down (the line-up's and the map's hints); a quarter turn each way makes
    // the page arrows.
    auto pageArrow = [&assets](bool pointsRight) {
        auto holder = std::make_unique<platform::Sprite>();
        auto image = assets.createImage("arrow");
        // Measured before the turn, as the shift needs the unrotated size. An image 40 wide and 20
        // high turned by -90 degrees covers y from -40 to 0, so moving it down by w brings it back
        // to the holder's origin; turned the other way it covers x from -20 to 0 and moves right
        // by h.
        const double w = image->width(), h = image->height();
        image->setRotation(pointsRight ? -std::numbers::pi / 2 : std::numbers::pi / 2);
        if (pointsRight)
            image->setY(w);
        else
            image->setX(h);
        holder->addChild(std::move(image));
        return holder;
    };
    auto left = pageArrow(false);
    auto right = pageArrow(true);
    const auto* first = pages.front();
    // The arrows are children of the screen, not of the pager, so the first page's box is
    // converted by the pager's scale and position.
    const double firstX = _pSwapper->x() + first->x() * _pSwapper->scaleX();
    const double firstY = _pSwapper->y() + first->y() * _pSwapper->scaleY();
    const double firstW = first->width() * _pSwapper->scaleX(),
                 firstH = first->height() * _pSwapper->scaleY();
    // Half of the spare height centres the arrow: a page 400 high and an arrow 60 high leave 340,
    // so it starts 170 below firstY.
    left->setPosition(firstX - ARROW_LEFT * s, firstY + (firstH - left->height()) / 2);
    right->setPosition(firstX + firstW - ARROW_RIGHT * s + right->width(),
                       firstY + (firstH - right->height()) / 2);
    // Scripts tap the arrows by these wherever the stage's shape puts them.
    left->setName("arrowLeft");
    right->setName("arrowRight");
    _left = addChild(std::move(left));
    _right = addChild(std::move(right));
    auto arrowTouch = [this](platform::DisplayObject* arrow, int step) {
        arrow->addEventListener(platform::TouchEvent::TOUCH, [this, arrow, step](platform::Event& e) {
            auto* touches = platform::TouchEvent::from(e);
            const platform::Touch* t =
                touches ? touches->getTouch(arrow, platform::TouchPhase::Began) : nullptr;
            // Only the start of a touch counts, so holding an arrow does not run through the
            // pages. The pager is tested because dispose clears it.
            if (!t || !_pSwapper || !arrow->visible()) return;
            // A target outside the pages is ignored, with no wrapping round: with four pages,
            // focus 3 and step 1 give 4, which is refused.
            const int target = _pSwapper->focusIndex() + step;
            if (target >= 0 && target < _pSwapper->pagesCount()) _pSwapper->focusPage(target, true);
        });
    };
    arrowTouch(_left, -1);
    arrowTouch(_right, 1);

    if (_nativeContainer) {
        // The inputs lie outside the pages, so the pager has to carry their container along as a
        // parallax layer; otherwise the names would stay put while the cards are swiped.
        _nativeContainer->setY(firstY + INPUTS_BELOW * s);
        _pSwapper->addParallax(_nativeContainer, 1);
    }

    auto confirm = Button::createButton("smallGreen", true, fields ? fields->_buttontf : nullptr, 0, 0,
                                        CONFIRM_SCALE, CONFIRM_SCALE);
    confirm->setText(kw::_("confirm"));
    confirm->setScale(s);
    confirm->setPosition(kw::BuiltInGraphics::centred(W, confirm->width()),
                         H - confirm->height() - CONFIRM_BOTTOM * s);
    confirm->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { confirmClickedHandler(); });
    _confirm = addChild(std::move(confirm));
    // Called by hand once, since the arrows need their first state before any focus change has
    // happened.
    focusChanged();
}

// Runs one lap and starts the next from its own completion. With strips 1000 wide, a goes from 0
// to -1000 while b goes from 1000 to 0; after the swap the strip at 0 is the new a, so resetting
// it to 0 shows no jump, and the other moves unseen to the right end.
void TeamCreationScreen::scrollStars() {
    if (!_stars[0] || !_stars[1]) return;
    auto* a = _stars[0];
    auto* b = _stars[1];
    const double w = a->width();
    a->setX(0);
    b->setX(w);
    _starTweens[0] = platform::Tweener::to(a, STARS_S, {{"x", -w}}, {.ease = platform::Ease::Linear});
    // Only this tween carries the callback; a second one on the other strip would swap them twice
    // and start two laps. The callback holds this, so the tweens must be killed before the screen
    // goes.
    _starTweens[1] =
        platform::Tweener::to(b, STARS_S, {{"x", 0}}, {.ease = platform::Ease::Linear, .onComplete = [this] {
                                                           std::swap(_stars[0], _stars[1]);
                                                           scrollStars();
                                                       }});
}

// Builds one team's card in unscaled units and appends it to both pages and _pendingPages. Calls
// must follow the order of _teams, because the index is used both for the art names and for the
// position in these lists.
platform::DisplayObjectContainer* TeamCreationScreen::createPage(const model::UserTeamData& team, int index,
                                                                 bool showTeamColorBg) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    auto owned = std::make_unique<platform::Sprite>();
    auto* page = owned.get();
    auto* panel = page->addChild(assets.createImage("uiBg"));
    panel->setPosition(0, 13);
    // The shared television is the results screen's; here it frames a player, so it takes this
    // page's frame size.
    auto* tv = page->addChild(assets.createImage("tvBg"));
    tv->setWidth(TV_WIDTH);
    tv->setHeight(TV_HEIGHT);
    tv->setPosition(275, 0);
    auto* screen = page->addChild(assets.createImage("playerBg"));
    screen->setPosition(tv->x() + 6, tv->y() + 6);
    // A player of the team on the television, cut to its screen.
    auto* onTv = page->addNew<platform::Sprite>();
    onTv->setPosition(screen->x(), screen->y());
    // The clip rectangle is in onTv's own coordinates, so it starts at 0, 0 although onTv is
    // placed over the screen picture.
    onTv->setClipRect(platform::Rectangle{0, 0, screen->width(), screen->height()});
    const auto* p = shownPlayer(team);
    const std::string pageId = std::to_string(index);
    if (p) {
        auto runner = std::make_unique<view::PlayerAsset>(RUNNER_HEAD + pageId, RUNNER_BODY + pageId,
                                                          p->robotic() ? "RobotSkin" : "PlayerSkin");
        // Truncated to whole units: a screen 181 wide puts the runner at 90, not 90.5.
        runner->setPosition(std::trunc(screen->width() / 2), std::trunc(screen->height() / 2));
        runner->setFrameRate(RUN_FRAME_S);
        runner->gotoLabelAndPlay("running");
        if (platform::DisplayFramework::exists())
            platform::DisplayFramework::instance().juggler().add(runner->animatable());
        // The juggler advances the runner from now on, so it is remembered here for stopRunners to
        // take out again.
        _runners.push_back(onTv->addChild(std::move(runner)));
    }
    auto* nameBg = page->addChild(assets.createImage("teamNameBg"));
    nameBg->setPosition(0, 156);
    if (showTeamColorBg) {
        auto* bar = page->addChild(assets.createImage("teamColorBg_" + std::to_string(index)));
        bar->setWidth(465);
        bar->setHeight(57);
        bar->setPosition(0, 157);
    }
    if (hasToCreateInputs())
        if (auto* tc = assets.getSkinnedObjectAs<TCSkinnedTextFields>(TC_FIELDS); tc && tc->_hintTf) {
            auto tf = tc->_hintTf->clone();
            // The hint starts at x 30, and taking the same 30 off the panel's width keeps its box
            // within the card's right edge.
            tf->setWidth(panel->width() - 30);
            if (auto hint = tf->flattenCopy(kw::_("tap the text to change the name"), true)) {
                hint->setPosition(30, 156 + nameBg->height() + 4);
                page->addChild(std::move(hint));
            }
        }
    if (p) {
        auto figure = std::make_unique<PlayerAsset>(*p, false, bodyName(*p, index), "", HEAD + pageId);
        figure->play(0);
        // The negative x lets the figure stick out to the left of the card, which is why init
        // measures the page by its right bound. Robots are drawn half as large again and start 20
        // lower.
        figure->setPosition(-60, p->robotic() ? 20 : 0);
        if (p->robotic()) figure->setScale(1.5);
        page->addChild(std::move(figure));
    }
    auto badge = createBadge(index);
    // Centres a badge of any size on the point 175, 60: one 80 wide and 100 high is placed at 135,
    // 10.
    badge->setPosition(175 - badge->width() / 2, 60 - badge->height() / 2);
    page->addChild(std::move(badge));
    page->setScale(s);
    // The raw pointer is for finding the page later, the owning one waits in _pendingPages until
    // init hands it to the pager.
    pages.push_back(page);
    _pendingPages.push_back(std::move(owned));
    return page;
}

std::unique_ptr<platform::DisplayObject> TeamCreationScreen::createBadge(int index) {
    return view::AssetsManager::instance().createImage("badge_" + std::to_string(index));
}

// Finds the input by child index, which equals the page index. Gives null when there is no native
// container, the page is out of range or the child is not a text field, so callers must test the
// result.
platform::VTextField* TeamCreationScreen::nameInput(int page) const {
    if (!_nativeContainer || page < 0 || page >= _nativeContainer->numChildren()) return nullptr;
    return dynamic_cast<platform::VTextField*>(_nativeContainer->getChildAt(page));
}

// The first page hides the left arrow and the last hides the right; with a single page, focus 0
// fails both tests and neither shows.
void TeamCreationScreen::focusChanged() {
    if (!_pSwapper) return;
    const int focus = _pSwapper->focusIndex();
    if (_left) _left->setVisible(focus > 0);
    if (_right) _right->setVisible(focus < _pSwapper->pagesCount() - 1);
}

// Saves the focused team under the typed name and moves on. Without a user or an input for that
// page it returns before _confirmed is set, so a later click can still succeed; once set, the flag
// keeps a second click from saving and opening the next screen again.
void TeamCreationScreen::confirmClickedHandler() {
    if (_confirmed || !_pSwapper) return;
    auto* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    const int i = _pSwapper->focusIndex();
    auto* input = nameInput(i);
    if (!user || !input || i < 0 || static_cast<size_t>(i) >= _teams.size()) return;
    _confirmed = true;
    // Only drawn and stored: the typed name is never looked up, formatted or used as a path.
    const std::string name = cleanName(input->text());
    // Focus is given up while the input still exists and its container is attached, before the
    // screen is hidden.
    if (_nativeContainer && _nativeContainer->parent()) input->setFocused(false);
    user->team()->updateTeam(*_teams[static_cast<size_t>(i)], name);
    user->team()->setName(name);
    user->save();
    if (controller::ActionLogger::exists())
        controller::ActionLogger::instance().logEvent(TEAM_CREATED_EVENT, {});
    // Purging empties the shared juggler, not just this screen's runners, so it has to come before
    // the next screen is displayed, or that screen's animations would be removed too.
    if (platform::DisplayFramework::exists()) platform::DisplayFramework::instance().juggler().purge();
    // Both the seed and the screen it returns may be null; this screen is hidden either way.
    if (_seedClass)
        if (Screen* next = _seedClass()) next->display();
    hide();
}

void TeamCreationScreen::hide() {
    // The star loop restarts itself on completion, so it has to be cut here or it would go on
    // moving strips nobody sees. Tweens are stopped by handle and by target.
    for (auto& t : _starTweens) t.kill();
    for (auto* p : {_stars[0], _stars[1]})
        if (p) platform::Tweener::killTweensOf(p);
    Screen::hide();
}

// The juggler refers to the runners' animatables, so they are removed while the runners still
// exist. Clearing the list makes a second call harmless.
void TeamCreationScreen::stopRunners() {
    if (platform::DisplayFramework::exists())
        for (auto* runner : _runners)
            platform::DisplayFramework::instance().juggler().remove(runner->animatable());
    _runners.clear();
}

// Works once; a repeated call returns at the test. Runners and star tweens are stopped first and
// the base class comes last, so that nothing is still animating the children when Screen::dispose
// runs.
void TeamCreationScreen::dispose() {
    if (isDisposed()) return;
    stopRunners();
    for (auto& t : _starTweens) t.kill();
    // With these cleared, scrollStars, focusChanged, the arrow listeners and the confirm handler
    // return early if they are still called.
    _stars[0] = _stars[1] = nullptr;
    _pSwapper = nullptr;
    _left = _right = nullptr;
    _confirm = nullptr;
    pages.clear();
    _pendingPages.clear();
    Screen::dispose();
}

}  // namespace ui
