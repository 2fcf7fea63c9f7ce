// Placing and framing dialogs: the first showing centred over the main window, later ones centred
// on the primary screen (its full size, one pixel up and left, never beyond the top or left edge);
// never larger than the work area; a close button as their only window button.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

// Where a dialog goes each time it is shown. Call it once its size for this showing is set.
class TDialogPlatz {
public:
    void Platzieren(QWidget *ADialog);

private:
    bool FGezeigt = false;
};

// The window manager's frame around the window's client area, as it states it; null until the
// window is framed.
QMargins Rahmen(const QWidget *AFenster);

// The size the frame adds to the client area.
QSize RahmenGroesse(const QMargins &ARahmen);

// Moves a top-level window so that its frame, ARahmen, begins at AAussen. The client area is what
// is placed: Qt's own idea of the frame can be wrong while the window manager is building it.
void AussenNach(QWidget *AFenster, const QPoint &AAussen, const QMargins &ARahmen);

// The largest client area a dialog may take: the work area less the window frame (its own once
// the window manager has framed it, until then its owner's).
QSize GroessteClientGroesse(const QWidget *ADialog);

// Title and close button only: no minimise, no maximise, no help button.
void NurSchliessfeld(QWidget *AFenster);

// The width a window needs for its title in the title bar: the title in bold, as title bars draw
// it, and room for the window's icon and buttons beside it.
int TitelleistenBreite(const QWidget *AFenster);
