#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "physic/DisplayStatus.h"
#include "physic/IRecordable.h"

namespace gameplay {

class FieldPlayer;
class Player;

// The goal replay: the visible state of every registered object over the last 240 frames, kept in
// a ring of frame records, recorded once a frame and, after a goal, shown back from the oldest frame
// to the cut, one recorded frame every second call, under a looped replay sound. Items are held,
// not owned: what the recorder "disposes" gets its own idempotent dispose().
class Recorder {
  public:
    static constexpr int FRAMES = 240;  // 4 s at 60 frames a second
    static constexpr const char* SOUND = "Replay";
    static constexpr double SOUND_VOLUME = 0.5;

    // Every frame record holds at least `nobj` statuses; `len` has no effect.
    explicit Recorder(int nobj, int len = FRAMES);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void registerItem(physic::IRecordable* item);
    void expandOf(int amount);
    // Records one frame, or plays one while a replay runs. `pc` and `pc2` are the down and up sides'
    // selected players; `reg` whether the down side's phase is a game phase.
    void advanceTime(Player* pc, Player* pc2, bool reg);
    void cut();
    void replay();
    void skip();
    void exhaust(physic::IRecordable* item);
    bool running() const { return _ip != nullptr; }
    bool isCut() const { return _cut != nullptr; }
    // Forgets every registration without disposing its item.
    void clearItems();
    void dispose();

    int ntuples() const { return _ntuples; }
    int size() const { return static_cast<int>(_items.size()); }
    // Frame records recorded and not yet shown.
    int validCount() const;
    // The replay loop's sound, -1 when none plays.
    int audio = -1;
    // During a replay: the up and down sides' selected players in the frame about to be shown.
    FieldPlayer* selecUp = nullptr;
    FieldPlayer* selecDown = nullptr;

    struct Observer;

  private:
    struct Cart;
    static std::unique_ptr<Observer> request(physic::IRecordable* it);
    static void collect(std::unique_ptr<Observer> killed);
    bool registered(const void* target) const;

    void show(Cart& c);
    void trim();

    int _ntuples;
    std::vector<std::unique_ptr<Observer>> _items;
    std::vector<std::unique_ptr<Cart>> _ring;
    Cart* _current = nullptr;
    Cart* _ip = nullptr;
    Cart* _cut = nullptr;
    bool _altFrame = false;
    physic::DisplayStatus _hidden = physic::DisplayStatus::hidden();
};

}  // namespace gameplay
