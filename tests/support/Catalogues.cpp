/*
 * Writes the pairs out as gettext .po text under the folder, then has msgfmt compile that into the
 * file Catalogue::fileOf names.
 */
#include "support/Catalogues.h"

#include <cstdlib>
#include <fstream>

#include "kw/i18n/Catalogue.h"

namespace testsupport {

bool writeCatalogue(const std::filesystem::path& folder, const std::string& locale,
                    const CatalogueEntries& entries) {
    auto mo = kw::Catalogue::fileOf(folder, locale);
    std::filesystem::create_directories(mo.parent_path());
    auto po = folder / (locale + ".po");
    {
        // The inner scope closes the stream, so the whole text is written out before msgfmt opens
        // it.
        std::ofstream out(po);
        out << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
        for (auto& [id, text] : entries) out << "msgid \"" << id << "\"\nmsgstr \"" << text << "\"\n\n";
    }
    std::string cmd = "msgfmt -o '" + mo.string() + "' '" + po.string() + "'";
    return std::system(cmd.c_str()) == 0;
}

}  // namespace testsupport
