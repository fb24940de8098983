// A line on standard error for what the player should know when no window
// can say it (no display, nowhere to keep the settings).
#pragma once

// Writes "<program>: <text>" and a line break to standard error.
void AfxPrintDiagnostic(const char* pszText);

// The same, at most once a run for each text.
void AfxPrintDiagnosticOnce(const char* pszText);
