/*
 * Paints a small pixel font into memory from rows of text and registers it the first time it is
 * asked for. The constructor makes two passes over the same table: the first draws each pattern
 * into one long strip, the second cuts the strip into atlas regions and adds a character for each.
 * Both passes rely on the table's order being the same.
 */
#include "platform/display/MiniFont.h"

#include <map>
#include <memory>

#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace platform {

namespace {

// A 5×7 pixel font of our own, one string of rows per character ('#' is ink).
const std::map<char, const char*>& glyphRows() {
    static const std::map<char, const char*> g = {
        {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...#####.#...##...##...#####."},
        {'C', ".###.#...##....#....#....#...#.###."}, {'D', "####.#...##...##...##...##...#####."},
        {'E', "######....####.#....#....#....#####"}, {'F', "######....####.#....#....#....#...."},
        {'G', ".###.#...##....#.####...##...#.####"}, {'H', "#...##...#######...##...##...##...#"},
        {'I', ".###...#....#....#....#....#...###."}, {'J', "..###...#....#....#.#..#.#..#..##.."},
        {'K', "#...##..#.#.#..##...#.#..#..#.#...#"}, {'L', "#....#....#....#....#....#....#####"},
        {'M', "#...###.###.#.##.#.##...##...##...#"}, {'N', "#...###..##.#.##..###...##...##...#"},
        {'O', ".###.#...##...##...##...##...#.###."}, {'P', "####.#...##...#####.#....#....#...."},
        {'Q', ".###.#...##...##...##.#.##..#..##.#"}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
        {'S', ".#####....#.....###.....#....#####."}, {'T', "#####..#....#....#....#....#....#.."},
        {'U', "#...##...##...##...##...##...#.###."}, {'V', "#...##...##...##...##...#.#.#...#.."},
        {'W', "#...##...##...##.#.##.#.##.#.#.#.#."}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
        {'Y', "#...##...#.#.#...#....#....#....#.."}, {'Z', "#####....#...#...#...#...#....#####"},
        {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#...###."},
        {'2', ".###.#...#....#...#...#...#...#####"}, {'3', "#####...#...#.....#.....##...#.###."},
        {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
        {'6', "..##..#...#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
        {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#...#..##.."},
        {'.', "..............................##..."}, {'!', "..#....#....#....#....#.........#.."},
        {':', ".......##...##.........##...##....."}, {'-', "...............###................."},
        {'/', "....#....#...#...#...#...#....#...."}, {',', ".........................##...#..#."},
        {'_', "..............................#####"},
    };
    return g;
}

// The font owns the page its glyphs come from.
class PixelFont : public BitmapFont {
  public:
    // The base gets no texture because the page does not exist until the body has drawn it.
    PixelFont() : BitmapFont(nullptr, MiniFont::NAME, MiniFont::SIZE, MiniFont::LINE_HEIGHT) {
        const auto& g = glyphRows();
        int n = static_cast<int>(g.size());
        // Each glyph takes six columns, five for ink and one left blank so that neighbours do not
        // touch. The 43 patterns make a strip 258 pixels wide and 7 high.
        BitmapData page(n * 6, 7);
        int i = 0;
        for (auto& [c, rows] : g) {
            // A pattern is 35 characters without separators, top row first, so index 7 is row 1,
            // column 2. A shorter string would be read past its end.
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 5; ++x)
                    if (rows[y * 5 + x] == '#') page.setPixel(i * 6 + x, y, 0xffffffff);
            ++i;
        }
        _atlas = std::make_unique<TextureAtlas>(Texture::fromBitmapData(page));
        // The counter restarts and the sorted map is walked again, so each glyph meets the column
        // it was drawn at: '!' sorts first and sits at x 0, ',' follows at x 6.
        i = 0;
        for (auto& [c, rows] : g) {
            std::string name(1, c);
            _atlas->addRegion(name, {double(i++ * 6), 0, 5, 7});
            addChar(c, _atlas->getTexture(name), 0, 0, 6);
        }
        // The space has no pattern in the table, so it is added by hand with an empty texture.
        addChar(' ', Texture::empty(), 0, 0, 4);
    }
    std::unique_ptr<Image> createGlyphImage(const BitmapChar& glyph) override {
        auto img = BitmapFont::createGlyphImage(glyph);
        img->setSmoothing(TextureSmoothing::None);
        return img;
    }

  private:
    std::unique_ptr<TextureAtlas> _atlas;
};

}  // namespace

BitmapFont* MiniFont::ensureRegistered() {
    // Looking the name up first means later calls answer the registered font and build no second
    // page. A new font is handed over to the registry, and the caller gets a plain pointer it does
    // not own.
    if (BitmapFont* f = BitmapFont::getFont(NAME)) return f;
    return BitmapFont::registerFont(std::make_unique<PixelFont>());
}

}  // namespace platform
