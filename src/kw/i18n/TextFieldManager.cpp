/*
 * Has the message catalogue read when init() asks for it, and translates text fields as they join
 * the stage. A capture listener on the stage's root hands each new text field to fieldAdded(),
 * which keeps one delegate per accepted field. While the catalogue is being read the delegates are
 * only gathered, and relay() translates them on completion; a failed reading ends the watch.
 * Listeners on the catalogue and on the root carry this object as their owner, which is how they
 * are removed.
 */
#include "kw/i18n/TextFieldManager.h"

#include <memory>
#include <stdexcept>

#include "kw/i18n/Catalogue.h"
#include "kw/i18n/CatalogueStream.h"
#include "kw/i18n/NativeTextField.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VTextField.h"

namespace kw {

namespace {
// A caption inside a button state: the field's parent is a state whose owner is a button.
bool isButtonCaption(const platform::VNode& field) {
    const platform::VNode* state = field.parent();
    const platform::VNode* owner = state ? state->displayParent() : nullptr;
    return owner && owner->kind() == platform::VKind::Button;
}

TextFieldManager*& live() {
    static TextFieldManager* p = nullptr;
    return p;
}
// Never destroyed at exit: the two singletons refer to each other while they go.
std::unique_ptr<TextFieldManager>& slot() {
    static platform::NeverDestroyed<std::unique_ptr<TextFieldManager>> s;
    return s.get();
}
}  // namespace

TextFieldManager::TextFieldManager() {
    if (live()) throw std::logic_error("singleton already instantiated");
    live() = this;
}

TextFieldManager::~TextFieldManager() {
    // The catalogue's listeners capture this, so they have to go before the object does.
    Catalogue::instance().removeListenersOf(this);
    unwatch();
    if (live() == this) live() = nullptr;
}

TextFieldManager& TextFieldManager::instance() {
    // Throws when a manager was constructed directly and still lives, since the slot is then empty
    // but live() is set.
    if (!slot()) slot() = std::make_unique<TextFieldManager>();
    return *slot();
}

void TextFieldManager::resetForTests() {
    slot().reset();
}

void TextFieldManager::init(platform::NativeStage* stage, const std::string& locale,
                            const std::string& localesPath, bool loadDefaultLocale,
                            const std::string& domainName, CatalogueStream* inputStream) {
    // An empty locale or en_US needs no catalogue unless loadDefaultLocale is set; the call then
    // neither keeps the stage nor watches it.
    if ((!locale.empty() && locale != DEFAULT_LOCALE) || loadDefaultLocale) {
        _pending = true;
        auto& reader = Catalogue::instance();
        reader.choose(domainName, localesPath, locale);
        // Without this, a second init() would have each event relayed twice.
        reader.removeListenersOf(this);
        reader.addEventListener(
            platform::Event::COMPLETE, [this](platform::Event&) { relay(platform::Event::COMPLETE); },
            platform::ListenerOptions{0, this});
        reader.addEventListener(
            platform::Event::IO_ERROR, [this](platform::Event&) { relay(platform::Event::IO_ERROR); },
            platform::ListenerOptions{0, this});
        // The stage is set first because watch() does nothing without one. Both come before the
        // reading, so that fields joining meanwhile are gathered.
        _stage = stage;
        watch();
        if (inputStream)
            reader.readFromStream(*inputStream);
        else
            reader.load();
        return;
    }
    _pending = false;
    dispatchEventWith(platform::Event::COMPLETE);
}

void TextFieldManager::relay(const char* type) {
    // Cleared before the dispatch, so that listeners already find ready() true.
    _pending = false;
    if (std::string(type) == platform::Event::IO_ERROR) {
        _stage = nullptr;
        unwatch();
    } else {
        for (auto& [field, delegate] : _delegates) delegate->translate();
    }
    dispatchEventWith(type);
}

// The key is the field's address and the delegate refers to the field. forget() has to be called
// when a field goes, or a later field at the same address would be given the old delegate. Until
// then the returned reference stays valid.
TextFieldDelegate& TextFieldManager::getDelegate(ITextField& field) {
    auto it = _delegates.find(&field);
    if (it != _delegates.end()) return *it->second;
    auto delegate = std::make_unique<TextFieldDelegate>(field);
    dispatchEventWith(ADDED, delegate.get());
    return *(_delegates[&field] = std::move(delegate));
}

void TextFieldManager::setVerticalAlign(ITextField& field, const std::string& align) {
    getDelegate(field).setVerticalAlign(align);
}

void TextFieldManager::setText(ITextField& field, const std::string& text, bool autoTranslate) {
    auto& d = getDelegate(field);
    d.setText(text, autoTranslate);
    dispatchEventWith(TRANSLATED, &d);
}

void TextFieldManager::fitText(ITextField& field) {
    auto& d = getDelegate(field);
    d.setText(std::nullopt, false);
    dispatchEventWith(TRANSLATED, &d);
}

void TextFieldManager::forceSize(ITextField& field, int size) {
    getDelegate(field).forceSize(size);
}

void TextFieldManager::translate(ITextField& field) {
    auto& d = getDelegate(field);
    d.translate();
    dispatchEventWith(TRANSLATED, &d);
}

void TextFieldManager::fieldAdded(ITextField& field, bool captionOfButton) {
    if (!_stage) return;
    // Searching back from position 0 tests the prefix alone: stfTitle passes, mystf does not.
    if (field.name().rfind(STATIC_TEXTFIELD_PREFIX, 0) != 0 && !captionOfButton) return;
    auto& d = getDelegate(field);
    // The delegate now exists, so relay() will translate it once the catalogue is complete.
    if (_pending) return;
    d.translate();
    dispatchEventWith(TRANSLATED, &d);
}

void TextFieldManager::watch() {
    unwatch();
    if (!_stage) return;
    // Every native node that joins the stage, descendants included, passes the root's capture.
    auto& root = platform::NativeLayer::instance().root();
    platform::ListenerOptions capture;
    capture.owner = this;
    capture.useCapture = true;
    root.addEventListener(
        platform::VNode::ADDED_TO_STAGE,
        [this](platform::Event& e) {
            auto* node = dynamic_cast<platform::VNode*>(e.target());
            if (!node || node->kind() != platform::VKind::TextField) return;
            auto& field = static_cast<platform::VTextField&>(*node);
            fieldAdded(NativeTextField::of(field), isButtonCaption(field));
        },
        capture);
    _watched = &root;
}

// _watched is only compared as an address, so it may name a root that no longer exists.
void TextFieldManager::unwatch() {
    // The layer's root is replaced when a stage goes; only the live one can be unhooked.
    if (_watched && platform::VNode::stageRoot() == _watched) {
        auto* root = const_cast<platform::VNode*>(platform::VNode::stageRoot());
        root->removeListenersOf(this);
    }
    _watched = nullptr;
}

void TextFieldManager::decorateHyperLinks(ITextField& field, const std::string& text) {
    std::string out;
    // The underline and font tags are opened before a link and closed after it in reverse order,
    // which keeps the nesting valid. Other bytes are copied one by one, so UTF-8 text comes
    // through unchanged.
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "<a") == 0) {
            out += "<u><font color='#3B5998'><a";
            i += 2;
        } else if (text.compare(i, 4, "</a>") == 0) {
            out += "</a></font></u>";
            i += 4;
        } else {
            out += text[i++];
        }
    }
    field.setHtmlText(out);
}

}  // namespace kw
