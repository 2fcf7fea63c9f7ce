// Brings the program's visible windows to the front, each followed by the windows it owns.
#pragma once

class QObject;

// The windows AOwner owns, in the order they were created; a visible one comes to the front and
// then, depth first, the windows it owns. A hidden window is skipped with everything it owns.
void BringFormsToFront(const QObject *AOwner);
// The same over the application's windows that have no owner, in the order they were created.
void BringFormsToFront();
