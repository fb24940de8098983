#include "tests/support/GameSession.h"

#include "framework/WinApp.h"
#include "framework/qt/WidgetAccess.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tolvex::test {

void CGameSession::Start() {
    TolvexRegisterResources();
    ASSERT_TRUE(AfxWinInit(&m_app, ""));
    m_pFrame = static_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(m_pFrame, nullptr);
}

void CGameSession::Stop() { AfxWinTerm(&m_app); }

void CGameSession::NewGame() {
    ASSERT_TRUE(m_pFrame->ExecuteCommand(ID_FILE_NEWGAME));
    AfxPumpMessages();  // the board view's posted initial update
    m_pView = dynamic_cast<CTolvexView*>(m_pFrame->GetActiveView());
    ASSERT_NE(m_pView, nullptr);
    m_pDoc = m_pView->GetDocument();
}

QWidget* CGameSession::ButtonWidget(int nID) const { return AfxWidgetOf(m_pView->GetDlgItem(nID)->GetSafeHwnd()); }

void CGameSession::Drag(int nID, QPoint offset, int nSteps) {
    QWidget* w = ButtonWidget(nID);
    const QPoint start = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, start);
    for (int i = 1; i <= nSteps; ++i) QTest::mouseMove(w, start + offset * i / nSteps);
    QTest::mouseRelease(w, Qt::LeftButton, {}, start + offset);
    AfxPumpMessages();
}

void CGameSession::DoubleClick(int nID) {
    QWidget* w = ButtonWidget(nID);
    const QPoint at = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    AfxPumpMessages();
}

QImage Shown(CWnd* pWnd) {
    CRect rectOuter;
    pWnd->GetWindowRect(&rectOuter);
    CRect rectClient;
    pWnd->GetClientRect(&rectClient);
    pWnd->ClientToScreen(&rectClient);
    const QRect client(rectClient.left - rectOuter.left, rectClient.top - rectOuter.top, rectClient.Width(),
                       rectClient.Height());
    return AfxWidgetOf(pWnd->GetSafeHwnd())->grab(client).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace tolvex::test
