/*
 * Keeps the installed translator functions and the reading direction in file-wide variables that
 * the lookups consult on each call. Without a translator, or when it answers nullptr, the caller
 * gets its own English pointer back.
 */
#include "framework/Translation.h"

namespace {
AfxTranslateFn s_pfnTranslate = nullptr;
AfxTranslatePluralFn s_pfnTranslatePlural = nullptr;
bool s_bRightToLeft = false;
}  // namespace

std::string AfxLeftToRight(const char* psz) {
    const std::string str = psz != nullptr ? psz : "";
    if (!s_bRightToLeft || str.empty()) return str;
    return "\u2066" + str + "\u2069";  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}

bool AfxIsRightToLeft() { return s_bRightToLeft; }

void AfxSetRightToLeft(bool bRightToLeft) { s_bRightToLeft = bRightToLeft; }

const char* AfxTr(const char* psz) {
    if (psz == nullptr || *psz == '\0' || s_pfnTranslate == nullptr) return psz;
    const char* pszTranslated = s_pfnTranslate(psz);
    return pszTranslated != nullptr ? pszTranslated : psz;
}

const char* AfxTrN(const char* pszSingular, const char* pszPlural, int nCount) {
    // Chosen first because both fallbacks below return it: 1 takes the singular, 0 and 2 the
    // plural.
    const char* pszEnglish = nCount == 1 ? pszSingular : pszPlural;
    if (pszSingular == nullptr || pszPlural == nullptr || *pszSingular == '\0' || s_pfnTranslatePlural == nullptr)
        return pszEnglish;
    const char* pszTranslated = s_pfnTranslatePlural(pszSingular, pszPlural, nCount);
    return pszTranslated != nullptr ? pszTranslated : pszEnglish;
}

// Both are replaced together, so leaving out pfnPlural removes an earlier plural translator.
void AfxSetTranslator(AfxTranslateFn pfn, AfxTranslatePluralFn pfnPlural) {
    s_pfnTranslate = pfn;
    s_pfnTranslatePlural = pfnPlural;
}
