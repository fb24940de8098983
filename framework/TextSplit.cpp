/*
 * Cuts a text into owned copies of its pieces.
 */
#include "framework/TextSplit.h"

std::vector<std::string> AfxSplit(std::string_view text, char cSeparator) {
    std::vector<std::string> pieces;
    for (std::size_t nStart = 0; nStart < text.size();) {
        std::size_t nEnd = text.find(cSeparator, nStart);
        if (nEnd == std::string_view::npos) nEnd = text.size();
        pieces.emplace_back(text.substr(nStart, nEnd - nStart));
        // Steps over the separator: "a::b:" gives "a", "" and "b", then nStart reaches 5, the
        // size, and the loop ends.
        nStart = nEnd + 1;
    }
    return pieces;
}
