/*
 * Builds the run's services and framework, then shows either the team creation pages or the manage
 * screen. For "contract" a frame listener waits until the manage screen has figures, taps the
 * first one and removes itself. The destructor stops that listener first, then releases the
 * screens before the shared art and the framework beneath them.
 */
#include "app/TeamScreensRun.h"

#include "app/MatchServices.h"
#include "model/WorldCupTeamData.h"
#include "platform/stage/NativeStage.h"
#include "ui/TopMenuBar.h"
#include "ui/manage/ManageScreen.h"
#include "ui/teamcreation/TeamCreationScreen.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
}

TeamScreensRun::TeamScreensRun(const std::string& screen, const std::string& locale, int32_t formatVersion) {
    _run = std::make_unique<ui::ScreenRun>(locale);
    MatchServices::startContent(formatVersion);
    auto& native = platform::NativeStage::instance();
    _run->startFramework(STAGE_COLOR);

    if (screen == "creation") {
        std::vector<const model::UserTeamData*> teams;
        for (const auto* team : model::WorldCupTeamData::orderedWorldCupTeams()) teams.push_back(team);
        ui::Screen::create<ui::TeamCreationScreen>([] { return ui::Screen::create<ui::ManageScreen>(); },
                                                   teams)
            ->display();
        return;
    }
    auto* manage = ui::Screen::create<ui::ManageScreen>();
    // Only a weak handle is kept, so the run notices when the screen has gone instead of holding a
    // dangling pointer.
    _manage = manage->handle();
    manage->display();
    if (screen != "contract") return;
    // The first field starter's tap, once the squad stands on the pitch.
    _poll = native.addEventListener(platform::NativeStage::ENTER_FRAME, [this](platform::Event&) {
        auto* m = this->manage();
        if (!m || m->figures().empty()) return;
        platform::NativeStage::instance().removeEventListener(_poll);
        // Zero marks the listener as removed, so the destructor does not remove it again.
        _poll = 0;
        m->figureTapped(m->figures().front());
    });
}

TeamScreensRun::~TeamScreensRun() {
    // The listener captures this, so it must not outlive the run.
    if (_poll && platform::NativeStage::exists())
        platform::NativeStage::instance().removeEventListener(_poll);
    _run->releaseScreens();
    ui::TopMenuBar::release();
    view::AssetsManager::instance().clearSceneArt();
    _run.reset();
}

// Answers null once the screen is gone, and in a "creation" run, which never sets the handle.
ui::ManageScreen* TeamScreensRun::manage() const {
    auto alive = _manage.lock();
    return alive ? dynamic_cast<ui::ManageScreen*>(*alive) : nullptr;
}

}  // namespace app
