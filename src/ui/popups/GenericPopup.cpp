/*
 * Shows a message box whose texts, buttons and look come from one earlier call. prepare only
 * stores these values; init reads them to build the panels, texts and button plates inside the
 * shared container, and display then has the base class centre the result before it slides in. The
 * edit methods redraw one text in a box that is already built and store it for the next build. The
 * text styles are looked up in the assets manager, so registerAssets has to come first; without
 * them the box is drawn with no texts.
 */
#include "ui/popups/GenericPopup.h"

#include "kw/ui/builtin/BuiltInGraphics.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/PauseScreen.h"
#include "ui/popups/PopupTextFields.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {
// The green art takes about twice the scale of the other button arts; makePlate also uses the
// green pair when no art name is given.
constexpr double GREEN_SCALE_X = 1.9, GREEN_SCALE_Y = 2.05;
constexpr double OTHER_SCALE_X = 0.96, OTHER_SCALE_Y = 1.05;
constexpr double TITLE_RAISE = 5;         // px
constexpr double PLATE_FROM_BOTTOM = 20;  // px
}  // namespace

// An empty function still yields a non-empty Callback, so the button is made as usual and its
// click does nothing.
GenericPopup::Callback GenericPopup::call(std::function<void()> fn) {
    return [fn = std::move(fn)](platform::Event&) {
        if (fn) fn();
    };
}

GenericPopup::GenericPopup(bool, bool isCustom, double scaleTo)
    : BasePopup(false), _custom(isCustom), _scaleTo(scaleTo), _colors{GREEN_BTN, BLUE_BTN} {}

GenericPopup::~GenericPopup() = default;

void GenericPopup::registerAssets() {
    view::AssetsManager::instance().registerSkinnedObject(std::make_unique<PopupTextFields>(),
                                                          PopupTextFields::NAME);
}

// Only stores: a box already built keeps its look until init runs again. The parent is held by its
// weak handle, so one that is gone by the time of display or dispose is skipped; no parent gives
// an empty handle, which locks to null.
void GenericPopup::prepare(const std::string& title, const std::string& description,
                           const std::vector<std::string>& buttonCaptions,
                           const std::vector<Callback>& buttonCallbacks, int height, bool closeButton,
                           const std::vector<std::string>& buttonColors,
                           const std::vector<std::string>& buttonSounds, Screen* parentToInhib) {
    _title = title;
    _description = description;
    _captions = buttonCaptions;
    _callbacks = buttonCallbacks;
    _height = height;
    _closeButton = closeButton;
    _colors = buttonColors;
    _sounds = buttonSounds;
    _toBlock = parentToInhib ? parentToInhib->handle() : std::weak_ptr<Screen*>();
}

// Each call clones the registered style, so setting the height here leaves the shared one as it
// was. Null means that the style is not there, and callers then leave out the text.
std::unique_ptr<view::CachedTextField> GenericPopup::textField(double height) const {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<PopupTextFields>(PopupTextFields::NAME);
    if (!fields || !fields->_genericPopupTf) return nullptr;
    auto field = fields->_genericPopupTf->clone();
    field->setHeight(height);
    return field;
}

// The index must lie within both the captions and the callbacks, which init checks before each
// call. Sounds may be fewer: a button without one keeps its own.
std::unique_ptr<platform::Sprite> GenericPopup::makePlate(size_t index, const std::string& art) {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<PopupTextFields>(PopupTextFields::NAME);
    const view::CachedTextField* style = fields ? fields->_genericPopupBtnTf : nullptr;
    bool green = art.empty() || art == GREEN_BTN;
    auto button = Button::createButton(art, true, style, 0, 0, green ? GREEN_SCALE_X : OTHER_SCALE_X,
                                       green ? GREEN_SCALE_Y : OTHER_SCALE_Y);
    if (index < _sounds.size()) button->setSoundToPlay(_sounds[index]);
    button->setText(_captions[index]);
    // The listener holds its own copy, so a later prepare that replaces the list does not change
    // what this button runs.
    Callback callback = _callbacks[index];
    button->addEventListener(Button::EVENT_CLICK, [callback](platform::Event& e) {
        if (callback) callback(e);
    });
    // Noted before the move below hands the button to its plate. Buttons of earlier builds stay in
    // the list, and the base class keeps those builds until dispose.
    _buttons.push_back(button.get());
    return PauseScreen::createButtonBg(std::move(button), "pauseBg", 0, 0, 1.5);
}

void GenericPopup::init() {
    BasePopup::init();
    auto& assets = view::AssetsManager::instance();
    auto* top = _container->addChild(assets.createImage("topPopupBg"));
    top->setPosition(0, 0);
    platform::DisplayObject* bottom = nullptr;
    if (!_custom) {
        _panel = _container->addChild(assets.createImage("middlePopupBg"));
        bottom = _container->addChild(assets.createImage("bottomPopupBg"));
    } else {
        _panel = _container->addChild(assets.createImage("customPopupBg"));
    }
    auto& stage = platform::NativeStage::instance();
    auto* dim = addChild(assets.createImage("MessageBg"));
    dim->setPosition(0, 0);
    dim->setWidth(stage.stageWidth());
    dim->setHeight(stage.stageHeight());

    // The field is kept as a member because editTitle renders from it again after the build.
    _titleField = textField(TITLE_HEIGHT);
    _titleSprite = nullptr;
    if (_titleField)
        if (auto sprite = _titleField->flattenCopy(_title)) {
            sprite->setY(sprite->y() - TITLE_RAISE);
            _titleSprite = _container->addChild(std::move(sprite));
        }
    _descriptionField = textField(DESCRIPTION_HEIGHT);
    _descriptionSprite = nullptr;
    if (_descriptionField)
        if (auto sprite = _descriptionField->flattenCopy(_description))
            _descriptionSprite = _container->addChild(std::move(sprite));

    platform::Sprite* first = nullptr;
    if (!_captions.empty() && !_callbacks.empty()) {
        std::string art = _colors.empty() || _colors[0] == GREEN_BTN ? GREEN_BTN : _colors[0];
        first = _container->addChild(makePlate(0, art));
        first->setX(kw::BuiltInGraphics::centred(_container->width(), first->width()));
    }

    // The pieces are stacked by measured height. With a top piece 60 high the panel goes to 60, is
    // stretched to 140, and the bottom piece follows at 200. The custom art is one panel, left at
    // its own height, with the description 180 below its top.
    if (!_custom) {
        _panel->setY(top->y() + top->height());
        if (_descriptionSprite) _descriptionSprite->setY(_panel->y());
        _panel->setHeight(MIDDLE_HEIGHT);
        bottom->setY(_panel->y() + MIDDLE_HEIGHT);
    } else {
        _panel->setY(top->y() + top->height());
        if (_descriptionSprite) _descriptionSprite->setY(_panel->y() + CUSTOM_DESCRIPTION_Y);
    }
    // The height is read only now, with the panels in place: at 400 the plate goes to y 380 and
    // overlaps the box by 20.
    if (first) first->setY(_container->height() - PLATE_FROM_BOTTOM);

    if (first && _captions.size() >= 2 && _callbacks.size() >= 2) {
        std::string art = _colors.size() >= 2 ? _colors[1] : std::string();
        auto* second = _container->addChild(makePlate(1, art));
        double w1 = first->width(), w2 = second->width();
        // Leaves three equal gaps around the two shrunken plates. In a container 520 wide with
        // plates of 200, each shrinks to 140, the gap is (520 - 280) / 3 = 80, and the second
        // starts at 140 + 160 = 300 and ends at 440, 80 short of the edge. Both widths were read
        // before the scaling below.
        first->setX((_container->width() - PLATE_SCALE * w1 - PLATE_SCALE * w2) / 3);
        second->setY(first->y());
        second->setX(PLATE_SCALE * w1 + 2 * first->x());
        first->setScale(PLATE_SCALE);
        second->setScale(PLATE_SCALE);
    }

    _container->setScale(view::AssetsManager::scale * _scaleTo);
    // Taken off and added again, so that it lies above the dim.
    auto again = removeChild(_container);
    _container = addChild(std::move(again));
}

void GenericPopup::display(bool) {
    BasePopup::display(false);
    if (!onRoot() || !_container) return;
    double H = platform::NativeStage::instance().stageHeight();
    // Needs the centred container, so it follows the base call. A third of the button overlaps the
    // box's right edge: with the edge at 800 and a button 60 wide, x is 780.
    if (_closeButton) {
        Button* close = createBackButton("buttonClose", std::nullopt, false);
        close->setX(_container->x() + _container->width() - close->width() / 3);
        close->setY(_container->y() - close->height() / 3);
        platform::Tweener::from(close, SLIDE_DURATION, {{"y", 2 * H}}, {.ease = platform::Ease::QuartOut});
    }
    // The slide ends at the y the container has now, so the centring must be done before it
    // starts. The close button shares its duration and easing, so the two arrive together.
    platform::Tweener::from(_container, SLIDE_DURATION, {{"y", 2 * H}}, {.ease = platform::Ease::QuartOut});
    // dispose lifts this block again.
    if (auto block = _toBlock.lock()) (*block)->inhibateTouch(true);
}

void GenericPopup::backClickedHandler(platform::Event& event) {
    BasePopup::backClickedHandler(event);
    hide();
}

void GenericPopup::editTitle(const std::string& message) {
    _title = message;
    if (!_container || !_titleField) return;
    // Read before the removal, so that the new sprite takes the old one's depth. With no old
    // sprite the new one goes on top.
    int index = _titleSprite ? _container->getChildIndex(_titleSprite) : _container->numChildren();
    if (_titleSprite) _container->removeChild(_titleSprite, true);
    _titleSprite = nullptr;
    if (auto sprite = _titleField->flattenCopy(message)) {
        sprite->setY(sprite->y() - TITLE_RAISE);
        _titleSprite = _container->addChildAt(std::move(sprite), std::max(0, index));
    }
}

void GenericPopup::editDescription(const std::string& message) {
    _description = message;
    if (!_container || !_descriptionField) return;
    int index =
        _descriptionSprite ? _container->getChildIndex(_descriptionSprite) : _container->numChildren();
    if (_descriptionSprite) _container->removeChild(_descriptionSprite, true);
    _descriptionSprite = nullptr;
    if (auto sprite = _descriptionField->flattenCopy(message)) {
        // Repeats the placement of init: with the panel at 60, the text goes to 60, or to 240 in
        // the custom box. A change to one must be made in the other.
        sprite->setY(_panel ? _panel->y() + (_custom ? CUSTOM_DESCRIPTION_Y : 0) : sprite->y());
        _descriptionSprite = _container->addChildAt(std::move(sprite), std::max(0, index));
    }
}

void GenericPopup::dispose() {
    if (isDisposed()) return;
    if (auto block = _toBlock.lock()) (*block)->inhibateTouch(false);
    _toBlock.reset();
    BasePopup::dispose();
    _titleSprite = _descriptionSprite = _panel = nullptr;
    // The fields were never added to the display tree, only their flattened sprites were, so they
    // are disposed here separately.
    if (_titleField) _titleField->dispose();
    if (_descriptionField) _descriptionField->dispose();
    _titleField.reset();
    _descriptionField.reset();
}

}  // namespace ui
