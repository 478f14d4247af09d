/*
 * Checks the two ways panels get their art: shared text styles are skinned by the assets manager's
 * loading queue, and skin parts become cached images through an installed factory. In both,
 * registering or attaching comes first and pixels come later: fields stay null until the queue
 * reaches them, and sprites show the empty texture until the atlas is flushed. The fixture resets
 * the class-wide tables around each test.
 */
#include <gtest/gtest.h>

#include "view/CachedBitmapData.h"
#include "view/CachedClip.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"
#include "view/SkinnedTextfields.h"
#include "view/ViewFixture.h"

namespace {
class SkinnedPanels : public viewtest::ViewLogicApp {};
}  // namespace

TEST_F(SkinnedPanels, TheSharedTextStylesSkinDuringTheScenesLoading) {
    auto& assets = view::AssetsManager::instance();
    auto panel = std::make_unique<view::SkinnedTextfields>();
    auto* fields = panel.get();
    assets.registerSkinnedObject(std::move(panel), "textFields");
    EXPECT_EQ(fields->_buttontf, nullptr) << "empty until the queue reaches it";
    EXPECT_EQ(fields->numChildren(), 0);
    // Reading progress() is itself what moves the queue on, so the loop needs no body to finish
    // the loading.
    while (assets.progress() < 1) {
    }
    ASSERT_NE(fields->_buttontf, nullptr);
    ASSERT_NE(fields->_commonTf, nullptr);
    ASSERT_NE(fields->_commonBlackTf, nullptr);
    EXPECT_EQ(fields->_buttontf->charset(), view::SkinnedTextfields::BUTTON_CHARSET);
    EXPECT_EQ(assets.getSkinnedObjectAs<view::SkinnedTextfields>("textFields"), fields);
    view::TextureCache::flushAtlas();
    auto caption = fields->_buttontf->clone();
    auto sprite = caption->flattenCopy("PLAY");
    // One child per glyph: "PLAY" has four letters.
    EXPECT_EQ(sprite->numChildren(), 4);
}

TEST_F(SkinnedPanels, SkinPartsAreCachedImagesThatCompleteAtTheFlush) {
    view::SkinPartFactory::install();
    auto skin = std::make_unique<platform::VContainer>();
    auto bg = viewtest::box(0, 0, 30, 20);
    bg->setName("_bg");
    bg->setX(5);
    bg->setScale(2);
    skin->addChild(std::move(bg));
    auto anim = viewtest::clip(3);
    anim->setName("_anim");
    skin->addChild(std::move(anim));
    platform::Sprite panel;
    // Children are attached in the skin's order, so _bg lands at index 0 and _anim at index 1.
    kw::DisplaySkinner::attachSkin(&panel, *skin, {}, "");
    auto* sprite = dynamic_cast<view::CachedSprite*>(panel.getChildAt(0));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->x(), 5);
    EXPECT_EQ(sprite->scaleX(), 1) << "art is drawn at its unscaled size";
    EXPECT_EQ(sprite->cachedBitmapData()->width, 30);
    auto* clip = dynamic_cast<view::CachedClip*>(panel.getChildAt(1));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(sprite->texture(), platform::Texture::empty());
    view::TextureCache::flushAtlas();
    EXPECT_EQ(sprite->texture(), view::TextureCache::getTexture(sprite->key()));
    EXPECT_NE(clip->texture(), platform::Texture::empty());
}
