/*
 * Converts small vector skins with kw::DisplaySkinner and checks which display objects come out,
 * in what order, under which keys and in which properties of the panel. A recording factory stands
 * in for real drawing: it returns parts that remember how they were made and moves a pretend clock
 * on, which the queue tests give to the Scheduler as its time. The skinner's factory, scheduler,
 * registered classes and running number are static, so the fixture resets the skinner around every
 * test that uses it. An empty suffix as the fourth argument selects the flat form, a suffix such
 * as "Asset" the recursive one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kw/scheduler/Scheduler.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "kw/ui/core/ISkinPartFactory.h"
#include "kw/ui/core/SkinnedSprite.h"
#include "kw/warning.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"
#include "support/HeadlessApp.h"

using kw::DisplaySkinner;

namespace {
// Parts that say what they were made from, and whether the drawing was whole.
class Part : public platform::Quad {
  public:
    // The constructor parameters hide the members of the same name, and std::move in the
    // initialiser list acts on the parameters.
    Part(std::string kind, std::string key, bool whole)
        : platform::Quad(1, 1), kind(std::move(kind)), key(std::move(key)), whole(whole) {}
    std::string kind, key;
    bool whole;
};
// Deliberately not a Part, so a dynamic_cast or a typed property tells a text field from a
// picture.
class TextPart : public platform::Sprite {
  public:
    explicit TextPart(std::string charset) : charset(std::move(charset)) {}
    std::string charset;
};

// Making a part moves `now` on by its cost: a text field draws its letters, a picture is drawn.
class RecordingFactory : public kw::ISkinPartFactory {
  public:
    // All in milliseconds, and zero by default, so making parts takes no time unless a test sets a
    // cost.
    int64_t now = 0, textCost = 0, pictureCost = 0;
    std::unique_ptr<platform::DisplayObject> textField(const platform::VTextField&,
                                                       const std::string& cs) override {
        now += textCost;
        return std::make_unique<TextPart>(cs);
    }
    std::unique_ptr<platform::DisplayObject> clip(platform::VClip&, const std::string& key) override {
        now += pictureCost;
        // Reads the static flag at the moment of the call. The skinner raises it just while it
        // converts, so the part records whether it was made inside that span.
        return std::make_unique<Part>("clip", key, DisplaySkinner::bypass);
    }
    std::unique_ptr<platform::DisplayObject> image(platform::VNode&, const std::string& key) override {
        now += pictureCost;
        return std::make_unique<Part>("image", key, DisplaySkinner::bypass);
    }
};

// Declares its parts by instance name and by the address of a typed pointer. The skinner fills a
// pointer when a child of that name is made, and the pointer's type decides what it accepts.
class Panel : public kw::SkinnedSprite {
  public:
    Panel() {
        declarePart("_title", &_title);
        declarePart("_bg", &_bg);
        declarePart("_anim", &_anim);
    }
    TextPart* _title = nullptr;
    Part* _bg = nullptr;
    Part* _anim = nullptr;
};

std::unique_ptr<platform::VShape> shape() {
    auto s = std::make_unique<platform::VShape>();
    s->beginFill(0xff0000);
    s->drawRect(0, 0, 10, 10);
    s->endFill();
    return s;
}

// Frames are numbered from 1 and each gets a shape of its own. The count matters to the tests: a
// clip of one frame is converted as a still image, a longer one as a clip.
std::unique_ptr<platform::VClip> clipOf(int frames) {
    auto c = std::make_unique<platform::VClip>();
    for (int f = 1; f <= frames; ++f) c->placeOnFrame(c->addFrame(), shape(), {});
    return c;
}

// A text field "_title", a one-frame clip "_bg", a three-frame clip "_anim" and an unnamed shape.
std::unique_ptr<platform::VContainer> skin() {
    // The order of the children is what the tests index by: title 0, _bg 1, _anim 2, shape 3. The
    // offsets differ from each other so that a position copied from the wrong object would show.
    auto s = std::make_unique<platform::VContainer>();
    s->setX(7);
    s->setY(9);
    auto tf = std::make_unique<platform::VTextField>();
    tf->setName("_title");
    tf->setX(3);
    s->addChild(std::move(tf));
    auto bg = clipOf(1);
    bg->setName("_bg");
    bg->setX(20);
    s->addChild(std::move(bg));
    auto anim = clipOf(3);
    anim->setName("_anim");
    s->addChild(std::move(anim));
    s->addChild(shape());
    return s;
}

class Skinner : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        DisplaySkinner::resetForTests();
        // Installed after the reset so that the test starts with this factory. It is a plain
        // pointer to a member of the fixture, so TearDown has to clear it before the fixture goes.
        DisplaySkinner::factory = &factory;
        _warnings = kw::warning::warningManagerInstance().addEventListener(
            kw::warning::warningEventType(), [this](platform::Event& e) {
                // dataAs gives null for an event that carries something else, and such an event is
                // passed over.
                if (auto* w = e.dataAs<kw::warning>()) warnings.emplace_back(w->what());
            });
    }
    void TearDown() override {
        // The listener captured this fixture, so it has to be removed before the fixture is
        // destroyed.
        kw::warning::warningManagerInstance().removeEventListener(_warnings);
        DisplaySkinner::resetForTests();
        DisplaySkinner::factory = nullptr;
        LogicApp::TearDown();
    }
    RecordingFactory factory;
    std::vector<std::string> warnings;

  private:
    platform::ListenerId _warnings = 0;
};

// Moves the running number on to `n`.
void runTo(unsigned n) {
    while (DisplaySkinner::runningNumber() < n) {
        platform::Sprite sink;
        auto one = std::make_unique<platform::VContainer>();
        one->addChild(shape());
        DisplaySkinner::attachSkin(&sink, *one, {}, "");
    }
}
}  // namespace

// Only pictures draw a running number. The title comes first but takes none, so _bg gets 42, _anim
// 43 and the shape 44. The skin's own position goes to the panel, and the children keep theirs.
TEST_F(Skinner, FlatFormConvertsEveryChildInOrderAndFillsTheParts) {
    runTo(41);
    Panel panel;
    auto s = skin();
    // The automatic name of the shape differs from run to run, so it is noted before the
    // conversion and used to build the expected key.
    std::string unnamed = s->getChildAt(3)->name();
    // The charset is meant for "_other", which no child is called, so the title falls back on the
    // default one.
    DisplaySkinner::attachSkin(&panel, *s, {}, "", true, {{"_other", "0123"}});
    EXPECT_FALSE(DisplaySkinner::bypass);
    EXPECT_EQ(panel.x(), 7);
    EXPECT_EQ(panel.y(), 9);
    ASSERT_EQ(panel.numChildren(), 4);
    ASSERT_EQ(panel._title, panel.getChildAt(0));
    EXPECT_EQ(panel._title->charset, DisplaySkinner::defaultCharset);
    EXPECT_EQ(panel._title->x(), 3);
    ASSERT_EQ(panel._bg, panel.getChildAt(1));
    EXPECT_EQ(panel._bg->key, "_bg_42");
    EXPECT_EQ(panel._bg->kind, "image");
    EXPECT_EQ(panel._bg->x(), 20);
    ASSERT_EQ(panel._anim, panel.getChildAt(2));
    EXPECT_EQ(panel._anim->key, "_anim_43");
    EXPECT_EQ(panel._anim->kind, "clip");
    auto* shapePart = dynamic_cast<Part*>(panel.getChildAt(3));
    ASSERT_NE(shapePart, nullptr);
    EXPECT_EQ(shapePart->key, unnamed + "_44");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(panel.getChildAt(i)->touchable());
    EXPECT_TRUE(panel._bg->whole && shapePart->whole) << "drawn whole while converting";
    EXPECT_TRUE(warnings.empty()) << "the flat form never warns";
}

TEST_F(Skinner, CharsetsByNameAndPanelsWithoutAProperty) {
    platform::Sprite plain;
    auto s = skin();
    DisplaySkinner::attachSkin(&plain, *s, {}, "", true, {{"_title", "0123456789"}, {"_bg", ""}});
    // A plain sprite declares no parts, so there is nowhere to store the children, but they are
    // added to it regardless. The charset given for "_bg", which is no text field, changes
    // nothing.
    EXPECT_EQ(plain.numChildren(), 4) << "shown all the same";
    EXPECT_EQ(dynamic_cast<TextPart*>(plain.getChildAt(0))->charset, "0123456789");
}

TEST_F(Skinner, TheQueuedFormWaitsForTheQueueAndGoesWithItsPanel) {
    // The second function is the queue's clock. Standing still at 0, it never uses up the 14 ms,
    // so one performTask call works through everything waiting.
    kw::Scheduler queue([] { return false; }, [] { return int64_t{0}; });
    DisplaySkinner::scheduler = &queue;
    Panel panel;
    DisplaySkinner::applySkin(&panel, skin(), {}, "");
    EXPECT_EQ(panel.numChildren(), 0);
    EXPECT_EQ(panel._bg, nullptr);
    queue.performTask(14);
    EXPECT_EQ(panel.numChildren(), 4);
    EXPECT_NE(panel._bg, nullptr);
    {
        auto gone = std::make_unique<Panel>();
        // The panel dies at the end of this block while its task is still queued. The task must
        // notice that and not touch the freed object, yet still count as done, or progress() would
        // not reach 1.
        DisplaySkinner::applySkin(gone.get(), skin(), {}, "");
    }
    queue.performTask(14);
    EXPECT_EQ(queue.progress(), 1) << "the task of a panel that went does nothing";
    // The queue is a local object and the skinner holds a plain pointer to it, so the pointer has
    // to be cleared before the test returns.
    DisplaySkinner::scheduler = nullptr;
    Panel direct;
    DisplaySkinner::applySkin(&direct, skin(), {}, "");
    EXPECT_EQ(direct.numChildren(), 4) << "without a queue the skin is converted at once";
}

// A queued flat conversion is a task a child, each run right after the one before, so the parts
// and their keys are those of the whole conversion; a text field, which draws its letters, starts
// only early in a poll.
TEST_F(Skinner, TheQueuedFlatFormConvertsAChildATaskAndLettersStartOnlyEarlyInAPoll) {
    struct Later : kw::ITask {
        std::function<void()> run;
        void perform() override { run(); }
        int32_t priority() const override { return 0; }
        void dispose() override {}
    };
    // The queue reads the factory's pretend time, so the cost of each part made counts against the
    // poll's budget.
    kw::Scheduler queue([] { return false; }, [this] { return factory.now; });
    DisplaySkinner::scheduler = &queue;
    factory.textCost = 12;
    factory.pictureCost = 2;
    runTo(41);
    Panel panel;
    DisplaySkinner::applySkin(&panel, skin(), {}, "");
    // A value no child count can have, showing that the later task has not run yet.
    int seen = -1;
    auto later = std::make_unique<Later>();
    later->run = [&] { seen = panel.numChildren(); };
    // Added after the panel's skin. It must still wait for all four children, although each child
    // becomes a task of its own only when the one before it is done.
    queue.add(std::move(later));

    // At 14 ms the budget is reached but not passed, so _anim is still started; at 16 the poll
    // ends with the shape left over.
    queue.performTask(14);  // the title (12 ms), _bg (14), _anim (16): over the budget
    EXPECT_EQ(panel.numChildren(), 3);
    EXPECT_EQ(seen, -1);
    queue.performTask(14);
    EXPECT_EQ(seen, 4) << "the later task runs after the whole panel";
    EXPECT_EQ(queue.progress(), 1);
    // The numbers run on across the two polls just as in an unbroken conversion.
    EXPECT_EQ(panel._bg->key, "_bg_42");
    EXPECT_EQ(panel._anim->key, "_anim_43");
    const std::string shapeKey = dynamic_cast<Part*>(panel.getChildAt(3))->key;
    // The shape's name is automatic, so only the end of its key is known beforehand.
    EXPECT_EQ(shapeKey.substr(shapeKey.size() - 3), "_44");
    EXPECT_TRUE(panel._bg->whole);

    // A picture of 5 ms first: the text field after it waits for the next poll and opens it.
    factory.pictureCost = 5;
    Panel second;
    auto s = std::make_unique<platform::VContainer>();
    s->addChild(clipOf(1));
    auto tf = std::make_unique<platform::VTextField>();
    tf->setName("_title");
    s->addChild(std::move(tf));
    DisplaySkinner::applySkin(&second, std::move(s), {}, "");
    // After the 5 ms picture there are 9 ms left, yet the text field is not begun, since its 12 ms
    // would run to 17. In the next poll it comes first and is made at once.
    queue.performTask(14);
    EXPECT_EQ(second.numChildren(), 1);
    queue.performTask(14);
    EXPECT_EQ(second.numChildren(), 2);
    EXPECT_NE(second._title, nullptr);
    DisplaySkinner::scheduler = nullptr;
}

// In the recursive form a container is treated by what lies below it: nothing but unnamed shapes
// makes one picture, a named descendant makes a sprite with converted children, and a class name
// with the suffix makes an object of the registered class. "RowAsset" without "Asset" gives "Row".
TEST_F(Skinner, RecursiveFormStaticPiecesClassesAndWarnings) {
    class Row : public kw::SkinnedSprite {
      public:
        Row() { declarePart("_label", &_label); }
        TextPart* _label = nullptr;
    };
    class Holder : public kw::SkinnedSprite {
      public:
        Holder() {
            declarePart("_row", &_row);
            declarePart("_x", &_x);
        }
        // Typed as the common base so that it accepts whatever "_row" turns into, while _x below
        // accepts a Part only and is there to provoke the mismatch.
        platform::DisplayObject* _row = nullptr;
        Part* _x = nullptr;
    };
    auto s = std::make_unique<platform::VContainer>();
    // Only unnamed shapes below: one picture.
    auto still = std::make_unique<platform::VContainer>();
    still->setName("_row");
    still->addChild(shape());
    still->addChild(shape());
    s->addChild(std::move(still));
    // A named field below: a plain sprite holding it, and no property for it there.
    auto group = std::make_unique<platform::VContainer>();
    group->setName("_group");
    auto label = std::make_unique<platform::VTextField>();
    label->setName("_label");
    group->addChild(std::move(label));
    s->addChild(std::move(group));
    // A child of the class "RowAsset" becomes a Row; its named field lands in it.
    auto row = std::make_unique<platform::VContainer>();
    row->setName("_x");
    row->setClassName("RowAsset");
    auto inner = std::make_unique<platform::VTextField>();
    inner->setName("_label");
    row->addChild(std::move(inner));
    s->addChild(std::move(row));
    DisplaySkinner::registerClass("Row", [] { return std::make_unique<Row>(); });

    Holder holder;
    // The skin is passed by reference and stays whole, so the same tree serves the three
    // conversions in this test.
    DisplaySkinner::attachSkin(&holder, *s, {}, "Asset", true);
    ASSERT_EQ(holder.numChildren(), 3);
    auto* rowPart = dynamic_cast<Part*>(holder.getChildAt(0));
    ASSERT_NE(rowPart, nullptr);
    // Both shapes were drawn into a single part, and its key carries the container's name, not
    // theirs.
    EXPECT_EQ(rowPart->key.rfind("_row_", 0), 0u);
    EXPECT_EQ(holder._row, rowPart);
    auto* groupSprite = dynamic_cast<platform::Sprite*>(holder.getChildAt(1));
    ASSERT_NE(groupSprite, nullptr);
    EXPECT_NE(dynamic_cast<TextPart*>(groupSprite->getChildAt(0)), nullptr);
    auto* made = dynamic_cast<Row*>(holder.getChildAt(2));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->_label, nullptr);
    EXPECT_EQ(holder._x, nullptr) << "a Row is no Part";
    // "_group" has no property; its "_label" has none in the plain sprite; "_x" is of another type.
    EXPECT_EQ(warnings, (std::vector<std::string>{"[object Sprite] has no property _label",
                                                  "[object Holder] has no property _group",
                                                  "_x cannot be set to [object Row]"}));

    // Not strict: only the wrong type is told. An ignored child is passed over.
    warnings.clear();
    Holder quiet;
    // Two children are left, the group and the Row. Without strictness the two missing properties
    // pass in silence.
    DisplaySkinner::attachSkin(&quiet, *s, {}, "Asset", false, {}, {"_row"});
    EXPECT_EQ(quiet.numChildren(), 2);
    EXPECT_EQ(warnings, (std::vector<std::string>{"_x cannot be set to [object Row]"}));

    // A class named by the suffix rule that exists nowhere ends the conversion.
    DisplaySkinner::unregisterClass("Row");
    Holder failing;
    // The unknown class belongs to the third child, so the picture and the group have already been
    // added when the exception leaves. The bypass flag must come down on this path too, or later
    // drawing would go on as if a conversion were running.
    EXPECT_THROW(DisplaySkinner::attachSkin(&failing, *s, {}, "Asset"), std::runtime_error);
    EXPECT_FALSE(DisplaySkinner::bypass);
    EXPECT_EQ(failing.numChildren(), 2) << "the parts made before stay";
}

// An automatic name is "instance" followed by at least one digit and nothing else, with no text
// before it.
TEST(SkinnerNames, AutomaticNames) {
    EXPECT_TRUE(DisplaySkinner::isAutomaticName("instance12"));
    EXPECT_FALSE(DisplaySkinner::isAutomaticName("instance"));
    EXPECT_FALSE(DisplaySkinner::isAutomaticName("instance1a"));
    EXPECT_FALSE(DisplaySkinner::isAutomaticName("_instance1"));
}
