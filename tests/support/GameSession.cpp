/*
 * Plays the game through its real widgets, filling in the session's pointers in stages. Start
 * finds the main frame and NewGame the board view and document, so the button and mouse helpers
 * need both to have run, in that order. Drag and DoubleClick send Qt events to a button's widget,
 * then pump messages before the test looks at the result.
 */
#include "tests/support/GameSession.h"

#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tolvex::test {

// A failed ASSERT returns from this function only: the caller goes on, with mainFrame still null.
void CGameSession::Start() {
    TolvexRegisterResources();
    ASSERT_TRUE(AfxWinInit(&app, ""));
    mainFrame = static_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(mainFrame, nullptr);
}

void CGameSession::Stop() { AfxWinTerm(&app); }

void CGameSession::NewGame() {
    ASSERT_TRUE(mainFrame->ExecuteCommand(ID_FILE_NEWGAME));
    AfxPumpMessages();  // the board view's posted initial update
    boardView = dynamic_cast<CTolvexView*>(mainFrame->GetActiveView());
    ASSERT_NE(boardView, nullptr);
    gameDoc = boardView->GetDocument();
}

QWidget* CGameSession::ButtonWidget(int id) const { return AfxWidgetOf(boardView->GetDlgItem(id)->GetSafeHwnd()); }

QLabel* CGameSession::StepsLabel() const {
    // The bar's labels are its panes, in order.
    CStatusBar& bar = mainFrame->m_wndStatusBar;
    const QList<QLabel*> labels =
        AfxWidgetOf(bar.GetSafeHwnd())->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const int index = bar.CommandToIndex(ID_INDICATOR_STEPS);
    // Null when the bar has no such pane or no label stands at its index.
    return index >= 0 && index < labels.size() ? labels[index] : nullptr;
}

void CGameSession::Drag(int id, QPoint offset, int steps) {
    QWidget* w = ButtonWidget(id);
    const QPoint start = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, start);
    // The last move lands exactly on the release point: an offset of 40 in 4 steps moves by 10,
    // 20, 30, 40.
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(w, start + offset * i / steps);
    QTest::mouseRelease(w, Qt::LeftButton, {}, start + offset);
    AfxPumpMessages();
}

void CGameSession::DoubleClick(int id) {
    QWidget* w = ButtonWidget(id);
    const QPoint at = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    AfxPumpMessages();
}

QImage Shown(CWnd* wnd) {
    CRect rectOuter;
    wnd->GetWindowRect(&rectOuter);
    CRect rectClient;
    wnd->GetClientRect(&rectClient);
    wnd->ClientToScreen(&rectClient);
    // grab() takes widget coordinates, so the client area is made relative to the window's corner:
    // left edges 104 and 100 give x = 4.
    const QRect client(rectClient.left - rectOuter.left, rectClient.top - rectOuter.top, rectClient.Width(),
                       rectClient.Height());
    return AfxWidgetOf(wnd->GetSafeHwnd())->grab(client).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace tolvex::test
