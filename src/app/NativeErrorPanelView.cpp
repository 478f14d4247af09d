/*
 * Builds the error panel as a node tree on the native layer's root and keeps it the last child
 * there for as long as it is up. show() adds the tree and raises the layer's panel gate, and a
 * capturing listener then calls putOnTop() when something else arrives on the stage. hide()
 * unhooks the tree but parks it, since it may run inside a press on one of the panel's own nodes,
 * and lowers the gate from a zero-delay timer. The tree has one owner at a time: the root,
 * _offStage after a clean-up, or _retired once closed.
 */
#include "app/NativeErrorPanelView.h"

#include "kw/errors/ErrorPanel.h"
#include "kw/errors/MobileErrorsManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VTextField.h"

namespace app {

namespace {
using kw::ErrorPanel;

// Serves both the visible text and lineCounter(), so lines are counted with the same font, width
// and wrapping that the panel shows.
std::unique_ptr<platform::VTextField> errorField() {
    auto field = std::make_unique<platform::VTextField>();
    platform::TextFormat format;
    format.size = ErrorPanel::FONT_SIZE;
    format.bold = true;
    format.color = ErrorPanel::TEXT_COLOR;
    field->setDefaultTextFormat(format);
    field->setWidth(ErrorPanel::TEXT_WIDTH);
    field->setHeight(ErrorPanel::TEXT_HEIGHT);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setSelectable(false);
    return field;
}

// A node counts as inside itself, which putOnTop() relies on; a null node is inside nothing.
bool inside(const platform::VNode* node, const platform::VNode* ancestor) {
    for (const platform::VNode* n = node; n; n = n->displayParent())
        if (n == ancestor) return true;
    return false;
}

// The mobile errors manager gets the press when it is the installed one; otherwise the panel is
// pressed directly, and a null panel drops the press.
void pressAt(double x, double y, ErrorPanel* panel) {
    if (kw::ErrorsManager::isInitialized())
        if (auto* m = dynamic_cast<kw::MobileErrorsManager*>(&kw::ErrorsManager::instance())) {
            m->press(x, y);
            return;
        }
    if (panel) panel->press(x, y);
}
}  // namespace

NativeErrorPanelView::NativeErrorPanelView() = default;

// detach() goes first because its hide() may start the release timer. That timer's callback holds
// this object, so it is cleared next, and the gate it would have lowered is lowered here.
NativeErrorPanelView::~NativeErrorPanelView() {
    detach();
    if (_releaseTimer && platform::NativeStage::exists())
        platform::NativeStage::instance().timers().clear(_releaseTimer);
    if (_gateHeld && platform::NativeStage::exists()) platform::NativeLayer::instance().setPanelUp(false);
}

// The unnamed arguments are ignored: the measure comes from errorField(). The lambda captures
// nothing, so it does not depend on this view staying alive.
kw::ErrorPanel::LineCounter NativeErrorPanelView::lineCounter() const {
    return [](const std::string& text, double, int, bool) {
        auto field = errorField();
        field->setText(text);
        return kw::ErrorPanel::TextLines{field->numLines(), field->maxScrollV()};
    };
}

void NativeErrorPanelView::show(ErrorPanel& panel) {
    // A second show() replaces the panel that is up instead of stacking another one.
    detach();
    // Held without ownership: the panel must stay alive until hide() clears the pointer.
    _panel = &panel;
    auto& layer = platform::NativeLayer::instance();
    auto root = std::make_unique<platform::VContainer>();
    root->setName("errorPanel");
    root->addChild(
        kw::BuiltInGraphics::drawBg(ErrorPanel::BACKDROP, panel.stageWidth(), panel.stageHeight(), 0.5));

    auto group = std::make_unique<platform::VContainer>();
    group->addChild(
        kw::BuiltInGraphics::drawBg(ErrorPanel::TEXT_BG, ErrorPanel::TEXT_WIDTH, ErrorPanel::TEXT_HEIGHT));
    auto field = errorField();
    field->setText(panel.text());
    // Points into the tree, which owns the field; hide() clears it together with _node.
    _text = group->addChild(std::move(field));
    auto button = [&](const std::string& label, const ErrorPanel::Box& box) {
        auto b = kw::BuiltInGraphics::drawButton(label, ErrorPanel::BUTTON_UP, ErrorPanel::BUTTON_TEXT,
                                                 ErrorPanel::BUTTON_DOWN, ErrorPanel::BUTTON_OVER, box.width,
                                                 box.height);
        b->setX(box.x);
        b->setY(box.y);
        group->addChild(std::move(b));
    };
    button("-", ErrorPanel::minusBox());
    button("+", ErrorPanel::plusBox());
    button(kw::MobileErrorsManager::closeLabel(), ErrorPanel::closeBox());
    // Scale and position apply to the text and buttons only; the backdrop sits directly in the
    // root at full stage size.
    group->setScale(panel.scale());
    group->setX(panel.groupX());
    group->setY(panel.groupY());
    root->addChild(std::move(group));

    // The panel answers the press itself, not the release, and nothing beneath hears it.
    root->addEventListener(platform::VNode::MOUSE_DOWN, [this](platform::Event& e) {
        e.stopPropagation();
        if (const auto* at = e.dataAs<platform::Point>()) pressAt(at->x, at->y, _panel);
    });
    _node = layer.root().addChild(std::move(root));
    changed(panel);

    platform::ListenerOptions capture;
    // The owner tag is what lets hide() remove this listener with removeListenersOf(this).
    capture.owner = this;
    // In the capture phase the root hears of additions at any depth, not just of its own new
    // children.
    capture.useCapture = true;
    layer.root().addEventListener(
        platform::VNode::ADDED_TO_STAGE,
        [this](platform::Event& e) { putOnTop(dynamic_cast<platform::VNode*>(e.target())); }, capture);
    layer.setPanelUp(true);
    _gateHeld = true;
}

void NativeErrorPanelView::changed(ErrorPanel& panel) {
    if (_text) _text->setScrollV(panel.scrollV());
}

void NativeErrorPanelView::hide() {
    if (!_node) return;
    auto& layer = platform::NativeLayer::instance();
    layer.root().removeListenersOf(this);
    // Without a parent the node was taken off by the clean-up and is owned by _offStage, so it is
    // retired from there.
    if (_node->parent())
        _retired = _node->parent()->removeChild(_node);
    else
        _retired = std::move(_offStage);
    _offStage.reset();
    _node = nullptr;
    _text = nullptr;
    _panel = nullptr;
    // The press that closed the panel is still being delivered: the GPU stage must not get it.
    if (_releaseTimer || !platform::NativeStage::exists()) return;
    _releaseTimer = platform::NativeStage::instance().timers().setTimeout(0, [this] {
        _releaseTimer = 0;
        // A new panel may have been shown before the timer fired; the gate then stays up for it.
        if (_node) return;
        platform::NativeLayer::instance().setPanelUp(false);
        _gateHeld = false;
    });
}

// hide() returns early when no panel is up, but a tree retired by an earlier hide() is still
// deleted here.
void NativeErrorPanelView::detach() {
    hide();
    _retired.reset();
}

// Only the panel's own node is kept; for another node the pointer is left untouched and the caller
// still owns it.
void NativeErrorPanelView::takeBack(std::unique_ptr<platform::VNode>& node) {
    if (_node && node.get() == _node) _offStage = std::move(node);
}

void NativeErrorPanelView::putOnTop(platform::VNode* added) {
    // Putting the panel back raises the same event for the panel itself; the inside() test stops
    // that from running in circles.
    if (!_node || !added || inside(added, _node)) return;
    auto& root = platform::NativeLayer::instance().root();
    if (_offStage) {
        // Taken off by the clean-up: back on the stage, above what just came.
        auto node = std::move(_offStage);
        root.addChild(std::move(node));
    } else if (_node->parent() == &root && root.getChildIndex(_node) != root.numChildren() - 1) {
        // With five children and the panel at index 3, it moves to index 4; a panel already last
        // is left alone.
        root.setChildIndex(_node, root.numChildren() - 1);
    }
}

}  // namespace app
