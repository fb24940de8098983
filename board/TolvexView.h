// The board view: the form on which a game is played. It lays the board out to
// its window, keeps the ten piece buttons in step with the document, turns drags
// and double clicks on the buttons into moves, and carries the Play commands.
#pragma once

#include "board/MoveRules.h"
#include "board/PieceButton.h"
#include "framework/FormView.h"

class CCmdUI;
class CTolvexDoc;

class CTolvexView : public CFormView {
    DECLARE_DYNCREATE(CTolvexView)
public:
    CTolvexView();
    ~CTolvexView() override;

    CTolvexDoc* GetDocument() const;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // One move of piece nPieceID in direction nDir (DIR_AUTO: the view chooses);
    // nonzero when the piece moved. Resumes a stopped clock on every call.
    int TryMove(int nPieceID, int nDir);

    CPieceButton m_btnHR;     // control 1004
    CPieceButton m_btnVR[4];  // "VR0".."VR3": controls 1008, 1007, 1009, 1006
    CPieceButton m_btnSS[4];  // "SS0".."SS3": controls 1003, 1000, 1002, 1001
    CPieceButton m_btnBS;     // control 1005
    int m_nOriginX;           // top-left corner of cell (0, 0), client pixels
    int m_nOriginY;
    int m_nCellWidth;
    int m_nCellHeight;
    int m_nInitOriginX;       // the four above as the initial update set them
    int m_nInitOriginY;
    int m_nInitCellWidth;
    int m_nInitCellHeight;
    CRect m_rectInitial;      // outer window rectangle at the initial update
    int m_bInitialized;
    int m_nLastDblClkPiece;   // piece moved by the last double click, 0 for none
    int m_nLastDblClkDir;     // and the direction it went

protected:
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnPieceDragged(WPARAM wParam, LPARAM lParam);
    LRESULT OnPieceDblClk(WPARAM wParam, LPARAM lParam);
    void OnPlayStop();
    void OnUpdatePlayStop(CCmdUI* pCmdUI);
    void OnPlayResume();
    void OnUpdatePlayResume(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
