/*
 * Shows GenericPopup over an ordinary screen and checks its layout, buttons, stacking, closing and
 * lifetime. The fixture loads the popup art and displays one scene, which every popup then lies
 * on. A popup is created, given its content by prepare() and put on the root by display(). hide()
 * takes it off without disposing it, so it can be prepared and shown again. Button callbacks and
 * screen events go into a common log, by which the tests see who was called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Image.h"
#include "platform/vector/VShape.h"
#include "ui/Button.h"
#include "ui/PauseScreen.h"
#include "ui/ScreenFixture.h"
#include "ui/popups/GenericPopup.h"
#include "view/FrameClip.h"

using ui::Button;
using ui::GenericPopup;
using ui::Screen;

namespace {

class PopupTest : public screentest::ScreenApp {
  protected:
    void SetUp() override {
        screentest::ScreenApp::SetUp();
        // Set before the art is loaded, so that it is registered at scale 1 whatever an earlier
        // test left behind.
        view::AssetsManager::scale = 1;
        loadArt([] {
            view::AssetsManager::instance().registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(),
                                                                  "textFields");
            GenericPopup::registerAssets();
            view::AssetsManager::instance().registerDisplayObject(viewtest::box(0, 0, 620, 300, 0xfff0d0),
                                                                  "customPopupBg");
        });
        scene = screen("A", true, true, true);
        // Popups need a current screen beneath them; the frames let the scene get onto the root
        // first.
        scene->display();
        frames(3);
    }
    GenericPopup* popup(bool custom = false) { return Screen::create<GenericPopup>(false, custom); }
    // The text is captured by value, so the callback stays valid after note() returns.
    GenericPopup::Callback note(const std::string& what) {
        return [this, what](platform::Event&) { log.add(what); };
    }
    screentest::RecordingScreen* scene = nullptr;
};

}  // namespace

TEST_F(PopupTest, AButtonNeedsBothACaptionAndACallback) {
    // The number of buttons is the smaller of the two counts: two captions with one callback give
    // one button, and two callbacks without a caption give none.
    struct Case {
        std::vector<std::string> captions;
        size_t callbacks, buttons;
    } cases[] = {{{}, 0, 0}, {{"Ok", "Cancel"}, 1, 1}, {{"Ok"}, 2, 1}, {{"Ok", "Cancel"}, 2, 2}, {{}, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.captions.size());
        auto* p = popup();
        std::vector<GenericPopup::Callback> callbacks(c.callbacks, note("clicked"));
        p->prepare("Title", "Text", c.captions, callbacks);
        p->display();
        EXPECT_EQ(p->buttons().size(), c.buttons);
        if (c.buttons == 0) {
            // Each button would add a plate to the container, so five children also show that no
            // empty plate was left behind.
            EXPECT_EQ(p->container()->numChildren(), 5)
                << "top, middle and bottom panels, title, description";
        }
        // Hiding alone keeps the popup alive, so each one is disposed before the next case.
        p->hide();
        p->dispose();
    }
}

TEST_F(PopupTest, ColoursScalesAndPlatesOfTheTwoButtons) {
    auto* p = popup();
    p->prepare("Title", "Text", {"Ok", "No"}, {note("ok"), note("no")}, 120, false,
               {GenericPopup::BLUE_BTN, GenericPopup::RED_BTN});
    p->display();
    ASSERT_EQ(p->buttons().size(), 2u);
    // The buttons come in the order of the captions. Each sits on a plate, its parent, so
    // positions are compared between the plates.
    Button* first = p->buttons()[0];
    Button* second = p->buttons()[1];
    EXPECT_DOUBLE_EQ(first->viewMc()->scaleX(), 0.96);
    EXPECT_DOUBLE_EQ(first->viewMc()->scaleY(), 1.05);
    EXPECT_DOUBLE_EQ(first->parent()->scale(), GenericPopup::PLATE_SCALE);
    EXPECT_DOUBLE_EQ(second->parent()->scale(), GenericPopup::PLATE_SCALE);
    EXPECT_EQ(first->parent()->y(), second->parent()->y());
    EXPECT_LT(first->parent()->x() + first->parent()->width(), second->parent()->x()) << "side by side";
    EXPECT_EQ(first->text(), "Ok");

    auto* green = popup();
    green->prepare("Title", "Text", {"Ok"}, {note("ok")}, 120, false, {});
    green->display();
    ASSERT_EQ(green->buttons().size(), 1u);
    EXPECT_DOUBLE_EQ(green->buttons()[0]->viewMc()->scaleX(), 1.9) << "smallGreen when no colour is given";
    EXPECT_DOUBLE_EQ(green->buttons()[0]->viewMc()->scaleY(), 2.05);
    platform::DisplayObject* plate = green->buttons()[0]->parent();
    platform::DisplayObject* bottom = green->container()->getChildAt(2);
    // Children 0 to 2 are the top, middle and bottom panels. The plate's top edge lies 20 above
    // the lower edge of the bottom panel, so the plate hangs out below it.
    EXPECT_DOUBLE_EQ(plate->y(), bottom->y() + bottom->height() - 20) << "20 above the container's bottom";
    EXPECT_DOUBLE_EQ(bottom->y(), green->container()->getChildAt(0)->height() + GenericPopup::MIDDLE_HEIGHT)
        << "under a middle panel 140 high";
    // Once it has slid in, a click calls the callback.
    frames(50);
    // The point lies 20 inside the button's corner. Before the slide has ended the button is still
    // below the stage and could not be hit.
    tap(green->buttons()[0]->getBounds(nullptr).x + 20, green->buttons()[0]->getBounds(nullptr).y + 20);
    EXPECT_TRUE(log.has("ok"));
}

// The queue holds the shown screen and one waiting, so C is dropped. A popup goes past the queue:
// it is on the root at once, while the queue and the current screen stay as they were.
TEST_F(PopupTest, APopupGoesOnTopAtOnceEvenWhileTwoScreensAreQueued) {
    auto* b = screen("B");
    b->display();
    auto* c = screen("C");
    c->display();  // dropped
    auto* p = popup();
    p->prepare("Title", "Text");
    p->display(true);
    EXPECT_EQ(onRoot(), (std::vector<Screen*>{scene, p}));
    EXPECT_EQ(Screen::queue(), (std::vector<Screen*>{scene, b}));
    EXPECT_EQ(Screen::currentScreen(), scene);
    // The full-stage dim, then the content above it.
    auto* dim = dynamic_cast<platform::Image*>(p->getChildAt(0));
    ASSERT_NE(dim, nullptr);
    EXPECT_DOUBLE_EQ(dim->width(), 960);
    EXPECT_DOUBLE_EQ(dim->height(), 640);
    // Index -1 reaches the last child, so nothing in the popup lies above its content.
    EXPECT_EQ(p->getChildAt(-1), p->container());
}

TEST_F(PopupTest, PopupsStackAndTheBackKeyClosesOnlyOneWithACloseButton) {
    auto* lower = popup();
    // The last argument asks for the close button; the upper popup goes without it.
    lower->prepare("Lower", "Text", {}, {}, 120, true);
    lower->display();
    auto* upper = popup();
    upper->prepare("Upper", "Text");
    upper->display();
    EXPECT_EQ(onRoot(), (std::vector<Screen*>{scene, lower, upper}));
    EXPECT_TRUE(upper->listensToBackKey());
    // The upper popup takes the listening away from the lower one even though it does nothing with
    // the key, so the lower popup must stay open.
    EXPECT_FALSE(backKey()) << "no close button: the key is the platform's";
    EXPECT_EQ(onRoot().size(), 3u);
    upper->hide();
    // Hiding the upper popup hands the key back to the one beneath.
    EXPECT_TRUE(lower->listensToBackKey());
    int heard = 0;
    lower->addEventListener(Screen::HIDDEN_EVENT, [&](platform::Event&) { ++heard; });
    EXPECT_TRUE(backKey());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(onRoot(), (std::vector<Screen*>{scene}));
    // One key press closes one layer: the scene must not react to the press that closed the popup.
    EXPECT_FALSE(log.has("A back")) << "nothing else";
    EXPECT_TRUE(scene->listensToBackKey());
    EXPECT_FALSE(lower->isDisposed());
    EXPECT_FALSE(upper->isDisposed());
}

TEST_F(PopupTest, TheContentSlidesInFromBelowAndTheCloseButtonWithIt) {
    auto* p = popup();
    p->prepare("Title", "Text", {}, {}, 120, true);
    p->display();
    ASSERT_NE(p->backButton(), nullptr);
    // Both start two stage heights down, at 1280, well out of sight.
    EXPECT_DOUBLE_EQ(p->container()->y(), 2 * 640);
    EXPECT_DOUBLE_EQ(p->backButton()->y(), 2 * 640);
    frames(50);                                                        // 0.8 s
    // The division is cut to a whole number: a container 301 high gives 169.5 and is placed at
    // 169.
    double placed = std::trunc((640 - p->container()->height()) / 2);  // on a whole pixel
    EXPECT_NEAR(p->container()->y(), placed, 1e-6);
    // The close button straddles the top right corner, with a third of its height above the
    // container and a third of its width inside it.
    EXPECT_NEAR(p->backButton()->y(), placed - p->backButton()->height() / 3, 1e-6);
    EXPECT_NEAR(p->backButton()->x(),
                p->container()->x() + p->container()->width() - p->backButton()->width() / 3, 1e-6);
}

TEST_F(PopupTest, ShownAgainItIsBuiltAgainAndKeepsTheButtonsOfEveryBuild) {
    auto* p = popup();
    p->prepare("One", "Text", {"Ok"}, {note("one")});
    p->display();
    p->hide();
    Button* firstBuild = p->buttons()[0];
    p->prepare("Two", "Text", {"Yes", "No"}, {note("yes"), note("no")});
    p->display();
    // The list grows with each build, 1 + 2 = 3, so the buttons now on show begin at index 1. The
    // button of the first build stays alive, and a pointer taken earlier can still be used.
    ASSERT_EQ(p->buttons().size(), 3u);
    EXPECT_EQ(p->buttons()[0], firstBuild);
    EXPECT_EQ(firstBuild->text(), "Ok") << "still valid";
    EXPECT_EQ(p->buttons()[1]->text(), "Yes");
}

TEST_F(PopupTest, ACustomPopupPlacesItsTextOnItsOwnPanel) {
    auto* p = popup(true);
    p->prepare("Title", "Text");
    p->display();
    auto* c = p->container();
    // One panel stands in for the middle and bottom ones, which makes one child fewer than in the
    // plain popup.
    ASSERT_EQ(c->numChildren(), 4) << "top panel, custom panel, title, description";
    platform::DisplayObject* top = c->getChildAt(0);
    platform::DisplayObject* panel = c->getChildAt(1);
    platform::DisplayObject* description = c->getChildAt(3);
    EXPECT_DOUBLE_EQ(panel->y(), top->y() + top->height());
    EXPECT_DOUBLE_EQ(description->y(), panel->y() + GenericPopup::CUSTOM_DESCRIPTION_Y);
}

TEST_F(PopupTest, TheScreenToBlockSwallowsTouchesWhileThePopupLives) {
    auto* p = popup();
    // The last argument names the screen to block; it starts swallowing touches when the popup is
    // displayed.
    p->prepare("Title", "Text", {}, {}, 120, false, {}, {}, scene);
    p->display();
    EXPECT_TRUE(scene->swallowsTouches());
    p->hide();
    EXPECT_TRUE(scene->swallowsTouches()) << "until it is disposed";
    // Only dispose lifts the block, so a popup that is merely hidden keeps the scene shut.
    p->dispose();
    EXPECT_FALSE(scene->swallowsTouches());
}

TEST_F(PopupTest, APlateCentresItsButtonWithTheOffsets) {
    auto button = Button::createEmptyButton();
    // Gives the empty button a known size of 100 × 40 for the centring below.
    button->addNew<platform::Quad>(100, 40, 0);
    // Taken before the move, since the plate owns the button afterwards.
    Button* raw = button.get();
    auto plate = ui::PauseScreen::createButtonBg(std::move(button));
    auto* image = plate->getChildAt(0);
    EXPECT_DOUBLE_EQ(image->scale(), 2);
    EXPECT_EQ(plate->getChildAt(1), raw);
    // Centred on the image at its doubled size, shifted by 1 across and 3 down, then cut to a
    // whole pixel: an image 161 wide would give 1 + 30.5 = 31.5, so x = 31.
    EXPECT_EQ(raw->x(), std::trunc(1 + (image->width() - 100) / 2));
    EXPECT_EQ(raw->y(), std::trunc(3 + (image->height() - 40) / 2));
}
