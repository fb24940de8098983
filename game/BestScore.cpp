/*
 * Turns a best score into its profile text and back, and ranks two results by steps, then time.
 */
#include "game/BestScore.h"

#include <cctype>
#include <climits>
#include <string>

namespace {

// Reads nMinDigits to nMaxDigits decimal digits at psz, a value up to nMax;
// advances psz.
BOOL ReadNumber(const char*& psz, int nMinDigits, int nMaxDigits, unsigned long nMax, unsigned long& nValue) {
    unsigned long n = 0;
    int nDigits = 0;
    while (std::isdigit(static_cast<unsigned char>(*psz))) {
        n = n * 10 + unsigned(*psz - '0');
        // Checked after each digit: with nMax 59, "60" fails at its second digit. On failure psz
        // may have moved, but nValue is unchanged.
        if (n > nMax || ++nDigits > nMaxDigits) return FALSE;
        ++psz;
    }
    if (nDigits < nMinDigits) return FALSE;
    nValue = n;
    return TRUE;
}

}  // namespace

BOOL ParseBestScore(const CString& strText, int nLeastSteps, CBestScore& score) {
    // The whole value, not only what comes before a NUL byte inside it.
    const std::string& text = strText.str();
    const char* p = text.c_str();
    const char* const pEnd = p + text.size();
    unsigned long nSteps = 0, nHours = 0, nMinutes = 0, nSeconds = 0;
    // The separator is looked at only after the number was read, and any mismatch ends the parse.
    if (!ReadNumber(p, 1, 10, INT_MAX, nSteps) || *p++ != ' ') return FALSE;
    if (!ReadNumber(p, 1, 5, 65535, nHours) || *p++ != ':') return FALSE;
    if (!ReadNumber(p, 2, 2, 59, nMinutes) || *p++ != ':') return FALSE;
    if (!ReadNumber(p, 2, 2, 59, nSeconds) || p != pEnd) return FALSE;
    if (long(nSteps) < nLeastSteps) return FALSE;
    score.nSteps = int(nSteps);
    score.wHours = WORD(nHours);
    score.wMinutes = WORD(nMinutes);
    score.wSeconds = WORD(nSeconds);
    return TRUE;
}

CString FormatBestScore(const CBestScore& score) {
    CString strText;
    // Hours have at least two digits but may take more: 100 hours gives "100:00:00", which
    // ParseBestScore accepts.
    strText.Format("%d %02u:%02u:%02u", score.nSteps, unsigned(score.wHours), unsigned(score.wMinutes),
                   unsigned(score.wSeconds));
    return strText;
}

BOOL IsBetterScore(const CBestScore& candidate, const CBestScore& best) {
    if (candidate.nSteps != best.nSteps) return candidate.nSteps < best.nSteps;
    // Equal steps and equal time give FALSE, so a tie does not count as better.
    return candidate.TotalSeconds() < best.TotalSeconds();
}
