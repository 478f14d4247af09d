#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vector/Geometry.h"

namespace mobile {
class MobileCachable;
}
namespace platform {
class VButton;
class VContainer;
class VNode;
class VTextField;
}  // namespace platform

namespace controller {

// A developer overlay on the native display list, toggled by an "admin" button: every value of the
// registered save records (the profile) as an editable field, with buttons under the admin button.
// An edit is committed through the record's own loader (fromObject, then save), so it is checked as
// any stored value is. One panel for the whole run, built on the first read of instance().
class BasicCacheAdminPanel {
  public:
    using Factory = std::function<std::unique_ptr<BasicCacheAdminPanel>()>;
    struct Button {
        std::string caption;
        std::function<void()> action;
    };
    static constexpr uint32_t BACKDROP_COLOR = 0xFFFFFF;
    static constexpr double BACKDROP_ALPHA = 0.8;
    static constexpr uint32_t INPUT_COLOR = 0x00D900;
    static constexpr double SPACING = 10;
    static constexpr double FIELD_PADDING = 4;      // px added to a field's text height
    static constexpr double MAX_INPUT_WIDTH = 420;  // px; longer values scroll inside their field

    // The class the first read of instance() builds (this class until set).
    static void setInstanceClass(Factory factory);
    static BasicCacheAdminPanel& instance();
    static bool exists();
    // Drops the panel (it takes its sprite and button off the native stage): before the stage goes.
    static void dispose();
    // dispose(), and the class to build and the switch back to their defaults.
    static void resetForTests();
    // The configuration's developer switch: the admin button and the typed cheats depend on it.
    static void setShowAdminPanel(bool on);
    static bool showAdminPanel();

    // Only instance() may build one: anything else throws
    // "CacheAdminPanel is a singleton, use CacheAdminPanel::instance".
    BasicCacheAdminPanel();
    virtual ~BasicCacheAdminPanel();
    BasicCacheAdminPanel(const BasicCacheAdminPanel&) = delete;
    BasicCacheAdminPanel& operator=(const BasicCacheAdminPanel&) = delete;

    // A record is listed once however often it is registered.
    virtual void registerCache(mobile::MobileCachable* record);
    // Takes the admin button (may be null) onto the native stage; a press on it shows or hides the
    // panel. Hides the panel.
    virtual void init(std::unique_ptr<platform::VNode> source = nullptr);
    virtual void display();
    virtual void hide();

    bool displayed() const { return _displayed; }
    platform::VNode* adminButton() const { return _admin; }
    // The panel's own native sprite while it is on the stage, else null.
    platform::VContainer* view();
    platform::VContainer* valuesContainer() const { return _valuesContainer; }
    // The input field that edits a key of a record, or null.
    platform::VTextField* fieldOf(const mobile::MobileCachable* record, const std::string& key) const;
    // The panel's buttons as shown, by caption.
    platform::VButton* buttonOf(const std::string& caption) const;
    double listedHeight() const { return _fullTextHeight; }
    double scrollSize() const { return _scrollSize; }

    // What an edited text becomes for a value of that kind: the text itself for a text, a number,
    // a flag, or JSON; none when the text cannot be one.
    static std::optional<nlohmann::json> parseLike(const nlohmann::json& current, const std::string& text);
    static std::string textOf(const nlohmann::json& value);

  protected:
    virtual std::vector<Button> getButtons();
    // Commits an edited field.
    virtual void inputChanged(platform::VTextField* field);
    // The switch changed while the panel exists.
    virtual void showAdminPanelChanged() {}

    void createValuesContainer();
    void resizeValuesContainer(bool scaleToScreen = true);
    using ValueCallback = std::function<void(platform::VTextField* field, const std::string& key)>;
    void createValuesTab(platform::VContainer* container, const nlohmann::json& object,
                         const ValueCallback& valueCallback = {});
    void setupButtons();
    // Clears every registered record that has fields on the panel.
    void clearRecords();
    // Takes every listed entry off the values container and forgets the record fields.
    void emptyValues();
    // A field being typed into that is about to go lets go of the keyboard first.
    static void releaseFocusIn(platform::VNode* node);

    platform::VContainer* _valuesContainer = nullptr;
    double _fullTextHeight = 0;
    double _scrollSize = 0;

  private:
    struct CacheInfo {
        mobile::MobileCachable* record;
        std::string key;
    };
    platform::VContainer& stage();
    void refresh(mobile::MobileCachable* record);
    void scroll(int direction);

    std::vector<mobile::MobileCachable*> _caches;
    platform::VNode* _admin = nullptr;
    platform::Point _initialAdminPos;
    bool _displayed = false;
    platform::VContainer* _view = nullptr;  // owned by the native stage
    platform::VButton* _up = nullptr;
    platform::VButton* _down = nullptr;
    std::map<platform::VTextField*, CacheInfo> _tfToCacheInfo;
    std::vector<std::pair<std::string, platform::VButton*>> _buttons;
    bool _listeningToStage = false;
};

}  // namespace controller
