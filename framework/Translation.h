// Texts the player sees, in the player's language. English is the source and the
// default.
//
// A text in a resource table is marked with AfxText: the translation tools
// collect it, and the framework translates it where it shows it (menus, dialog
// templates, the string table). A text made in code is translated with AfxTr
// before it is used. File names, profile sections and keys are never marked.
#pragma once

// Marks a table text for the translation tools; the text itself is unchanged.
constexpr const char* AfxText(const char* psz) { return psz; }

// The translation of psz in the player's language, or psz itself when there is
// none. The result lives as long as the program.
const char* AfxTr(const char* psz);

// The window layer installs the catalogue of the player's language.
using AfxTranslateFn = const char* (*)(const char* psz);
void AfxSetTranslator(AfxTranslateFn pfn);
