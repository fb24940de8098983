#include "framework/qt/AfxSignals.h"

#include "framework/WinApp.h"
#include "framework/qt/AfxWidgets.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
int endPipe[2] = {-1, -1};

// Async-signal-safe: one write, errno kept. The write end never blocks; a full
// pipe already holds a signal that ends the session.
extern "C" void NoteEndSignal(int signalNumber) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(endPipe[1], &byte, 1);
    errno = savedErrno;
}

void EndSession(QSocketNotifier* notifier) {
    notifier->setEnabled(false);
    unsigned char bytes[64];
    while (::read(endPipe[0], bytes, sizeof bytes) > 0) {
    }
    const bool fromApplicationLoop = AfxInApplicationLoop();
    if (CWinApp* app = AfxGetApp()) app->OnEndSession();
    if (fromApplicationLoop) {
        QCoreApplication::exit(0);  // Run returns as after a close
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

void AfxHandleProcessSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    if (endPipe[0] >= 0 || ::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] { EndSession(notifier); });
    for (const int signalNumber : kEndSignals) {
        struct sigaction old {};
        if (::sigaction(signalNumber, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = &NoteEndSignal;
        sigfillset(&action.sa_mask);
        // Restarted calls go on; the second signal finds the default again.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(signalNumber, &action, nullptr);
    }
}
