#pragma once
#include <cstdint>
#include <memory>

#include "math/Vector2D.h"
#include "physic/IRecordable.h"
#include "platform/display/Sprite.h"

namespace platform {
class DisplayObject;
class Image;
}  // namespace platform
namespace gameplay {
class FieldPlayer;
}

namespace view {

// The sprint gauge of the story match: it empties while the user's selected player sprints and
// fills slowly while he does not; the match screen brakes the move stick with its ratio. A light
// fill, a dark one for the low band, a glint that sweeps the warning band, the stamina icon (grey
// once the gauge ran empty) and the title "stamina".
class StaminaBar : public platform::Sprite, public physic::IRecordable {
  public:
    static constexpr double FILL = 0.0003;   // ratio gained an update without sprint
    static constexpr double DRAIN = 0.0075;  // ratio lost an update of sprint
    static constexpr double LOW = 0.5;       // below it the dark fill shows
    static constexpr double WARNING = 0.58;  // below it, and above LOW, the glint sweeps
    static constexpr double GLINT_STEP = 7;  // units a glint moves an update
    static constexpr double GLINT_WIDTH = 15;
    static constexpr double FILL_LENGTH = 100;  // the light fill's length at x scale 1
    static constexpr uint32_t TITLE_COLOR = 0x00BBFF;
    static constexpr uint32_t EMPTY_TINT = 0x777777;
    static constexpr int QUIET_UPDATES = 8;  // updates of a newly shown player without a sprint sound
    static constexpr const char* SOUND = "StaminaSFX";

    StaminaBar();
    ~StaminaBar() override;

    void setScale(double scaleX = 1, double scaleY = 1);
    void moveItem();
    // `stamina` (x of y) replaces the gauge's own ratio when given; `status` is not read.
    void update(gameplay::FieldPlayer* pl, const math::Vector2D* stamina = nullptr, bool status = true);
    void refill();
    void record(physic::DisplayStatus& status) override;
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    platform::Image* normal() const { return _normal; }
    platform::Image* dark() const { return _dark; }
    platform::Image* lite() const { return _lite; }
    platform::Image* item() const { return _item; }
    platform::DisplayObject* text() const { return _text; }

    double ratio = 1;
    double barSize = 100;
    double useScaleX = 1;
    double useScaleY = 1;
    uint32_t colorItem = 0xffffff;
    bool soundTriggered = false;
    gameplay::FieldPlayer* player = nullptr;
    int controlCount = QUIET_UPDATES;

  private:
    void draw(platform::Image& fill, double q);
    void ownRatio();

    platform::Image* _normal = nullptr;
    platform::Image* _dark = nullptr;
    platform::Image* _lite = nullptr;
    platform::Image* _item = nullptr;
    platform::DisplayObject* _text = nullptr;
    platform::Image* _drawn = nullptr;
};

}  // namespace view
