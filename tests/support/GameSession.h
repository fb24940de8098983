// The whole game in process on Qt's offscreen platform: the application object
// with its main frame, and after New Game the board view and the document,
// played with real Qt mouse events on the piece buttons' widgets.
//
//   class MyTest : public ::testing::Test, protected tolvex::test::CGameSession {
//       void SetUp() override { Start(); }
//       void TearDown() override { Stop(); }
//   };
#pragma once

#include "board/TolvexView.h"
#include "frame/MainFrame.h"
#include "game/TolvexDoc.h"
#include "shell/TolvexApp.h"

#include <QImage>
#include <QPoint>

class QLabel;
class QWidget;

namespace tolvex::test {

class CGameSession {
protected:
    // Registers the game's resources and starts the application object.
    void Start();
    void Stop();
    // New Game from the File menu, and the board view that takes over.
    void NewGame();

    QWidget* ButtonWidget(int id) const;
    // The label that shows the step count on the screen.
    QLabel* StepsLabel() const;
    // A drag with the left button: press at the button's centre, nSteps moves
    // to the offset, release there.
    void Drag(int id, QPoint offset, int steps = 4);
    // Press, release, double click, release, as the mouse delivers a double click.
    void DoubleClick(int id);

    CTolvexApp app;
    CMainFrame* mainFrame = nullptr;
    CTolvexView* boardView = nullptr;
    CTolvexDoc* gameDoc = nullptr;
};

// What the window's client area shows now, its children and the drag overlay
// included, in client coordinates.
QImage Shown(CWnd* wnd);

}  // namespace tolvex::test
