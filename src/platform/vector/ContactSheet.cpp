/*
 * Reads the images, scales each to one fixed width and paints them row by row with cairo onto a
 * dark sheet, which is saved as a PNG. All images are loaded before anything is drawn, because the
 * tallest one sets the row height and so the sheet size. The first unreadable file ends the work
 * with its name and reason, and nothing is written.
 */
#include "platform/vector/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/image/BitmapData.h"
#include "platform/image/ImageCodec.h"
#include "platform/text/TextLayout.h"
#include "platform/vector/VRender.h"

namespace platform {

std::string ContactSheet::write(const std::vector<std::filesystem::path>& shots,
                                const std::filesystem::path& out) {
    // With no images, columns would be 0 and the row count would divide by it.
    if (shots.empty()) return "no screenshots to put on a contact sheet";
    std::vector<BitmapData> images;
    int cellHeight = 0;
    for (const auto& file : shots) {
        std::string why;
        BitmapData b = ImageCodec::read(file, &why);
        if (b.empty()) return file.string() + ": " + why;
        // A 1024 by 768 image shrinks to 320 by 240.
        cellHeight =
            std::max(cellHeight, static_cast<int>(std::ceil(b.height() * double(CELL_WIDTH) / b.width())));
        images.push_back(std::move(b));
    }
    const int rowHeight = cellHeight + LABEL_HEIGHT + 4;
    const int columns = std::min<int>(COLUMNS, static_cast<int>(images.size()));
    // Rounds up: 7 images in 6 columns give (7 + 5) / 6 = 2 rows.
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    BitmapData sheet(columns * (CELL_WIDTH + 4), rows * rowHeight, 0xff202020);
    cairo_surface_t* surface = vrender::surfaceFor(sheet);
    cairo_t* cr = cairo_create(surface);
    for (size_t i = 0; i < images.size(); ++i) {
        BitmapData& img = images[i];
        double x = static_cast<double>(i % columns) * (CELL_WIDTH + 4) + 2;
        double y = static_cast<double>(i / columns) * rowHeight + 2;
        double s = double(CELL_WIDTH) / img.width();
        cairo_surface_t* src = vrender::surfaceFor(img);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(src);

        TextRun run;
        run.text = shots[i].stem().string();
        run.format.size = 10;
        run.format.color = 0xffffff;
        TextLayout layout;
        layout.set({run}, CELL_WIDTH, CELL_WIDTH);
        cairo_save(cr);
        // The clip keeps a long file name from running into the next cell.
        cairo_rectangle(cr, x, y + img.height() * s, CELL_WIDTH, LABEL_HEIGHT);
        cairo_clip(cr);
        layout.draw(cr, x + 2, y + img.height() * s + 2, 0, 1);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the pixels of the sheet before they are encoded.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return ImageCodec::writePng(sheet, out);
}

}  // namespace platform
