/*
 * Keeps the latest frames of a match in a circular list of Cart records and plays them back. While
 * no replay runs, advanceTime() writes the registered items' states into _current and moves it on;
 * cut() stops the writing, replay() sets _ip to the oldest playable record, and advanceTime() then
 * feeds records back to the items until skip() ends the run and lets recording start again. A
 * status names its item by the address of a pooled Observer, so that address is checked against
 * _items before it is followed.
 */
#include "gameplay/log/Recorder.h"

#include <algorithm>

#include "gameplay/FieldPlayer.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/Player.h"

namespace gameplay {

// One frame of the ring.
struct Recorder::Cart {
    int ntuples = 0;
    bool valid = false;
    Cart* next = nullptr;
    std::vector<physic::DisplayStatus> reg;
};

// One registration; pooled across recorders.
struct Recorder::Observer {
    Cart* exhausted = nullptr;
    physic::IRecordable* item = nullptr;
    FieldPlayer* fieldPlayer = nullptr;
};

namespace {
std::vector<std::unique_ptr<Recorder::Observer>>& pool() {
    static std::vector<std::unique_ptr<Recorder::Observer>> free;
    return free;
}
}  // namespace

std::unique_ptr<Recorder::Observer> Recorder::request(physic::IRecordable* it) {
    auto& free = pool();
    std::unique_ptr<Observer> o;
    if (free.empty()) {
        o = std::make_unique<Observer>();
    } else {
        o = std::move(free.back());
        free.pop_back();
    }
    o->item = it;
    o->exhausted = nullptr;
    o->fieldPlayer = dynamic_cast<FieldPlayer*>(it);
    return o;
}

// Disposes the item still attached and returns the registration to the pool. A caller that must
// leave the item alone nulls killed->item first, as clearItems() does.
void Recorder::collect(std::unique_ptr<Observer> killed) {
    if (!killed) return;
    killed->exhausted = nullptr;
    if (killed->item) killed->item->dispose();
    killed->item = nullptr;
    killed->fieldPlayer = nullptr;
    pool().push_back(std::move(killed));
}

// Compares addresses without following the pointer, because a recorded status may outlive its
// registration. Casting s.target to Observer is valid after this test and not before.
bool Recorder::registered(const void* target) const {
    if (!target) return false;
    for (const auto& o : _items)
        if (o.get() == target) return true;
    return false;
}

Recorder::Recorder(int nobj, int) : _ntuples(std::max(0, nobj)) {
    _ring.reserve(FRAMES);
    for (int i = 0; i < FRAMES; ++i) {
        auto c = std::make_unique<Cart>();
        c->ntuples = _ntuples;
        c->reg.assign(static_cast<size_t>(_ntuples), physic::DisplayStatus::hidden());
        _ring.push_back(std::move(c));
    }
    for (int i = 0; i < FRAMES; ++i)
        _ring[static_cast<size_t>(i)]->next = _ring[static_cast<size_t>((i + 1) % FRAMES)].get();
    _current = _ring.front().get();
}

Recorder::~Recorder() {
    // Only an explicit dispose() frees the items: they may be gone already.
    clearItems();
    dispose();
}

void Recorder::registerItem(physic::IRecordable* item) {
    if (!item || _ring.empty()) return;
    _items.push_back(request(item));
    if (size() > _ntuples) expandOf(size() - _ntuples);
}

void Recorder::expandOf(int amount) {
    if (amount <= 0) return;
    _ntuples += amount;
    for (auto& c : _ring) {
        c->ntuples = _ntuples;
        // trim() lowers ntuples but leaves reg at its old length, so slots coming back into use
        // still hold old statuses. After a trim from 12 items to 10, an expansion by 1 resets
        // slots 10 and 11 here and needs no resize.
        for (size_t i = static_cast<size_t>(_ntuples - amount); i < c->reg.size(); ++i) {
            c->reg[i] = physic::DisplayStatus::hidden();
        }
        if (c->reg.size() < static_cast<size_t>(_ntuples))
            c->reg.resize(static_cast<size_t>(_ntuples), physic::DisplayStatus::hidden());
    }
}

int Recorder::validCount() const {
    int n = 0;
    for (const auto& c : _ring) n += c->valid;
    return n;
}

void Recorder::advanceTime(Player* pc, Player* pc2, bool reg) {
    if (_ring.empty()) return;
    if (_ip) {
        // Flips on each call of a replay, so a record is shown on every second one: a span of 200
        // records takes about 400 calls.
        _altFrame = !_altFrame;
        selecUp = nullptr;
        selecDown = nullptr;
        if (_ip->valid) {
            for (int i = 0; i < _ip->ntuples; ++i) {
                const physic::DisplayStatus& s = _ip->reg[static_cast<size_t>(i)];
                if (!registered(s.target)) continue;
                auto* o = static_cast<const Observer*>(s.target);
                if (!o->fieldPlayer) continue;
                if (s.mark == 2) selecUp = o->fieldPlayer;
                if (s.mark == 1) selecDown = o->fieldPlayer;
            }
        }
        if (_altFrame) return;
        if (_ip == _current || !_ip->valid) {
            skip();
            return;
        }
        show(*_ip);
        // Stops one record short of the write position, because skip() shows the last one itself
        // after a cut.
        if (_ip == _current || _ip->next == _current) skip();
        return;
    }
    if (_cut || !reg) return;
    Cart& c = *_current;
    if (pc) {
        for (size_t i = 0; i < _items.size(); ++i) {
            physic::IRecordable* item = _items[i]->item;
            bool field = _items[i]->fieldPlayer != nullptr;
            int mark = 0;
            if (field && item == static_cast<physic::IRecordable*>(pc))
                mark = 1;
            else if (field && pc2 && item == static_cast<physic::IRecordable*>(pc2))
                mark = 2;
            c.reg[i].mark = mark;
        }
    }
    c.valid = true;
    for (size_t i = 0; i < _items.size(); ++i) {
        physic::DisplayStatus& s = c.reg[i];
        s.target = _items[i].get();
        if (_items[i]->exhausted)
            s.x = physic::DisplayStatus::EXHAUSTED;
        else
            _items[i]->item->record(s);
    }
    _current = _current->next;
}

void Recorder::show(Cart& c) {
    c.valid = false;
    for (int i = 0; i < c.ntuples; ++i) {
        const physic::DisplayStatus& s = c.reg[static_cast<size_t>(i)];
        if (!registered(s.target)) continue;
        static_cast<const Observer*>(s.target)->item->forward(s);
    }
    // Moves on only when the play position itself was shown. skip() clears _ip before showing the
    // last record, so that call does not start the replay again.
    if (&c == _ip) _ip = c.next;
}

void Recorder::cut() {
    _cut = _current;
}

void Recorder::replay() {
    if (_ring.empty() || _ip) return;
    // The search starts one past the write position and wraps. With 50 frames recorded, _current
    // is record 50, records 51 to 239 are not valid, and the replay starts at record 0.
    Cart* first = _current->next;
    Cart* c = first;
    while (!c->valid) {
        c = c->next;
        if (c == first) return;  // nothing was recorded: no replay
    }
    // Items without a status in the first record stay hidden until a later one names them.
    for (const auto& o : _items) o->item->forward(_hidden);
    _ip = c;
    show(*_ip);
    audio = MatchSounds::loop(SOUND, SOUND_VOLUME);
    if (_ip == _current) skip();
}

void Recorder::skip() {
    if (_cut) {
        // The oldest record sits at the write position and is never shown: the next frame takes it.
        _cut->valid = false;
        if (_ip) {
            Cart* last = nullptr;
            // Drops what is left up to the cut but shows the last record of it, so the items end
            // where recording stopped.
            for (Cart* r = _ip; r != _cut; r = r->next) {
                r->valid = false;
                last = r;
            }
            _ip = nullptr;
            if (last) show(*last);
        } else {
            // Cut but never replayed: what was kept is stale once play resumes.
            for (auto& c : _ring) c->valid = false;
        }
    }
    _ip = nullptr;
    _cut = nullptr;
    selecUp = nullptr;
    selecDown = nullptr;
    if (audio >= 0) MatchSounds::stop(audio);
    audio = -1;
    // Runs from the back so that an erase does not shift the indices still to be visited.
    for (size_t i = _items.size(); i-- > 0;) {
        if (!_items[i]->exhausted) continue;
        std::unique_ptr<Observer> o = std::move(_items[i]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        collect(std::move(o));
    }
    trim();
}

void Recorder::trim() {
    int n = size();
    for (auto& c : _ring) {
        for (size_t i = static_cast<size_t>(n); i < c->reg.size(); ++i) {
            c->reg[i].x = physic::DisplayStatus::MISSING;
            c->reg[i].target = nullptr;
        }
        c->ntuples = n;
    }
    _ntuples = n;
}

void Recorder::exhaust(physic::IRecordable* item) {
    for (const auto& o : _items)
        if (o->item == item) {
            // From here on the item's record() is no longer called; its registration stays until
            // skip() so that earlier records can still show it.
            o->exhausted = _current;
            return;
        }
}

void Recorder::clearItems() {
    for (auto& o : _items) {
        o->item = nullptr;
        collect(std::move(o));
    }
    _items.clear();
    // Registrations are pooled: a later one may reuse an address the old statuses still name.
    for (auto& c : _ring)
        for (auto& s : c->reg) s.target = nullptr;
}

// Leaves _ring empty, which registerItem(), advanceTime() and replay() test for, so later calls to
// them do nothing.
void Recorder::dispose() {
    if (audio >= 0) MatchSounds::stop(audio);
    audio = -1;
    for (auto& o : _items) collect(std::move(o));
    _items.clear();
    for (auto& c : _ring) {
        c->reg.clear();
        c->ntuples = 0;
        c->next = nullptr;
    }
    _ring.clear();
    _current = _ip = _cut = nullptr;
    selecUp = selecDown = nullptr;
    _ntuples = 0;
}

}  // namespace gameplay
