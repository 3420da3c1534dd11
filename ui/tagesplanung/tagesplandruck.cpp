/*
 * Lays out a printout of a day plan on any paged device and draws it page by page: the title and
 * the line about outdated results, two blocks of text side by side, the chart, then a table that
 * runs on over further pages with a foot on each. Druckseiten works out every position once, in
 * its constructor and in the device's own pixels: the font metrics, the heights of the blocks, the
 * chart's place, the table's columns (TabelleAnordnen) and the page breaks. Druckseiten::Zeichne
 * then draws one page from these. SeitenZeichnen draws a range of pages onto a device. PdfDokument
 * draws them into memory, so PdfSpeichern and Drucken can hand a finished document to
 * DateiSchreiben.
 */
#include "ui/tagesplanung/tagesplandruck.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace telidor::ui {
namespace {

// The printout is laid out in the device's own pixels; lengths are given in
// millimetres and converted with its resolution.
struct Einheit {
    // The device's logical vertical resolution, used for both directions.
    double dpi;
    // E.g. at 600 dpi, 25.4 mm gives 600 pixels and 1.2 mm about 28.3.
    double mm(double x) const { return x * dpi / 25.4; }
};

// Sizes are in points, so text keeps its printed size whatever the device's resolution, once
// metrics are taken against that device.
QFont Schrift(double punkte, bool fett = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// The table's columns at a font size at which they fit the page's width
// (from 9 down to 6 points), widened evenly to fill it.
struct Tabelle {
    QFont schrift, fett;
    std::vector<double> breiten;
    double polster = 0;  // inside each cell, left and right
    double zeile = 0;    // the height of a row
};

// The widest of the header and all rows; a row with fewer cells leaves its last cells empty.
int Spalten(const TagesplanDruck& d) {
    qsizetype n = d.kopf.size();
    for (const auto& z : d.zeilen) n = std::max(n, z.size());
    return static_cast<int>(n);
}

// Tries 9, 8.5, … 6 points and keeps the first size whose columns fit `seitenbreite`. At 6 points
// the widths are kept whatever their sum. Spare width is shared out evenly: e.g. 4 columns summing
// 900 on a width of 1000 each gain 25.
Tabelle TabelleAnordnen(const TagesplanDruck& d, QPaintDevice& geraet, const Einheit& e, double seitenbreite) {
    const int spalten = Spalten(d);
    // Index of the first totals row; these last `summenZeilen` rows are measured and drawn bold.
    const auto summenAb = static_cast<qsizetype>(d.zeilen.size()) - d.summenZeilen;
    Tabelle t;
    t.polster = e.mm(1.2);
    for (double punkte = 9; punkte >= 6; punkte -= 0.5) {
        t.schrift = Schrift(punkte);
        t.fett = Schrift(punkte, true);
        const QFontMetricsF normal(t.schrift, &geraet), breit(t.fett, &geraet);
        // Reset for each size, so no width measured at a larger size carries over.
        t.breiten.assign(static_cast<std::size_t>(spalten), 0.0);
        const auto messen = [&](const QStringList& zeile, const QFontMetricsF& fm) {
            for (qsizetype s = 0; s < zeile.size(); ++s)
                t.breiten[static_cast<std::size_t>(s)] =
                    std::max(t.breiten[static_cast<std::size_t>(s)], fm.horizontalAdvance(zeile[s]) + 2 * t.polster);
        };
        messen(d.kopf, breit);
        for (qsizetype z = 0; z < static_cast<qsizetype>(d.zeilen.size()); ++z)
            messen(d.zeilen[static_cast<std::size_t>(z)], z >= summenAb ? breit : normal);
        // Taken from the bold font, so bold and normal rows share one height.
        t.zeile = breit.height() * 1.45;
        double summe = 0;
        for (double b : t.breiten) summe += b;
        if (summe <= seitenbreite || punkte <= 6) {
            // `spalten > 0` keeps the share of the spare width from dividing by zero when there
            // are no cells at all.
            if (spalten > 0 && summe < seitenbreite)
                for (double& b : t.breiten) b += (seitenbreite - summe) / spalten;
            break;
        }
    }
    return t;
}

void ZeileZeichnen(QPainter& maler, const Tabelle& t, const QStringList& zeile, double y, bool fett) {
    maler.setFont(fett ? t.fett : t.schrift);
    // Metrics of the painter's device, matching those TabelleAnordnen measured with.
    const QFontMetricsF fm(maler.font(), maler.device());
    double x = 0;
    // Empty cells still advance x by their column's width, so later cells keep their columns.
    for (std::size_t s = 0; s < t.breiten.size(); ++s) {
        const QRectF zelle(x + t.polster, y, t.breiten[s] - 2 * t.polster, t.zeile);
        if (static_cast<qsizetype>(s) < zeile.size()) {
            // The interval's label to the left, the numbers to the right.
            const Qt::Alignment ausrichtung = (s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            // Elided to the cell's inner width, so text never runs into the next column.
            maler.drawText(zelle, ausrichtung,
                           fm.elidedText(zeile[static_cast<qsizetype>(s)], Qt::ElideRight, zelle.width()));
        }
        x += t.breiten[s];
    }
}

// Whether a row starts another day than the row before: the first word of
// the interval's label ("Mo" of "Mo 10:30") differs, as the chart tells days.
bool NeuerTag(const QStringList& vorher, const QStringList& zeile) {
    // The first cell's text up to its first space; empty for an empty row or a label of one word.
    const auto tag = [](const QStringList& z) {
        if (z.isEmpty()) return QString();
        const qsizetype leer = z[0].indexOf(QLatin1Char(' '));
        return leer < 0 ? QString() : z[0].left(leer);
    };
    const QString t = tag(zeile);
    // A row whose label has no day word never starts a day.
    return !t.isEmpty() && t != tag(vorher);
}

// Where each page's rows of the table begin; the table runs from row
// erste[p] up to erste[p + 1].
struct Umbruch {
    // Always begins with 0 and ends with the row count, so there is at least one page even for an
    // empty table.
    std::vector<qsizetype> erste;
    int Seiten() const { return static_cast<int>(erste.size()) - 1; }
};

// One printout laid out on a device: the foot of every page, the head of the
// first page (the title, then the base parameters and the target side by
// side, then the chart), and the table's rows split into pages.
class Druckseiten {
public:
    Druckseiten(QPagedPaintDevice& geraet, const TagesplanDruck& d);
    int Seiten() const { return m_umbruch.Seiten(); }
    void Zeichne(QPainter& maler, int seite) const;

private:
    double ZeilenHoehe(const QString& z) const;
    double BlockHoehe(const QStringList& zeilen) const;
    qsizetype ZeilenAuf(double oben) const;
    void KopfZeichnen(QPainter& maler) const;
    void BlockZeichnen(QPainter& maler, double x, const QString& ueber, const QStringList& zeilen) const;
    void TabelleZeichnen(QPainter& maler, int seite, double y) const;
    void FussZeichnen(QPainter& maler, int seite) const;

    // Held by reference: the device and the data must outlive this object, as they do within
    // SeitenZeichnen.
    QPagedPaintDevice& m_geraet;
    const TagesplanDruck& m_d;
    const Einheit m_e;
    // Members are initialised in declaration order, and several read earlier ones (m_unten reads
    // m_fussHoehe, m_titelHoehe reads m_hinweisHoehe), so that order must be kept.
    const double m_breite, m_hoehe;
    // The foot of every page: the title and the page number below a rule.
    const QFont m_fussSchrift = Schrift(8);
    // The top of the foot; nothing but the foot is drawn below it.
    const double m_fussHoehe, m_unten;
    const QFont m_titelSchrift = Schrift(16, true), m_ueberschrift = Schrift(10, true), m_text = Schrift(9);
    const QFontMetricsF m_titelFm, m_ueberFm, m_textFm;
    const QFont m_hinweisSchrift = Schrift(10, true);
    const QFontMetricsF m_hinweisFm;
    // The title line, the hint's line when there is a hint, and 3 mm below.
    const double m_hinweisHoehe, m_titelHoehe;
    // The lines of a block wrap within half the page, never cut.
    const double m_blockBreite;
    double m_diagrammOben = 0, m_diagrammHoehe = 0, m_tabelleOben = 0;
    Tabelle m_t;
    // Whether every page repeats the header row above its rows.
    bool m_mitKopf = false;
    Umbruch m_umbruch;
};

Druckseiten::Druckseiten(QPagedPaintDevice& geraet, const TagesplanDruck& d)
    : m_geraet(geraet),
      m_d(d),
      m_e{static_cast<double>(geraet.logicalDpiY())},
      m_breite(geraet.width()),
      m_hoehe(geraet.height()),
      m_fussHoehe(QFontMetricsF(m_fussSchrift, &geraet).height() + m_e.mm(3)),
      m_unten(m_hoehe - m_fussHoehe),
      m_titelFm(m_titelSchrift, &geraet),
      m_ueberFm(m_ueberschrift, &geraet),
      m_textFm(m_text, &geraet),
      m_hinweisFm(m_hinweisSchrift, &geraet),
      m_hinweisHoehe(d.hinweis.isEmpty() ? 0.0 : m_hinweisFm.height() * 1.2),
      m_titelHoehe(m_titelFm.height() + m_hinweisHoehe + m_e.mm(3)),
      m_blockBreite(m_breite / 2 - m_e.mm(4)) {
    // The two blocks stand side by side, so the taller one sets the space before the chart.
    const double angabenHoehe = std::max(BlockHoehe(d.grundparameter), BlockHoehe(d.ziel));
    m_diagrammOben = m_titelHoehe + angabenHoehe + m_e.mm(4);
    // 90 mm, but never more than 45 % of the height above the foot.
    m_diagrammHoehe = std::min(m_e.mm(90), m_unten * 0.45);
    m_tabelleOben = m_diagrammOben + m_diagrammHoehe + m_e.mm(6);

    // Must precede the break calculation: ZeilenAuf reads m_t.zeile and m_mitKopf.
    m_t = TabelleAnordnen(d, geraet, m_e, m_breite);
    m_mitKopf = !d.kopf.isEmpty();
    m_umbruch.erste.push_back(0);
    const auto n = static_cast<qsizetype>(d.zeilen.size());
    // The first page takes what fits below the chart (perhaps nothing).
    m_umbruch.erste.push_back(std::min(n, std::max<qsizetype>(0, ZeilenAuf(m_tabelleOben))));
    // At least one row per page, so the loop ends even when a row is taller than a page. E.g. 100
    // rows, 20 on page 1, 45 per page: erste = {0, 20, 65, 100}, three pages.
    const qsizetype proSeite = std::max<qsizetype>(1, ZeilenAuf(0));
    while (m_umbruch.erste.back() < n) m_umbruch.erste.push_back(std::min(n, m_umbruch.erste.back() + proSeite));
}

double Druckseiten::ZeilenHoehe(const QString& z) const {
    // Wrapped at the block's width with a height limit no text reaches, plus 15 % of a line as
    // spacing.
    return m_textFm.boundingRect(QRectF(0, 0, m_blockBreite, 1e6), Qt::TextWordWrap, z).height() +
           m_textFm.height() * 0.15;
}

double Druckseiten::BlockHoehe(const QStringList& zeilen) const {
    if (zeilen.isEmpty()) return 0.0;
    // The block's heading takes 1.3 lines.
    double h = m_ueberFm.height() * 1.3;
    for (const QString& z : zeilen) h += ZeilenHoehe(z);
    return h;
}

// How many rows of the table fit between `oben` and the foot.
qsizetype Druckseiten::ZeilenAuf(double oben) const {
    // The header row, when printed, is taken off first. E.g. 5900 pixels to the foot, rows of 100,
    // a header: floor(5800 / 100) = 58 rows.
    return static_cast<qsizetype>(std::floor((m_unten - oben - (m_mitKopf ? m_t.zeile : 0)) / m_t.zeile));
}

void Druckseiten::Zeichne(QPainter& maler, int seite) const {
    double y = 0;
    maler.setPen(Qt::black);
    // Pages count from 1; only the first carries the head, later pages start their table at the
    // top.
    if (seite == 1) {
        KopfZeichnen(maler);
        y = m_tabelleOben;
    }
    TabelleZeichnen(maler, seite, y);
    FussZeichnen(maler, seite);
}

void Druckseiten::KopfZeichnen(QPainter& maler) const {
    maler.setFont(m_titelSchrift);
    maler.drawText(QRectF(0, 0, m_breite, m_titelFm.height()), Qt::AlignLeft | Qt::AlignVCenter, m_d.titel);
    if (!m_d.hinweis.isEmpty()) {
        maler.setFont(m_hinweisSchrift);
        maler.setPen(QColor(170, 0, 0));
        // The hint in red, elided to the page's width; the pen goes back to black for what
        // follows.
        maler.drawText(QRectF(0, m_titelFm.height(), m_breite, m_hinweisHoehe), Qt::AlignLeft | Qt::AlignVCenter,
                       m_hinweisFm.elidedText(m_d.hinweis, Qt::ElideRight, m_breite));
        maler.setPen(Qt::black);
    }
    BlockZeichnen(maler, 0, m_d.grundparameterTitel, m_d.grundparameter);
    BlockZeichnen(maler, m_breite / 2, m_d.zielTitel, m_d.ziel);
    const QRectF diagramm(0, m_diagrammOben, m_breite, m_diagrammHoehe);
    // The scene size in 96-dpi pixels keeps the chart's fonts in proportion: at 600 dpi, a chart
    // 6000 pixels wide is laid out 960 wide and scaled up.
    ZeichneTagesplan(maler, diagramm, m_d.punkte, diagramm.size() * (96.0 / m_e.dpi), m_d.art, m_d.hinweis);
}

void Druckseiten::BlockZeichnen(QPainter& maler, double x, const QString& ueber, const QStringList& zeilen) const {
    if (zeilen.isEmpty()) return;
    // Both blocks start just below the title, so their headings line up.
    double yb = m_titelHoehe;
    maler.setFont(m_ueberschrift);
    maler.drawText(QPointF(x, yb + m_ueberFm.ascent()), ueber);
    yb += m_ueberFm.height() * 1.3;
    maler.setFont(m_text);
    for (const QString& z : zeilen) {
        const double h = ZeilenHoehe(z);
        maler.drawText(QRectF(x, yb, m_blockBreite, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, z);
        yb += h;
    }
}

// The page's rows from `y` down: the header row, rows striped, a rule above
// the totals and a thin one where a new day begins.
void Druckseiten::TabelleZeichnen(QPainter& maler, int seite, double y) const {
    const auto n = static_cast<qsizetype>(m_d.zeilen.size());
    const qsizetype summenAb = n - m_d.summenZeilen;
    const qsizetype ab = m_umbruch.erste[static_cast<std::size_t>(seite - 1)];
    const qsizetype bisZeile = m_umbruch.erste[static_cast<std::size_t>(seite)];
    // A page without rows draws nothing, except page 1 of an empty table, which still gets its
    // header row.
    if (!(bisZeile > ab || (seite == 1 && n == 0))) return;
    if (m_mitKopf) {
        maler.fillRect(QRectF(0, y, m_breite, m_t.zeile), QColor(225, 225, 225));
        ZeileZeichnen(maler, m_t, m_d.kopf, y, true);
        y += m_t.zeile;
        maler.setPen(QPen(Qt::black, m_e.mm(0.25)));
        maler.drawLine(QPointF(0, y), QPointF(m_breite, y));
    }
    for (qsizetype z = ab; z < bisZeile; ++z) {
        const bool summe = z >= summenAb;
        // The first totals row gets a rule above it in place of a stripe.
        if (z == summenAb) {
            maler.setPen(QPen(Qt::black, m_e.mm(0.25)));
            maler.drawLine(QPointF(0, y), QPointF(m_breite, y));
        } else if (!summe && z % 2 == 1) {
            maler.fillRect(QRectF(0, y, m_breite, m_t.zeile), QColor(244, 244, 244));
        }
        // A new day within a page begins below a thin rule.
        if (!summe && z > ab &&
            NeuerTag(m_d.zeilen[static_cast<std::size_t>(z - 1)], m_d.zeilen[static_cast<std::size_t>(z)])) {
            maler.setPen(QPen(Qt::gray, m_e.mm(0.2)));
            maler.drawLine(QPointF(0, y), QPointF(m_breite, y));
        }
        maler.setPen(Qt::black);
        ZeileZeichnen(maler, m_t, m_d.zeilen[static_cast<std::size_t>(z)], y, summe);
        y += m_t.zeile;
    }
}

void Druckseiten::FussZeichnen(QPainter& maler, int seite) const {
    maler.setPen(QPen(Qt::gray, m_e.mm(0.2)));
    // 1.5 mm below m_unten, in the gap left by m_fussHoehe.
    maler.drawLine(QPointF(0, m_unten + m_e.mm(1.5)), QPointF(m_breite, m_unten + m_e.mm(1.5)));
    maler.setPen(Qt::black);
    maler.setFont(m_fussSchrift);
    const QRectF fuss(0, m_unten + m_e.mm(2), m_breite, m_fussHoehe - m_e.mm(2));
    // The foot says "veraltet" once: in the title where it says so, else after it.
    const bool titelSagtEs = m_d.titel.contains(QStringLiteral("veraltet"), Qt::CaseInsensitive);
    const QString fussText =
        m_d.hinweis.isEmpty() || titelSagtEs ? m_d.titel : m_d.titel + QStringLiteral(" – Veraltet");
    // The title gets at most 70 % of the width, leaving the right for the page number.
    maler.drawText(fuss, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(m_fussSchrift, &m_geraet).elidedText(fussText, Qt::ElideRight, m_breite * 0.7));
    // Counts all pages of the printout, also when only a range is drawn.
    maler.drawText(fuss, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Seite %1 von %2").arg(seite).arg(Seiten()));
}

}  // namespace

// Returns the printout's page count, or 0 when the painter cannot start on the device; a range
// with `von` past `bis` draws nothing.
int SeitenZeichnen(QPagedPaintDevice& geraet, const TagesplanDruck& d, int von, int bis) {
    QPainter maler;
    if (!maler.begin(&geraet)) return 0;
    const Druckseiten seiten(geraet, d);
    von = std::max(1, von);
    // `bis` of 0 or less means through the last page.
    bis = bis <= 0 ? seiten.Seiten() : std::min(bis, seiten.Seiten());
    bool erste = true;
    for (int seite = von; seite <= bis; ++seite) {
        // A new page before every page but the first; a failed newPage stops the drawing there.
        if (!erste && !geraet.newPage()) break;
        erste = false;
        seiten.Zeichne(maler, seite);
    }
    maler.end();
    return seiten.Seiten();
}

namespace {

// The printout as a PDF document in memory; empty when it cannot be drawn.
QByteArray PdfDokument(const TagesplanDruck& d, const QPageLayout& seite, int von, int bis) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(seite);
        // The resolution Einheit reads through logicalDpiY, so all millimetres are converted at
        // 600 dpi.
        pdf.setResolution(600);
        pdf.setTitle(d.titel);
        pdf.setCreator(QStringLiteral("Telidor"));
        if (SeitenZeichnen(pdf, d, von, bis) == 0) return {};
    }
    return bytes;
}

}  // namespace

bool PdfSpeichern(const QString& pfad, const TagesplanDruck& d, QString* fehler, const QPageLayout& seite) {
    // Pages 1 to 0, i.e. the whole printout.
    const QByteArray pdf = PdfDokument(d, seite, 1, 0);
    if (pdf.isEmpty()) {
        if (fehler) *fehler = QStringLiteral("Das PDF-Dokument ließ sich nicht erzeugen.");
        return false;
    }
    return DateiSchreiben(pfad, pdf, fehler);
}

void DruckerEinrichten(QPrinter& drucker) {
    // A4 portrait with 15 mm margins on every side.
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
}

bool Drucken(QPrinter& drucker, const TagesplanDruck& d, QString* fehler) {
    QMarginsF rand = drucker.pageLayout().margins(QPageLayout::Millimeter);
    constexpr double kMindestrand = 10;
    // Each margin at least 10 mm, whatever the print dialog set.
    rand = QMarginsF(std::max(rand.left(), kMindestrand), std::max(rand.top(), kMindestrand),
                     std::max(rand.right(), kMindestrand), std::max(rand.bottom(), kMindestrand));
    drucker.setPageMargins(rand, QPageLayout::Millimeter);
    const auto fehlschlag = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    // A fromPage of 0 means the dialog chose no range.
    const int von = drucker.fromPage() > 0 ? drucker.fromPage() : 1;
    const int bis = drucker.toPage();
    // A PDF printout to a file is drawn in memory and written through DateiSchreiben, not by the
    // printer itself.
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty()) {
        const QByteArray pdf = PdfDokument(d, drucker.pageLayout(), von, bis);
        if (pdf.isEmpty()) return fehlschlag(QStringLiteral("Das PDF-Dokument ließ sich nicht erzeugen."));
        return DateiSchreiben(drucker.outputFileName(), pdf, fehler);
    }
    // Fails when the painter could not start on the printer or the printer reports an error
    // afterwards.
    if (SeitenZeichnen(drucker, d, von, bis) == 0 || drucker.printerState() == QPrinter::Error)
        return fehlschlag(QStringLiteral("Der Drucker \"%1\" hat den Druck nicht angenommen.").arg(drucker.printerName()));
    return true;
}

}  // namespace telidor::ui
