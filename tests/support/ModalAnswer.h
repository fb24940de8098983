// Answers the real Qt dialogs and message boxes that the code under test opens.
//
//   tolvex::test::ModalAnswerer answers;
//   answers.Expect([](QWidget* box) { ClickButton(box, QMessageBox::Yes); });
//   ... run the command that opens the box ...
//   EXPECT_TRUE(answers.AllAnswered());
//
// Each expectation handles the next modal widget that becomes active, in order.
// A modal widget that appears with no expectation left is rejected and counted as
// unexpected, so a test never hangs.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>

class QTimer;

namespace tolvex::test {

class ModalAnswerer {
public:
    ModalAnswerer();
    ~ModalAnswerer();
    void Expect(std::function<void(QWidget*)> answer);
    bool AllAnswered() const { return pending.empty(); }
    int Unexpected() const { return unexpected; }
    // Texts and captions of every modal widget seen, in order.
    const QStringList& Seen() const { return seen; }

private:
    void Poll();
    std::deque<std::function<void(QWidget*)>> pending;
    QTimer* timer;
    // Every modal widget answered so far: a dialog that is active again once a
    // box it opened has closed is not new, and a new one may reuse a gone one's
    // address.
    QList<QPointer<QWidget>> answered;
    int unexpected = 0;
    QStringList seen;
};

// Helpers for the answers.
QString BoxText(QWidget* box);                       // a QMessageBox's text, else the title
void ClickBoxButton(QWidget* box, int standardButton);  // QMessageBox::Yes, No, Ok, Cancel
// Types the path into a QFileDialog and accepts it.
void ChooseFile(QWidget* dialog, const QString& path);
void Reject(QWidget* dialog);

}  // namespace tolvex::test
