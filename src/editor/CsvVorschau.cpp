// Previewing a CSV import.
#include "CsvVorschau.h"

#include "ListenTexte.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Shows the first rows of a parsed CSV table in a modal dialog and asks whether its first row
// holds headings. The constructor builds the widgets once; each call of ausfuehren refills them
// from the table it is given, so one dialog can serve several imports. Nothing is converted here:
// the caller gets just the answer about the headings, or nothing on cancel.
CsvVorschau::CsvVorschau(QWidget *parent)
    : QDialog(parent), m_kopf(new QLabel(this)), m_zeilen(new QTableWidget(this)),
      m_ueberschrift(new QCheckBox(QString::fromUtf8(ListenTexte::Ueberschrift), this))
{
    setWindowTitle(QString::fromUtf8(ListenTexte::VorschauTitel));
    m_kopf->setWordWrap(true);
    m_kopf->setBuddy(m_zeilen);
    m_zeilen->setAccessibleName(QString::fromUtf8(ListenTexte::A11yVorschau));
    m_zeilen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_zeilen->horizontalHeader()->setStretchLastSection(true);

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8(ListenTexte::Uebernehmen));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_kopf);
    layout->addWidget(m_zeilen, 1);
    layout->addWidget(m_ueberschrift);
    layout->addWidget(knoepfe);
    resize(640, 400);
}

std::optional<bool> CsvVorschau::ausfuehren(const CsvTabelle &tabelle)
{
    // The number is that of all rows in the table, not of the few shown below.
    m_kopf->setText(QString::fromUtf8(ListenTexte::VorschauKopf)
                        .arg(tabelle.zeilen.size())
                        .arg(kodierungsName(tabelle.kodierung),
                             QString::fromUtf8(tabelle.trenner == u';' ? ListenTexte::Semikolon : ListenTexte::Komma)));
    const int zeilen = int(std::min<qsizetype>(tabelle.zeilen.size(), VorschauZeilen));
    // Rows may differ in length, so the widest one shown sets the column count.
    qsizetype spalten = 0;
    for (int z = 0; z < zeilen; ++z)
        spalten = std::max(spalten, tabelle.zeilen[z].size());
    // Removes the cells and headings of an earlier run; shorter rows would otherwise still show
    // old text in the cells they don't fill.
    m_zeilen->clear();
    m_zeilen->setRowCount(zeilen);
    m_zeilen->setColumnCount(int(spalten));
    QStringList koepfe{QStringLiteral("Wort"), QStringLiteral("Hinweis")};
    for (qsizetype s = 2; s < spalten; ++s)
        koepfe.append(QStringLiteral("Spalte %1").arg(s + 1));
    m_zeilen->setHorizontalHeaderLabels(koepfe);
    for (int z = 0; z < zeilen; ++z) {
        // The table widget takes ownership of each item.
        for (qsizetype s = 0; s < tabelle.zeilen[z].size(); ++s)
            m_zeilen->setItem(z, int(s), new QTableWidgetItem(tabelle.zeilen[z][s]));
    }
    m_zeilen->resizeColumnsToContents();
    // Set anew on every run, so that the choice made for an earlier file doesn't carry over.
    m_ueberschrift->setChecked(siehtAusWieUeberschrift(tabelle));
    m_zeilen->setFocus();
    // nullopt means cancelled and must be kept apart from false, which means import with the first
    // row as an entry.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_ueberschrift->isChecked();
}
