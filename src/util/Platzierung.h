// Placing a dialog: centred on the primary screen (its full size, not the work area), one
// pixel up and left, never beyond the top or left edge.
#pragma once

class QWidget;

void DialogPlatzieren(QWidget *ADialog);
