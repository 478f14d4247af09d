#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "kw/IDisposable.h"

namespace kw {

class SimpleSound;
class SoundData;

// Sounds played one after another. Stopping a batch ends it: it is disposed.
class SoundBatch : public IDisposable {
  public:
    SoundBatch();
    ~SoundBatch() override;
    SoundBatch(const SoundBatch&) = delete;
    SoundBatch& operator=(const SoundBatch&) = delete;

    // A disposed batch throws std::logic_error "Attempting to use a disposed sound batch!"; a null
    // sound is skipped with a warning.
    void appendToBatch(std::unique_ptr<SimpleSound> sound);
    void play();
    void stop() { dispose(); }
    void mute();
    void unMute();
    bool dispose() override;
    bool disposed() const override { return _disposed; }

    size_t queued() const { return _queue.size(); }
    SoundData* playing() const { return _current.get(); }

  private:
    void playNext();
    void checkUsable() const;

    std::deque<std::unique_ptr<SimpleSound>> _queue;
    std::unique_ptr<SoundData> _current;
    // Ended entries, disposed: their sound may still be raising its completion, so the shells go
    // at the next play or with the batch.
    std::vector<std::unique_ptr<SoundData>> _retired;
    bool _disposed = false;
};

}  // namespace kw
