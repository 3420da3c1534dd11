// The printout of a day plan: a title, the base parameters and the target the
// plan was made with, its chart, and its table across as many pages as it
// needs, with the table's header row at the top of every page and the page
// number at the foot. The window hands over what it shows, as text.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/tagesplanung/tagesplandiagramm.h"

class QPagedPaintDevice;
class QPrinter;

namespace telidor::ui {

struct TagesplanDruck {
    QString titel;               // e.g. "Tagesplanung – prognose_montag.csv"
    QStringList grundparameter;  // one line each, e.g. "Talktime: 150 s"
    QStringList ziel;            // one line each, e.g. "Service Level: 80 %"
    std::vector<PlanPunkt> punkte;
    QStringList kopf;                 // the table's header row
    std::vector<QStringList> zeilen;  // its rows, as many cells as the header
    int summenZeilen = 0;             // the last rows that are totals: bold, below a rule
    DiagrammArt art = DiagrammArt::Tagesplan;  // what the chart shows
    QString grundparameterTitel = QStringLiteral("Grundparameter");  // the headings of the two blocks
    QString zielTitel = QStringLiteral("Ziel");
    // Results that no longer match their inputs: what is outdated, in red
    // below the title, above the chart and in every page's foot.
    QString hinweis;
};

// Paints the printout onto a paged device (a QPrinter or QPdfWriter whose
// painting has not begun), pages `von` to `bis` (counted from 1; 0: to the
// end). The result is the number of pages of the whole printout, 0 when the
// device cannot be painted on.
int SeitenZeichnen(QPagedPaintDevice& geraet, const TagesplanDruck& d, int von = 1, int bis = 0);

// Writes the printout as a PDF file with the given page layout; the file is
// replaced only once it is complete on disk. On failure the result is false
// and *fehler says why.
bool PdfSpeichern(const QString& pfad, const TagesplanDruck& d, QString* fehler = nullptr,
                  const QPageLayout& seite = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));

// A printer before its dialog: A4 upright with margins of 15 mm.
void DruckerEinrichten(QPrinter& drucker);

// Prints on the printer set up by a QPrintDialog, in its page range; when the
// dialog chose a PDF file, writes that file as PdfSpeichern does. Margins
// below 10 mm (a dialog's printer or file may offer 3 mm) are widened to
// 10 mm. On failure the result is false and *fehler says why.
bool Drucken(QPrinter& drucker, const TagesplanDruck& d, QString* fehler = nullptr);

}  // namespace telidor::ui
