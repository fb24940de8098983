// Qt's own texts that the game's windows show: the buttons of the message
// boxes and the labels, buttons, tips and column heads of the file dialog.
// The game's catalogue translates them too (tools/translations/extract.sh
// collects this list), so that a language whose desktop lacks a catalogue of
// Qt's still shows these windows in the player's language. Private to the
// framework.
#pragma once

// Whether Qt's text sourceText of class context, with the disambiguation Qt
// gives it (nullptr or "" for none), is one of them.
bool AfxIsShownQtText(const char* context, const char* sourceText, const char* disambiguation);
