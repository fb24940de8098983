/*
 * Passes texts through the installed translator and returns the source text when there is no
 * translator or it has no answer.
 */
#include "framework/Translation.h"

namespace {
AfxTranslateFn s_pfnTranslate = nullptr;
}

const char* AfxTr(const char* psz) {
    if (psz == nullptr || *psz == '\0' || s_pfnTranslate == nullptr) return psz;
    const char* pszTranslated = s_pfnTranslate(psz);
    return pszTranslated != nullptr ? pszTranslated : psz;
}

void AfxSetTranslator(AfxTranslateFn pfn) { s_pfnTranslate = pfn; }
