#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace mobile {

class CacheSerizalizer;

// Base of every saved record: it turns itself into a plain object and back, and its serializer
// keeps that object under the record's key.
//
// Virtual calls do not reach a subclass from a base constructor, so a subclass calls start() as
// the last step of its own constructor: that sets the defaults and loads the stored object.
class MobileCachable : public platform::EventDispatcher {
  public:
    static constexpr const char* INIT_EVENT = "init";
    static constexpr const char* CHANGE_EVENT = "change";
    static constexpr const char* CLEAR_EVENT = "clear";
    static constexpr const char* SAVE_FAILED_EVENT = "save_failed";

    // `self` is the object under construction (subclasses pass `this`); anything else throws
    // std::logic_error("MobileCachable is abstract").
    MobileCachable(MobileCachable* self, CacheSerizalizer* serializer = nullptr);
    ~MobileCachable() override;

    // Defaults; the base throws "init must be overriden" (and likewise for the three below).
    virtual void init();
    virtual std::string key() const;
    virtual void fromObject(const nlohmann::json& o);
    virtual nlohmann::json toObject() const;

    void save();

    // While a hold lasts, saves only wait; the last hold to end writes them at once, in one save.
    // What one end of a match records and what it pays reach the disk together or not at all.
    class SaveHold {
      public:
        explicit SaveHold(MobileCachable& record) : _record(&record) { ++_record->_holds; }
        ~SaveHold() { _record->release(); }
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

      private:
        MobileCachable* _record;
    };
    [[nodiscard]] SaveHold holdSaves() { return SaveHold(*this); }
    bool savesHeld() const { return _holds > 0; }

    // Without a serializer there is nothing stored: the record goes back to its defaults only.
    void clear();

    CacheSerizalizer* serializer() const { return _serializer; }

  protected:
    void start();

  private:
    friend class CacheSerizalizer;
    void loadStep();
    void detachSerializer(CacheSerizalizer* s);
    void raise(const char* type);
    void release();

    CacheSerizalizer* _serializer = nullptr;
    int _holds = 0;
    bool _savePending = false;
};

}  // namespace mobile
