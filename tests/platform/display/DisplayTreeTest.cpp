#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"

using namespace platform;

namespace {
constexpr double PI = std::numbers::pi;

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

// A button-like quad that takes touches up to `margin` outside its art.
class InflatedQuad : public Quad {
  public:
    InflatedQuad(double w, double h, double margin) : Quad(w, h), _margin(margin) {}
    DisplayObject* hitTest(const Point& p) override {
        if (!visible() || !touchable()) return nullptr;
        return getBounds(this).inflated(_margin, _margin).contains(p) ? this : nullptr;
    }

  private:
    double _margin;
};
}  // namespace

TEST(DisplayTree, NestedTransformsWithPivotScaleRotationAndMirroring) {
    Stage stage(960, 640);
    auto* outer = stage.addNew<Sprite>();
    outer->setPosition(100, 50);
    outer->setScale(2);
    auto* inner = outer->addNew<Sprite>();
    inner->setPosition(10, 0);
    inner->setRotation(PI / 2);  // clockwise on screen: +x points down
    auto* q = inner->addNew<Quad>(20, 10);
    q->setPivotX(10);
    q->setPivotY(5);
    q->setScaleX(-1);  // mirrored

    // The quad's centre sits on inner's origin; mirrored then turned a quarter clockwise.
    Point centre = q->localToGlobal({10, 5});
    EXPECT_NEAR(centre.x, 120, 1e-9);
    EXPECT_NEAR(centre.y, 50, 1e-9);
    // Local (0,0) is the mirrored top-left: +10 along the quad's x before mirroring → −10 after,
    // turned to point up on screen, doubled by outer's scale.
    Point corner = q->localToGlobal({0, 0});
    EXPECT_NEAR(corner.x, 120 + 10, 1e-9);
    EXPECT_NEAR(corner.y, 50 + 20, 1e-9);

    expectRect(q->getBounds(&stage), 110, 30, 20, 40);
    expectRect(q->getBounds(outer), 5, -10, 10, 20);
    expectRect(q->getBounds(q), 0, 0, 20, 10);
    expectRect(outer->getBounds(nullptr), 110, 30, 20, 40);
    EXPECT_NEAR(inner->width(), 10, 1e-9);
    EXPECT_NEAR(inner->height(), 20, 1e-9);

    Point back = q->globalToLocal(corner);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    // Setting a width keeps the mirroring.
    q->setWidth(40);
    EXPECT_NEAR(q->scaleX(), -2, 1e-9);
    EXPECT_NEAR(q->width(), 40, 1e-9);
}

TEST(DisplayTree, EmptyContainerBoundsAndClipRect) {
    Stage stage(100, 100);
    auto* s = stage.addNew<Sprite>();
    s->setPosition(30, 40);
    expectRect(s->getBounds(&stage), 30, 40, 0, 0);
    s->addNew<Quad>(50, 50);
    s->setClipRect(Rectangle{10, 10, 20, 20});
    expectRect(s->getBounds(&stage), 40, 50, 20, 20);
    // Outside the clip nothing of the sprite takes touches.
    EXPECT_EQ(stage.hitTest({35, 45}), &stage);
    EXPECT_NE(stage.hitTest({45, 55}), &stage);
}

TEST(DisplayTree, HitTestSkipsInvisibleAndUntouchableAndHonoursOverrides) {
    Stage stage(200, 200);
    auto* button = stage.addNew<InflatedQuad>(20, 20, 40);
    button->setPosition(100, 100);
    auto* cover = stage.addNew<Quad>(10, 10);
    cover->setPosition(100, 100);

    EXPECT_EQ(stage.hitTest({105, 105}), cover);
    cover->setVisible(false);
    EXPECT_EQ(stage.hitTest({105, 105}), button);
    cover->setVisible(true);
    cover->setTouchable(false);
    EXPECT_EQ(stage.hitTest({105, 105}), button);
    EXPECT_EQ(stage.hitTest({65, 100}), button);  // inside the inflated area
    EXPECT_EQ(stage.hitTest({59, 100}), &stage);  // just outside it
    button->setScaleY(0);
    EXPECT_EQ(stage.hitTest({105, 105}), &stage);  // flattened: no area
    button->setScaleY(1);
    button->setTouchable(false);
    EXPECT_EQ(stage.hitTest({105, 105}), &stage);
    stage.setTouchable(false);
    EXPECT_EQ(stage.hitTest({105, 105}), nullptr);
    EXPECT_EQ(Stage(10, 10).hitTest({20, 5}), nullptr);  // off the stage
}

TEST(DisplayTree, ChildListOperations) {
    Stage stage(10, 10);
    auto* a = stage.addNew<Sprite>();
    auto* b = stage.addNew<Sprite>();
    auto* c = stage.addChildAt(std::make_unique<Sprite>(), 0);
    a->setName("a");
    EXPECT_EQ(stage.getChildIndex(c), 0);
    EXPECT_EQ(stage.getChildByName("a"), a);
    EXPECT_EQ(stage.getChildAt(-1), b);
    stage.bringToTop(c);
    EXPECT_EQ(stage.getChildAt(2), c);
    stage.setChildIndex(c, 0);
    EXPECT_EQ(stage.getChildAt(0), c);

    // A refused child stays with the caller.
    auto stray = std::make_unique<Sprite>();
    EXPECT_THROW(stage.addChildAt(std::move(stray), 7), std::out_of_range);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->parent(), nullptr);
    auto* grand = b->addNew<Sprite>();
    std::unique_ptr<DisplayObject> secondOwner(b);
    EXPECT_THROW(grand->addChild(std::move(secondOwner)), std::invalid_argument);
    EXPECT_EQ(secondOwner.release(), b);
    auto tree = std::make_unique<Sprite>();
    auto* leaf = tree->addNew<Sprite>();
    EXPECT_THROW(leaf->addChild(std::move(tree)), std::invalid_argument);
    EXPECT_THROW(tree->addChild(std::move(tree)), std::invalid_argument);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(leaf->parent(), tree.get());
    EXPECT_TRUE(stage.contains(grand));
    EXPECT_FALSE(a->contains(grand));

    // Re-parenting moves the object; removing without dispose hands it back.
    a->addChild(b->removeChild(grand));
    EXPECT_EQ(grand->parent(), a);
    EXPECT_EQ(b->numChildren(), 0);
    std::unique_ptr<Sprite> back = a->removeChild(grand);
    EXPECT_EQ(back.get(), grand);
    EXPECT_EQ(grand->parent(), nullptr);
    // A child whose answer is dropped is gone.
    stage.removeChild(c);
    EXPECT_EQ(stage.numChildren(), 2);
}

TEST(DisplayTree, DisposeFreesSubtreeAndListenersAndEventsBubble) {
    Stage stage(10, 10);
    auto* root = stage.addNew<Sprite>();
    auto* mid = root->addNew<Sprite>();
    auto* leaf = mid->addNew<Quad>(1, 1);
    std::vector<std::string> heard;
    stage.addEventListener(
        "ping",
        [&](Event& e) { heard.push_back(e.phase() == Event::Phase::Capturing ? "stage-capture" : "stage"); },
        ListenerOptions{0, nullptr, false, true});
    stage.addEventListener("ping", [&](Event&) { heard.push_back("stage"); });
    root->addEventListener("ping", [&](Event& e) {
        heard.push_back("root");
        e.stopPropagation();
    });
    mid->addEventListener("ping", [&](Event&) { heard.push_back("mid"); });
    leaf->addEventListener("ping", [&](Event&) { heard.push_back("leaf"); });
    leaf->dispatchEventWith("ping", {}, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage-capture", "leaf", "mid", "root"}));

    int removedFromStage = 0;
    leaf->addEventListener(DisplayObject::REMOVED_FROM_STAGE, [&](Event&) { ++removedFromStage; });
    mid->addEventListener(DisplayObject::REMOVED_FROM_STAGE, [&](Event&) { ++removedFromStage; });
    auto owned = stage.removeChild(root, false);
    EXPECT_EQ(removedFromStage, 2);

    // Disposing from inside a listener of a descendant is safe: children go at the end of the frame.
    leaf->addEventListener("boom", [&](Event&) { root->dispose(); });
    leaf->dispatchEventWith("boom");
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_FALSE(root->hasEventListener("ping"));
    DisplayObject::collectReleased();
}

TEST(DisplayTree, RemovedChildrenComeBackInOrderAndAListenerMayDisposeTheScreenMidRemoval) {
    Stage stage(10, 10);
    auto* screen = stage.addNew<Sprite>();
    auto* first = screen->addNew<Quad>(1, 1);
    auto* second = screen->addNew<Quad>(1, 1);
    auto* third = screen->addNew<Quad>(1, 1);
    auto removed = screen->removeChildren(1);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].get(), second);
    EXPECT_EQ(removed[1].get(), third);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_TRUE(screen->removeChildren(0, -1, true).empty());
    EXPECT_TRUE(first->isDisposed());  // deleted at the end of the frame, not yet

    // The screen's dispose took the child: the removal answers nothing and the child is freed once.
    auto* child = screen->addNew<Quad>(1, 1);
    child->addEventListener(DisplayObject::REMOVED, [&](Event&) { screen->dispose(); });
    EXPECT_EQ(screen->removeChild(child, true), nullptr);
    EXPECT_EQ(screen->numChildren(), 0);
    EXPECT_EQ(stage.numChildren(), 1);
    DisplayObject::collectReleased();
}
