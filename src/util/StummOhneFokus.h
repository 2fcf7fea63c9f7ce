// A dialog whose controls fill each other (Qt's font dialog fills its style and size lists anew
// after each face, and each list's line above it) makes Qt 6.4 tell screen readers of controls the
// player is not in: each list view reports its new current entry as focused, and each line edit
// its new selection. Orca follows the last of these focus events, drops the real one before it,
// and reads the selections ("nicht ausgewählt"). While a TStummOhneFokus lives, such events of a
// control other than the focus widget are not passed on.
#pragma once

class TStummOhneFokus {
public:
    TStummOhneFokus();
    ~TStummOhneFokus();
    TStummOhneFokus(const TStummOhneFokus &) = delete;
    TStummOhneFokus &operator=(const TStummOhneFokus &) = delete;
};

class QAccessibleEvent;
// Whether AEvent is one that TStummOhneFokus holds back.
bool OhneFokusStumm(const QAccessibleEvent &AEvent);
