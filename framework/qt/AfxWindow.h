// The framework's record of a window: the Qt widget, the retained image, the
// inversion overlay, timers, and the logical window tree (parent, children,
// control id). A CWnd's m_hWnd points here. Private to the framework.
//
// AfxWindow.cpp keeps the tree, coordinates and text; AfxRetainedPaint.cpp the
// retained image and the overlay; AfxCreateWindow.h makes and destroys windows,
// AfxDispatch.h sends them messages.
#pragma once

#include "framework/Wnd.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <map>
#include <vector>

class QEvent;
class QMouseEvent;
class QPainter;

enum class AfxKind { generic, button, ownerDrawButton, staticText, staticIcon, staticFrame, listView, frame, toolBar, statusBar, dialog };


// A private message posted to a window; delivered by its widget's event().
inline constexpr int AfxPostedMessageEventType = 1000 + 0x3A7;  // QEvent::User + n

struct AfxWindow {
    CWnd* wnd = nullptr;        // whose message map receives the messages
    bool ownedObject = false;   // wnd was made by the framework (a template's control)
    QWidget* widget = nullptr;  // the widget itself (this object is part of it)
    AfxKind kind = AfxKind::generic;
    UINT id = 0;
    DWORD windowStyle = 0;
    AfxWindow* parentWindow = nullptr;  // logical parent (a dialog's owner is `owner`)
    AfxWindow* owner = nullptr;
    std::vector<AfxWindow*> children;
    bool isDestroyed = false;
    QString windowText;

    // Retained painting.
    bool retained = false;  // the window paints itself into `image`
    bool hasBackground = false;
    QColor background;
    // Made when something is first drawn into the window, and given back when
    // a paint erases it to its background: until then the window shows its
    // blank colour, so a window that draws nothing (a form of controls) keeps
    // no pixels of its own.
    QImage image;      // device pixels: the client size times `scale`
    double scale = 1;  // device pixels per logical pixel of `image`
    QSize blankSize{-1, -1};  // the client size the blank window was last shown at
    bool invalid = true;
    bool erase = true;
    bool inPaint = false;
    // Counts the drawing calls that reached `image`: an owner-draw request
    // that drew nothing leaves the screen as it is.
    unsigned drawCalls = 0;
    QSize lastSentSize{-1, -1};
    // Painted straight onto the screen while it has no image (CWnd::PaintStraightToScreen),
    // and during such a paint, the painter its DCs draw with.
    bool paintsStraight = false;
    QPainter* straightPainter = nullptr;

    // The inversion overlay above the children (R2_NOT outside painting).
    QWidget* overlay = nullptr;
    QImage overlayMask;  // Grayscale8: 0 or 255 per client pixel; none while empty and no button is down
    QRegion overlayRegion;
    bool overlayDirty = false;

    std::map<UINT_PTR, int> timers;  // event id -> Qt timer id

    // Double-click detection: Qt's press before its double-click event is not
    // a button-down of its own.
    static ulong lastPressTime;
    static QPoint lastPressPos;
    static AfxWindow* lastPressWindow;

    virtual ~AfxWindow();

    // Where children live and client coordinates start.
    virtual QWidget* ClientWidget() { return widget; }
    QPoint ClientOffset() const { return (windowStyle & WS_BORDER) && kind == AfxKind::generic ? QPoint(1, 1) : QPoint(0, 0); }
    QSize ClientSize();
    // The client size in device pixels at a scale, and whether the retained
    // image (if there is one) no longer has it at the widget's scale.
    QSize DeviceSize(double atScale);
    bool ImageStale() {
        return image.isNull() ? blankSize != ClientSize() : image.size() != DeviceSize(widget->devicePixelRatioF());
    }
    bool IsTopLevel() const { return widget->isWindow(); }

    // The widget's own processing of a message (what Default() gives).
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, QEvent* event);
    virtual void SetText(const QString& text);
    virtual QString Text() const { return windowText; }

    // Client coordinates and mouse flags of Qt's events (AfxWindow.cpp).
    LPARAM ClientLParam(const QPoint& widgetPos) const;
    UINT MouseFlags(const QMouseEvent* e) const;
    QPoint WidgetPoint(LPARAM lParam) const;
    // Leaves the window tree, the mouse capture, the double-click memory and
    // the messages in progress. A window not yet destroyed also lets go of its
    // object (deleting one the framework made); the widget's destructor calls it.
    void Unlink();

    // Retained painting and the overlay (AfxRetainedPaint.cpp).
    void AfterResize();
    // What the window shows where nothing was drawn: its background or the face.
    QRgb BlankColor() const;  // the background, or the button face (AfxRetainedPaint.cpp)
    // The image to draw into, made (blank) at the client size when there is none.
    QImage& RetainedImage();
    // Erases to the background by giving the image back.
    void EraseToBackground();
    void PaintIfInvalid();
    void PaintRetained(QWidget* target, const QRect& updateRect);
    // Whether the next paint goes straight onto the screen, and that paint:
    // the blank colour, the border, then WM_PAINT with a painter on target.
    bool PaintsStraightNow() const;
    void PaintStraight(QWidget* target, const QRegion& region);
    void DrawOwnerItem(UINT action);
    // One owner-draw request into the retained image, the button's state with it.
    void CallDrawItem(UINT action);
    void EnsureOverlay();
    void UpdateOverlay(const QRect& clientRect);

    static void CallPostNcDestroy(CWnd* wnd) { wnd->PostNcDestroy(); }
};

// The live window whose widget is widget or holds it (nullptr if none).
AfxWindow* AfxWindowOf(QWidget* widget);
// Marks the window for repainting (its retained image first, erased if erase).
void AfxInvalidate(AfxWindow* window, bool erase);
// Gives back the overlay masks of drag frames that have ended. Freeing one
// (a block of its own pages) takes a tenth of a millisecond, so the end of a
// drag leaves it for after the release's paint (AfxEndRelease) or idle time.
void AfxFreeEndedMasks();
