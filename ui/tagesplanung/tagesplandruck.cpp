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
    double dpi;
    double mm(double x) const { return x * dpi / 25.4; }
};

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

int Spalten(const TagesplanDruck& d) {
    qsizetype n = d.kopf.size();
    for (const auto& z : d.zeilen) n = std::max(n, z.size());
    return static_cast<int>(n);
}

Tabelle TabelleAnordnen(const TagesplanDruck& d, QPaintDevice& geraet, const Einheit& e, double seitenbreite) {
    const int spalten = Spalten(d);
    const auto summenAb = static_cast<qsizetype>(d.zeilen.size()) - d.summenZeilen;
    Tabelle t;
    t.polster = e.mm(1.2);
    for (double punkte = 9; punkte >= 6; punkte -= 0.5) {
        t.schrift = Schrift(punkte);
        t.fett = Schrift(punkte, true);
        const QFontMetricsF normal(t.schrift, &geraet), breit(t.fett, &geraet);
        t.breiten.assign(static_cast<std::size_t>(spalten), 0.0);
        const auto messen = [&](const QStringList& zeile, const QFontMetricsF& fm) {
            for (qsizetype s = 0; s < zeile.size(); ++s)
                t.breiten[static_cast<std::size_t>(s)] =
                    std::max(t.breiten[static_cast<std::size_t>(s)], fm.horizontalAdvance(zeile[s]) + 2 * t.polster);
        };
        messen(d.kopf, breit);
        for (qsizetype z = 0; z < static_cast<qsizetype>(d.zeilen.size()); ++z)
            messen(d.zeilen[static_cast<std::size_t>(z)], z >= summenAb ? breit : normal);
        t.zeile = breit.height() * 1.45;
        double summe = 0;
        for (double b : t.breiten) summe += b;
        if (summe <= seitenbreite || punkte <= 6) {
            if (spalten > 0 && summe < seitenbreite)
                for (double& b : t.breiten) b += (seitenbreite - summe) / spalten;
            break;
        }
    }
    return t;
}

void ZeileZeichnen(QPainter& maler, const Tabelle& t, const QStringList& zeile, double y, bool fett) {
    maler.setFont(fett ? t.fett : t.schrift);
    const QFontMetricsF fm(maler.font(), maler.device());
    double x = 0;
    for (std::size_t s = 0; s < t.breiten.size(); ++s) {
        const QRectF zelle(x + t.polster, y, t.breiten[s] - 2 * t.polster, t.zeile);
        if (static_cast<qsizetype>(s) < zeile.size()) {
            // The interval's label to the left, the numbers to the right.
            const Qt::Alignment ausrichtung = (s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            maler.drawText(zelle, ausrichtung,
                           fm.elidedText(zeile[static_cast<qsizetype>(s)], Qt::ElideRight, zelle.width()));
        }
        x += t.breiten[s];
    }
}

// Whether a row starts another day than the row before: the first word of
// the interval's label ("Mo" of "Mo 10:30") differs, as the chart tells days.
bool NeuerTag(const QStringList& vorher, const QStringList& zeile) {
    const auto tag = [](const QStringList& z) {
        if (z.isEmpty()) return QString();
        const qsizetype leer = z[0].indexOf(QLatin1Char(' '));
        return leer < 0 ? QString() : z[0].left(leer);
    };
    const QString t = tag(zeile);
    return !t.isEmpty() && t != tag(vorher);
}

// Where each page's rows of the table begin; the table runs from row
// erste[p] up to erste[p + 1].
struct Umbruch {
    std::vector<qsizetype> erste;
    int Seiten() const { return static_cast<int>(erste.size()) - 1; }
};

}  // namespace

int SeitenZeichnen(QPagedPaintDevice& geraet, const TagesplanDruck& d, int von, int bis) {
    QPainter maler;
    if (!maler.begin(&geraet)) return 0;
    const Einheit e{static_cast<double>(geraet.logicalDpiY())};
    const double breite = geraet.width(), hoehe = geraet.height();

    // The foot of every page: the title and the page number below a rule.
    const QFont fussSchrift = Schrift(8);
    const double fussHoehe = QFontMetricsF(fussSchrift, &geraet).height() + e.mm(3);
    const double unten = hoehe - fussHoehe;

    // The head of the first page: the title, then the base parameters and
    // the target side by side, then the chart.
    const QFont titelSchrift = Schrift(16, true), ueberschrift = Schrift(10, true), text = Schrift(9);
    const QFontMetricsF titelFm(titelSchrift, &geraet), ueberFm(ueberschrift, &geraet), textFm(text, &geraet);
    const QFont hinweisSchrift = Schrift(10, true);
    const QFontMetricsF hinweisFm(hinweisSchrift, &geraet);
    const double hinweisHoehe = d.hinweis.isEmpty() ? 0.0 : hinweisFm.height() * 1.2;
    const double titelHoehe = titelFm.height() + hinweisHoehe + e.mm(3);
    // The lines of a block wrap within half the page, never cut.
    const double blockBreite = breite / 2 - e.mm(4);
    const auto zeilenHoehe = [&](const QString& z) {
        return textFm.boundingRect(QRectF(0, 0, blockBreite, 1e6), Qt::TextWordWrap, z).height() +
               textFm.height() * 0.15;
    };
    const auto blockHoehe = [&](const QStringList& zeilen) {
        if (zeilen.isEmpty()) return 0.0;
        double h = ueberFm.height() * 1.3;
        for (const QString& z : zeilen) h += zeilenHoehe(z);
        return h;
    };
    const double angabenHoehe = std::max(blockHoehe(d.grundparameter), blockHoehe(d.ziel));
    const double diagrammOben = titelHoehe + angabenHoehe + e.mm(4);
    const double diagrammHoehe = std::min(e.mm(90), unten * 0.45);
    const double tabelleOben = diagrammOben + diagrammHoehe + e.mm(6);

    const Tabelle t = TabelleAnordnen(d, geraet, e, breite);
    const bool mitKopf = !d.kopf.isEmpty();
    const auto zeilenAuf = [&](double oben) {
        return static_cast<qsizetype>(std::floor((unten - oben - (mitKopf ? t.zeile : 0)) / t.zeile));
    };
    Umbruch u;
    u.erste.push_back(0);
    const auto n = static_cast<qsizetype>(d.zeilen.size());
    // The first page takes what fits below the chart (perhaps nothing).
    u.erste.push_back(std::min(n, std::max<qsizetype>(0, zeilenAuf(tabelleOben))));
    const qsizetype proSeite = std::max<qsizetype>(1, zeilenAuf(0));
    while (u.erste.back() < n) u.erste.push_back(std::min(n, u.erste.back() + proSeite));
    const int seiten = u.Seiten();

    von = std::max(1, von);
    bis = bis <= 0 ? seiten : std::min(bis, seiten);
    const qsizetype summenAb = n - d.summenZeilen;
    bool erste = true;
    for (int seite = von; seite <= bis; ++seite) {
        if (!erste && !geraet.newPage()) break;
        erste = false;
        const qsizetype ab = u.erste[static_cast<std::size_t>(seite - 1)];
        const qsizetype bisZeile = u.erste[static_cast<std::size_t>(seite)];
        double y = 0;
        maler.setPen(Qt::black);
        if (seite == 1) {
            maler.setFont(titelSchrift);
            maler.drawText(QRectF(0, 0, breite, titelFm.height()), Qt::AlignLeft | Qt::AlignVCenter, d.titel);
            if (!d.hinweis.isEmpty()) {
                maler.setFont(hinweisSchrift);
                maler.setPen(QColor(170, 0, 0));
                maler.drawText(QRectF(0, titelFm.height(), breite, hinweisHoehe), Qt::AlignLeft | Qt::AlignVCenter,
                               hinweisFm.elidedText(d.hinweis, Qt::ElideRight, breite));
                maler.setPen(Qt::black);
            }
            const auto block = [&](double x, const QString& ueber, const QStringList& zeilen) {
                if (zeilen.isEmpty()) return;
                double yb = titelHoehe;
                maler.setFont(ueberschrift);
                maler.drawText(QPointF(x, yb + ueberFm.ascent()), ueber);
                yb += ueberFm.height() * 1.3;
                maler.setFont(text);
                for (const QString& z : zeilen) {
                    const double h = zeilenHoehe(z);
                    maler.drawText(QRectF(x, yb, blockBreite, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, z);
                    yb += h;
                }
            };
            block(0, d.grundparameterTitel, d.grundparameter);
            block(breite / 2, d.zielTitel, d.ziel);
            const QRectF diagramm(0, diagrammOben, breite, diagrammHoehe);
            ZeichneTagesplan(maler, diagramm, d.punkte, diagramm.size() * (96.0 / e.dpi), d.art, d.hinweis);
            y = tabelleOben;
        }
        if (bisZeile > ab || (seite == 1 && n == 0)) {
            if (mitKopf) {
                maler.fillRect(QRectF(0, y, breite, t.zeile), QColor(225, 225, 225));
                ZeileZeichnen(maler, t, d.kopf, y, true);
                y += t.zeile;
                maler.setPen(QPen(Qt::black, e.mm(0.25)));
                maler.drawLine(QPointF(0, y), QPointF(breite, y));
            }
            for (qsizetype z = ab; z < bisZeile; ++z) {
                const bool summe = z >= summenAb;
                if (z == summenAb) {
                    maler.setPen(QPen(Qt::black, e.mm(0.25)));
                    maler.drawLine(QPointF(0, y), QPointF(breite, y));
                } else if (!summe && z % 2 == 1) {
                    maler.fillRect(QRectF(0, y, breite, t.zeile), QColor(244, 244, 244));
                }
                // A new day within a page begins below a thin rule.
                if (!summe && z > ab && NeuerTag(d.zeilen[static_cast<std::size_t>(z - 1)],
                                                 d.zeilen[static_cast<std::size_t>(z)])) {
                    maler.setPen(QPen(Qt::gray, e.mm(0.2)));
                    maler.drawLine(QPointF(0, y), QPointF(breite, y));
                }
                maler.setPen(Qt::black);
                ZeileZeichnen(maler, t, d.zeilen[static_cast<std::size_t>(z)], y, summe);
                y += t.zeile;
            }
        }
        maler.setPen(QPen(Qt::gray, e.mm(0.2)));
        maler.drawLine(QPointF(0, unten + e.mm(1.5)), QPointF(breite, unten + e.mm(1.5)));
        maler.setPen(Qt::black);
        maler.setFont(fussSchrift);
        const QRectF fuss(0, unten + e.mm(2), breite, fussHoehe - e.mm(2));
        // The foot says "veraltet" once: in the title where it says so, else after it.
        const bool titelSagtEs = d.titel.contains(QStringLiteral("veraltet"), Qt::CaseInsensitive);
        const QString fussText =
            d.hinweis.isEmpty() || titelSagtEs ? d.titel : d.titel + QStringLiteral(" – Veraltet");
        maler.drawText(fuss, Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetricsF(fussSchrift, &geraet).elidedText(fussText, Qt::ElideRight, breite * 0.7));
        maler.drawText(fuss, Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
    }
    maler.end();
    return seiten;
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
        pdf.setResolution(600);
        pdf.setTitle(d.titel);
        pdf.setCreator(QStringLiteral("Telidor"));
        if (SeitenZeichnen(pdf, d, von, bis) == 0) return {};
    }
    return bytes;
}

}  // namespace

bool PdfSpeichern(const QString& pfad, const TagesplanDruck& d, QString* fehler, const QPageLayout& seite) {
    const QByteArray pdf = PdfDokument(d, seite, 1, 0);
    if (pdf.isEmpty()) {
        if (fehler) *fehler = QStringLiteral("Das PDF-Dokument ließ sich nicht erzeugen.");
        return false;
    }
    return DateiSchreiben(pfad, pdf, fehler);
}

void DruckerEinrichten(QPrinter& drucker) {
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
}

bool Drucken(QPrinter& drucker, const TagesplanDruck& d, QString* fehler) {
    QMarginsF rand = drucker.pageLayout().margins(QPageLayout::Millimeter);
    constexpr double kMindestrand = 10;
    rand = QMarginsF(std::max(rand.left(), kMindestrand), std::max(rand.top(), kMindestrand),
                     std::max(rand.right(), kMindestrand), std::max(rand.bottom(), kMindestrand));
    drucker.setPageMargins(rand, QPageLayout::Millimeter);
    const auto fehlschlag = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    const int von = drucker.fromPage() > 0 ? drucker.fromPage() : 1;
    const int bis = drucker.toPage();
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty()) {
        const QByteArray pdf = PdfDokument(d, drucker.pageLayout(), von, bis);
        if (pdf.isEmpty()) return fehlschlag(QStringLiteral("Das PDF-Dokument ließ sich nicht erzeugen."));
        return DateiSchreiben(drucker.outputFileName(), pdf, fehler);
    }
    if (SeitenZeichnen(drucker, d, von, bis) == 0 || drucker.printerState() == QPrinter::Error)
        return fehlschlag(QStringLiteral("Der Drucker \"%1\" hat den Druck nicht angenommen.").arg(drucker.printerName()));
    return true;
}

}  // namespace telidor::ui
