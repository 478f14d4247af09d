/*
 * Steps a skin's clip through its frames once, collects a head matrix from each, and answers later
 * requests from a map shared by the whole process.
 */
#include "view/match/SkinHeads.h"

#include <map>
#include <memory>

#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"

namespace view {

namespace {
std::map<std::string, std::vector<platform::Matrix>>& cache() {
    static std::map<std::string, std::vector<platform::Matrix>> c;
    return c;
}
}  // namespace

const std::vector<platform::Matrix>& SkinHeads::of(const std::string& skinSymbol) {
    auto it = cache().find(skinSymbol);
    if (it != cache().end()) return it->second;
    std::vector<platform::Matrix> heads;
    auto clip = platform::SymbolLibrary::createAs<platform::VClip>(skinSymbol);
    if (clip) {
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStopNested(f);
            auto* head = dynamic_cast<platform::VContainer*>(clip->getChildByName("_head"));
            // One frame without a filled marker discards everything, so a list has either one
            // entry per frame or none.
            if (!head || head->numChildren() == 0) {
                heads.clear();
                break;
            }
            heads.push_back(head->matrix() * head->getChildAt(0)->matrix());
        }
    }
    // Failures are kept too, as empty lists. Map nodes stay put, so returned references last until
    // resetForTests.
    return cache().emplace(skinSymbol, std::move(heads)).first->second;
}

void SkinHeads::resetForTests() {
    cache().clear();
}

}  // namespace view
