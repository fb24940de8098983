// Work that waits for a top-level window's first frame on the screen.
#pragma once

#include <functional>

class QWidget;

// True once the top-level window of `widget` has shown a frame.
bool AfxFirstFrameIsOut(const QWidget* widget);

// Runs `work` once the top-level window `widget` has drawn its first frame and
// handed it to the window system (at once when it already has). Qt draws the
// widgets and hands the frame over while it handles the window's expose event,
// so the work, queued from there, runs after the frame is out. Nothing runs
// when the window goes before it showed a frame.
void AfxAfterFirstFrame(QWidget* widget, std::function<void()> work);
