#pragma once
#include <vector>

namespace view {

// The characters the game's translations are written in, read from the compiled catalogues of
// every language, so that a text style draws every letter a translation can put into it.
class CatalogueAlphabet {
  public:
    static constexpr const char* LOCALES[] = {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"};

    // Every character of every translation in the application folder's catalogues, in code order;
    // line breaks and the placeholders of formatted texts ("%1", "%{price}") are left out. Read once
    // for each application folder.
    static const std::vector<int>& characters();

    // What a text style draws for a charset: the charset, then, when it holds letters (a charset
    // for words, not for figures), every character of the translations it lacks in capitals, and
    // also as written when the charset holds small letters (texts are shown in capitals when the
    // font lacks the small letters, and screens put many in capitals themselves).
    static std::vector<int> glyphsFor(const std::vector<int>& charset);

    // The capital of a Latin letter (ASCII, Latin-1 and Latin Extended-A), else the character.
    static int upperCase(int code);
    static bool isLetter(int code);
};

}  // namespace view
