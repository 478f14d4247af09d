/*
 * Ties the score panel's text styles to the named parts of a "ScorePanel" symbol, a new one when
 * the caller passes none. The skinner gets a character set or a fixed caption for six of the eight
 * parts.
 */
#include "ui/gamescreen/ScorePanelSkin.h"

#include "kw/i18n/I18n.h"
#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

ScorePanelSkin::ScorePanelSkin(std::unique_ptr<platform::VNode> skin) {
    // The names are declared before applySkin runs, so that the skinner can match the symbol's
    // parts to these pointers.
    declarePart("_homeTf", &_homeTf);
    declarePart("_awayTf", &_awayTf);
    declarePart("_scoreTf", &_scoreTf);
    declarePart("_timeTf", &_timeTf);
    declarePart("_chronoTf", &_chronoTf);
    declarePart("_extraTf", &_extraTf);
    declarePart("_replayTf", &_replayTf);
    declarePart("_scoreGoalTf", &_scoreGoalTf);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    kw::DisplaySkinner::applySkin(this, std::move(skin), {}, "",
                                  {{"_homeTf", NAME_CHARSET},
                                   {"_awayTf", NAME_CHARSET},
                                   {"_scoreTf", NUMBER_CHARSET},
                                   {"_timeTf", NUMBER_CHARSET},
                                   {"_extraTf", kw::_("EXTRA TIME")},
                                   {"_replayTf", "R"}});
}

void ScorePanelSkin::dispose() {
    // The pointers are cleared first, so nothing reaches a field through them once the base class
    // is disposed.
    _homeTf = _awayTf = _scoreTf = _timeTf = _chronoTf = _extraTf = _replayTf = _scoreGoalTf = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui
