// The player's language: the game's catalogue and Qt's own texts (the buttons
// of message boxes, the file dialog). Private to the framework.
#pragma once

#include <QString>

// Routes AfxTr through the catalogues of the desktop's language
// (QLocale::system(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG), loaded at the first
// text that needs them, and again when the game registers another catalogue.
// English, the source, needs no catalogue.
void AfxLoadTranslations();

// The language in use, as its catalogue is named: "de", "pt_BR" and the like,
// or "en" when nothing was loaded.
QString AfxUiLanguage();
