/*
 * Maps sound identifiers to asset files and hands out one Sound for each, made on first request.
 * classes() turns the identifier list into class definitions, soundClass finds one of them, and
 * get keeps what its newSound returns. While the table exists, kw::Classes can reach the same
 * definitions by name through the callback the constructor sets.
 */
#include "view/SoundTable.h"

#include <algorithm>

#include "kw/sounds/Classes.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/sound/Sound.h"

namespace view {

namespace {
// NeverDestroyed keeps the pointer's destructor from running at exit, so the table is not torn
// down then.
std::unique_ptr<SoundTable>& current() {
    static platform::NeverDestroyed<std::unique_ptr<SoundTable>> table;
    return table.get();
}

const std::map<std::string, kw::ClassDefinition>& classes() {
    static const std::map<std::string, kw::ClassDefinition> all = [] {
        std::map<std::string, kw::ClassDefinition> m;
        for (const auto& id : SoundTable::identifiers()) {
            kw::ClassDefinition d;
            d.qualifiedName = "Sounds::" + id;
            std::string file = SoundTable::fileOf(id);
            // The file name is captured by value, as the closure outlives this loop; no sound is
            // made until it is called.
            d.newSound = [file] { return platform::Sound::fromAsset(file); };
            m.emplace(d.qualifiedName, std::move(d));
        }
        return m;
    }();
    return all;
}
}  // namespace

const std::vector<std::string>& SoundTable::identifiers() {
    static const std::vector<std::string> ids = {
        "MainTheme",      "BonusTheme",     "TournamentTheme", "GingleLose",
        "GingleWin",      "GingleLoseLoop", "GingleWinLoop",   "ButtonHit",
        "ButtonBack",     "ButtonSelect",   "ButtonSwipe",     "Shoot",
        "BounceFloor",    "BounceWall",     "AmbientContinu",  "AmbientContinuZ",
        "AmbientTense",   "AmbientTenseZ",  "Replay",          "Tackle",
        "GoalScored",     "GoalScoredZ",    "Whistle",         "WhistleShort",
        "Swipe",          "LifeUp",         "LifeDown",        "Draw",
        "Lose",           "Coins",          "StaminaSFX",      "GrabCoin",
        "GrabStamina",    "GrabGiant",      "GiantEnd",        "GrabFreeze",
        "FreezeEnd",      "BounceBumper",   "RobotBlock",      "RobotCharge",
        "RobotDischarge", "RobotTackled",   "RobotShoot",      "TackleZ",
        "BiteZ"};
    return ids;
}

// Two identifiers borrow another's file: "ButtonHit" gives sounds/ButtonSelect.ogg and "Swipe"
// gives sounds/ButtonSwipe.ogg; the table still holds a separate entry for each.
std::string SoundTable::fileOf(const std::string& identifier) {
    std::string file = identifier == "ButtonHit" ? "ButtonSelect"
                       : identifier == "Swipe"   ? "ButtonSwipe"
                                                 : identifier;
    return "sounds/" + file + ".ogg";
}

const kw::ClassDefinition* SoundTable::soundClass(const std::string& identifier) {
    // The keys are written with "Sounds::", so the dotted name has to be normalized to match.
    auto it = classes().find(kw::Classes::normalize("Sounds." + identifier));
    return it == classes().end() ? nullptr : &it->second;
}

SoundTable& SoundTable::instance() {
    if (!current()) current() = std::unique_ptr<SoundTable>(new SoundTable());
    return *current();
}

SoundTable::SoundTable() {
    kw::Classes::setApplicationDomain([](const std::string& name) -> const kw::ClassDefinition* {
        // The name is looked up as given, so it must already have the "Sounds::" form.
        auto it = classes().find(name);
        return it == classes().end() ? nullptr : &it->second;
    });
}

SoundTable::~SoundTable() {
    // The application's sound classes come and go with the table.
    kw::Classes::setApplicationDomain(nullptr);
}

void SoundTable::resetForTests() {
    current().reset();
    // The application's sound classes come with the table, and go with it.
    kw::Classes::setApplicationDomain({});
}

// An unknown identifier gives null and is not stored. The table owns the sounds, so a returned
// pointer holds until the table is reset.
platform::Sound* SoundTable::get(const std::string& identifier) {
    auto it = _sounds.find(identifier);
    if (it != _sounds.end()) return it->second.get();
    const kw::ClassDefinition* cls = soundClass(identifier);
    if (!cls) return nullptr;
    return _sounds.emplace(identifier, cls->newSound()).first->second.get();
}

}  // namespace view
