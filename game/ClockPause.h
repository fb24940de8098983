// The game clock stopped for the life of a dialog: a file dialog, the save
// question, the Puzzles dialog. A clock that ran runs on from the time it
// showed when the dialog came up, so no time is counted while it is up;
// KeepStopped leaves it stopped (a game replaced, a game saved by Save Game).
#pragma once

#include "game/TolvexDoc.h"

class CClockPause {
public:
    explicit CClockPause(CTolvexDoc& doc) : m_doc(doc), m_bWasRunning(doc.m_bClockRunning) {
        if (m_bWasRunning) m_doc.StopTimer();
    }
    ~CClockPause() {
        if (m_bWasRunning && m_bResume) m_doc.StartTimer();
    }
    CClockPause(const CClockPause&) = delete;
    CClockPause& operator=(const CClockPause&) = delete;

    void KeepStopped() { m_bResume = FALSE; }

private:
    CTolvexDoc& m_doc;
    const BOOL m_bWasRunning;
    BOOL m_bResume = TRUE;
};
