/*
 * Holds delayed moves in arrival order in a buffer sized once, with _idx counting the slots in
 * use.
 */
#include "ai/MotionStack.h"

namespace ai {

MotionStack::MotionStack(int limit) : _len(limit > 0 ? limit : 0), _moves(static_cast<size_t>(_len)) {}

void MotionStack::appendMove(double x, double y, double ts) {
    if (_len == 0) return;
    if (_idx == _len) {
        // When full, each record shifts down one slot: with a limit of 3, A B C becomes B C D.
        for (int i = 0; i < _len - 1; ++i)
            _moves[static_cast<size_t>(i)].copy(_moves[static_cast<size_t>(i + 1)]);
        _idx = _len - 1;
    }
    Move& m = _moves[static_cast<size_t>(_idx)];
    m.set(x, y);
    m.timeToStart = ts;
    ++_idx;
}

Move* MotionStack::getCurrent(double ts) {
    for (int i = 0; i < _idx; ++i) {
        Move& m = _moves[static_cast<size_t>(i)];
        // Taken records stay in place, marked NONE, and this test skips them.
        if (m.timeToStart > 0 && ts > m.timeToStart) {
            m.timeToStart = Move::NONE;
            return &m;
        }
    }
    return nullptr;
}

void MotionStack::clear() {
    _idx = 0;
    for (Move& m : _moves) m.timeToStart = Move::NONE;
}

void MotionStack::dispose() {
    _moves.clear();
    _len = 0;
    _idx = 0;
}

}  // namespace ai
