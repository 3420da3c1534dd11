// Painting a roster page from its layout, and the pictures and PDF written
// from it.
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "graph/dienstplanbild.h"
#include "graph/dienstplanbild_intern.h"
#include "params/datei_ersetzen.h"

namespace telidor::graph {

namespace dp = dienstplan;

namespace intern {

namespace {

// Fixed colours for the grid lines, the weekend and header fills and the two corner marks; a cell
// with a shift is filled with Schichtfarbe(art) instead.
const QColor kLinie(0xA0, 0xA0, 0xA0);
const QColor kWochenende(0xE4, 0xE4, 0xE4);
const QColor kKopf(0xF4, 0xF4, 0xF4);
const QColor kUnter(0xD0, 0x00, 0x00);        // a short cover
const QColor kWunsch(0x6A, 0x1B, 0x9A);       // a wish not kept
const QColor kFest(Qt::black);                // a pinned cell

// A pinned cell: a black corner top left; a wish not kept: a violet corner
// top right. Both read in black and white too.
void Ecke(QPainter& p, const QRectF& r, bool links, const QColor& farbe) {
    // Each leg of the triangle is 45% of the box's shorter side, so a 40×20 cell gets legs of 9
    // points. The right-hand corner mirrors the left one by running leftwards along the top edge
    // and then down.
    const double k = 0.45 * std::min(r.width(), r.height());
    QPolygonF d;
    if (links)
        d << r.topLeft() << r.topLeft() + QPointF(k, 0) << r.topLeft() + QPointF(0, k);
    else
        d << r.topRight() << r.topRight() - QPointF(k, 0) << r.topRight() + QPointF(0, k);
    // The triangle is drawn without an outline. The pen stays off afterwards, and each caller
    // draws a frame next, which sets its own pen.
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(d);
    p.setBrush(Qt::NoBrush);
}

// Text in its box less the padding, shortened only where it cannot fit.
void Text(QPainter& p, const QRectF& r, Qt::Alignment ausrichtung, const QString& text, double pad) {
    // Padding narrows the box only horizontally, and vertical centring is always added to the
    // caller's alignment. The extra half point stops a text whose measured width equals the box
    // from being shortened by rounding.
    const QRectF innen = r.adjusted(pad, 0, -pad, 0);
    const QString t = QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, innen.width() + 0.5);
    p.drawText(innen, ausrichtung | Qt::AlignVCenter, t);
}

// The outline is drawn after a box's fill and text so that the fill never covers it.
void Rahmen(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kLinie, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Draws the title with the period (only when Zeitraum gives one) in the header font, the page
// information right-aligned in the body font, and then the header row in bold: the staff column's
// box and one box per day with the weekday in the upper half and the short date in the lower half.
void Kopf(QPainter& p, const Dienstplanbild& b, const Seitenlayout& l, double pad) {
    p.setPen(Qt::black);
    p.setFont(l.kopfschrift());
    const QString zeitraum = Zeitraum(b);
    Text(p, l.titel, Qt::AlignLeft, zeitraum.isEmpty() ? b.titel : b.titel + QStringLiteral("   ") + zeitraum, 0);
    p.setFont(l.schrift());
    Text(p, l.angaben, Qt::AlignRight, SeitenText(b, l.nummer, l.von), 0);

    QFont fett = l.schrift();
    fett.setBold(true);
    p.setFont(fett);
    p.fillRect(l.namenskopf, kKopf);
    Text(p, l.namenskopf, Qt::AlignLeft, kNamenskopf, pad);
    Rahmen(p, l.namenskopf);
    for (std::size_t d = 0; d < l.tageskoepfe.size(); ++d) {
        // The page's day d is counted from the roster's start plus the page's first day; with
        // ersterTag 14 and d 2 that is beginn plus 16 days.
        const QDate tag = b.beginn.addDays(l.ausschnitt.ersterTag + static_cast<int>(d));
        const QRectF& r = l.tageskoepfe[d];
        p.fillRect(r, Wochenende(tag) ? kWochenende : kKopf);
        p.setPen(Qt::black);
        Text(p, QRectF(r.left(), r.top(), r.width(), r.height() / 2), Qt::AlignHCenter, Wochentag(tag), pad);
        Text(p, QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), Qt::AlignHCenter, KurzesDatum(tag), pad);
        Rahmen(p, r);
    }
}

// Layout boxes are indexed by the row within the page (i) and the day within the page (d). The
// roster's names and assignments are indexed by the absolute person erstePerson + i and the
// absolute day ersterTag + d.
void Reihen(QPainter& p, const Dienstplanbild& b, const Seitenlayout& l, double pad) {
    const Seitenausschnitt& a = l.ausschnitt;
    for (int i = 0; i < a.personen; ++i) {
        const int person = a.erstePerson + i;
        // The font is set again for each name because the cell loop of the previous row leaves the
        // bold font set.
        p.setFont(l.schrift());
        p.setPen(Qt::black);
        Text(p, l.namen[static_cast<std::size_t>(i)], Qt::AlignLeft, b.personen[static_cast<std::size_t>(person)], pad);
        Rahmen(p, l.namen[static_cast<std::size_t>(i)]);
        QFont fett = l.schrift();
        fett.setBold(true);
        p.setFont(fett);
        for (int d = 0; d < a.tage; ++d) {
            const int tag = a.ersterTag + d;
            const QRectF& r = l.zellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
            const int art = b.zuteilung[static_cast<std::size_t>(person)][static_cast<std::size_t>(tag)];
            // A negative type means no shift. Such a cell is shaded only on a weekend and
            // otherwise stays white.
            if (art >= 0) {
                const QColor farbe = Schichtfarbe(art);
                p.fillRect(r, farbe);
                p.setPen(Textfarbe(farbe));
                const QStringList zeilen = intern::Zeilen(Artname(b, art), l.textzeilen);
                // The lines share the cell less its padding above and below.
                const double vpad = 0.25 * l.schriftgroesse;
                // The cell's height less vpad above and below is split evenly between the lines; a
                // 30-point cell at 8 points has vpad 2, so two lines get 13 points each.
                const double h = (r.height() - 2 * vpad) / static_cast<double>(zeilen.size());
                for (int z = 0; z < zeilen.size(); ++z)
                    Text(p, QRectF(r.left(), r.top() + vpad + z * h, r.width(), h), Qt::AlignHCenter, zeilen[z], pad);
            } else if (Wochenende(b.beginn.addDays(tag))) {
                p.fillRect(r, kWochenende);
            }
            // The marks are drawn after the fill so that they lie on top of it, and the frame
            // comes last.
            if (b.festgelegt.count({person, tag})) Ecke(p, r, true, kFest);
            if (b.wunschVerfehlt.count({person, tag})) Ecke(p, r, false, kWunsch);
            Rahmen(p, r);
        }
    }
}

// Pages without the cover return at once. A table indexed by day × types + type maps to each cover
// entry, so with 3 types, day 5 and shift 1 land at index 16; entries out of range are skipped,
// and a later duplicate replaces an earlier one.
void Besetzung(QPainter& p, const Dienstplanbild& b, const Seitenlayout& l, double pad) {
    if (!l.ausschnitt.mitAbdeckung) return;
    const int arten = static_cast<int>(b.arten.size());
    // The size is clamped at 0 so that a negative product gives an empty table rather than a huge
    // one.
    std::vector<const dp::Abdeckung*> zelle(static_cast<std::size_t>(std::max(0, b.tage() * arten)), nullptr);
    for (const auto& a : b.abdeckung)
        if (a.tag >= 0 && a.tag < b.tage() && a.schicht >= 0 && a.schicht < arten)
            zelle[static_cast<std::size_t>(a.tag * arten + a.schicht)] = &a;
    QFont fett = l.schrift();
    fett.setBold(true);
    p.setFont(fett);
    p.setPen(Qt::black);
    Text(p, l.abdeckungskopf, Qt::AlignLeft, kAbdeckungskopf, pad);
    for (int t = 0; t < arten; ++t) {
        const QRectF& name = l.abdeckungsnamen[static_cast<std::size_t>(t)];
        p.fillRect(name, Schichtfarbe(t));
        p.setPen(Textfarbe(Schichtfarbe(t)));
        Text(p, name, Qt::AlignLeft, Artname(b, t), pad);
        Rahmen(p, name);
        for (int d = 0; d < l.ausschnitt.tage; ++d) {
            const QRectF& r = l.abdeckung[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)];
            // The table is read with the absolute day, while the boxes use the day within the
            // page.
            const dp::Abdeckung* a = zelle[static_cast<std::size_t>((l.ausschnitt.ersterTag + d) * arten + t)];
            if (a) {
                // When fewer are planned than needed, the figure is shown in bold and red.
                const bool kurz = a->geplant < a->bedarf;
                p.setFont(kurz ? fett : l.schrift());
                p.setPen(kurz ? kUnter : QColor(Qt::black));
                Text(p, r, Qt::AlignHCenter, AbdeckungText(*a), pad);
            }
            Rahmen(p, r);
        }
        // The bold font is restored for the next type's name, since a normal cover cell leaves the
        // regular font set.
        p.setFont(fett);
    }
}

// Legend texts and boxes are paired by position. The first entries, one per type, get a colour
// field, and the rest are recognised by comparing their text with the mark constants. Each field
// is 1.6 times as wide as it is high, and its height is at most one text line or the box's height.
void Legende(QPainter& p, const Dienstplanbild& b, const Seitenlayout& l, double pad) {
    const std::vector<QString> texte = Legendentexte(b);
    const int arten = static_cast<int>(b.arten.size());
    p.setFont(l.schrift());
    const double zeile = QFontMetricsF(l.schrift()).height();
    for (std::size_t i = 0; i < l.legende.size() && i < texte.size(); ++i) {
        const QRectF& r = l.legende[i];
        const double hoch = std::min(zeile, r.height());
        const QRectF feld(r.left(), r.center().y() - hoch / 2, 1.6 * hoch, hoch);
        const int nr = static_cast<int>(i);
        QColor schrift(Qt::black);
        if (nr < arten) {
            p.fillRect(feld, Schichtfarbe(nr));
        } else if (texte[i] == kMarkeFest) {
            Ecke(p, feld, true, kFest);
        } else if (texte[i] == kMarkeWunsch) {
            Ecke(p, feld, false, kWunsch);
        } else if (texte[i] == kMarkeWochenende) {
            p.fillRect(feld, kWochenende);
        }
        Rahmen(p, feld);
        // The understaffed entry has no fill; it gets a red outline over the grey frame and red
        // text.
        if (texte[i] == kMarkeUnter) {
            schrift = kUnter;
            p.setPen(QPen(kUnter, 1));
            p.drawRect(feld);
        }
        p.setPen(schrift);
        // The text starts to the right of the field plus one padding and takes the rest of the
        // box.
        Text(p, QRectF(feld.right() + pad, r.top(), r.right() - feld.right() - pad, r.height()), Qt::AlignLeft, texte[i], 0);
    }
}

}  // namespace

// The painter's state is saved and restored, so the caller's pen, font and hints are unchanged
// afterwards. The page is painted white first, then the header, rows, cover and legend in turn,
// each using the padding of 0.35 × font size that the layout reserved.
void SeiteMalen(QPainter& p, const Dienstplanbild& b, const Seitenlayout& l) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRectF(QPointF(0, 0), l.seite), Qt::white);
    const double pad = 0.35 * l.schriftgroesse;
    Kopf(p, b, l, pad);
    Reihen(p, b, l, pad);
    Besetzung(p, b, l, pad);
    Legende(p, b, l, pad);
    p.restore();
}

}  // namespace intern

namespace {

// The layout painted into `ziel`, scaled to fit.
void Einpassen(QPainter& p, const Dienstplanbild& b, const Seitenlayout& l, const QRectF& ziel) {
    // A single scale factor keeps the aspect ratio: an 800×400 page fitted into a 400×400 target
    // gets s = 0.5 and is drawn 400×200 from the target's top left.
    const double s = std::min(ziel.width() / l.seite.width(), ziel.height() / l.seite.height());
    p.save();
    p.translate(ziel.topLeft());
    p.scale(s, s);
    intern::SeiteMalen(p, b, l);
    p.restore();
}

// The whole grid's size in pixels at 96 dots per inch times `massstab`.
QSize Pixelgroesse(const Seitenlayout& l, double massstab) {
    // The layout is measured in points (72 per inch). Points × massstab × 96/72 gives pixels, so
    // 720 points at massstab 2 come to 1920 pixels, rounded up.
    const double f = massstab * 96 / 72;
    return QSize(static_cast<int>(std::ceil(l.seite.width() * f)), static_cast<int>(std::ceil(l.seite.height() * f)));
}

// Returns the lowercased text after the last dot, so "Plan.PDF" gives "pdf". It returns empty when
// there is no dot or the last dot lies before the last '/', so "a.b/plan" has no extension.
std::string Endung(const std::string& pfad) {
    const auto punkt = pfad.find_last_of('.');
    const auto strich = pfad.find_last_of('/');
    if (punkt == std::string::npos || (strich != std::string::npos && punkt < strich)) return {};
    std::string e = pfad.substr(punkt + 1);
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

}  // namespace

// Paints page number seite scaled into ziel with its aspect ratio kept.
void Dienstplanseiten::malen(QPainter& p, int seite, const QRectF& ziel) const {
    Einpassen(p, m_bild, layout(seite), ziel);
}

// Pages are laid out for the device's size in points, so 3508 pixels at 300 logical dpi give about
// 842 points. Every page after the first needs newPage. If that fails, the painter is ended and
// false returned; otherwise the result of end() is returned.
bool SeitenDrucken(QPagedPaintDevice& geraet, const Dienstplanbild& b, Seitenart art) {
    QPainter p;
    if (!p.begin(&geraet)) return false;
    const QRectF ziel(0, 0, geraet.width(), geraet.height());
    const QSizeF punkte(geraet.width() * 72.0 / geraet.logicalDpiX(), geraet.height() * 72.0 / geraet.logicalDpiY());
    const Dienstplanseiten seiten(b, art, punkte);
    for (int i = 0; i < seiten.anzahl(); ++i) {
        if (i > 0 && !geraet.newPage()) {
            p.end();
            return false;
        }
        seiten.malen(p, i, ziel);
    }
    return p.end();
}

std::optional<QByteArray> DienstplanPng(const Dienstplanbild& b, double massstab) {
    const Seitenlayout l = GanzesBild(b);
    // The size is at least 1×1 so that an empty layout still gives a valid image.
    QImage bild(Pixelgroesse(l, massstab).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    // The pixel density is stored as 96 × massstab per inch converted to per metre; massstab 1
    // gives 3780.
    bild.setDotsPerMeterX(static_cast<int>(std::lround(massstab * 96 / 0.0254)));
    bild.setDotsPerMeterY(bild.dotsPerMeterX());
    QPainter p(&bild);
    Einpassen(p, b, l, QRectF(QPointF(0, 0), QSizeF(bild.size())));
    p.end();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    // A failed encode gives no data rather than a partial buffer.
    if (!schreiber.write(bild)) return std::nullopt;
    return daten;
}

// The SVG is drawn at scale 1, and its size and view box are both the grid's pixel size at 96 dpi.
QByteArray DienstplanSvg(const Dienstplanbild& b) {
    const Seitenlayout l = GanzesBild(b);
    const QSize s = Pixelgroesse(l, 1).expandedTo(QSize(1, 1));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(s);
    svg.setViewBox(QRect(QPoint(0, 0), s));
    svg.setResolution(96);
    // The generator writes the title into the document as it is.
    svg.setTitle(b.titel.toHtmlEscaped());
    svg.setDescription(QStringLiteral("Telidor"));
    QPainter p(&svg);
    Einpassen(p, b, l, QRectF(QPointF(0, 0), QSizeF(s)));
    p.end();
    return daten;
}

std::optional<QByteArray> DienstplanPdf(const Dienstplanbild& b, Seitenart art) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        // A4 landscape with 10 mm margins at 300 dpi. SeitenDrucken fits the pages to the device's
        // paintable width and height.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(b.titel);
        pdf.setCreator(QStringLiteral("Telidor"));
        // On failure the partly written bytes are dropped.
        if (!SeitenDrucken(pdf, b, art)) return std::nullopt;
    }
    return daten;
}

// The format is recognised by extension alone, in any letter case.
bool DienstplanFormatBekannt(const std::string& pfad) {
    const std::string e = Endung(pfad);
    return e == "png" || e == "svg" || e == "pdf";
}

// The format is chosen from the extension, and art matters only for PDF. A failure before writing
// sets grund, when given, to a German reason. Otherwise the bytes go to DateiErsetzen, whose
// result is returned and which receives grund as well.
bool DienstplanSchreiben(const std::string& pfad, const Dienstplanbild& b, Seitenart art, std::string* grund) {
    const std::string e = Endung(pfad);
    std::optional<QByteArray> daten;
    if (e == "png")
        daten = DienstplanPng(b);
    else if (e == "svg")
        daten = DienstplanSvg(b);
    else if (e == "pdf")
        daten = DienstplanPdf(b, art);
    else {
        if (grund) *grund = "unbekanntes Format (.png, .svg oder .pdf)";
        return false;
    }
    if (!daten) {
        if (grund) *grund = "das Bild ließ sich nicht erzeugen";
        return false;
    }
    return datafiles::DateiErsetzen(pfad, std::string_view(daten->constData(), static_cast<std::size_t>(daten->size())),
                                    grund);
}

}  // namespace telidor::graph
