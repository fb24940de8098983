#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace tolvex::test {

ModalAnswerer::ModalAnswerer() : m_timer(new QTimer) {
    m_timer->setInterval(10);
    QObject::connect(m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer->start();
}

ModalAnswerer::~ModalAnswerer() { delete m_timer; }

void ModalAnswerer::Expect(std::function<void(QWidget*)> answer) { m_pending.push_back(std::move(answer)); }

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || m_answered.contains(QPointer<QWidget>(modal))) return;
    m_answered.append(modal);
    m_seen << (modal->windowTitle() + ": " + BoxText(modal));
    if (m_pending.empty()) {
        ++m_unexpected;
        Reject(modal);
        return;
    }
    auto answer = std::move(m_pending.front());
    m_pending.pop_front();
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
    static_cast<QDialog*>(fd)->accept();  // the dialog's own accept: checks and confirms
}

void Reject(QWidget* dialog) {
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    else dialog->close();
}

}  // namespace tolvex::test
