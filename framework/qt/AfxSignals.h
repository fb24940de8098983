// The process signals the framework answers for the application.
#pragma once

// Called once at start-up, after the Qt application is made.
//
// SIGXFSZ is ignored: a write over the file-size limit (ulimit -f) then fails
// with EFBIG and takes the path of a full disk, instead of killing the program.
//
// SIGTERM, SIGINT and SIGHUP (a shutdown, Ctrl+C in the terminal, a logout) end
// the session: the signal handler only writes the signal's number into a pipe
// (all it may do), and the event loop reads it at its next turn, in whatever
// loop runs (a dialog's too), and calls CWinApp::OnEndSession: no question, the
// settings kept, no game file written. From the application's own loop the
// program then leaves that loop and ends as after a close; from inside a dialog
// it ends at once with status 0, since the code that opened the dialog must not
// go on with the windows gone. A second signal while it ends takes its default
// course. A signal that the program was started with ignored (nohup) stays ignored.
void AfxHandleProcessSignals();
