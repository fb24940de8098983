/*
 * Polls for the active modal widget on a 10 ms timer, which keeps firing while the code under test
 * waits in a dialog's own event loop. Poll logs each new widget, then schedules the front
 * expectation for it, or rejects it when the queue is empty.
 */
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace tolvex::test {

ModalAnswerer::ModalAnswerer() : timer(new QTimer) {
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [this] { Poll(); });
    timer->start();
}

ModalAnswerer::~ModalAnswerer() { delete timer; }

void ModalAnswerer::Expect(std::function<void(QWidget*)> answer) { pending.push_back(std::move(answer)); }

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || answered.contains(QPointer<QWidget>(modal))) return;
    // Recorded before the answer runs, so later ticks skip this dialog while it is still open.
    answered.append(modal);
    seen << (modal->windowTitle() + ": " + BoxText(modal));
    if (pending.empty()) {
        ++unexpected;
        Reject(modal);
        return;
    }
    auto answer = std::move(pending.front());
    // Popped before the answer runs: if the answer opens a second box, Poll runs again and must
    // find the next expectation in front.
    pending.pop_front();
    // Answer after the dialog has finished showing.
    QTimer::singleShot(0, modal, [answer, modal] { answer(modal); });
}

QString BoxText(QWidget* box) {
    if (auto* mb = qobject_cast<QMessageBox*>(box)) return mb->text();
    return box->windowTitle();
}

void ClickBoxButton(QWidget* box, int standardButton) {
    auto* mb = qobject_cast<QMessageBox*>(box);
    if (!mb) return Reject(box);
    QAbstractButton* button = mb->button(static_cast<QMessageBox::StandardButton>(standardButton));
    if (button) button->click();
    else Reject(box);
}

void ChooseFile(QWidget* dialog, const QString& path) {
    auto* fd = qobject_cast<QFileDialog*>(dialog);
    if (!fd) return Reject(dialog);
    fd->selectFile(path);
    // The name field has the focus, so selectFile leaves it as it is: type the path.
    if (auto* edit = fd->findChild<QLineEdit*>("fileNameEdit")) edit->setText(path);
    // QFileDialog's accept is protected, but QDialog's is public and virtual, so the cast gives
    // access and the override still runs.
    static_cast<QDialog*>(fd)->accept();  // the dialog's own accept: checks and confirms
}

void Reject(QWidget* dialog) {
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    else dialog->close();
}

}  // namespace tolvex::test
