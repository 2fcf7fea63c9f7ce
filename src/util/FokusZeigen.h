// Presenting a control anew to screen readers once its window is active: a dialog that fills its
// list after it has opened, or that focuses its list before the window manager has activated it,
// has the focus already, and a screen reader hears of no change.
#pragma once

class QWidget;

// Gives AControl the focus again, now when its window is the active one, else once it becomes so.
void FokusZeigen(QWidget *AControl);

class QAbstractItemView;
// Tells screen readers that AListe's current entry has the focus, as when the player moves to it:
// a list that takes the focus is otherwise read without its entry.
void EintragZeigen(QAbstractItemView *AListe);
