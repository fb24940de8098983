/*
 * Keeps best scores and the next puzzle in the application's profile, under the puzzles' names.
 * With no application object, reads find nothing and writes are skipped. RecordWin relies on
 * ReadBestScore to tell whether there is a best to beat.
 */
#include "game/PuzzleRecord.h"

#include "framework/WinApp.h"

#include <cstring>

BOOL ReadBestScore(const CPuzzle& puzzle, CBestScore& score) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) return FALSE;
    const CString strEntry = pApp->GetProfileString(kBestScoresSection, puzzle.pszName, "");
    return ParseBestScore(strEntry, puzzle.nLeastSteps, score);
}

BOOL RecordWin(const CPuzzle& puzzle, const CBestScore& score) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || score.nSteps < puzzle.nLeastSteps) return FALSE;
    CBestScore best;
    // A best that cannot be read does not block the new score.
    if (ReadBestScore(puzzle, best) && !IsBetterScore(score, best)) return FALSE;
    return pApp->WriteProfileString(kBestScoresSection, puzzle.pszName, FormatBestScore(score));
}

const CPuzzle* FindPuzzle(const char* pszName) {
    if (pszName == nullptr) return nullptr;
    for (const CPuzzle& puzzle : PuzzleCollection())
        if (std::strcmp(puzzle.pszName, pszName) == 0) return &puzzle;
    return nullptr;
}

const CPuzzle* ReadNextPuzzle() {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) return nullptr;
    return FindPuzzle(pApp->GetProfileString(kPuzzlesSection, kNextPuzzleEntry, ""));
}

void WriteNextPuzzle(const CPuzzle& puzzle) {
    if (CWinApp* pApp = AfxGetApp()) pApp->WriteProfileString(kPuzzlesSection, kNextPuzzleEntry, puzzle.pszName);
}

const CPuzzle* NextHarderPuzzle(const CPuzzle& puzzle) {
    const auto puzzles = PuzzleCollection();
    // Matched by address, not by name, so a copy of an entry is not found here.
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        if (&puzzles[i] == &puzzle) return i + 1 < puzzles.size() ? &puzzles[i + 1] : &puzzles[i];
    // New Game's starting position stands among them by its rating, after
    // those rated the same (as the Puzzles dialog lists it).
    if (&puzzle == &StartingPuzzle()) {
        // Strictly greater, so equal ratings are passed over: from 80 among 70, 80 and 90 the
        // answer is 90.
        for (const CPuzzle& next : puzzles)
            if (next.nLeastSteps > puzzle.nLeastSteps) return &next;
    }
    return nullptr;
}
