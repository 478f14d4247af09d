/*
 * Binds the five text styles of one vector skin to typed pointers and gives each a character set.
 * Skinning works by part name, so the names declared here, the names in the skin and the keys of
 * the charset list have to agree. The pointers stay null until skinning fills them, and dispose
 * clears them again.
 */
#include "ui/gamescreen/EndScreenTfPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

EndScreenTfPanel::EndScreenTfPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_greenTf", &_greenTf);
    declarePart("_endScoreTf", &_endScoreTf);
    declarePart("_scoreGoalTf", &_scoreGoalTf);
    declarePart("_goldsTf", &_goldsTf);
    declarePart("_ppTf", &_ppTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_greenTf", GREEN_CHARSET},
                                   {"_endScoreTf", SCORE_CHARSET},
                                   {"_scoreGoalTf", GOAL_CHARSET},
                                   {"_goldsTf", AMOUNT_CHARSET},
                                   {"_ppTf", AMOUNT_CHARSET}});
}

void EndScreenTfPanel::dispose() {
    _greenTf = _endScoreTf = _scoreGoalTf = _goldsTf = _ppTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
