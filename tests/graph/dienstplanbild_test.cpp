// The roster as a picture and as pages: how a roster is cut into pages,
// that every part of a page lies on it and apart from the others with its
// text fitting, the colours of the types, the marks in the right cells, and
// the files written whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "graph/dienstplanbild.h"

namespace telidor::graph {
namespace {

namespace dp = dienstplan;

// A4 landscape less margins of 10 mm, in points: what the PDF pages offer.
const QSizeF kA4(277 / 25.4 * 72, 190 / 25.4 * 72);

// A roster of `tage` days from Monday 4 January 2027 for `personen` people on
// `arten` types, every person on a type or off in turn. The first type is one
// head short on the first day; the person 1 is pinned on day 1, and a wish of
// person 2 on day 2 is not kept.
Dienstplanbild Beispiel(int tage, int personen, int arten, bool langeNamen = false) {
    static const char* kNamen[] = {"F", "S", "N", "M", "Z", "T", "K", "W"};
    Dienstplanbild b;
    b.beginn = QDate(2027, 1, 4);
    b.veroeffentlicht = QDate(2026, 12, 18);
    for (int t = 0; t < arten; ++t) {
        dp::Schichtart a;
        a.beginn = (6 * 60 + t * 135) % dp::kMinutenTag;
        a.dauer = 8 * 60 + 15;
        a.name = langeNamen ? dp::Uhrzeit(a.beginn) + "-" + dp::Uhrzeit((a.beginn + a.dauer) % dp::kMinutenTag)
                 : t < 8    ? std::string(kNamen[t])
                            : "A" + std::to_string(t);
        b.arten.push_back(a);
    }
    for (int p = 0; p < personen; ++p) {
        b.personen.push_back(QStringLiteral("Jürgen Größe-Öztürk %1").arg(p + 1));
        b.zuteilung.emplace_back();
        for (int d = 0; d < tage; ++d) b.zuteilung.back().push_back((p + d) % (arten + 1) - 1);
    }
    for (int d = 0; d < tage; ++d)
        for (int t = 0; t < arten; ++t) {
            dp::Abdeckung a{d, t, 0, 0};
            for (int p = 0; p < personen; ++p) a.geplant += b.zuteilung[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)] == t;
            a.bedarf = a.geplant + (d == 0 && t == 0 ? 1 : 0);
            b.abdeckung.push_back(a);
        }
    b.festgelegt.insert({1, 1});
    b.wunschVerfehlt.insert({2, 2});
    return b;
}

// Every run of days is shown once: its staff in order over its pages (the
// pages before the cover's evenly filled), the day header on each, the cover
// on its last page only.
void PruefeSeiten(const Dienstplanbild& b, const Dienstplanseiten& s, int jeSeite) {
    int tag = 0, person = 0, erste = -1;
    for (int i = 0; i < s.anzahl(); ++i) {
        const Seitenausschnitt& a = s.layout(i).ausschnitt;
        EXPECT_EQ(a.ersterTag, tag) << "Seite " << i;
        EXPECT_EQ(a.tage, std::min(jeSeite, b.tage() - tag)) << "Seite " << i;
        EXPECT_EQ(a.erstePerson, person) << "Seite " << i;
        EXPECT_EQ(static_cast<int>(s.layout(i).tageskoepfe.size()), a.tage);
        EXPECT_TRUE(a.personen > 0 || a.mitAbdeckung);
        EXPECT_EQ(s.layout(i).nummer, i + 1);
        EXPECT_EQ(s.layout(i).von, s.anzahl());
        person += a.personen;
        if (!a.mitAbdeckung) {
            if (erste < 0) erste = a.personen;
            EXPECT_LE(std::abs(a.personen - erste), 1) << "Seite " << i;
        } else {
            EXPECT_EQ(person, static_cast<int>(b.personen.size())) << "Seite " << i;
            tag += jeSeite;
            person = 0;
            erste = -1;
        }
    }
    EXPECT_GE(tag, b.tage());
}

TEST(Dienstplanbild, SeitenNachTagenUndPersonen) {
    const struct {
        int tage, personen, arten;
        Seitenart art;
        int seiten;  // -1: more than one page for some run of days
    } faelle[] = {
        {7, 10, 3, Seitenart::woche, 1},    {8, 10, 3, Seitenart::woche, 2},   {28, 10, 3, Seitenart::woche, 4},
        {28, 10, 3, Seitenart::monat, 1},   {31, 10, 3, Seitenart::monat, 1},  {32, 10, 3, Seitenart::monat, 2},
        {7, 0, 3, Seitenart::woche, 1},     {28, 30, 4, Seitenart::monat, 1},  {28, 30, 4, Seitenart::woche, 4},
        {7, 150, 4, Seitenart::woche, -1},  {14, 150, 32, Seitenart::woche, -1}, {31, 60, 8, Seitenart::monat, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.tage << " Tage, " << f.personen << " Personen, " << f.arten << " Arten");
        const Dienstplanbild b = Beispiel(f.tage, f.personen, f.arten);
        const Dienstplanseiten s(b, f.art, kA4);
        if (f.seiten > 0)
            EXPECT_EQ(s.anzahl(), f.seiten);
        else
            EXPECT_GT(s.anzahl(), (f.tage + TageJeSeite(f.art) - 1) / TageJeSeite(f.art));
        PruefeSeiten(b, s, TageJeSeite(f.art));
    }
}

std::vector<QRectF> AlleKaesten(const Seitenlayout& l) {
    std::vector<QRectF> r{l.titel, l.angaben, l.namenskopf};
    r.insert(r.end(), l.tageskoepfe.begin(), l.tageskoepfe.end());
    r.insert(r.end(), l.namen.begin(), l.namen.end());
    for (const auto& z : l.zellen) r.insert(r.end(), z.begin(), z.end());
    if (!l.abdeckungskopf.isEmpty()) r.push_back(l.abdeckungskopf);
    r.insert(r.end(), l.abdeckungsnamen.begin(), l.abdeckungsnamen.end());
    for (const auto& z : l.abdeckung) r.insert(r.end(), z.begin(), z.end());
    r.insert(r.end(), l.legende.begin(), l.legende.end());
    return r;
}

// Every box on the page and apart from every other; every text of the grid
// within its box at the font of the page.
void PruefeLayout(const Dienstplanbild& b, const Seitenlayout& l) {
    constexpr double eps = 1e-6;
    const QRectF seite(QPointF(0, 0), l.seite);
    const std::vector<QRectF> k = AlleKaesten(l);
    for (std::size_t i = 0; i < k.size(); ++i) {
        ASSERT_FALSE(k[i].isEmpty()) << i;
        ASSERT_TRUE(seite.adjusted(-eps, -eps, eps, eps).contains(k[i])) << "Kasten " << i << " ragt über die Seite: " << k[i].x() << "," << k[i].y() << " " << k[i].width() << "x" << k[i].height() << " auf " << l.seite.width() << "x" << l.seite.height();
        for (std::size_t j = i + 1; j < k.size(); ++j) {
            const QRectF s = k[i].intersected(k[j]);
            ASSERT_FALSE(s.width() > eps && s.height() > eps) << "Kästen " << i << " und " << j << " überdecken sich";
        }
    }
    QFont fett = l.schrift();
    fett.setBold(true);
    const QFontMetricsF m(fett), n(l.schrift());
    const double pad = 0.35 * l.schriftgroesse;
    for (int i = 0; i < l.ausschnitt.personen; ++i) {
        const QString name = b.personen[static_cast<std::size_t>(l.ausschnitt.erstePerson + i)];
        EXPECT_LE(n.horizontalAdvance(name) + 2 * pad, l.namen[static_cast<std::size_t>(i)].width() + eps) << name.toStdString();
        for (int d = 0; d < l.ausschnitt.tage; ++d) {
            const int art = b.zuteilung[static_cast<std::size_t>(l.ausschnitt.erstePerson + i)]
                                       [static_cast<std::size_t>(l.ausschnitt.ersterTag + d)];
            if (art < 0) continue;
            const QRectF& r = l.zellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
            const QString text = QString::fromStdString(b.arten[static_cast<std::size_t>(art)].name);
            const double breite = l.textzeilen == 1 ? m.horizontalAdvance(text) : m.horizontalAdvance(text) / 2 - m.averageCharWidth();
            EXPECT_LE(breite + 2 * pad, r.width() + eps) << text.toStdString();
            EXPECT_LE(l.textzeilen * m.height(), r.height() + eps);
        }
    }
}

TEST(Dienstplanbild, NichtsRagtUeberDieSeiteOderUeberdecktEtwas) {
    const struct {
        const char* fall;
        int tage, personen, arten;
        bool langeNamen;
        Seitenart art;
    } faelle[] = {
        {"eine Woche, 30 Personen", 7, 30, 4, false, Seitenart::woche},
        {"vier Wochen auf einer Seite", 28, 30, 4, false, Seitenart::monat},
        {"31 Tage, Schichten nach ihren Zeiten benannt", 31, 20, 6, true, Seitenart::monat},
        {"150 Personen über mehrere Seiten", 7, 150, 8, false, Seitenart::woche},
        {"32 Schichtarten", 7, 40, 32, false, Seitenart::woche},
        {"niemand im Personal", 7, 0, 3, false, Seitenart::woche},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Dienstplanbild b = Beispiel(f.tage, f.personen, f.arten, f.langeNamen);
        const Dienstplanseiten s(b, f.art, kA4);
        for (int i = 0; i < s.anzahl(); ++i) {
            SCOPED_TRACE(testing::Message() << "Seite " << i + 1);
            PruefeLayout(b, s.layout(i));
            EXPECT_GE(s.layout(i).schriftgroesse, 5);
        }
        SCOPED_TRACE("das ganze Raster als Bild");
        PruefeLayout(b, GanzesBild(b));
    }
}

TEST(Dienstplanbild, JedeSchichtartHatIhreFarbeMitLesbarerSchrift) {
    // WCAG's contrast of two colours.
    const auto leuchtdichte = [](const QColor& c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    std::vector<QColor> farben;
    for (int i = 0; i < 64; ++i) {
        const QColor f = Schichtfarbe(i);
        for (const QColor& g : farben) EXPECT_NE(f.rgb(), g.rgb()) << i;
        const double a = leuchtdichte(f), t = leuchtdichte(Textfarbe(f));
        EXPECT_GE((std::max(a, t) + 0.05) / (std::min(a, t) + 0.05), 4.5) << i;
        farben.push_back(f);
    }
    // The first colours, the types of an ordinary roster, stay clearly apart.
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j) {
            const QColor a = farben[static_cast<std::size_t>(i)], b = farben[static_cast<std::size_t>(j)];
            EXPECT_GT(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()), 60)
                << i << " " << j;
        }
}

// The pixels of the box on the image (scaled from points) that the test holds.
int Pixel(const QImage& bild, const QRectF& punkte, double massstab, const std::function<bool(QColor)>& passt) {
    const QRect r = QRectF(punkte.topLeft() * massstab, punkte.size() * massstab).toRect().adjusted(1, 1, -1, -1);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += passt(QColor(bild.pixel(x, y)));
    return n;
}

TEST(Dienstplanbild, MarkenStehenInIhrenZellen) {
    const Dienstplanbild b = Beispiel(7, 4, 2);
    const Dienstplanseiten s(b, Seitenart::woche, kA4);
    ASSERT_EQ(s.anzahl(), 1);
    const Seitenlayout& l = s.layout(0);
    constexpr double massstab = 3;
    QImage bild((l.seite * massstab).toSize(), QImage::Format_RGB32);
    QPainter p(&bild);
    s.malen(p, 0, QRectF(QPointF(0, 0), l.seite * massstab));
    p.end();

    const auto rot = [](QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    const auto schwarz = [](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; };
    const auto violett = [](QColor c) { return c.red() > 80 && c.red() < 130 && c.green() < 50 && c.blue() > 130; };
    const auto oben = [](const QRectF& r, bool links) {
        return QRectF(links ? r.left() : r.center().x(), r.top(), r.width() / 2, r.height() / 3);
    };
    const auto zelle = [&](int person, int tag) { return l.zellen[static_cast<std::size_t>(person)][static_cast<std::size_t>(tag)]; };
    const struct {
        const char* was;
        QRectF kasten;
        std::function<bool(QColor)> farbe;
        bool erwartet;
    } faelle[] = {
        {"Tag 1, erste Schichtart: ein Kopf fehlt, rot", l.abdeckung[0][0], rot, true},
        {"Tag 2, erste Schichtart: gedeckt, nicht rot", l.abdeckung[0][1], rot, false},
        {"Tag 1, zweite Schichtart: gedeckt, nicht rot", l.abdeckung[1][0], rot, false},
        {"festgelegte Zelle: schwarze Ecke links oben", oben(zelle(1, 1), true), schwarz, true},
        {"andere Zelle: keine schwarze Ecke", oben(zelle(1, 2), true), schwarz, false},
        {"Wunsch nicht erfüllt: violette Ecke rechts oben", oben(zelle(2, 2), false), violett, true},
        {"andere Zelle: keine violette Ecke", oben(zelle(2, 3), false), violett, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(Pixel(bild, f.kasten, massstab, f.farbe) > 0, f.erwartet) << f.was;
}

// The files: each format begins as it must, the PDF has one page per page,
// and a file that cannot be written is reported and leaves nothing behind.
TEST(Dienstplanbild, DateienGanzOderGarNicht) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const Dienstplanbild b = Beispiel(28, 30, 4);
    const struct {
        const char* name;
        Seitenart art;
        QByteArray anfang;
        int pdfSeiten;
    } faelle[] = {
        {"plan.png", Seitenart::woche, QByteArray("\x89PNG\r\n\x1a\n", 8), 0},
        {"plan.SVG", Seitenart::woche, QByteArray("<?xml"), 0},
        {"woche.pdf", Seitenart::woche, QByteArray("%PDF-"), 4},
        {"monat.pdf", Seitenart::monat, QByteArray("%PDF-"), 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = ordner.filePath(QString::fromLatin1(f.name)).toStdString();
        std::string grund;
        ASSERT_TRUE(DienstplanSchreiben(pfad, b, f.art, &grund)) << grund;
        QFile datei(QString::fromStdString(pfad));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        EXPECT_TRUE(inhalt.startsWith(f.anfang));
        if (f.pdfSeiten > 0) {
            EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "),
                      f.pdfSeiten);
            EXPECT_TRUE(inhalt.trimmed().endsWith("%%EOF"));
        }
    }
    // A folder that is a file, and a name without a known format.
    QFile sperre(ordner.filePath(QStringLiteral("kein_ordner")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    const QStringList vorher = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const char* name : {"kein_ordner/plan.pdf", "kein_ordner/plan.png", "kein_ordner/plan.svg", "plan.txt", "plan"}) {
        SCOPED_TRACE(name);
        std::string grund;
        EXPECT_FALSE(DienstplanSchreiben(ordner.filePath(QString::fromLatin1(name)).toStdString(), b, Seitenart::woche, &grund));
        EXPECT_FALSE(grund.empty());
    }
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), vorher);
}

}  // namespace
}  // namespace telidor::graph
