/*
 * Feeds small SVG documents to SymbolLibrary and checks what comes out: the tree of nodes, the
 * problems reported, and how frames, labels and text attributes carry over. Snippets are wrapped
 * by svg() and turned into nodes by fromSvg, or only examined by check, which returns a list of
 * messages. describe() flattens a tree into one line so that a table of cases can compare it as a
 * string. The returned pointer owns the tree, so raw pointers to its parts are good only while it
 * lives.
 */
#include <gtest/gtest.h>

#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"
#include "support/HeadlessApp.h"

using namespace platform;

namespace {

std::string svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">" + body + "</svg>";
}

// A compact picture of a tree: kind letter, name, frames; children in brackets.
std::string describe(const VNode* n) {
    const char* k = "?";
    switch (n->kind()) {
        case VKind::Shape:
            k = "S";
            break;
        case VKind::Container:
            k = "G";
            break;
        case VKind::Clip:
            k = "C";
            break;
        case VKind::TextField:
            k = "T";
            break;
        case VKind::Button:
            k = "B";
            break;
        case VKind::Bitmap:
            k = "I";
            break;
    }
    // Nodes without an id get a generated name starting with "instance", which a test cannot
    // predict, so they show as a star. Searching backwards from position 0 is a test for the
    // prefix only.
    std::string name = n->name().rfind("instance", 0) == 0 ? "*" : n->name();
    std::string out = std::string(k) + ":" + name;
    if (n->kind() == VKind::Clip) out += "/" + std::to_string(static_cast<const VClip*>(n)->totalFrames());
    if (n->isContainer()) {
        auto* c = static_cast<const VContainer*>(n);
        // An empty container gets no brackets at all, so "G:a" and "G:a[]" cannot both occur.
        if (c->numChildren()) {
            out += "[";
            for (int i = 0; i < c->numChildren(); ++i) out += (i ? "," : "") + describe(c->getChildAt(i));
            out += "]";
        }
    }
    return out;
}

class SvgSubset : public testsupport::LogicApp {};

}  // namespace

// The table fixes which markup becomes which kind. The root is always a clip; text with an id
// becomes a field and text without one a fixed shape; a use takes its own id and not that of its
// template. Groups with data-frame make their parent a clip as long as the highest number: frames
// 1 and 3 give "/3", and _x, drawn in both, is one child.
TEST_F(SvgSubset, SnippetsBuildTheExpectedTree) {
    struct Case {
        const char* body;
        const char* tree;
    } cases[] = {
        {"<rect width='10' height='10'/>", "C:*/1[S:*]"},
        {"<g id='_bg'><rect width='10' height='10'/><circle r='3'/></g>", "C:*/1[G:_bg[S:*,S:*]]"},
        {"<path id='p' d='M0 0 L10 0 L10 10 Z'/><ellipse rx='2' ry='3'/><line x2='5'/><polyline points='0,0 "
         "1,1'/>"
         "<polygon points='0,0 4,0 4,4'/>",
         "C:*/1[S:p,S:*,S:*,S:*,S:*]"},
        {"<g data-frame='1' data-label='a'><rect id='_x' width='1' height='1'/></g>"
         "<g data-frame='3' data-label='b'><rect id='_x' x='5' width='1' height='1'/></g>",
         "C:*/3[S:_x]"},
        {"<text id='_title' x='0' y='20' font-size='12'>Hi</text>", "C:*/1[T:_title]"},
        {"<text x='0' y='20' font-size='12'>static</text>", "C:*/1[S:*]"},
        {"<defs><g id='tpl'><rect width='3' height='3'/></g></defs><use id='_a' href='#tpl' x='4'/>",
         "C:*/1[G:_a[S:*]]"},
        {"<g id='_btn' data-kind='button'><g data-state='up'><rect width='4' height='4'/></g>"
         "<g data-state='down'><rect width='4' height='4'/></g></g>",
         "C:*/1[B:_btn]"},
        {"<g id='_inner'><g data-frame='1'><rect width='1' height='1'/></g><g data-frame='2'/></g>",
         "C:*/1[C:_inner/2[S:*]]"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        // The list is filled while the tree is built, so a case passes only if the tree is right
        // and nothing was complained about along the way.
        auto n = SymbolLibrary::fromSvg(svg(c.body), &problems);
        EXPECT_EQ(describe(n.get()), c.tree) << c.body;
        EXPECT_TRUE(problems.empty()) << c.body << ": " << (problems.empty() ? "" : problems[0]);
    }
}

// Each snippet must raise the given message as part of some problem, not necessarily the first,
// since one mistake may lead to several.
TEST_F(SvgSubset, RefusesWhatIsOutsideTheSubset) {
    struct Case {
        const char* body;
        const char* problem;
    } cases[] = {
        {"<image href='x.png'/>", "unsupported element <image>"},
        {"<filter id='f'/>", "unsupported element <filter>"},
        {"<rect width='1' height='1' clip-path='url(#c)'/>", "unsupported attribute clip-path"},
        {"<rect width='1' height='1' style='mask:url(#m)'/>", "unsupported style property mask"},
        {"<rect width='1' height='1' fill='url(#nothing)'/>", "missing gradient #nothing"},
        {"<use href='#nowhere'/>", "use of a missing element #nowhere"},
        {"<path d='M0 0 L x'/>", "bad path data"},
        {"<path d='M0 0 L1 1 Z 5'/>", "bad path data"},  // once closed the path for ever
        {"<path d='M0 0 Z\b'/>", "bad path data"},
        // Each frame up to the last was made and every part placed on it, until memory ran out.
        {"<g data-frame='29999999 x'><rect width='1' height='1'/></g>",
         "data-frame must count from 1 to 1000"},
        {"<g data-frame='1e300'/>", "data-frame must count from 1 to 1000"},
        {"<g data-frames='5e9'><g data-frame='1'/></g>", "data-frames must be from 1 to 1000"},
    };
    for (const auto& c : cases) {
        auto problems = SymbolLibrary::check(svg(c.body));
        // Asserted, because the failure text below reads problems[0], which does not exist in an
        // empty list.
        ASSERT_FALSE(problems.empty()) << c.body;
        bool found = false;
        for (auto& p : problems) found |= p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.body << " gave " << problems[0];
    }
    // Markup that breaks off in the middle of a tag must be reported like any other problem, not
    // passed over.
    EXPECT_FALSE(SymbolLibrary::check("<svg><rect").empty());
    // An arc of infinite or NaN radii once cast NaN to its segment count; it is drawn as a line.
    EXPECT_EQ(SymbolLibrary::check(svg("<path d='M0 0 A1e999 1e999 0 0 1 10 10 A nan 1 0 0 1 20 20'/>")),
              std::vector<std::string>{});

    // Each pass over the elements recursed as deep as they were nested, before any bound.
    std::string deep;
    // Opening and closing tags balance, so the document is well formed and its depth of 100000
    // groups is what must be refused. Getting here without running out of stack is part of the
    // test.
    for (int i = 0; i < 100000; ++i) deep += "<g id='g" + std::to_string(i) + "'>";
    for (int i = 0; i < 100000; ++i) deep += "</g>";
    auto problems = SymbolLibrary::check(svg(deep));
    // Unlike the table above, this looks for the whole message, not a part of one.
    EXPECT_NE(std::find(problems.begin(), problems.end(), "elements nested too deep"), problems.end());
}

// Three groups describe four frames. Frame 3 has no group of its own and goes on showing frame 2,
// which is why those two rows of the table below are the same.
TEST_F(SvgSubset, FramesLabelsAndPartsThatLastAcrossFrames) {
    // A figure: `_body` tinted once must stay tinted on every frame; `_head` is a clip whose frame f
    // holds the marker of the parent's frame f.
    auto n =
        SymbolLibrary::fromSvg(svg("<g data-frame='1' data-label='idle'>"
                                   "  <g id='_body'><rect width='10' height='10' fill='#808080'/></g>"
                                   "  <g id='_head' transform='translate(10,-40) scale(0.5)'><circle "
                                   "transform='translate(4,6)' r='2'/></g></g>"
                                   "<g data-frame='2'>"
                                   "  <g id='_body'><rect width='12' height='10' fill='#808080'/></g>"
                                   "  <g id='_head' transform='translate(10,-40) scale(0.5)'><circle "
                                   "transform='translate(8,2) rotate(90)' r='2'/></g></g>"
                                   "<g data-frame='4' data-label='running'>"
                                   "  <g id='_body'><rect width='14' height='10' fill='#808080'/></g>"
                                   "  <g id='_head' transform='translate(10,-40) scale(0.5)'><circle cx='0' "
                                   "transform='translate(1,1)' r='2'/></g></g>"));
    // A plain cast is enough for the root, which fromSvg makes a clip; parts looked up by name are
    // cast dynamically and asserted, as a wrong kind would otherwise go unnoticed.
    auto* clip = static_cast<VClip*>(n.get());
    ASSERT_EQ(clip->totalFrames(), 4);
    // Two labels for three groups: the one at frame 2 has none. The second label keeps its real
    // frame number, 4, and not its place in the list.
    ASSERT_EQ(clip->currentLabels().size(), 2u);
    EXPECT_EQ(clip->currentLabels()[0].name, "idle");
    EXPECT_EQ(clip->currentLabels()[1].name, "running");
    EXPECT_EQ(clip->currentLabels()[1].frame, 4);

    VNode* body = clip->getChildByName("_body");
    ASSERT_NE(body, nullptr);
    // Set once before any jump. If a frame change replaced the node or reset its transform, the
    // checks in the loop would find another pointer or a multiplier of 1.
    body->setColorTransform(ColorTransform::tint(0.5, 1, 1, 0, 0, 0));
    auto* head = dynamic_cast<VClip*>(clip->getChildByName("_head"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->totalFrames(), 4);
    // The transform attribute is taken apart into position and scale, so code can read and change
    // them one by one.
    EXPECT_DOUBLE_EQ(head->x(), 10);
    EXPECT_DOUBLE_EQ(head->scaleX(), 0.5);

    struct Expect {
        int frame;
        double mx, my, rot, bodyWidth;
    } expects[] = {{1, 4, 6, 0, 10}, {2, 8, 2, 90, 12}, {3, 8, 2, 90, 12}, {4, 1, 1, 0, 14}};
    for (auto& e : expects) {
        // Moves the nested clips along with the parent, so _head must stand on the same frame
        // number after every jump.
        clip->gotoAndStopNested(e.frame);
        EXPECT_EQ(clip->getChildByName("_body"), body) << e.frame;
        EXPECT_EQ(body->colorTransform().redMultiplier, 0.5) << e.frame;
        // The node stays the same while its drawing changes: the width goes 10, 12, 12, 14 over
        // the four frames.
        EXPECT_NEAR(body->width(), e.bodyWidth, 1e-6) << e.frame;
        ASSERT_EQ(head->currentFrame(), e.frame);
        // Fetched again after each jump and by index, since the circle has no id and each frame of
        // the head may hold a different node.
        VNode* marker = head->getChildAt(0);
        ASSERT_NE(marker, nullptr);
        EXPECT_NEAR(marker->x(), e.mx, 1e-9) << e.frame;
        EXPECT_NEAR(marker->y(), e.my, 1e-9) << e.frame;
        EXPECT_NEAR(marker->rotation(), e.rot, 1e-9) << e.frame;
    }
    clip->gotoAndStop("running");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "running");
    clip->gotoAndStop(2);
    // Frame 2 has no label, so the one from frame 1 still counts until "running" starts at frame
    // 4.
    EXPECT_EQ(clip->currentLabel(), "idle");
}

TEST_F(SvgSubset, TextElementsGiveFieldsWithTheirFormat) {
    auto n = SymbolLibrary::fromSvg(
        svg("<text id='_speedTf' x='50' y='30' font-family='Dosis' font-size='24' fill='#ffcc00' "
            "text-anchor='middle'"
            " data-width='200' data-glow='#000000 4 3' data-letter-spacing='1.5'>Loading...</text>"
            "<text id='_body' x='0' y='60' font-family='Open Sans' font-size='14' font-weight='bold' "
            "data-width='80'"
            " data-wrap='true' data-leading='2'>one two three four five six</text>"));
    auto* root = static_cast<VClip*>(n.get());
    auto* t = dynamic_cast<VTextField*>(root->getChildByName("_speedTf"));
    ASSERT_NE(t, nullptr);
    // The attributes end up in the field's default format, so text set later from code would be
    // expected in the same look.
    TextFormat f = t->defaultTextFormat();
    EXPECT_EQ(f.font, "Dosis");
    EXPECT_EQ(f.size, 24);
    EXPECT_EQ(f.color, 0xffcc00u);
    EXPECT_EQ(f.align, TextAlign::Center);
    EXPECT_EQ(f.letterSpacing, 1.5);
    EXPECT_EQ(t->text(), "Loading...");
    EXPECT_DOUBLE_EQ(t->boxWidth(), 200);
    // A middle anchor makes x the centre of the text, while a field is placed by its left edge: 50
    // - 200/2 = -50.
    EXPECT_NEAR(t->x(), -50, 1e-9);  // centred on x = 50
    ASSERT_EQ(t->filters().size(), 1u);
    EXPECT_EQ(t->filters()[0].kind, Filter::Kind::Glow);
    // The glow is written as colour, blur, strength, so "4 3" gives a blur of 4 and a strength of
    // 3.
    EXPECT_EQ(t->filters()[0].blurX, 4);
    EXPECT_EQ(t->filters()[0].strength, 3);

    auto* b = dynamic_cast<VTextField*>(root->getChildByName("_body"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->defaultTextFormat().bold);
    EXPECT_EQ(b->defaultTextFormat().leading, 2);
    EXPECT_TRUE(b->wordWrap());
    EXPECT_TRUE(b->multiline());
    // The text contains no line break, so a second line can only come from wrapping at the width
    // of 80.
    EXPECT_GT(b->numLines(), 1);
}
