#pragma once
#include "platform/display/DisplayFramework.h"
#include "platform/display/TouchEvent.h"
#include "ui/Button.h"
#include "ui/Screen.h"
#include "ui/gamescreen/BoosterStartScreen.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/popups/GenericPopup.h"

namespace testsupport {

// Frames of the pre-match screen's fade after the choice (0.1 s), while it still lies over the match
// and takes its touches and back key.
constexpr int PRE_MATCH_FADE_FRAMES = 8;

// Leaves a story match's pre-match screen as a player does: "play" on the line-up or on the booster
// choice, a touch anywhere on the first-use line-up, after the Ok of the level's notice over it
// ("Controls", "Boosters"). False when `start` is neither.
inline bool leavePreMatch(ui::Screen* start) {
    constexpr int TOUCH_ID = 11;
    ui::Button* play = nullptr;
    if (auto* lineUp = dynamic_cast<ui::StartScreen*>(start)) {
        // The first-use line-up hides its buttons.
        if (lineUp->buttonsPanel() && lineUp->buttonsPanel()->visible()) play = lineUp->playButton();
    } else if (auto* choice = dynamic_cast<ui::BoosterStartScreen*>(start))
        play = choice->playButton();
    else
        return false;
    if (auto* root = ui::Screen::root())
        for (int i = root->numChildren() - 1; i >= 0; --i)
            if (auto* notice = dynamic_cast<ui::GenericPopup*>(root->getChildAt(i));
                notice && notice->onRoot())
                notice->hide();
    if (play) {
        play->dispatchEventWith(ui::Button::EVENT_CLICK);
        return true;
    }
    auto& framework = platform::DisplayFramework::instance();
    framework.injectTouch(TOUCH_ID, platform::TouchPhase::Began, 480, 320);
    framework.injectTouch(TOUCH_ID, platform::TouchPhase::Ended, 480, 320);
    return true;
}

}  // namespace testsupport
