#pragma once
#include "app/Game.h"
#include "app/MobileConfig.h"
#include "controller/admin/BasicCacheAdminPanel.h"
#include "kw/System.h"
#include "kw/Time.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/i18n/Catalogue.h"
#include "kw/i18n/TextFieldManager.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/AchievementsData.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "platform/services/BuildSettings.h"
#include "ui/Screenshot.h"
#include "view/SoundTable.h"

namespace starttest {

// The start-up's singletons back to nothing, so every test starts the game afresh.
inline void resetStartupSingletons() {
    kw::ErrorsManager::uninstall();
    app::MobileConfig::resetForTests();
    kw::TextFieldManager::resetForTests();
    kw::Catalogue::resetForTests();
    kw::Time::resetForTests();
    kw::System::resetForTests();
    app::Game::resetForTests();
    controller::BasicCacheAdminPanel::resetForTests();
    ui::Screenshot::resetForTests();
    model::AchievementsData::resetForTests();
    model::GameSession::resetForTests();
    platform::BuildSettings::reset();
    view::SoundTable::resetForTests();
    // The profile before its back end, which it saves through.
    model::Cache::resetForTests();
    mobile::MobileClientCache::resetInstance();
}

}  // namespace starttest
