/*
 * Gives the fitting code access to platform text fields through adapters kept in one map, keyed by
 * the field's address. The first of() call makes the adapter and hangs a Lifetime on the field as
 * a listener. When that listener goes, the adapter is forgotten by TextFieldManager and erased
 * from the map. The remaining methods read or write the field directly, so the adapter caches no
 * text or size.
 */
#include "kw/i18n/NativeTextField.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "kw/i18n/TextFieldManager.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/vector/VTextField.h"

namespace kw {

namespace {
// The field's own listener list owns this: when the field is deleted, so is the adapter.
constexpr const char* LIFETIME = "tarvolo.textFieldLifetime";

using Adapters = std::unordered_map<platform::VTextField*, std::unique_ptr<NativeTextField>>;

// Never destroyed at exit: fields that go with static objects still take their adapters along.
Adapters& adapters() {
    static platform::NeverDestroyed<Adapters> m;
    return m.get();
}

// Drops the adapter when destroyed. It cannot be copied, since each copy would drop the same
// adapter again.
struct Lifetime {
    NativeTextField* adapter = nullptr;
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() {
        if (!adapter) return;
        // The manager must forget the adapter first, because the erase below destroys it. Only the
        // field's address is used as the key, as the field itself may be going away.
        TextFieldManager::instance().forget(*adapter);
        adapters().erase(&adapter->field());
    }
};
}  // namespace

NativeTextField& NativeTextField::of(platform::VTextField& field) {
    auto it = adapters().find(&field);
    if (it != adapters().end()) return *it->second;
    std::unique_ptr<NativeTextField> owned(new NativeTextField(field));
    auto* adapter = owned.get();
    adapters()[&field] = std::move(owned);
    // Shared, because a std::function needs a callable that can be copied; the Lifetime ends with
    // the last copy.
    auto lifetime = std::make_shared<Lifetime>();
    lifetime->adapter = adapter;
    // The callback does nothing; its capture is what counts. Removing this listener would
    // therefore destroy the adapter while the field still lives.
    field.addEventListener(LIFETIME, [lifetime](platform::Event&) {});
    return *adapter;
}

int NativeTextField::liveCount() {
    return static_cast<int>(adapters().size());
}

NativeTextField::NativeTextField(platform::VTextField& field) : _field(field) {}
NativeTextField::~NativeTextField() = default;

std::string NativeTextField::name() const {
    return _field.name();
}
std::string NativeTextField::text() const {
    return _field.text();
}
void NativeTextField::setText(const std::string& text) {
    _field.setText(text);
}
std::string NativeTextField::htmlText() const {
    return _field.htmlText();
}
void NativeTextField::setHtmlText(const std::string& html) {
    _field.setHtmlText(html);
}
bool NativeTextField::multiline() const {
    return _field.multiline();
}

bool NativeTextField::widthFollowsText() const {
    // With word wrap on, the width limits the lines even in an auto-sized field, so there is still
    // a width to fit.
    return _field.autoSize() != platform::VTextField::AutoSize::None && !_field.wordWrap();
}
int NativeTextField::fontSize() const {
    // Rounds to the nearest whole size: 11.5 gives 12.
    return static_cast<int>(std::lround(_field.getTextFormat().size));
}
int NativeTextField::defaultFontSize() const {
    return static_cast<int>(std::lround(_field.defaultTextFormat().size));
}

void NativeTextField::applyFontSize(int size) {
    // Native fields have no style sheets: the size goes on the whole text and the default format.
    auto format = _field.getTextFormat();
    format.size = size;
    // Empty text has no characters to format; the default format set below covers text written
    // later.
    if (!_field.text().empty()) _field.setTextFormat(format);
    // The default format is fetched on its own, so only its size changes and its other settings
    // are not overwritten by those of the current text.
    auto defaults = _field.defaultTextFormat();
    defaults.size = size;
    _field.setDefaultTextFormat(defaults);
}

int NativeTextField::leading() const {
    return static_cast<int>(_field.getTextFormat().leading);
}
int NativeTextField::numLines() const {
    return _field.numLines();
}
double NativeTextField::textWidth() const {
    return _field.textWidth();
}
double NativeTextField::textHeight() const {
    return _field.textHeight();
}
double NativeTextField::firstLineHeight() const {
    return _field.getLineMetrics(0).height;
}
double NativeTextField::width() const {
    // A mirrored field has a negative scale, yet its width must stay positive: a box of 100 at
    // scale -0.5 gives 50.
    return _field.boxWidth() * std::abs(_field.scaleX());
}
double NativeTextField::height() const {
    return _field.boxHeight() * std::abs(_field.scaleY());
}
double NativeTextField::scaleX() const {
    return _field.scaleX();
}
double NativeTextField::scaleY() const {
    return _field.scaleY();
}
double NativeTextField::y() const {
    return _field.y();
}
void NativeTextField::setY(double y) {
    _field.setY(y);
}

}  // namespace kw
