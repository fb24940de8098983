// File > Random Puzzle...: the player picks the least number of steps from
// the list of every figure a puzzle can have (each with how many positions
// have it), or takes one of the presets Easy, Medium, Hard and Hardest; Play
// (Return, a double click) chooses it.
#pragma once

#include "framework/Dialog.h"

#include <vector>

class CListCtrl;

class CRandomPuzzleDlg : public CDialog {
    DECLARE_DYNAMIC(CRandomPuzzleDlg)
public:
    CRandomPuzzleDlg();
    ~CRandomPuzzleDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After IDOK: the least number of steps chosen.
    int m_nChosen = 0;

    // The figures in their rows, and the row highlighted (-1 for none).
    const std::vector<int>& GetFigures() const { return m_figures; }
    int GetHighlighted() const;
    CListCtrl* GetList() const;

    // The presets' figures (the nearest figure a puzzle has is highlighted).
    static constexpr int kEasy = 20;
    static constexpr int kMedium = 50;
    static constexpr int kHard = 90;
    // Hardest: the last figure, the hardest position there is.

protected:
    void Highlight(int nFigure);
    void OnEasy() { Highlight(kEasy); }
    void OnMedium() { Highlight(kMedium); }
    void OnHard() { Highlight(kHard); }
    void OnHardest();
    void OnChooseRow() { OnOK(); }

    std::vector<int> m_figures;
    // The figure chosen last in this run, highlighted when the dialog comes again.
    static int s_nLastChosen;

    DECLARE_MESSAGE_MAP()
};
