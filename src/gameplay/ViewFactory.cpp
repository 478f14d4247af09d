/*
 * Pairs the art names of the match with the fixed sizes in ArtMetrics, and hands every new view to
 * the caller as its sole owner. The ball and the shadows use constant names, while the two figures
 * take their body art from PlayerSkinner by the record's body colour and their head from the
 * record itself.
 */
#include "gameplay/ViewFactory.h"

#include "controller/PlayerSkinner.h"
#include "gameplay/ArtMetrics.h"
#include "model/BasePlayerData.h"

namespace gameplay {

std::unique_ptr<ClipView> ViewFactory::ball() {
    auto v = std::make_unique<ClipView>(View::Kind::CLIP, "ball", ClipLayout::ball(), ArtMetrics::BALL_SIZE,
                                        ArtMetrics::BALL_SIZE);
    // The scale multiplies the size the view reports but not its base size: at a scale of 2, a
    // base width of 10 reads as 20 from width() and still as 10 from baseWidth().
    v->setScale(ArtMetrics::BALL_VIEW_SCALE);
    return v;
}

std::unique_ptr<View> ViewFactory::ballShadow() {
    return std::make_unique<View>(View::Kind::CACHED, "Shadow", ArtMetrics::BALL_SIZE, ArtMetrics::BALL_SIZE);
}

std::unique_ptr<View> ViewFactory::playerShadow() {
    return std::make_unique<View>(View::Kind::IMAGE, "PlayerShadow", ArtMetrics::FIELD_WIDTH,
                                  ArtMetrics::FIELD_HEIGHT);
}

std::unique_ptr<FigureView> ViewFactory::fieldFigure(const model::BasePlayerData& data, bool opponent) {
    using controller::PlayerSkinner;
    return std::make_unique<FigureView>(PlayerSkinner::skinAssetName(data.colorBody(), false, opponent),
                                        data.headName(), PlayerSkinner::skinSymbol(data.colorBody(), false),
                                        ClipLayout::fieldPlayer(), ArtMetrics::FIELD_WIDTH,
                                        ArtMetrics::FIELD_HEIGHT, ArtMetrics::FIELD_BODY_WIDTH,
                                        ArtMetrics::FIELD_BODY_HEIGHT);
}

std::unique_ptr<FigureView> ViewFactory::keeperFigure(const model::BasePlayerData& data, bool opponent) {
    using controller::PlayerSkinner;
    // The keeper flag has to be the same in both skinner calls, or the asset and the symbol would
    // belong to different bodies. The opponent flag enters the asset name only.
    return std::make_unique<FigureView>(
        PlayerSkinner::skinAssetName(data.colorBody(), true, opponent), data.headName(),
        PlayerSkinner::skinSymbol(data.colorBody(), true), ClipLayout::keeper(), ArtMetrics::KEEPER_WIDTH,
        ArtMetrics::KEEPER_HEIGHT, ArtMetrics::KEEPER_BODY_WIDTH, ArtMetrics::KEEPER_BODY_HEIGHT);
}

}  // namespace gameplay
