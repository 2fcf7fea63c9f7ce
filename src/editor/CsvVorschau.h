// The preview of a CSV import: the first rows as they were read, the encoding and separator that
// were found, and whether the first row holds headings.
#pragma once

#include "CsvLesen.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QTableWidget;

class CsvVorschau : public QDialog {
public:
    explicit CsvVorschau(QWidget *parent);

    // Shows the table; on "Übernehmen" whether its first row is to be passed over, else nullopt.
    std::optional<bool> ausfuehren(const CsvTabelle &tabelle);

    static constexpr int VorschauZeilen = 10;

private:
    QLabel *m_kopf;
    QTableWidget *m_zeilen;
    QCheckBox *m_ueberschrift;
};
