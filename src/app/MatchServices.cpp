/*
 * Installs the process-wide services a match relies on. start() adds rules, rewards and, on a
 * headless stage, seeded randomness around startContent(), which fills only what is still unset
 * and can therefore be called repeatedly.
 */
#include "app/MatchServices.h"

#include <random>

#include "controller/GpRewardBuilder.h"
#include "controller/RuleManager.h"
#include "kw/Time.h"
#include "kw/i18n/I18n.h"
#include "kw/utils/Random.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/GameData.h"
#include "model/PlayerAssetsData.h"
#include "platform/stage/NativeStage.h"

namespace app {

void MatchServices::startContent(int32_t formatVersion) {
    model::ContentLinks::setTranslator([](const std::string& id) { return kw::_(id); });
    auto& native = platform::NativeStage::instance();
    if (!kw::Time::inited()) kw::Time::init(native);
    if (!model::GameData::initialised()) model::GameData::init();
    // The player art table, as the game's start-up fills it.
    if (!model::PlayerAssetsData::tournament_heads()) model::PlayerAssetsData::init();
    // An existing user is kept, and `formatVersion` then has no effect.
    if (!model::Cache::instance().user())
        model::Cache::instance().init(&mobile::MobileClientCache::instance(), formatVersion);
}

bool MatchServices::start(int32_t formatVersion, uint64_t headlessSeed) {
    controller::RuleManager::install();
    controller::GpRewardBuilder::install();
    auto& native = platform::NativeStage::instance();
    bool ownsRandom = false;
    // Installed ahead of the content, so a draw made while the content loads already comes from
    // the seeded sequence.
    if (native.headless()) {
        ownsRandom = true;
        // The engine lives inside the callback and advances with each draw, hence `mutable`;
        // values lie from 0 up to but not including 1.
        kw::Random::setSource([engine = std::mt19937_64(headlessSeed)]() mutable {
            return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
        });
    }
    startContent(formatVersion);
    return ownsRandom;
}

}  // namespace app
