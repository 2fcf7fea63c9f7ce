// The program's modal message boxes: German buttons, centred on the screen, Yes or OK the
// default button, Escape answering No. Each box is traced when it opens.
#pragma once

#include <QMessageBox>
#include <QString>

class Trace;

class MessageBoxes {
public:
    explicit MessageBoxes(Trace *trace) : m_trace(trace) {}

    void information(const QString &text);
    QMessageBox::StandardButton informationYesNo(const QString &text);
    QMessageBox::StandardButton confirmation(const QString &text);
    // The report of an error that ended an event handler, under the application title.
    void error(const QString &text);

private:
    QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString &text,
                                     QMessageBox::StandardButtons buttons);

    Trace *m_trace;
};
