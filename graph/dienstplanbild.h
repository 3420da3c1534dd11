// The roster as a picture and as printed pages: a grid of the staff (rows)
// by day (columns, weekday and date, weekends shaded), each shift in the
// colour of its type with the type's short name, marks on pinned cells and on
// wishes not kept, below the grid the cover of each day and shift type
// (planned against required, a short cover in red), and a legend of the
// types. A page header names the period, the publication date and the page.
//
// The layout is computed in points (1/72 inch) for a page of a given size;
// the same page is painted on a printer, into a PDF or on the window's
// preview by scaling the painter. A PNG or SVG picture shows the whole grid
// on one sheet of its natural size.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <compare>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dienstplan/bewertung.h"
#include "dienstplan/eingabe.h"
#include "dienstplan/problem.h"

class QPainter;
class QPagedPaintDevice;

namespace telidor::graph {

// One cell of the roster: a person (index into the staff) on a day of the
// period (0 the first day).
struct Dienstzelle {
    int person = 0, tag = 0;
    auto operator<=>(const Dienstzelle&) const = default;
};

struct Dienstplanbild {
    QString titel = QStringLiteral("Dienstplan");
    QDate beginn;                   // the period's first day
    std::optional<QDate> veroeffentlicht;
    std::vector<dienstplan::Schichtart> arten;
    std::vector<QString> personen;  // names, in the order of the rows
    dienstplan::Zuteilung zuteilung;  // [person][day] the type, -1 off
    std::vector<dienstplan::Abdeckung> abdeckung;  // planned against required per day and type
    std::set<Dienstzelle> festgelegt;      // pinned by the planner
    std::set<Dienstzelle> wunschVerfehlt;  // a wish for that day not kept

    int tage() const;
};

// The picture of a solver's roster: names, types, cover and the cells of the
// wishes not kept from the rules and the roster; nothing pinned.
Dienstplanbild AusDienstplan(const dienstplan::Regelwerk& r, const dienstplan::Zuteilung& z);

// The colour of a shift type's cells, the same for the same index in every
// picture: distinct for every index, light enough to print, and the text
// colour that reads on it.
QColor Schichtfarbe(int art);
QColor Textfarbe(const QColor& hintergrund);

// Days per page: a week or 31 days (a month).
enum class Seitenart { woche, monat };
int TageJeSeite(Seitenart art);

// What one page shows: a run of days and a run of the staff; the cover below
// the grid on the last page of each run of days.
struct Seitenausschnitt {
    int ersterTag = 0, tage = 0;
    int erstePerson = 0, personen = 0;
    bool mitAbdeckung = false;
};

// Where everything lies on a page, in points from its top-left corner.
struct Seitenlayout {
    QSizeF seite;
    Seitenausschnitt ausschnitt;
    int schriftgroesse = 0;  // points, of the grid's text
    int textzeilen = 1;      // lines of a shift cell's text (long names are wrapped)
    int nummer = 0, von = 0;  // "Seite nummer/von" in the header; 0: none (a picture)
    QRectF titel, angaben;   // the header: title and period left, publication and page right
    QRectF namenskopf;       // above the names
    std::vector<QRectF> tageskoepfe;  // per day of the page
    std::vector<QRectF> namen;        // per person of the page
    std::vector<std::vector<QRectF>> zellen;  // [person of the page][day of the page]
    QRectF abdeckungskopf;            // empty without the cover
    std::vector<QRectF> abdeckungsnamen;        // per shift type
    std::vector<std::vector<QRectF>> abdeckung;  // [type][day of the page]
    std::vector<QRectF> legende;      // per entry: the types, then the marks
    // The fonts the texts are measured and drawn in (pixel sizes in points).
    QFont schrift() const;
    QFont kopfschrift() const;
};

// The pages of a roster on paper of the given size in points (the printable
// area): for each run of days the staff in as many pages as it needs, the
// font the largest (within limits) at which every text fits. Keeps a
// reference to the roster, which must outlive it.
class Dienstplanseiten {
public:
    Dienstplanseiten(const Dienstplanbild& b, Seitenart art, QSizeF seite);

    int anzahl() const { return static_cast<int>(m_seiten.size()); }
    const Seitenlayout& layout(int seite) const { return m_seiten[static_cast<std::size_t>(seite)]; }
    // Page `seite` (0 the first) painted into `ziel`, in the painter's
    // coordinates, scaled to fit and keeping its proportions.
    void malen(QPainter& p, int seite, const QRectF& ziel) const;

private:
    const Dienstplanbild& m_bild;
    std::vector<Seitenlayout> m_seiten;
};

// Every page onto a printer or a PDF writer, landscape as the device is set,
// a new sheet for each; false when the device cannot be painted on.
bool SeitenDrucken(QPagedPaintDevice& geraet, const Dienstplanbild& b, Seitenart art);

// The whole grid on one sheet of its natural size (every day, every person),
// in points: the layout of the PNG and SVG pictures.
Seitenlayout GanzesBild(const Dienstplanbild& b);

// The roster as PNG bytes (the whole grid, 96 dots per inch scaled by
// `massstab`), as an SVG document, and as a PDF of landscape A4 pages.
std::optional<QByteArray> DienstplanPng(const Dienstplanbild& b, double massstab = 2);
QByteArray DienstplanSvg(const Dienstplanbild& b);
std::optional<QByteArray> DienstplanPdf(const Dienstplanbild& b, Seitenart art);

// The file written whole or not at all, by its suffix (.png, .svg, .pdf,
// any case); false with the reason in `grund` when it could not be.
[[nodiscard]] bool DienstplanSchreiben(const std::string& pfad, const Dienstplanbild& b, Seitenart art,
                                       std::string* grund = nullptr);
// True for a name DienstplanSchreiben knows the format of.
bool DienstplanFormatBekannt(const std::string& pfad);

}  // namespace telidor::graph
