// What the layout and the painting of the roster picture share: fonts, the
// texts of dates and cells, and the layout of one page.
#pragma once

#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

#include "graph/dienstplanbild.h"

namespace telidor::graph::intern {

QFont Schrift(int punkte, bool fett);
QString Datum(const QDate& d);            // TT.MM.JJJJ
QString Zeitraum(const Dienstplanbild& b);  // "TT.MM.JJJJ – TT.MM.JJJJ"
QString Wochentag(const QDate& d);        // Mo … So
QString KurzesDatum(const QDate& d);      // TT.MM.
bool Wochenende(const QDate& d);
QString Artname(const Dienstplanbild& b, int art);
QStringList Zeilen(const QString& text, int zeilen);
QString AbdeckungText(const dienstplan::Abdeckung& a);  // "geplant/Bedarf"
QString LegendenText(const dienstplan::Schichtart& a);  // "F 06:00–14:00"
// The legend's entries: each type, then the marks, in the order of the
// layout's boxes.
std::vector<QString> Legendentexte(const Dienstplanbild& b);
// "veröffentlicht am …   Seite n/m"; `von` 0: no page.
QString SeitenText(const Dienstplanbild& b, int nummer, int von);
inline const QString kNamenskopf = QStringLiteral("Mitarbeiter");
inline const QString kAbdeckungskopf = QStringLiteral("Besetzung (geplant/Bedarf)");
inline const QString kMarkeFest = QStringLiteral("festgelegt");
inline const QString kMarkeWunsch = QStringLiteral("Wunsch nicht erfüllt");
inline const QString kMarkeWochenende = QStringLiteral("Wochenende");
inline const QString kMarkeUnter = QStringLiteral("unterbesetzt");

// The layout of one page with the given font and cell lines, without the
// page's number; `rand`: the white margin around it, points.
Seitenlayout Anordnen(const Dienstplanbild& b, const Seitenausschnitt& a, QSizeF seite, int punkte, int zeilen,
                      double rand);
// The width a page needs for `tage` days from `erster` on, its height without
// the rows of the staff, a row's height and the cover's.
struct Bedarf {
    double breite = 0, hoeheOhneZeilen = 0, zeile = 0, abdeckung = 0;
};
Bedarf Platzbedarf(const Dienstplanbild& b, int erster, int tage, int punkte, int zeilen, double seitenbreite,
                   double rand);

void SeiteMalen(QPainter& p, const Dienstplanbild& b, const Seitenlayout& l);

}  // namespace telidor::graph::intern
