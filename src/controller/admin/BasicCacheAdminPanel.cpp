/*
 * Shows registered records as rows of names and input fields on the native stage, and writes each
 * committed edit back to its record. One panel lives in a static slot and is built by the first
 * instance() call, through the installed factory if there is one. display() builds the rows,
 * listeners and buttons, and hide() tears them down. A map from field to record and key serves
 * both directions: commits go to the record, and the record's events refresh the fields. The
 * native stage owns the nodes, so view() checks that the panel's sprite is still there before the
 * cached pointers are used.
 */
#include "controller/admin/BasicCacheAdminPanel.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "kw/i18n/I18n.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "kw/ui/builtin/IPlaceable.h"
#include "kw/utils/NumberReader.h"
#include "mobile/cache/MobileCachable.h"
#include "platform/core/JsonInput.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"

namespace controller {

namespace {

// Kept outside the panel, so the factory and the developer switch outlive a disposed panel and can
// be set before one exists.
struct Slot {
    std::unique_ptr<BasicCacheAdminPanel> panel;
    BasicCacheAdminPanel::Factory factory;
    // True only while instance() is constructing; the panel's constructor refuses to run
    // otherwise.
    bool building = false;
    bool showAdminPanel = false;
};
Slot& slot() {
    static Slot s;
    return s;
}

// A native node as the layout helpers see it.
class NodePlace : public kw::IPlaceable {
  public:
    // Borrows the node, so it must not outlive it; setupButtons() needs these adapters just for
    // one group() call.
    explicit NodePlace(platform::VNode& n) : _n(n) {}
    double x() const override { return _n.x(); }
    double y() const override { return _n.y(); }
    double width() const override { return _n.width(); }
    double height() const override { return _n.height(); }
    void setX(double v) override { _n.setX(v); }
    void setY(double v) override { _n.setY(v); }

  private:
    platform::VNode& _n;
};

std::unique_ptr<platform::VTextField> label(const std::string& text) {
    auto field = std::make_unique<platform::VTextField>();
    platform::TextFormat format;
    format.size = 12;
    field->setDefaultTextFormat(format);
    field->setAutoSize(platform::VTextField::AutoSize::Left);
    field->setSelectable(false);
    field->setText(text);
    return field;
}

std::unique_ptr<platform::VTextField> input(const std::string& text) {
    auto field = std::make_unique<platform::VTextField>();
    platform::TextFormat format;
    format.size = 12;
    field->setDefaultTextFormat(format);
    field->setType(platform::VTextField::Type::Input);
    field->setBorder(true);
    field->setBackground(true);
    field->setBackgroundColor(BasicCacheAdminPanel::INPUT_COLOR);
    field->setText(text);
    // Measured after the text is set: a text 30 wide would get 42 and is raised to the minimum of
    // 60. Longer texts stop at the maximum width.
    field->setWidth(std::clamp(field->textWidth() + 12, 60.0, BasicCacheAdminPanel::MAX_INPUT_WIDTH));
    field->setHeight(field->textHeight() + BasicCacheAdminPanel::FIELD_PADDING);
    return field;
}

// Parses an integer only when the entire text is one: "12" is taken, while "12a", " 12", "+12", an
// empty text or a value out of the type's range gives nothing.
template <class T>
std::optional<T> whole(const std::string& text) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

// Affects the next panel to be built; one that already exists stays as it is.
void BasicCacheAdminPanel::setInstanceClass(Factory factory) {
    slot().factory = std::move(factory);
}

// The building mark is taken back on failure too, so a throwing factory leaves the slot empty, the
// constructor barred, and the next call free to try again.
BasicCacheAdminPanel& BasicCacheAdminPanel::instance() {
    Slot& s = slot();
    if (!s.panel) {
        s.building = true;
        try {
            s.panel = s.factory ? s.factory() : std::make_unique<BasicCacheAdminPanel>();
        } catch (...) {
            s.building = false;
            throw;
        }
        s.building = false;
    }
    return *s.panel;
}

bool BasicCacheAdminPanel::exists() {
    return slot().panel != nullptr;
}

// The factory and the switch stay, so the next instance() builds the same class with the same
// setting.
void BasicCacheAdminPanel::dispose() {
    slot().panel.reset();
}

void BasicCacheAdminPanel::resetForTests() {
    Slot& s = slot();
    s.panel.reset();
    s.factory = {};
    s.showAdminPanel = false;
}

void BasicCacheAdminPanel::setShowAdminPanel(bool on) {
    Slot& s = slot();
    if (s.showAdminPanel == on) return;
    // Stored before the panel is told, because the hook reads the switch to choose what to do.
    // With no panel yet the value just waits in the slot.
    s.showAdminPanel = on;
    if (s.panel) s.panel->showAdminPanelChanged();
}

bool BasicCacheAdminPanel::showAdminPanel() {
    return slot().showAdminPanel;
}

BasicCacheAdminPanel::BasicCacheAdminPanel() {
    if (!slot().building)
        throw std::logic_error("CacheAdminPanel is a singleton, use CacheAdminPanel::instance");
}

// The callbacks on the records and on the root capture this, so they are removed with the panel.
// The nodes are touched only while a native stage exists, and each only if it is still a child of
// the root.
BasicCacheAdminPanel::~BasicCacheAdminPanel() {
    for (auto* record : _caches) record->removeListenersOf(this);
    if (!platform::NativeStage::exists()) return;
    platform::VContainer& root = stage();
    root.removeListenersOf(this);
    if (platform::VContainer* v = view()) root.removeChild(v);
    if (_admin && root.getChildIndex(_admin) >= 0) root.removeChild(_admin);
}

platform::VContainer& BasicCacheAdminPanel::stage() {
    return platform::NativeLayer::instance().root();
}

platform::VContainer* BasicCacheAdminPanel::view() {
    // The native stage owns the panel's sprite; a clean-up of its children may have taken it.
    if (_view && (!platform::NativeStage::exists() || stage().getChildIndex(_view) < 0)) {
        // The other pointers led into the lost sprite, so they are dropped with it, and the next
        // display() builds everything anew.
        _view = nullptr;
        _valuesContainer = nullptr;
        _up = _down = nullptr;
        _buttons.clear();
        _tfToCacheInfo.clear();
    }
    return _view;
}

// Null and repeated records are ignored; a repeat would otherwise get its rows twice. The pointer
// is kept until the panel is destroyed, so the record must live at least that long. One registered
// while the panel is open gets its rows at the next display().
void BasicCacheAdminPanel::registerCache(mobile::MobileCachable* record) {
    if (!record || std::find(_caches.begin(), _caches.end(), record) != _caches.end()) return;
    _caches.push_back(record);
}

// The source is the node that toggles the panel, and it may be null: the panel then opens only
// through display(). Ends hidden either way.
void BasicCacheAdminPanel::init(std::unique_ptr<platform::VNode> source) {
    platform::VContainer& root = stage();
    if (source) {
        // Remembered because display() moves the button to the top edge and hide() has to put it
        // back.
        _initialAdminPos = {source->x(), source->y()};
        _admin = root.addChild(std::move(source));
        _admin->addEventListener(
            platform::VNode::MOUSE_DOWN,
            [this](platform::Event& e) {
                // Keeps the press that toggles the panel from travelling on to other listeners.
                e.stopPropagation();
                if (_displayed)
                    hide();
                else
                    display();
            },
            platform::ListenerOptions{0, this});
        // One listener on the root is enough, since it reads _admin when it runs; a second init()
        // must not add another.
        if (!_listeningToStage) {
            _listeningToStage = true;
            platform::ListenerOptions capture{0, this};
            // In the capture phase the root hears of nodes added anywhere below it, not just of
            // its own children.
            capture.useCapture = true;
            // Whatever joins the native stage later, the admin button stays on top.
            root.addEventListener(
                platform::VNode::ADDED_TO_STAGE,
                [this](platform::Event&) {
                    platform::VContainer& r = stage();
                    if (_admin && r.getChildIndex(_admin) >= 0 &&
                        r.getChildIndex(_admin) != r.numChildren() - 1)
                        r.setChildIndex(_admin, r.numChildren() - 1);
                },
                capture);
        }
    }
    hide();
}

void BasicCacheAdminPanel::display() {
    // An open panel is closed first, so its rows and record listeners are not doubled.
    if (_displayed) hide();
    platform::VContainer& root = stage();
    if (!view()) {
        auto v = std::make_unique<platform::VContainer>();
        v->setName("adminPanel");
        _view = root.addChild(std::move(v));
    } else {
        root.setChildIndex(_view, root.numChildren() - 1);
    }
    // Raised after the panel's sprite, or the backdrop would cover the button that closes it.
    if (_admin && root.getChildIndex(_admin) >= 0) root.setChildIndex(_admin, root.numChildren() - 1);
    createValuesContainer();
    for (auto* record : _caches) {
        // Both events lead to refresh(), so a change made elsewhere in the game shows up in the
        // open fields.
        for (const char* type : {mobile::MobileCachable::CHANGE_EVENT, mobile::MobileCachable::CLEAR_EVENT})
            record->addEventListener(
                type, [this, record](platform::Event&) { refresh(record); },
                platform::ListenerOptions{0, this});
        createValuesTab(_valuesContainer, record->toObject(),
                        [this, record](platform::VTextField* f, const std::string& key) {
                            _tfToCacheInfo[f] = {record, key};
                        });
    }
    resizeValuesContainer();
    // Comes after the rows, which puts the buttons above them, and after createValuesContainer(),
    // which has moved the admin button to the top edge that the row of buttons is aligned with.
    setupButtons();
    _displayed = true;
    _view->setVisible(true);
}

void BasicCacheAdminPanel::createValuesContainer() {
    if (_admin) _admin->setY(0);
    if (!_valuesContainer) {
        platform::NativeStage& native = platform::NativeStage::instance();
        _view->addChild(kw::BuiltInGraphics::drawBg(BACKDROP_COLOR, native.stageWidth(), native.stageHeight(),
                                                    BACKDROP_ALPHA));
        _valuesContainer = _view->addChild(std::make_unique<platform::VContainer>());
    } else {
        emptyValues();
        _valuesContainer->setScale(1);
    }
    // The rows begin just below the admin button, or at the top when there is none.
    _valuesContainer->setX(0);
    _valuesContainer->setY(_admin ? _admin->y() + _admin->height() : 0);
    _fullTextHeight = 0;
}

// Adds one row per key and a bar below them. _fullTextHeight is the running y position and carries
// over between calls, so the next record continues beneath this one; callers reset it before the
// first. The callback lets the caller tie each field to its own record.
void BasicCacheAdminPanel::createValuesTab(platform::VContainer* container, const nlohmann::json& object,
                                           const ValueCallback& valueCallback) {
    std::vector<platform::VTextField*> inputs;
    double widest = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A null value gets no row, so it cannot be edited here.
        if (it->is_null()) continue;
        auto* name = container->addChild(label(it.key()));
        name->setX(0);
        name->setY(_fullTextHeight);
        auto* field = container->addChild(input(textOf(*it)));
        field->setX(name->x() + name->textWidth() + SPACING);
        field->setY(_fullTextHeight);
        field->addEventListener(
            "commit", [this, field](platform::Event&) { inputChanged(field); },
            platform::ListenerOptions{0, this});
        if (valueCallback) valueCallback(field, it.key());
        _fullTextHeight += field->textHeight() + FIELD_PADDING;
        // The last field's height becomes the scroll step, which resizeValuesContainer() then
        // scales.
        _scrollSize = field->boxHeight();
        widest = std::max(widest, name->textWidth());
        inputs.push_back(field);
    }
    auto bar = kw::BuiltInGraphics::drawBg(0x000000, 200, 5);
    bar->setY(_fullTextHeight + 10);
    double barHeight = bar->height();
    container->addChild(std::move(bar));
    // The bar starts 10 below the rows, so adding its height and 20 leaves another 10 before the
    // next record.
    _fullTextHeight += barHeight + 20;
    // The fields line up only now that the widest label is known: labels 40 and 70 wide put both
    // fields at 70 plus the spacing.
    for (auto* field : inputs) field->setX(widest + SPACING);
}

void BasicCacheAdminPanel::resizeValuesContainer(bool scaleToScreen) {
    platform::NativeStage& native = platform::NativeStage::instance();
    double w = native.stageWidth(), h = native.stageHeight();
    // Dividing by the current scale gives the unscaled width; a zero scale counts as 1. Content
    // 480 wide on a 960 stage gives a ratio of 2 and a scale of 1.6, which fills 80 percent of the
    // width.
    double cw =
        _valuesContainer->width() / (_valuesContainer->scaleX() != 0 ? _valuesContainer->scaleX() : 1);
    double ratio = cw > 0 ? w / cw : 1;
    _valuesContainer->setScale(scaleToScreen ? ratio * 0.8 : 1);
    _scrollSize *= ratio;
    bool tall = _valuesContainer->height() > h;
    // Created the first time the content is taller than the stage, then reused and only shown or
    // hidden until the panel closes.
    if (tall && !_up) {
        auto up = kw::BuiltInGraphics::drawButton(kw::_("up"));
        auto down = kw::BuiltInGraphics::drawButton(kw::_("down"));
        up->setX(w - up->width() - 5);
        up->setY(5);
        down->setX(w - down->width() - 5);
        down->setY(h - down->height() - 5);
        _up = _view->addChild(std::move(up));
        _down = _view->addChild(std::move(down));
        _up->addEventListener(
            platform::VNode::CLICK, [this](platform::Event&) { scroll(-1); },
            platform::ListenerOptions{0, this});
        _down->addEventListener(
            platform::VNode::CLICK, [this](platform::Event&) { scroll(1); },
            platform::ListenerOptions{0, this});
    }
    if (_up) _up->setVisible(tall);
    if (_down) _down->setVisible(tall);
}

void BasicCacheAdminPanel::scroll(int direction) {
    if (!_valuesContainer) return;
    double h = platform::NativeStage::instance().stageHeight();
    double y = _valuesContainer->y();
    // Scrolling down moves the content up until about three steps of it remain: with a step of 20
    // and 1000 of content at scale 1, y stops at -940. Scrolling up stops one step above the
    // stage's lower edge, at 580 on a stage 600 high.
    if (direction > 0)
        y = std::max(y - _scrollSize, -(_fullTextHeight * _valuesContainer->scaleY()) + 3 * _scrollSize);
    else
        y = std::min(y + _scrollSize, h - _scrollSize);
    _valuesContainer->setY(y);
}

void BasicCacheAdminPanel::setupButtons() {
    for (auto& [caption, button] : _buttons) _view->removeChild(button);
    _buttons.clear();
    std::vector<std::unique_ptr<kw::IPlaceable>> places;
    std::vector<kw::IPlaceable*> row;
    for (auto& b : getButtons()) {
        auto* button = _view->addChild(kw::BuiltInGraphics::drawButton(kw::_(b.caption)));
        // Copied, because the list from getButtons() is a temporary that is gone after this loop
        // while the button can be clicked much later.
        auto action = b.action;
        button->addEventListener(
            platform::VNode::CLICK, [action](platform::Event&) { action(); },
            platform::ListenerOptions{0, this});
        _buttons.emplace_back(b.caption, button);
        // This list owns the adapters and the row only points at them; the pointers stay valid
        // while the list grows, as each adapter is its own allocation.
        places.push_back(std::make_unique<NodePlace>(*button));
        row.push_back(places.back().get());
    }
    double x = _admin ? _admin->x() + _admin->width() + SPACING : SPACING;
    double y = _admin ? _admin->y() : 0;
    if (!row.empty())
        kw::BuiltInGraphics::group(row, kw::BuiltInGraphics::ORDER_HORIZONTAL, SPACING, -1, x, y);
}

// Captions stay untranslated here; setupButtons() translates them for display and buttonOf() finds
// a button by the untranslated text.
std::vector<BasicCacheAdminPanel::Button> BasicCacheAdminPanel::getButtons() {
    return {{kw::N_("Clear"), [this] { clearRecords(); }}};
}

// Gathers the distinct records behind the fields on show before clearing, as one record usually
// has several fields and should be cleared once.
void BasicCacheAdminPanel::clearRecords() {
    std::vector<mobile::MobileCachable*> records;
    for (auto& [field, info] : _tfToCacheInfo)
        if (std::find(records.begin(), records.end(), info.record) == records.end())
            records.push_back(info.record);
    for (auto* record : records) record->clear();
}

void BasicCacheAdminPanel::inputChanged(platform::VTextField* field) {
    auto it = _tfToCacheInfo.find(field);
    // Fields that a subclass added for its own data are not in this map and are left to it.
    if (it == _tfToCacheInfo.end()) return;
    CacheInfo info = it->second;
    nlohmann::json current = info.record->toObject();
    auto value = parseLike(current.contains(info.key) ? current[info.key] : nlohmann::json(), field->text());
    // Text that does not fit the value's type changes nothing, and the field shows the stored
    // value again.
    if (!value) {
        field->setText(current.contains(info.key) ? textOf(current[info.key]) : "");
        return;
    }
    nlohmann::json one = nlohmann::json::object();
    one[info.key] = *value;
    // Only the edited key is applied, then the record is saved at once, so each commit is kept
    // without a separate save step.
    info.record->fromObject(one);
    info.record->save();
}

void BasicCacheAdminPanel::refresh(mobile::MobileCachable* record) {
    nlohmann::json now = record->toObject();
    // A key the record no longer reports keeps its old text in the field.
    for (auto& [field, info] : _tfToCacheInfo)
        if (info.record == record && now.contains(info.key)) field->setText(textOf(now[info.key]));
}

void BasicCacheAdminPanel::emptyValues() {
    // A field being typed into commits first, as it does when it loses the focus.
    if (_valuesContainer) releaseFocusIn(_valuesContainer);
    // Only after the focus is released: the commit it causes looks its field up in this map.
    _tfToCacheInfo.clear();
    if (_valuesContainer) _valuesContainer->removeChildren();
}

// Walks from the focused node up through its parents, and drops the focus only if the given node
// is on that path.
void BasicCacheAdminPanel::releaseFocusIn(platform::VNode* node) {
    if (!platform::NativeStage::exists()) return;
    auto& layer = platform::NativeLayer::instance();
    for (const platform::VNode* n = layer.focus(); n; n = n->displayParent())
        if (n == node) {
            layer.setFocus(nullptr);
            return;
        }
}

// Releases the focus while the fields and their map still exist, so a half-typed value is
// committed before its field is removed. Also runs when nothing is displayed, as in init(), where
// it merely resets the state.
void BasicCacheAdminPanel::hide() {
    if (platform::VContainer* v = view()) {
        releaseFocusIn(v);
        v->removeChildren();
        v->setVisible(false);
    }
    // Without this the next display() would add a second set of listeners to each record.
    for (auto* record : _caches) record->removeListenersOf(this);
    _tfToCacheInfo.clear();
    _buttons.clear();
    _up = _down = nullptr;
    _valuesContainer = nullptr;
    if (_admin) {
        _admin->setX(_initialAdminPos.x);
        _admin->setY(_initialAdminPos.y);
    }
    _displayed = false;
}

platform::VTextField* BasicCacheAdminPanel::fieldOf(const mobile::MobileCachable* record,
                                                    const std::string& key) const {
    for (auto& [field, info] : _tfToCacheInfo)
        if (info.record == record && info.key == key) return field;
    return nullptr;
}

platform::VButton* BasicCacheAdminPanel::buttonOf(const std::string& caption) const {
    for (auto& [c, button] : _buttons)
        if (c == caption) return button;
    return nullptr;
}

// Strings appear bare, without JSON quotes; other values appear as compact JSON. Invalid UTF-8 is
// replaced, where the default handling would throw.
std::string BasicCacheAdminPanel::textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads the text as the type the value has now, or gives nothing if it does not fit. For an
// integer "2.5" is refused; for a boolean "1" and "0" work like "true" and "false". Null, arrays
// and objects, and keys the record lacks, take any valid JSON.
std::optional<nlohmann::json> BasicCacheAdminPanel::parseLike(const nlohmann::json& current,
                                                              const std::string& text) {
    if (current.is_string()) return nlohmann::json(text);
    if (current.is_number_unsigned())
        if (auto v = whole<uint64_t>(text)) return nlohmann::json(*v);
    if (current.is_number_integer() || current.is_number_unsigned()) {
        if (auto v = whole<int64_t>(text)) return nlohmann::json(*v);
        return std::nullopt;
    }
    if (current.is_number_float()) {
        if (auto v = kw::NumberReader::parse(text)) return nlohmann::json(*v);
        return std::nullopt;
    }
    if (current.is_boolean()) {
        if (text == "true" || text == "1") return nlohmann::json(true);
        if (text == "false" || text == "0") return nlohmann::json(false);
        return std::nullopt;
    }
    // What is typed here is saved with the profile, and read at every start.
    nlohmann::json parsed = platform::JsonInput::parse(text);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

}  // namespace controller
