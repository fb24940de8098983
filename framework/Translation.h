// Texts the player sees, in the player's language. English is the source and the
// default.
//
// A text in a resource table is marked with AfxText: the translation tools
// collect it, and the framework translates it where it shows it (menus, dialog
// templates, the string table). A text made in code is translated with AfxTr
// before it is used. File names, profile sections and keys are never marked.
//
// A text with a count in it ("85 steps in 00:03:10") has a form for each
// plural form of the language: it is marked with AfxTextN (tables) or
// translated with AfxTrN (code), both given the English singular and plural,
// and the count picks the form.
#pragma once

#include <string>

// Marks a table text for the translation tools; the text itself is unchanged.
constexpr const char* AfxText(const char* psz) { return psz; }

// A table text with a count: the English singular ("%d step") and plural
// ("%d steps").
struct AfxPluralText {
    const char* pszSingular;
    const char* pszPlural;
};
constexpr AfxPluralText AfxTextN(const char* pszSingular, const char* pszPlural) {
    return {pszSingular, pszPlural};
}

// The translation of psz in the player's language, or psz itself when there is
// none. The result lives as long as the program.
const char* AfxTr(const char* psz);

// The form of a text with a count for nCount in the player's language; without
// a translation the English one: pszSingular for 1, pszPlural for any other
// count. The result lives as long as the program.
const char* AfxTrN(const char* pszSingular, const char* pszPlural, int nCount);

// From here on AfxTr and AfxTrN answer in the desktop's language, also before
// and without the window system (a command-line answer); AfxWinMain calls it
// itself. Implemented by the window layer.
void AfxUseDesktopLanguage();

// psz as a run that reads left to right inside a sentence of the player's
// language (a position code after "Code:"): under a language written right to
// left it is set apart with the isolate marks U+2066 and U+2069, so that its
// dots and slashes stay where they are; otherwise it is psz unchanged.
std::string AfxLeftToRight(const char* psz);

// Whether the player's language is written right to left; the window layer
// says so when it loads the language's catalogue.
bool AfxIsRightToLeft();
void AfxSetRightToLeft(bool bRightToLeft);

// The window layer installs the catalogue of the player's language.
using AfxTranslateFn = const char* (*)(const char* psz);
using AfxTranslatePluralFn = const char* (*)(const char* pszSingular, const char* pszPlural, int nCount);
void AfxSetTranslator(AfxTranslateFn pfn, AfxTranslatePluralFn pfnPlural = nullptr);
