#include "framework/qt/AfxQtTexts.h"

#include <cstring>
#include <iterator>

namespace {

struct QtText {
    const char* context;
    const char* sourceText;
    const char* disambiguation;
};

// Marks a Qt text for the translation tools, the class as its context. The
// disambiguation is Qt's own note beside a text that would read alike
// elsewhere; the catalogue holds the text once, under its class.
constexpr QtText AfxQtText(const char* context, const char* sourceText, const char* disambiguation = "") {
    return {context, sourceText, disambiguation};
}

// Exactly as Qt 6 writes them, each with the Qt class that asks for it.
constexpr QtText kShownTexts[] = {
    // The buttons of message boxes and of the file dialog.
    AfxQtText("QPlatformTheme", "OK"),
    AfxQtText("QPlatformTheme", "Cancel"),
    AfxQtText("QPlatformTheme", "&Yes"),
    AfxQtText("QPlatformTheme", "&No"),
    // The file dialog.
    AfxQtText("QFileDialog", "Look in:"),
    AfxQtText("QFileDialog", "File &name:"),
    AfxQtText("QFileDialog", "Files of type:"),
    AfxQtText("QFileDialog", "&Open"),
    AfxQtText("QFileDialog", "&Save"),
    AfxQtText("QFileDialog", "Back"),
    AfxQtText("QFileDialog", "Forward"),
    AfxQtText("QFileDialog", "Parent Directory"),
    AfxQtText("QFileDialog", "Create New Folder"),
    AfxQtText("QFileDialog", "List View"),
    AfxQtText("QFileDialog", "Detail View"),
    AfxQtText("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    AfxQtText("QFileSystemModel", "Name"),
    AfxQtText("QFileSystemModel", "Size"),
    AfxQtText("QFileSystemModel", "Type"),
    AfxQtText("QFileSystemModel", "Date Modified"),
    AfxQtText("QFileSystemModel", "Computer"),
    // The type of a folder in the file dialog's detail view.
    AfxQtText("QAbstractFileIconProvider", "Folder", "All other platforms"),
};

}  // namespace

bool AfxIsShownQtText(const char* context, const char* sourceText, const char* disambiguation) {
    if (context == nullptr || sourceText == nullptr) return false;
    if (disambiguation == nullptr) disambiguation = "";
    for (const QtText& text : kShownTexts)
        if (std::strcmp(text.context, context) == 0 && std::strcmp(text.sourceText, sourceText) == 0 &&
            std::strcmp(text.disambiguation, disambiguation) == 0)
            return true;
    return false;
}
