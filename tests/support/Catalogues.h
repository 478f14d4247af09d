#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using CatalogueEntries = std::vector<std::pair<std::string, std::string>>;

// Compiles (id, translation) pairs with msgfmt into the catalogue of `locale` under `folder`, the place
// the game reads its catalogues from. Answers false when msgfmt fails.
bool writeCatalogue(const std::filesystem::path& folder, const std::string& locale,
                    const CatalogueEntries& entries);

}  // namespace testsupport
