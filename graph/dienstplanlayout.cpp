// Where the parts of a roster page lie, and how a roster is cut into pages:
// a run of days per page, the staff continued on further pages with the day
// header repeated, the font the largest between kKleinste and kGroesste
// points at which every text fits.
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "graph/dienstplanbild.h"
#include "graph/dienstplanbild_intern.h"

namespace telidor::graph {

namespace dp = dienstplan;

namespace intern {

namespace {

constexpr int kGroesste = 9, kKleinste = 5;

// The measures that follow from the font size: padding inside a cell, the
// height of a line of text, of the rows and of the header.
struct Masse {
    QFont schrift, fett, kopf;
    QFontMetricsF mSchrift, mFett;
    double pad, vpad, zeile, luecke;

    explicit Masse(int punkte)
        : schrift(Schrift(punkte, false)), fett(Schrift(punkte, true)), kopf(Schrift(punkte + 3, true)),
          mSchrift(schrift), mFett(fett) {
        pad = 0.35 * punkte;
        vpad = 0.25 * punkte;
        zeile = QFontMetricsF(fett).height();
        luecke = 0.6 * punkte;
    }
    double breite(const QString& t, bool istFett = false) const {
        return (istFett ? mFett : mSchrift).horizontalAdvance(t);
    }
    double titelHoehe() const { return QFontMetricsF(kopf).height() + 2 * vpad; }
    double kopfHoehe() const { return 2 * zeile + 2 * vpad; }
    double reihe(int zeilen) const { return zeilen * zeile + 2 * vpad; }
    double feld() const { return zeile; }  // the legend's colour field
};

double Namensbreite(const Dienstplanbild& b, const Masse& m) {
    double w = m.breite(kNamenskopf, true);
    for (const QString& n : b.personen) w = std::max(w, m.breite(n));
    for (int t = 0; t < static_cast<int>(b.arten.size()); ++t) w = std::max(w, m.breite(Artname(b, t), true));
    return w + 2 * m.pad;
}

// The widest text of a day's column among the days from `erster` on.
double Tagesbreite(const Dienstplanbild& b, const Masse& m, int zeilen, int erster, int tage) {
    double w = m.breite(QStringLiteral("00.00."), true);
    for (const char* t : {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}) w = std::max(w, m.breite(QString::fromLatin1(t), true));
    for (int t = 0; t < static_cast<int>(b.arten.size()); ++t)
        for (const QString& z : Zeilen(Artname(b, t), zeilen)) w = std::max(w, m.breite(z, true));
    for (const auto& a : b.abdeckung)
        if (a.tag >= erster && a.tag < erster + tage) w = std::max(w, m.breite(AbdeckungText(a), true));
    return w + 2 * m.pad;
}

double AngabenBreite(const Dienstplanbild& b, const Masse& m) {
    return m.breite(SeitenText(b, 888, 888));
}

// The legend: the types, then the marks, flowing left to right in rows of
// the given width; the entries' boxes from `oben`, and the height.
double LegendeFliessen(const Dienstplanbild& b, const Masse& m, double links, double breite, double oben,
                       std::vector<QRectF>* kaesten) {
    const double feld = 1.6 * m.feld(), zwischen = 1.2 * m.pad * 3, hoehe = m.reihe(1);
    double x = links, y = oben;
    bool leer = true;
    for (const QString& t : Legendentexte(b)) {
        const double w = feld + m.pad + m.breite(t);
        if (!leer && x + w > links + breite) {
            x = links;
            y += hoehe;
        }
        if (kaesten) kaesten->push_back(QRectF(x, y, w, hoehe));
        x += w + zwischen;
        leer = false;
    }
    return leer ? 0 : y + hoehe - oben;
}

}  // namespace

Bedarf Platzbedarf(const Dienstplanbild& b, int erster, int tage, int punkte, int zeilen, double seitenbreite,
                   double rand) {
    const Masse m(punkte);
    Bedarf r;
    r.breite = 2 * rand + Namensbreite(b, m) + tage * Tagesbreite(b, m, zeilen, erster, tage);
    const double legende = LegendeFliessen(b, m, 0, seitenbreite - 2 * rand, 0, nullptr);
    r.hoeheOhneZeilen = 2 * rand + m.titelHoehe() + m.luecke + m.kopfHoehe() + m.luecke + legende;
    r.zeile = m.reihe(zeilen);
    r.abdeckung = m.luecke + (1 + static_cast<double>(b.arten.size())) * m.reihe(1);
    return r;
}

Seitenlayout Anordnen(const Dienstplanbild& b, const Seitenausschnitt& a, QSizeF seite, int punkte, int zeilen,
                      double rand) {
    const Masse m(punkte);
    Seitenlayout l;
    l.seite = seite;
    l.ausschnitt = a;
    l.schriftgroesse = punkte;
    l.textzeilen = zeilen;
    const double x0 = rand, breite = seite.width() - 2 * rand;
    double y = rand;

    const double angaben = std::min(AngabenBreite(b, m), breite / 2);
    l.titel = QRectF(x0, y, breite - angaben - m.luecke, m.titelHoehe());
    l.angaben = QRectF(x0 + breite - angaben, y, angaben, m.titelHoehe());
    y += m.titelHoehe() + m.luecke;

    // The names keep their width; the days share what is left of the page.
    const double namen = std::min(Namensbreite(b, m), breite / 3);
    const double tag =
        a.tage > 0 ? std::max(Tagesbreite(b, m, zeilen, a.ersterTag, a.tage), (breite - namen) / a.tage) : 0;
    l.namenskopf = QRectF(x0, y, namen, m.kopfHoehe());
    for (int d = 0; d < a.tage; ++d) l.tageskoepfe.push_back(QRectF(x0 + namen + d * tag, y, tag, m.kopfHoehe()));
    y += m.kopfHoehe();

    const double reihe = m.reihe(zeilen);
    for (int i = 0; i < a.personen; ++i, y += reihe) {
        l.namen.push_back(QRectF(x0, y, namen, reihe));
        l.zellen.emplace_back();
        for (int d = 0; d < a.tage; ++d) l.zellen.back().push_back(QRectF(x0 + namen + d * tag, y, tag, reihe));
    }

    if (a.mitAbdeckung) {
        const double r1 = m.reihe(1);
        y += m.luecke;
        l.abdeckungskopf = QRectF(x0, y, namen + a.tage * tag, r1);
        y += r1;
        for (std::size_t t = 0; t < b.arten.size(); ++t, y += r1) {
            l.abdeckungsnamen.push_back(QRectF(x0, y, namen, r1));
            l.abdeckung.emplace_back();
            for (int d = 0; d < a.tage; ++d) l.abdeckung.back().push_back(QRectF(x0 + namen + d * tag, y, tag, r1));
        }
    }
    LegendeFliessen(b, m, x0, breite, y + m.luecke, &l.legende);
    return l;
}

namespace {

// The font and cell lines of a run of days: the largest font on one line at
// which the days fit across the page, and among those and the smaller ones
// (then on two lines) the first at which the whole staff and the cover fit on
// one page too; failing that the first that fits across with the cover and a
// row below each other.
struct Wahl {
    int punkte = kKleinste, zeilen = 2;
    Bedarf bedarf;
};

Wahl Waehlen(const Dienstplanbild& b, int erster, int tage, QSizeF seite) {
    std::optional<Wahl> quer;
    for (int zeilen = 1; zeilen <= 2; ++zeilen)
        for (int s = kGroesste; s >= kKleinste; --s) {
            const Bedarf bed = Platzbedarf(b, erster, tage, s, zeilen, seite.width(), 0);
            // The cover's page must hold it with at least one row of staff.
            if (bed.breite > seite.width() || bed.hoeheOhneZeilen + bed.abdeckung + bed.zeile > seite.height()) continue;
            const Wahl w{s, zeilen, bed};
            if (!quer) quer = w;
            if (bed.hoeheOhneZeilen + bed.abdeckung + bed.zeile * static_cast<double>(b.personen.size()) <= seite.height())
                return w;
        }
    if (quer) return *quer;
    return {kKleinste, 2, Platzbedarf(b, erster, tage, kKleinste, 2, seite.width(), 0)};
}

}  // namespace

}  // namespace intern

Dienstplanseiten::Dienstplanseiten(const Dienstplanbild& b, Seitenart art, QSizeF seite) : m_bild(b) {
    const int alle = b.tage(), je = TageJeSeite(art);
    const int personen = static_cast<int>(b.personen.size());
    for (int erster = 0; erster < std::max(alle, 1); erster += je) {
        const int tage = std::min(je, alle - erster);
        const intern::Wahl w = intern::Waehlen(b, erster, tage, seite);
        const double frei = seite.height() - w.bedarf.hoeheOhneZeilen;
        const int jeSeite = std::max(1, static_cast<int>(std::floor(frei / w.bedarf.zeile)));
        const int mitAbdeckung = std::max(0, static_cast<int>(std::floor((frei - w.bedarf.abdeckung) / w.bedarf.zeile)));
        // The staff on as few pages as hold it, the last with the cover
        // below, the rows spread evenly over the pages before it.
        const int seiten = 1 + std::max(0, (personen - mitAbdeckung + jeSeite - 1) / jeSeite);
        const int letzte = seiten == 1 ? personen : std::min(mitAbdeckung, (personen + seiten - 1) / seiten);
        const int davor = personen - letzte;
        int person = 0;
        for (int i = 0; i < seiten; ++i) {
            Seitenausschnitt a{erster, tage, person, letzte, true};
            if (i + 1 < seiten) {
                a.personen = davor / (seiten - 1) + (i < davor % (seiten - 1) ? 1 : 0);
                a.mitAbdeckung = false;
            }
            m_seiten.push_back(intern::Anordnen(b, a, seite, w.punkte, w.zeilen, 0));
            person += a.personen;
        }
    }
    for (std::size_t i = 0; i < m_seiten.size(); ++i) {
        m_seiten[i].nummer = static_cast<int>(i) + 1;
        m_seiten[i].von = anzahl();
    }
}

Seitenlayout GanzesBild(const Dienstplanbild& b) {
    constexpr int punkte = 9;
    constexpr double rand = 12;
    const int tage = b.tage();
    // The width the grid needs, and at least the header's.
    intern::Bedarf bed = intern::Platzbedarf(b, 0, tage, punkte, 1, 0, rand);
    const double breite = std::max(bed.breite, 2 * rand + 40.0 * punkte);
    bed = intern::Platzbedarf(b, 0, tage, punkte, 1, breite, rand);
    const double hoehe = bed.hoeheOhneZeilen + bed.abdeckung + bed.zeile * static_cast<double>(b.personen.size());
    const Seitenausschnitt a{0, tage, 0, static_cast<int>(b.personen.size()), true};
    return intern::Anordnen(b, a, QSizeF(breite, std::ceil(hoehe)), punkte, 1, rand);
}

}  // namespace telidor::graph
