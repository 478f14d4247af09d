/*
 * Plays one named scenario on the native stage with the game's own engine and view. start() finds
 * the name, starts the display framework, sets the scale and installs the sounds, then builds
 * either a match scenario itself or a team scenario through startTeam(). Both paths register the
 * art before loading it, create the view on the scenario's ground and hook two frame listeners:
 * one steps the game, the other shows the result. The destructor takes this apart in an order that
 * leaves no listener or view pointing at a freed scenario.
 */
#include "app/ScenarioRun.h"

#include <algorithm>
#include <map>

#include "ai/Map.h"
#include "controller/PlayerSkinner.h"
#include "gameplay/Ball.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/Player.h"
#include "gameplay/ShootController.h"
#include "gameplay/ViewFactory.h"
#include "gameplay/scenario/MatchScenario.h"
#include "gameplay/scenario/TeamScenario.h"
#include "model/BasePlayerData.h"
#include "model/FieldData.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Sprite.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/NativeStage.h"
#include "view/AssetsManager.h"
#include "view/TextureCache.h"
#include "view/match/MatchArt.h"
#include "view/match/MatchView.h"

namespace app {

namespace {
// The higher priority hears the frame first: the match steps at 10, the framework follows, and the
// view syncs at -2000 with the positions of the same frame.
constexpr int MATCH_PRIORITY = 10;    // the match loop's place among the frame listeners
constexpr int SHOW_PRIORITY = -2000;  // after the display framework has stepped the objects
constexpr double VIEW_HEIGHT = 1000;  // pitch units the view shows top to bottom
constexpr double VIEW_SIDE = 60;      // pitch units shown beside the side walls
constexpr double LOOK_AHEAD = 250;    // pitch units the view looks past the ball toward the top goal
}  // namespace

// Plays the engine's sounds from the application folder.
class ScenarioRun::Sounds : public gameplay::ISoundPlayer {
  public:
    // Remembers whether a mixer was already open, so the destructor shuts down only one that was
    // opened during the run.
    Sounds() : _mixerWasOpen(platform::SoundMixer::exists()) { gameplay::MatchSounds::setPlayer(this); }
    ~Sounds() override {
        // Another player may have been installed since; only this one is withdrawn.
        if (gameplay::MatchSounds::player() == this) gameplay::MatchSounds::setPlayer(nullptr);
        _sounds.clear();
        if (!_mixerWasOpen && platform::SoundMixer::exists()) platform::SoundMixer::shutdown();
    }
    void play(const std::string& sound, double volume) override {
        if (platform::Sound* s = find(sound)) s->play(0, 0, volume);
    }
    void playFrom(const std::string& sound, double offsetMs, double volume) override {
        if (platform::Sound* s = find(sound)) s->play(offsetMs, 0, volume);
    }
    int loop(const std::string& sound, double volume) override {
        platform::Sound* s = find(sound);
        // The repeat count is the largest 32-bit int, so in practice the sound loops until stop().
        auto channel = s ? s->play(0, 2147483647, volume) : nullptr;
        if (!channel) return -1;
        // Handles count up from 1, so -1 can't clash with a real one.
        _loops.emplace(++_lastLoop, std::move(channel));
        return _lastLoop;
    }
    void stop(int handle) override {
        auto it = _loops.find(handle);
        // An unknown handle is ignored, including the -1 of a loop that never started and one
        // already stopped.
        if (it == _loops.end()) return;
        it->second->stop();
        _loops.erase(it);
    }

  private:
    // Each name is looked up in the assets once and the result is kept, a null one included, so a
    // missing sound is not asked for again. The callers test for null.
    platform::Sound* find(const std::string& sound) {
        auto it = _sounds.find(sound);
        if (it == _sounds.end())
            it = _sounds.emplace(sound, platform::Sound::fromAsset("sounds/" + sound + ".ogg")).first;
        return it->second.get();
    }

    bool _mixerWasOpen;
    std::map<std::string, std::unique_ptr<platform::Sound>> _sounds;
    std::map<int, std::shared_ptr<platform::SoundChannel>> _loops;
    int _lastLoop = 0;
};

// Lists the match scenarios first, then the team ones; the separator is left out before the first
// name.
std::string ScenarioRun::names() {
    std::string out;
    for (const auto* list : {&gameplay::MatchScenario::names(), &gameplay::TeamScenario::names()})
        for (const auto& n : *list) out += (out.empty() ? "" : ", ") + n;
    return out;
}

namespace {
using controller::PlayerSkinner;
// The kits the scenarios play in: red and white at home, blue away; the keepers green and yellow.
struct Kit {
    model::ColorTransform shirt, shorts, keeper;
};
const Kit& homeKit() {
    static const Kit k{PlayerSkinner::createCT(1.5, 0.2, 0.25, 40, 0, 0),
                       PlayerSkinner::createCT(1.9, 1.9, 1.9, 0, 0, 0),
                       PlayerSkinner::createCT(0.3, 1.5, 0.4, 0, 30, 0)};
    return k;
}
const Kit& awayKit() {
    static const Kit k{PlayerSkinner::createCT(0.2, 0.5, 1.5, 0, 20, 60),
                       PlayerSkinner::createCT(0.3, 0.3, 0.6, 0, 0, 20),
                       PlayerSkinner::createCT(1.8, 1.6, 0.2, 30, 20, 0)};
    return k;
}
// A keeper wears one colour for both shirt and shorts. A figure without a player record gets body
// colour 0.
void registerFigure(const gameplay::FigureView& figure, const model::BasePlayerData* record, bool top,
                    bool keeper) {
    const Kit& kit = top ? awayKit() : homeKit();
    const model::ColorTransform& shirt = keeper ? kit.keeper : kit.shirt;
    const model::ColorTransform& shorts = keeper ? kit.keeper : kit.shorts;
    view::MatchArt::registerFigure(figure, shirt, shorts, record ? record->colorBody() : 0);
}
// Blocks until the assets report full progress, then flushes the atlas. Whatever the scene needs
// must be registered before this call.
void loadArt() {
    auto& assets = view::AssetsManager::instance();
    while (assets.progress() < 1) {
    }
    view::TextureCache::flushAtlas();
}
}  // namespace

std::unique_ptr<ScenarioRun> ScenarioRun::start(const std::string& name, platform::NativeStage& stage) {
    const auto& all = gameplay::MatchScenario::names();
    const auto& teams = gameplay::TeamScenario::names();
    // A name found in both lists is played as a team scenario.
    bool team = std::find(teams.begin(), teams.end(), name) != teams.end();
    // An unknown name returns null before the framework, the scale or the sounds are touched.
    if (!team && std::find(all.begin(), all.end(), name) == all.end()) return nullptr;
    std::unique_ptr<ScenarioRun> run(new ScenarioRun(stage));
    auto& framework = platform::DisplayFramework::start(std::make_unique<platform::Sprite>());
    // The smaller ratio wins, so a 960 by 640 layout fits whole: a 1920 by 1080 stage gives min(2,
    // 1.6875) = 1.6875.
    double scale = std::min(stage.stageWidth() / 960.0, stage.stageHeight() / 640.0);
    view::AssetsManager::scale = scale;
    gameplay::ShootController::setUiScale(scale);
    run->_sounds = std::make_unique<Sounds>();
    if (team) {
        run->startTeam(name);
        return run;
    }
    // Created before the art, unlike in startTeam(), because the pitch and the figures registered
    // below are read from it.
    run->_scenario = gameplay::MatchScenario::create(name, framework.juggler(), ai::Map::factory());

    // The scene's art: the pitch, the ball, and every figure in its side's kit.
    auto& assets = view::AssetsManager::instance();
    assets.clearSceneArt();
    view::MatchArt::registerPitch(run->_scenario->field());
    view::MatchArt::registerBall();
    for (gameplay::Player* p : run->_scenario->ground().allPlayers())
        registerFigure(p->figure(), p->data(), run->_scenario->onTopSide(p), p->asKeeper() != nullptr);
    loadArt();

    // The stage itself serves as parent when the framework's root is not a container.
    auto* root = dynamic_cast<platform::DisplayObjectContainer*>(framework.root());
    run->_view =
        std::make_unique<view::MatchView>(run->_scenario->ground(), root ? *root : framework.stage());
    // The camera is placed before the first sync, so the opening picture already shows the ball's
    // surroundings.
    run->follow();
    run->_view->sync();
    // The listeners keep a plain pointer: handing the unique_ptr to the caller does not move the
    // object, and the destructor removes both listeners.
    ScenarioRun* self = run.get();
    run->_frameListener = stage.addEventListener(
        platform::NativeStage::ENTER_FRAME, [self](platform::Event&) { self->_scenario->frame(); },
        MATCH_PRIORITY);
    run->_syncListener = stage.addEventListener(
        platform::NativeStage::ENTER_FRAME,
        [self](platform::Event&) {
            self->follow();
            self->_view->sync();
        },
        SHOW_PRIORITY);
    return run;
}

// The art first (the controls are made from it), then the sides, then the pitch's display under the
// controls; the camera moves the pitch.
void ScenarioRun::startTeam(const std::string& name) {
    auto& framework = platform::DisplayFramework::instance();
    // The player and keeper records below come from the game data, which is initialised only if
    // nobody has done so yet.
    if (!model::GameData::initialised()) model::GameData::init();
    auto& assets = view::AssetsManager::instance();
    assets.clearSceneArt();
    view::MatchArt::registerPitch(model::FieldsGameData::getFieldDataByLevel(1));
    view::MatchArt::registerBall();
    view::MatchArt::registerControls();
    view::MatchArt::registerMarkers();
    if (name == "booster_play") view::MatchArt::registerBoosters();
    for (bool top : {true, false}) {
        const auto& ids = top ? gameplay::TeamScenario::upIds() : gameplay::TeamScenario::downIds();
        for (size_t i = 0; i < ids.size(); ++i) {
            // The first id of each side is its keeper and is looked up among the keepers; the
            // others are field players.
            bool keeper = i == 0;
            const model::BasePlayerData* record =
                keeper ? static_cast<const model::BasePlayerData*>(model::GameData::getKeeperById(ids[i]))
                       : model::GameData::getPlayerById(ids[i]);
            // An id without a record gets no art, and the rest of the side is still registered.
            if (!record) continue;
            auto figure = keeper ? gameplay::ViewFactory::keeperFigure(*record, top)
                                 : gameplay::ViewFactory::fieldFigure(*record, top);
            registerFigure(*figure, record, top, keeper);
        }
    }
    loadArt();
    auto* root = dynamic_cast<platform::DisplayObjectContainer*>(framework.root());
    platform::DisplayObjectContainer& parent = root ? *root : framework.stage();
    _team = gameplay::TeamScenario::create(name, framework.juggler(), parent, ai::Map::factory());
    _view = std::make_unique<view::MatchView>(_team->ground(), parent);
    // The view joins the parent after the scenario has been created there, so it is moved to the
    // bottom, beneath the controls.
    parent.setChildIndex(&_view->container(), 0);
    _view->sync();
    _frameListener = _stage.addEventListener(
        platform::NativeStage::ENTER_FRAME, [this](platform::Event&) { _team->frame(); }, MATCH_PRIORITY);
    _syncListener = _stage.addEventListener(
        platform::NativeStage::ENTER_FRAME, [this](platform::Event&) { _view->sync(); }, SHOW_PRIORITY);
}

ScenarioRun::ScenarioRun(platform::NativeStage& stage) : _stage(stage) {}

ScenarioRun::~ScenarioRun() {
    // The listeners go first: they use the view and the scenario, which are freed next.
    _stage.removeEventListener(_frameListener);
    _stage.removeEventListener(_syncListener);
    // The view was built on the scenario's ground, so it goes before either scenario.
    _view.reset();
    _team.reset();
    _scenario.reset();
    view::AssetsManager::instance().clearSceneArt();
    // The scheduler leaves the framework's animation clock before the clock goes.
    model::GameSession::setAnimationClock(nullptr);
    // The scenarios were given the framework's juggler, so the framework stops only after they are
    // gone.
    if (platform::DisplayFramework::exists()) platform::DisplayFramework::stop();
    // Last, so the sound player stays installed while the scenario is being taken down.
    _sounds.reset();
}

// The pitch fills the stage's width with a strip beside the walls and follows the ball up and down,
// a little ahead of it: every scenario plays toward the top goal.
void ScenarioRun::follow() {
    gameplay::Ground& g = _scenario->ground();
    double sw = _stage.stageWidth(), sh = _stage.stageHeight();
    // The smaller scale wins. On a 640 by 960 stage with a pitch 600 wide, min(640 / 720, 960 /
    // 1000) is about 0.889, and the strip on each side is about 53 pixels.
    double s = std::min(sw / (g.fieldWidth + 2 * VIEW_SIDE), sh / VIEW_HEIGHT);
    g.scale = s;
    g.x = sw / 2 - g.fieldWidth / 2 * s;
    // Puts the point LOOK_AHEAD above the ball at mid-height. With a stage 960 high, a scale of
    // 0.9 and the ball at 1000, y is 480 - 750 * 0.9 = -195.
    double y = sh / 2 - (_scenario->ball().position().y - LOOK_AHEAD) * s;
    // The limits of the camera's travel: at top the view begins fieldOffsetY above the pitch, at
    // bottom it ends the same distance below it. With an offset of 100, a height of 1600, a scale
    // of 0.9 and a stage of 960 they are 90 and -570, so -195 stands.
    double top = g.fieldOffsetY * s, bottom = sh - (g.fieldHeight + g.fieldOffsetY) * s;
    // std::clamp needs its lower bound first. On a pitch shorter than the stage, bottom is greater
    // than top, so the two are put in order here.
    g.y = std::clamp(y, std::min(bottom, top), std::max(bottom, top));
}

}  // namespace app
