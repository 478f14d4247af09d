#include "app/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "controller/PlayerSkinner.h"
#include "controller/VectorSkinClip.h"
#include "kw/i18n/I18n.h"
#include "kw/i18n/NativeTextField.h"
#include "kw/i18n/TextFieldManager.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VTextField.h"

namespace app {

namespace {
constexpr double REF_WIDTH = 960, REF_HEIGHT = 640;
constexpr uint32_t INK = 0x1b1b3a;
// Room around a piece for its glow and shadow.
constexpr int PAD = 12;

std::unique_ptr<platform::VTextField> label(const std::string& text, double size, uint32_t color,
                                            double width) {
    auto field = std::make_unique<platform::VTextField>();
    platform::TextFormat format;
    format.font = "Dosis";
    format.size = size;
    format.color = color;
    format.align = platform::TextAlign::Center;
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setHeight(size * 1.35);
    field->setText(text);
    // A long translation shrinks to its box rather than spill over the art.
    while (field->textWidth() > width - 16 && format.size > 8) {
        format.size -= 1;
        field->setTextFormat(format);
    }
    field->setFilters({platform::Filter::glow(INK, 6, 6)});
    return field;
}

// A button of the art with its caption on the face (the face sits above a lip), centred on 0,0.
std::unique_ptr<platform::VNode> button(const std::string& symbol, double scale, const std::string& caption,
                                        double captionSize) {
    auto box = std::make_unique<platform::VContainer>();
    auto* face = box->addChild(platform::SymbolLibrary::create(symbol));
    face->setScale(scale);
    platform::Rect b = face->getBounds(box.get());
    face->setX(-b.x - b.width / 2);
    face->setY(-b.y - b.height / 2);
    auto text = label(caption, captionSize, 0xffffff, b.width);
    text->setX(-b.width / 2);
    // On the face, above the lip; a shrunk caption stays in the middle.
    text->setY(-b.height / 2 + (b.height * 0.9 - text->textHeight()) / 2 - platform::VTextField::GUTTER);
    box->addChild(std::move(text));
    return box;
}

std::unique_ptr<platform::VNode> player(const model::ColorTransform& shirt,
                                        const model::ColorTransform& shorts, unsigned body, double rotation) {
    auto holder = std::make_unique<platform::VContainer>();
    auto clip = platform::SymbolLibrary::createAs<platform::VClip>("PlayerSkin");
    if (!clip) return platform::SymbolLibrary::create("PlayerSkin");
    controller::VectorSkinClip skin(*clip);
    controller::PlayerSkinner::setSkinColor(skin, shirt, shorts, body);
    // The skinner halves the figure and leaves the head to the match; the menu shows it whole.
    skin.setPartVisible("_head", true);
    clip->setScale(2.6);
    clip->setRotation(rotation);
    holder->addChild(std::move(clip));
    return holder;
}

struct Painter {
    double scale, offsetX, offsetY;
    std::vector<MenuArt::Piece> pieces;

    // `node`'s origin goes to (refX, refY) of the 960×640 layout.
    MenuArt::Piece& put(const std::string& name, platform::VNode& node, double refX, double refY) {
        platform::Rect b = node.getBounds(nullptr);
        int w = static_cast<int>(std::ceil(b.width * scale)) + 2 * PAD;
        int h = static_cast<int>(std::ceil(b.height * scale)) + 2 * PAD;
        MenuArt::Piece piece;
        piece.name = name;
        piece.pixels = platform::BitmapData(w, h);
        platform::Matrix m = platform::Matrix::translation(PAD - b.x * scale, PAD - b.y * scale) *
                             platform::Matrix::scaling(scale, scale) * node.matrix();
        node.drawInto(piece.pixels, m, nullptr, nullptr, true);
        piece.x = std::round(offsetX + (refX + b.x) * scale - PAD);
        piece.y = std::round(offsetY + (refY + b.y) * scale - PAD);
        pieces.push_back(std::move(piece));
        return pieces.back();
    }
    // `node` as the layout places it, cut to the stage.
    void fill(const std::string& name, platform::VNode& node, int width, int height) {
        MenuArt::Piece piece;
        piece.name = name;
        piece.pixels = platform::BitmapData(width, height);
        platform::Matrix m = platform::Matrix::translation(offsetX, offsetY) *
                             platform::Matrix::scaling(scale, scale) * node.matrix();
        node.drawInto(piece.pixels, m, nullptr, nullptr, true);
        pieces.push_back(std::move(piece));
    }
};
}  // namespace

void MenuArt::showLoadingScreen(int stageWidth, int stageHeight) {
    auto screen = platform::SymbolLibrary::create("LoadingScreen");
    double s = std::min(stageWidth / REF_WIDTH, stageHeight / REF_HEIGHT);
    screen->setScale(s);
    screen->setX(std::trunc((stageWidth - REF_WIDTH * s) / 2));
    screen->setY(std::trunc((stageHeight - REF_HEIGHT * s) / 2));
    screen->setName("loadingScreen");
    auto* node = platform::NativeLayer::instance().root().addChild(std::move(screen));
    if (auto* container = dynamic_cast<platform::VContainer*>(node))
        if (auto* field = dynamic_cast<platform::VTextField*>(container->findByName("_loadingTf")))
            kw::TextFieldManager::instance().getDelegate(kw::NativeTextField::of(*field));
}

std::vector<MenuArt::Piece> MenuArt::menuPieces(int sw, int sh, double s) {
    // The backdrop covers the stage whatever its shape; the rest keeps the layout's proportions.
    double cover = std::max(sw / REF_WIDTH, sh / REF_HEIGHT);
    Painter back{
        cover, std::trunc((sw - REF_WIDTH * cover) / 2), std::trunc((sh - REF_HEIGHT * cover) / 2), {}};
    auto bg = platform::SymbolLibrary::create("spaceBg");
    back.fill("background", *bg, sw, sh);

    Painter p{s, std::trunc((sw - REF_WIDTH * s) / 2), std::trunc((sh - REF_HEIGHT * s) / 2),
              std::move(back.pieces)};
    auto title = label("TARVOLO", 124, 0xffe14d, 900);
    title->setFilters(
        {platform::Filter::glow(INK, 10, 12), platform::Filter::dropShadow(0x000000, 6, 1, 8, 90, 0.45)});
    p.put("title", *title, 30, 14);
    auto tagline = label(kw::_("Arcade football"), 30, 0xffffff, 600);
    p.put("tagline", *tagline, 180, 178);

    // Two sides in kit on the pitch.
    using controller::PlayerSkinner;
    auto home = player(PlayerSkinner::createCT(1.5, 0.2, 0.25, 40, 0, 0),
                       PlayerSkinner::createCT(1.9, 1.9, 1.9, 0, 0, 0), PlayerSkinner::WHITE_BODY, -25);
    p.put("homePlayer", *home, 150, 556);
    auto away = player(PlayerSkinner::createCT(0.2, 0.5, 1.5, 0, 20, 60),
                       PlayerSkinner::createCT(0.3, 0.3, 0.6, 0, 0, 20), PlayerSkinner::BLACK_BODY, 205);
    p.put("awayPlayer", *away, 810, 556);

    auto play = button("buttonGreen", 2.4, kw::_("Play"), 50);
    p.put("play", *play, 480, 318).pulse = true;
    auto cup = button("buttonBlue", 1.0, kw::_("World Cup"), 32);
    p.put("worldCup", *cup, 480, 440);
    auto multi = button("buttonBlue", 1.0, kw::_("Multiplayer"), 32);
    p.put("multiplayer", *multi, 480, 534);

    auto trophy = platform::SymbolLibrary::create("buttonTrophySA");
    trophy->setScale(0.8);
    p.put("trophies", *trophy, 18, 18);
    auto settings = platform::SymbolLibrary::create("buttonSettingsSA");
    settings->setScale(0.8);
    p.put("settings", *settings, 960 - 18 - 92 * 0.8, 18);
    return std::move(p.pieces);
}

}  // namespace app
