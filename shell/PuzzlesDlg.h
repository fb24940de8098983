// File > Puzzles...: the collection with each puzzle's least number of steps
// and the player's best, the easiest first, New Game's starting position among
// them at its place; a drawing shows the highlighted puzzle. Play (Return, a
// double click) chooses it.
#pragma once

#include "board/PositionPreview.h"
#include "framework/Dialog.h"

#include <vector>

class CListCtrl;
struct CPuzzle;

class CPuzzlesDlg : public CDialog {
    DECLARE_DYNAMIC(CPuzzlesDlg)
public:
    CPuzzlesDlg();
    ~CPuzzlesDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After IDOK: the puzzle chosen, or StartingPuzzle() for New Game.
    const CPuzzle* m_pChosen = nullptr;

    // The rows in their order, and the one highlighted (-1 for none).
    const std::vector<const CPuzzle*>& GetRows() const { return m_rows; }
    int GetHighlighted() const;
    CListCtrl* GetList() const;
    const CPositionPreview& GetPreview() const { return m_preview; }

protected:
    void OnSelectionChanged();
    void OnChooseRow();

    std::vector<const CPuzzle*> m_rows;
    CPositionPreview m_preview;

    DECLARE_MESSAGE_MAP()
};
