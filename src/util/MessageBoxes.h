// The program's modal message boxes: German buttons, centred on the screen, Yes or OK the
// default button, Escape answering No. Each box is traced when it opens.
#pragma once

#include "ResConst.h"

#include <QMessageBox>
#include <QString>

#include <exception>
#include <utility>

class Trace;

class MessageBoxes {
public:
    explicit MessageBoxes(Trace *trace) : m_trace(trace) {}

    void information(const QString &text);
    // Screen readers read `spoken` as the box's text.
    void information(const QString &text, const QString &spoken);
    QMessageBox::StandardButton informationYesNo(const QString &text);
    QMessageBox::StandardButton confirmation(const QString &text);
    // The report of an error that ended an event handler, under the application title.
    void error(const QString &text);

    // Runs an event handler. An error that escapes it ends the handler there and is reported in
    // the error box; the program goes on with the state the handler left.
    template <typename Handler>
    void guarded(Handler &&handler)
    {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception &failure) {
            error(QString::fromUtf8(failure.what()));
        } catch (...) {
            error(QString::fromUtf8(ResConst::SUnbekannterFehler));
        }
    }

private:
    QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString &text,
                                     QMessageBox::StandardButtons buttons, const QString &spoken = QString());

    Trace *m_trace;
};
