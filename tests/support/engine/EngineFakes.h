/*
 * Replaces the match's random source and sound output with recorders, and builds player and keeper
 * records from a few numbers. Constructing a recorder installs it in the global slot of
 * MatchRandom or MatchSounds, and engine draws and sounds then land in its log while it stays
 * installed. Tests set values before a frame runs and read the logs after it. The record builders
 * share no state with the recorders and hand ownership to the caller.
 */
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/MatchRandom.h"
#include "gameplay/MatchSounds.h"
#include "kw/utils/RandomSeed.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"

namespace enginetest {

// Stands in for both generators of the engine and writes down every draw: why, which generator,
// the value. A value fixed for a kind of draw is served for every draw of that kind; otherwise
// scripted values are served first, then a private seeded sequence.
class RecordingDraws : public gameplay::IDrawSource {
  public:
    struct Entry {
        gameplay::Draw why;
        bool seeded;
        double value;
    };

    explicit RecordingDraws(int32_t seed = 7) : _random(seed) { gameplay::MatchRandom::setSource(this); }
    ~RecordingDraws() override {
        // Only the recorder still installed clears the slot. With two alive, the later one holds
        // it: destroying the earlier changes nothing, and destroying the later leaves no source
        // rather than bringing the earlier back.
        if (gameplay::MatchRandom::source() == this) gameplay::MatchRandom::setSource(nullptr);
    }
    RecordingDraws(const RecordingDraws&) = delete;
    RecordingDraws& operator=(const RecordingDraws&) = delete;

    double seeded(gameplay::Draw why) override { return take(why, true); }
    double unseeded(gameplay::Draw why) override { return take(why, false); }

    // "knock", "shove", ...; unseeded draws read "~lead".
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : log) out.push_back(std::string(e.seeded ? "" : "~") + gameplay::drawName(e.why));
        return out;
    }
    void clear() { log.clear(); }

    std::deque<double> scripted;
    std::map<gameplay::Draw, double> fixed;
    std::vector<Entry> log;

  private:
    // With 0.2 fixed for one kind and 0.9 scripted, a draw of that kind gets 0.2 and leaves 0.9
    // queued; the next draw of another kind gets 0.9, and the one after that comes from _random.
    double take(gameplay::Draw why, bool seeded) {
        double v;
        if (auto it = fixed.find(why); it != fixed.end()) {
            v = it->second;
        } else if (!scripted.empty()) {
            v = scripted.front();
            scripted.pop_front();
        } else {
            v = _random.nextNumber();
        }
        log.push_back({why, seeded, v});
        return v;
    }
    kw::RandomSeed _random;
};

// Writes down every sound the engine plays, as "Name@volume".
class RecordingSounds : public gameplay::ISoundPlayer {
  public:
    RecordingSounds() { gameplay::MatchSounds::setPlayer(this); }
    ~RecordingSounds() override {
        if (gameplay::MatchSounds::player() == this) gameplay::MatchSounds::setPlayer(nullptr);
    }
    RecordingSounds(const RecordingSounds&) = delete;
    RecordingSounds& operator=(const RecordingSounds&) = delete;

    void play(const std::string& sound, double volume) override {
        std::string v = std::to_string(volume);
        // to_string writes six decimals, so 0.5 arrives as "0.500000" and becomes "0.5", while 1
        // is cut to "1." and needs the next line to read "1".
        v.erase(v.find_last_not_of('0') + 1);
        if (!v.empty() && v.back() == '.') v.pop_back();
        played.push_back(sound + "@" + v);
    }
    int loop(const std::string& sound, double volume) override {
        play(sound, volume);
        played.back() = "loop " + played.back();
        return ++_loops;
    }
    void stop(int handle) override { played.push_back("stop " + std::to_string(handle)); }
    size_t count(const std::string& entry) const {
        size_t n = 0;
        for (const auto& p : played) n += p == entry;
        return n;
    }
    std::vector<std::string> played;

  private:
    int _loops = 0;
};

// A field player's record from 0-10 statistics (5 is average).
struct FieldStats {
    std::string name = "Tomas";
    double height = 7;
    double strength = 5;
    double run = 5;
    double runOwned = 5;
    double tackleShoot = 5;
    double tackle = 5;
    double control = 5;
    double shoot = 5;
    unsigned colorBody = 0;
};

// Only the FieldStats fields vary between records. The arguments go by position, so a swap of two
// numbers would still compile.
inline std::unique_ptr<model::PlayerData> fieldRecord(const FieldStats& s = {}) {
    return std::make_unique<model::PlayerData>(
        "", s.name, s.height, s.strength, s.run, s.runOwned, s.tackleShoot, s.tackle, s.control, s.shoot,
        75000, 5, 1, 0, 0, 80, 20, 3, 5, 5, 2800, "player_1", "player_1_portrait", "WhitePlayer",
        "WhiteStandHead", "WhiteStandHead", s.colorBody, 0);
}

inline std::unique_ptr<model::KeeperData> keeperRecord(double dive = 5, double move = 5, double height = 8,
                                                       std::string name = "Golan") {
    return std::make_unique<model::KeeperData>("", std::move(name), dive, move, height, 5, 200, 3, 0,
                                               "player_7", "player_7_portrait", "WhiteGoalKeeper", 0, 0, 0,
                                               "WhiteStandHead", "WhiteStandHead");
}

}  // namespace enginetest
