// Key and mouse presses shown to CWinApp::PreTranslateMessage before any
// window or shortcut sees them. Private to the framework.
#pragma once

// Installs the application-wide filter once per Qt application.
void AfxInstallPreTranslateFilter();
