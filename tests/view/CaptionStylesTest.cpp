#include <gtest/gtest.h>

#include <string>

#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"
#include "view/CachedTextField.h"
#include "view/TextureCache.h"
#include "view/ViewFixture.h"

namespace {
class CaptionStyles : public viewtest::ViewLogicApp {};

// The symbols whose text fields are the game's shared text styles.
const char* const STYLE_SYMBOLS[] = {"Textfields", "MainTextfields", "genericPopupTf", "PlayerSkillsSkin"};
}  // namespace

// Bitmap captions follow each other by their ink, glow included: a wide glow spaces every letter
// out ("P L A Y  O N"). A dark edge of 2 px each side keeps them within 4 px a letter of the text
// engine's own spacing.
TEST_F(CaptionStyles, GlowingCaptionsReadAtTheTextEnginesSpacing) {
    constexpr double EDGE_PER_LETTER = 4;  // px
    const std::string caption = "PLAY ON";
    int glowing = 0;
    for (const char* symbol : STYLE_SYMBOLS) {
        auto skin = platform::SymbolLibrary::createAs<platform::VContainer>(symbol);
        ASSERT_NE(skin, nullptr) << symbol;
        for (platform::VNode* child : skin->children()) {
            auto* tf = dynamic_cast<platform::VTextField*>(child);
            if (!tf || tf->filters().empty()) continue;
            SCOPED_TRACE(std::string(symbol) + "." + tf->name());
            ++glowing;
            view::CachedTextField field(*tf, " ACLNOPY", 800, 40, "");
            view::TextureCache::flushAtlas();
            field.setHAlign(platform::HAlign::Left);
            auto sprite = field.flattenCopy(caption, false);
            ASSERT_EQ(sprite->numChildren(), 6) << "an image a letter";
            platform::Rectangle ink;
            for (const auto& glyph : sprite->children()) ink = ink.united(glyph->getBounds(sprite.get()));

            platform::VTextField engine;
            engine.setDefaultTextFormat(tf->defaultTextFormat());
            engine.setAutoSize(platform::VTextField::AutoSize::Left);
            engine.setText(caption);
            double natural = engine.getLineMetrics(0).width;
            EXPECT_LE(ink.width, natural + EDGE_PER_LETTER * caption.size());
            EXPECT_GE(ink.width, natural) << "letters never run into each other";
        }
    }
    EXPECT_GE(glowing, 5);
}
