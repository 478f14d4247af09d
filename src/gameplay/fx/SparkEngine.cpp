/*
 * Throws sparks behind a running player from a closed ring that is made once. Each throw moves on
 * to the next spark, so a spark is reused only after the others have had their turn. The pitch
 * keeps the sparks, and the engine must be disposed while they still exist.
 */
#include "gameplay/fx/SparkEngine.h"

#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/fx/FieldSpark.h"
#include "gameplay/log/Recorder.h"

namespace gameplay {

SparkEngine::SparkEngine(Ground& ground) : _ground(&ground) {
    auto make = [this] {
        FieldSpark* s = _ground->keep(std::make_unique<FieldSpark>(*_ground));
        _ground->addBelowGrass(s->clipView());
        _ring.push_back(s);
        return s;
    };
    _curr = make();
    FieldSpark* last = _curr;
    for (int i = 0; i < NUM_FLARE; ++i) {
        if (Recorder* rec = _ground->recorder()) rec->registerItem(last);
        FieldSpark* s = make();
        last->next = s;
        last = s;
    }
    last->next = _curr;
}

SparkEngine::~SparkEngine() {
    dispose();
}

void SparkEngine::update(FieldPlayer* fp) {
    if (!fp || !_curr) return;
    if (fp->runSpark > 1) {
        // Only the fraction is kept: 1.3 leaves 0.3, and 2.4 leaves 0.4 after a single spark.
        fp->runSpark = std::fmod(fp->runSpark, 1.0);
        const math::Vector2D& p = fp->position();
        const math::Vector2D& prev = fp->previousPos();
        // The throw points from the present place back to the previous one.
        _curr->trigger(p.x, p.y, prev.x - p.x, prev.y - p.y);
        _curr = _curr->next;
    }
}

void SparkEngine::reset() {
    FieldSpark* s = _curr;
    // The ring has no null end, so the count stops the walk; after dispose s is null from the
    // start.
    for (int i = 0; s && i < NUM_FLARE; ++i, s = s->next) s->reset();
}

void SparkEngine::dispose() {
    for (FieldSpark* s : _ring) {
        s->dispose();
        s->next = nullptr;
    }
    _ring.clear();
    _curr = nullptr;
}

}  // namespace gameplay
