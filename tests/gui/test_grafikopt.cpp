// The cost/benefit graph window through its controls: loading, the curve rows
// with their panels and legend, "Löschen", "Standardeinstellungen", the resize
// rule, colour requests 13 to 20, GrafikOptPar.dat; and in the program: opened
// by the optimisation window, closed by a key in its inputs, by a base
// parameter, by Reset and at the end.
#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "attrappe.h"
#include "grafikhilfe.h"
#include "graph/farbwert.h"
#include "params/grafikoptpar_file.h"
#include "platform/hilfe.h"
#include "platform/regional.h"
#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "testklassen.h"
#include "ui/grafik/frmgrafikopt.h"
#include "ui/grafik/kurvenzeile.h"
#include "ui/main/frmhaupt.h"
#include "ui/optimize/frmoptimize.h"

using namespace telidor;
using namespace telidor::testhilfe;
using graph::KostenKurve;

namespace {

// The optimum of the worked example at 5 per call and 30 per TSR and hour.
const ui::OptimumStand kOptimum{6, calc::Geld::Einheiten(5), calc::Geld::Einheiten(30)};

inline const QImage& Zeichnung(graph::FrmGrafikOpt* f) { return f->Flaeche().leinwand().Bild(); }

// The graph registered with an application whose base parameters are the
// worked example; no main window.
struct Aufbau {
    Aufbau() {
        app.Grundparameter = Beispielparameter();
        app.WaehrungsSymbol = QStringLiteral("€");
        g = graph::GrafikOptAnschliessen(app);
    }
    ~Aufbau() {
        g->Schliessen();
        Aufraeumen();
    }
    graph::FrmGrafikOpt* Oeffnen(const ui::OptimumStand& o = kOptimum) {
        app.KostenGrafik().GrafikOptOeffnen(o);
        return g->Fenster();
    }
    // What the window must show: the graph of these settings drawn on its own.
    QImage Soll(graph::FrmGrafikOpt* f, const datafiles::GrafikOptParDaten& d) const {
        const graph::KostenEingaben e{g->Optimum.TSROpt, g->Optimum.Deckungsbeitrag, g->Optimum.KostenTSR};
        return graph::KostengrafikBild(app.Grundparameter, e, d, app.WaehrungsSymbol.toStdString(),
                                       Zeichnung(f).size());
    }
    QImage Soll(graph::FrmGrafikOpt* f) const { return Soll(f, *g); }

    FrischesVerzeichnis verzeichnis;
    Anwendung app;
    std::shared_ptr<graph::GrafikOpt> g;
};

QString Schluessel(KostenKurve k) { return QLatin1String(graph::KurvenSchluessel(k)); }

QColor Beschriftungsfarbe(graph::FrmGrafikOpt* f, KostenKurve k) {
    return f->Zeile(k).chk->palette().color(QPalette::WindowText);
}

// Where a control placed at these twips lies, in pixels.
QRect Pixel(const QRect& twips) {
    return platform::TwipsRechteck(twips.x(), twips.y(), twips.width(), twips.height());
}

bool PanelOffen(graph::FrmGrafikOpt* f) {
    for (KostenKurve k : graph::kKostenKurven)
        if (f->Zeile(k).picStyle->isVisible() || f->Zeile(k).picBreite->isVisible()) return true;
    return false;
}

datafiles::GrafikOptParDaten Kahl(datafiles::GrafikOptParDaten d) {
    for (KostenKurve k : graph::kKostenKurven) graph::Mitglieder(d, k).Zeichne = 0;
    return d;
}

}  // namespace

class TestGrafikOpt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // Without GrafikOptPar.dat: all four curves drawn in their default
    // colours; every control named, placed and captioned as designed.
    void oeffnenMitStandardeinstellungen() {
        Aufbau a;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->objectName(), QStringLiteral("frmGrafikOpt"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Kosten/Nutzen Grafik"));
        // Centred on the screen, 9735 × 6255 twips with frame and menu bar.
        const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((f->frameGeometry().center() - mitte).manhattanLength() < 40);
        QCOMPARE(platform::PixelZuTwipsX(f->frameGeometry().width()), 9735);
        QCOMPARE(platform::PixelZuTwipsY(f->frameGeometry().height()), 6255);
        QCOMPARE(static_cast<const datafiles::GrafikOptParDaten&>(*a.g), datafiles::GrafikOptParStandard());
        QVERIFY(Kind<QAction>(f, QStringLiteral("mnuPrint"))->isEnabled());

        const struct {
            KostenKurve k;
            QRect chk;
            int knoepfeOben, farbe, style, breite;
            QPoint styleFeld, breiteFeld;
        } zeilen[] = {
            {KostenKurve::OppCost, {120, 120, 2055, 615}, 320, 2275, 2880, 3480, {3120, 480}, {3720, 480}},
            {KostenKurve::KostenTSR, {120, 720, 2055, 375}, 800, 2275, 2880, 3480, {3120, 960}, {3720, 960}},
            {KostenKurve::KostenGesamt, {4440, 120, 2055, 615}, 320, 6595, 7200, 7800, {7440, 480}, {8040, 480}},
            {KostenKurve::CCErgebnis, {4440, 720, 2295, 375}, 800, 6595, 7200, 7800, {7440, 960}, {8040, 960}},
        };
        for (const auto& z : zeilen) {
            const QString s = Schluessel(z.k);
            auto* chk = Kind<QCheckBox>(f, QStringLiteral("chk") + s);
            QVERIFY(chk);
            // A caption too long for its box runs on over two or three lines.
            QCOMPARE(chk->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                     QString::fromUtf8(graph::KurvenBeschriftung(z.k)));
            QVERIFY(chk->isChecked());
            QCOMPARE(chk->geometry(), Pixel(z.chk));
            QCOMPARE(Beschriftungsfarbe(f, z.k), graph::AusFarbwert(graph::Darstellung(*a.g, z.k).Color));
            const struct {
                const char* name;
                const char* text;
                int links, breite;
            } knoepfe[] = {{"cmdColor", "Farbe", z.farbe, 525}, {"cmdStyle", "Style", z.style, 520},
                           {"cmdBreite", "Breite", z.breite, 520}};
            for (const auto& k : knoepfe) {
                auto* b = Kind<QPushButton>(f, QLatin1String(k.name) + s);
                QVERIFY(b);
                QCOMPARE(b->text(), QLatin1String(k.text));
                QCOMPARE(b->geometry(), Pixel(QRect(k.links, z.knoepfeOben, k.breite, 195)));
            }
            auto* style = Kind<QWidget>(f, QStringLiteral("picStyle") + s);
            auto* breite = Kind<QWidget>(f, QStringLiteral("picBreite") + s);
            QVERIFY(!style->isVisible() && !breite->isVisible());
            QCOMPARE(style->geometry(), Pixel(QRect(z.styleFeld, QSize(1695, 1935))));
            QCOMPARE(breite->geometry(), Pixel(QRect(z.breiteFeld, QSize(495, 1455))));
            for (int i = 0; i <= 6; ++i)
                QCOMPARE(Kind<QRadioButton>(f, QStringLiteral("optStyle%1(%2)").arg(s).arg(i))->text(),
                         QString::fromUtf8(graph::kStyleNamen[static_cast<std::size_t>(i)]));
            for (int i = 1; i <= 5; ++i)
                QCOMPARE(Kind<QRadioButton>(f, QStringLiteral("optBreite%1(%2)").arg(s).arg(i))->text(),
                         QString::number(i));
        }
        auto* loeschen = Kind<QPushButton>(f, QStringLiteral("cmdLoeschen"));
        QCOMPARE(loeschen->text(), QStringLiteral("Löschen"));
        QCOMPARE(loeschen->geometry(), Pixel(QRect(8640, 120, 975, 975)));
        // The drawing area fills the window below the rows, 120 twips from the
        // right edge and from the bottom of the client area.
        const QSize client = f->centralWidget()->size();
        QCOMPARE(f->Flaeche().geometry(),
                 QRect(platform::TwipsZuPixelX(120), platform::TwipsZuPixelY(1200),
                       client.width() - platform::TwipsZuPixelX(240), client.height() - platform::TwipsZuPixelY(1320)));
        QCOMPARE(Zeichnung(f).size(), f->Flaeche().size());
        QCOMPARE(Zeichnung(f), a.Soll(f));

        // The drawing's members: the axis and the values at the optimum.
        const graph::KostenKurven& w = a.g->Werte();
        QCOMPARE(a.g->TSRMax, std::int16_t{12});
        QCOMPARE(a.g->StepLenX, 1);
        QCOMPARE(a.g->MultiplikatorY, 1);
        QCOMPARE(a.g->StepLenY, 20);
        QCOMPARE(a.g->MaxY, calc::Geld::Einheiten(520));
        QCOMPARE(a.g->MinY, calc::Geld{});
        QCOMPARE(a.g->MaxOppCost, calc::Geld::Einheiten(500));
        QCOMPARE(a.g->MaxKostenTSR, calc::Geld::Einheiten(360));
        QCOMPARE(a.g->OppCost, w.OppCost);
        QCOMPARE(a.g->KumuliertKostenTSR, calc::Geld::Einheiten(180));
        QCOMPARE(a.g->KostenGesamt, w.OppCost + calc::Geld::Einheiten(180));
    }

    // Ticking and clearing redraws at once; the caption takes the curve's
    // colour or the normal text colour.
    void kurveAnUndAus() {
        Aufbau a;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        Ankreuzen(f->Zeile(KostenKurve::KostenTSR).chk);
        QCOMPARE(a.g->ZeichneKostenTSR, std::int16_t{0});
        QCOMPARE(Beschriftungsfarbe(f, KostenKurve::KostenTSR), Normal());
        QCOMPARE(Zeichnung(f), a.Soll(f));
        Ankreuzen(f->Zeile(KostenKurve::KostenGesamt).chk);
        Ankreuzen(f->Zeile(KostenKurve::CCErgebnis).chk);
        QCOMPARE(a.g->ZeichneCCErgebnis, std::int16_t{0});
        QCOMPARE(Zeichnung(f), a.Soll(f));
        Ankreuzen(f->Zeile(KostenKurve::KostenTSR).chk);
        QCOMPARE(a.g->ZeichneKostenTSR, std::int16_t{1});
        QCOMPARE(Beschriftungsfarbe(f, KostenKurve::KostenTSR), graph::AusFarbwert(a.g->ColorKostenTSR));
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    // One panel at a time; its button selects the current value (reading the
    // file selects nothing); choosing an option sets the member and redraws;
    // any other action closes the panel.
    void stilUndBreiteFelder() {
        Aufbau a;
        datafiles::GrafikOptParDaten d = datafiles::GrafikOptParStandard();
        d.StyleKostenTSR = 3;
        QVERIFY(datafiles::GrafikOptParSchreiben(d));
        graph::FrmGrafikOpt* f = a.Oeffnen();
        graph::Kurvenzeile& tsr = f->Zeile(KostenKurve::KostenTSR);
        QCOMPARE(a.g->StyleKostenTSR, std::int16_t{3});
        QVERIFY(!tsr.optStyle[3]->isChecked());
        QTest::mouseClick(tsr.cmdStyle, Qt::LeftButton);
        QVERIFY(tsr.picStyle->isVisible());
        QVERIFY(tsr.optStyle[3]->isChecked());
        graph::Kurvenzeile& cc = f->Zeile(KostenKurve::CCErgebnis);
        QTest::mouseClick(cc.cmdBreite, Qt::LeftButton);
        QVERIFY(!tsr.picStyle->isVisible());
        QVERIFY(cc.picBreite->isVisible());
        QVERIFY(cc.optBreite[1]->isChecked());
        QTest::mouseClick(cc.optBreite[4], Qt::LeftButton);
        QCOMPARE(a.g->BreiteCCErgebnis, std::int16_t{5});
        QVERIFY(!PanelOffen(f));
        QCOMPARE(Zeichnung(f), a.Soll(f));
        QTest::mouseClick(tsr.cmdStyle, Qt::LeftButton);
        QVERIFY(tsr.picStyle->isVisible());
        // Beside an option's caption the click stays in the panel.
        QTest::mouseClick(tsr.optStyle[1], Qt::LeftButton, {}, QPoint(tsr.optStyle[1]->width() - 3, 8));
        QVERIFY(tsr.picStyle->isVisible());
        QCOMPARE(a.g->StyleKostenTSR, std::int16_t{3});
        QTest::mouseClick(tsr.optStyle[1], Qt::LeftButton, {}, QPoint(7, 8));
        QCOMPARE(a.g->StyleKostenTSR, std::int16_t{1});
        QCOMPARE(Zeichnung(f), a.Soll(f));
        for (const char* m : {"mnuFenster", "mnuFarbe", "mnuHelp"}) {
            QTest::mouseClick(tsr.cmdStyle, Qt::LeftButton);
            QVERIFY(PanelOffen(f));
            emit Kind<QMenu>(f, QLatin1String(m))->aboutToShow();
            QVERIFY2(!PanelOffen(f), m);
        }
        QTest::mouseClick(tsr.cmdBreite, Qt::LeftButton);
        QTest::mouseClick(&f->Flaeche(), Qt::LeftButton);
        QVERIFY(!PanelOffen(f));
    }

    // "Löschen" leaves the bare coordinate system and no curve ticked, also
    // after closing and reopening; "Standardeinstellungen" then ticks all four
    // again in their default appearance.
    void loeschenUndStandardeinstellungen() {
        Aufbau a;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(7)"))->trigger();
        QTest::mouseClick(Kind<QPushButton>(f, QStringLiteral("cmdLoeschen")), Qt::LeftButton);
        for (KostenKurve k : graph::kKostenKurven) {
            QCOMPARE(graph::Darstellung(*a.g, k).Zeichne, std::int16_t{0});
            QVERIFY(!f->Zeile(k).chk->isChecked());
            QCOMPARE(Beschriftungsfarbe(f, k), Normal());
        }
        const QImage kahl = a.Soll(f, Kahl(*a.g));
        QCOMPARE(Zeichnung(f), kahl);
        Kind<QAction>(f, QStringLiteral("mnuCloseWindow"))->trigger();
        QVERIFY(!a.g->Fenster());
        f = a.Oeffnen();
        for (KostenKurve k : graph::kKostenKurven) QVERIFY(!f->Zeile(k).chk->isChecked());
        QCOMPARE(Zeichnung(f), kahl);

        graph::Kurvenzeile& opp = f->Zeile(KostenKurve::OppCost);
        QTest::mouseClick(opp.cmdBreite, Qt::LeftButton);
        QTest::mouseClick(opp.optBreite[3], Qt::LeftButton);
        a.g->ColorKostenGesamt = 0x808080;
        Kind<QAction>(f, QStringLiteral("mnuReset"))->trigger();
        QCOMPARE(static_cast<const datafiles::GrafikOptParDaten&>(*a.g), datafiles::GrafikOptParStandard());
        for (KostenKurve k : graph::kKostenKurven) {
            QVERIFY(f->Zeile(k).chk->isChecked());
            QCOMPARE(Beschriftungsfarbe(f, k), graph::AusFarbwert(graph::Darstellung(*a.g, k).Color));
        }
        QCOMPARE(Zeichnung(f), a.Soll(f));
        QVERIFY(opp.optBreite[3]->isChecked());  // not reselected by the reset itself
    }

    // Closing writes GrafikOptPar.dat: with the defaults the 58 bytes of the
    // default record. The next opening reads the file back; opening again
    // while open only brings the window to the front, without reading or
    // drawing.
    void einstellungsdatei() {
        Aufbau a;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        f->close();
        Aufraeumen();
        QCOMPARE(Dateiinhalt("GrafikOptPar.dat"),
                 QByteArray::fromHex("0000FF00" "FFFF0000" "FF000000" "00FF0000" "C0C0C000" "00000000" "00000000"
                                     "FFFFFF00" "0200020002000200" "0000000000000000" "0100010001000100" "0D00"));

        f = a.Oeffnen();
        QTest::mouseClick(f->Zeile(KostenKurve::CCErgebnis).cmdStyle, Qt::LeftButton);
        QTest::mouseClick(f->Zeile(KostenKurve::CCErgebnis).optStyle[4], Qt::LeftButton);
        Ankreuzen(f->Zeile(KostenKurve::OppCost).chk);
        Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(6)"))->trigger();
        f->close();
        Aufraeumen();
        datafiles::GrafikOptParDaten gespeichert = datafiles::GrafikOptParLesen();
        QCOMPARE(gespeichert.StyleCCErgebnis, std::int16_t{4});
        QCOMPARE(gespeichert.ZeichneOppCost, std::int16_t{0});
        QCOMPARE(gespeichert.DrawModeIndex, std::int16_t{6});

        f = a.Oeffnen();
        QCOMPARE(static_cast<const datafiles::GrafikOptParDaten&>(*a.g), gespeichert);
        QVERIFY(!f->Zeile(KostenKurve::OppCost).chk->isChecked());
        QCOMPARE(Zeichnung(f), a.Soll(f));
        const QImage vorher = Zeichnung(f).copy();
        a.g->ColorKS = 255;
        QCOMPARE(a.Oeffnen(ui::OptimumStand{3, calc::Geld::Einheiten(5), calc::Geld::Einheiten(30)}), f);
        QCOMPARE(a.g->ColorKS, 255);
        QCOMPARE(a.g->Optimum.TSROpt, 6);
        QCOMPARE(Zeichnung(f), vorher);
    }

    // The area follows the client area down to the window's smallest size,
    // and the graph is redrawn whatever the size, from the values kept, with
    // the currency chosen meanwhile.
    void groesseAendern() {
        Aufbau a;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        // The values kept (a new computation would bring new ones).
        const graph::KostenWerte* werte = a.g->Werte().werte.data();
        QWidget* client = f->centralWidget();
        f->resize(900, 600);
        QTRY_COMPARE(f->size(), QSize(900, 600));
        QCOMPARE(f->Flaeche().width(), client->width() - platform::TwipsZuPixelX(240));
        QCOMPARE(f->Flaeche().height(), client->height() - platform::TwipsZuPixelY(1320));
        QCOMPARE(Zeichnung(f).size(), f->Flaeche().size());
        QCOMPARE(Zeichnung(f), a.Soll(f));
        QCOMPARE(a.g->Werte().werte.data(), werte);
        a.g->ColorHintergrund = 0x00FFFF;  // not drawn yet
        a.app.WaehrungsSymbol = QStringLiteral("£");
        f->resize(300, f->height() - client->height() + platform::TwipsZuPixelY(1300));
        // Not below the smallest size: every control whole, the drawing
        // area high enough for the labels below the axis.
        QTRY_COMPARE(client->size(), QSize(platform::TwipsZuPixelX(9675), platform::TwipsZuPixelY(4620)));
        QCOMPARE(f->Flaeche().height(), client->height() - platform::TwipsZuPixelY(1320));
        QCOMPARE(f->Flaeche().width(), client->width() - platform::TwipsZuPixelX(240));
        for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    // "Bild speichern…" from the menu: the picture's graph part is the
    // window's drawing in the currency chosen, below the window's title and
    // above the legend of the ticked curves; an unticked one is not listed.
    void bildSpeichern() {
        Aufbau a;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        Ankreuzen(f->Zeile(KostenKurve::OppCost).chk);
        Ausgabedialoge dialoge;
        dialoge.datei = QDir(a.verzeichnis.Pfad()).filePath(QStringLiteral("kosten.png"));
        Kind<QAction>(f, QStringLiteral("mnuBildSpeichern"))->trigger();
        QCOMPARE(dialoge.fragen, 1);
        const QImage bild = QImage(dialoge.datei).convertToFormat(QImage::Format_RGB32);
        const graph::Bericht b = f->BerichtZeichnung();
        QCOMPARE(b.titel, QStringLiteral("Kosten/Nutzen Grafik"));
        QCOMPARE(b.legende.size(), std::size_t{3});
        QCOMPARE(b.legende[0].text, QString::fromUtf8(graph::KurvenBeschriftung(KostenKurve::KostenTSR)));
        const graph::Berichtsaufteilung t = graph::Aufteilen(b, bild.size());
        QCOMPARE(t.grafik.size(), Zeichnung(f).size());
        QCOMPARE(bild.copy(t.grafik), Zeichnung(f));
    }

    // A curve's "Farbe" in the ticked "Personalkosten" row: the picker opens
    // beside the button; after OK the curve and its caption take the colour.
    // "Abbrechen" leaves both, but the graph is redrawn.
    void kurvenfarbe() {
        Aufbau a;
        Notbremse notbremse;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        QPoint ort;
        Waehrend([&](graph::FrmColor* p) {
            ort = p->pos();
            FarbeUndOK(p, 26);
        });
        QTest::mouseClick(f->Zeile(KostenKurve::KostenTSR).cmdColor, Qt::LeftButton);
        QCOMPARE(ort, QPoint(platform::TwipsZuPixelX(platform::FensterLinks(f) + 2275 + 525),
                             platform::TwipsZuPixelY(platform::FensterOben(f) + 800)));
        QCOMPARE(a.g->ColorKostenTSR, 192);
        QCOMPARE(Beschriftungsfarbe(f, KostenKurve::KostenTSR), QColor(192, 0, 0));
        QCOMPARE(Zeichnung(f), a.Soll(f));

        a.g->ColorRaster = 0xFF0000;  // not drawn yet
        Waehrend([](graph::FrmColor* p) {
            QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdColor18")), Qt::LeftButton);
            QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(f->Zeile(KostenKurve::KostenTSR).cmdColor, Qt::LeftButton);
        QCOMPARE(a.g->ColorKostenTSR, 192);
        QCOMPARE(Beschriftungsfarbe(f, KostenKurve::KostenTSR), QColor(192, 0, 0));
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    // Request codes 13 to 20 of the window's colour settings, and where the
    // menus place the picker.
    void anfragecodes() {
        Aufbau a;
        Notbremse notbremse;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        std::int16_t code = 0;
        QPoint ort;
        auto Merken = [&](graph::FrmColor* p) {
            code = a.app.ColorRequest;
            ort = p->pos();
            p->cmdCancel_Click();
        };
        const std::pair<KostenKurve, int> kurven[] = {{KostenKurve::KostenGesamt, 13},
                                                      {KostenKurve::KostenTSR, 14},
                                                      {KostenKurve::OppCost, 15},
                                                      {KostenKurve::CCErgebnis, 16}};
        for (auto [k, soll] : kurven) {
            Waehrend(Merken);
            QTest::mouseClick(f->Zeile(k).cmdColor, Qt::LeftButton);
            QCOMPARE(code, std::int16_t(soll));
        }
        const std::pair<const char*, int> menues[] = {
            {"mnuHGFarbe", 17}, {"mnuKSFarbe", 18}, {"mnuRasterFarbe", 19}, {"mnuSchriftFarbe", 20}};
        for (auto [name, soll] : menues) {
            Waehrend(Merken);
            Kind<QAction>(f, QLatin1String(name))->trigger();
            QCOMPARE(code, std::int16_t(soll));
            QCOMPARE(ort, QPoint(platform::TwipsZuPixelX(platform::FensterLinks(f) + 1500),
                                 platform::TwipsZuPixelY(platform::FensterOben(f))));
        }
        // A colour for the labels also colours the marker.
        Waehrend([](graph::FrmColor* p) { FarbeUndOK(p, 24); });
        Kind<QAction>(f, QStringLiteral("mnuSchriftFarbe"))->trigger();
        QCOMPARE(a.g->ColorSchrift, 16711935);
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    // Closing the graph while its request waits ends the wait as cancelled;
    // the settings are written and the graph opens again.
    void schliessenWaehrendDerAnfrage() {
        Aufbau a;
        Notbremse notbremse;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        QPointer<graph::FrmGrafikOpt> alt(f);
        Waehrend([&](graph::FrmColor*) {
            a.g->ColorOppCost = 128;
            a.app.Schliessen(Fenster::GrafikOpt);
        });
        QTest::mouseClick(f->Zeile(KostenKurve::OppCost).cmdColor, Qt::LeftButton);
        QVERIFY(a.app.ColorPickerCancelled);
        QVERIFY(!a.g->Fenster());
        QCOMPARE(datafiles::GrafikOptParLesen().ColorOppCost, 128);
        Aufraeumen();
        QVERIFY(!alt);
        QVERIFY(!graph::OffenerFarbwaehler());
        QVERIFY(a.Oeffnen());
    }

    // The drawing modes reach the curves, the marker and the dots.
    void zeichenmodus() {
        Aufbau a;
        graph::FrmGrafikOpt* f = a.Oeffnen();
        Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(11)"))->trigger();
        QCOMPARE(a.g->DrawModeIndex, std::int16_t{11});
        QCOMPARE(Zeichnung(f), a.Soll(f, Kahl(*a.g)));
        Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(7)"))->trigger();
        QCOMPARE(Zeichnung(f), a.Soll(f));
        auto* modi = Kind<QMenu>(f, QStringLiteral("mnuDrawMode"));
        emit modi->aboutToShow();
        int haken = 0;
        for (QAction* act : modi->actions()) haken += act->isChecked();
        QCOMPARE(haken, 1);
        QVERIFY(Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(7)"))->isChecked());
    }
};

// With the main window and the optimisation window: the graph opens from the
// optimisation window's command and stays when that window closes; a key in
// its inputs, a base parameter, Reset and the end close it, and it writes its
// settings each time; at the end without "Einstellungen beim Beenden
// speichern" the defaults are stored.
class TestGrafikOptImProgramm : public QObject {
    Q_OBJECT

    struct Programm {
        Programm() {
            app.ProgrammBeenden = [] {};
            ui::FensterAnschliessen(app);
            haupt = &app.HauptErzeugen();
            haupt->show();
            haupt->findChild<QAction*>(QStringLiteral("mnuEuro"))->trigger();
            const QStringList namen = {"txtInAnzahl",         "txtInTalktime", "txtInWrapup", "txtInSLO",
                                       "txtInSofortaufleger", "txtInATA",      "txtRetryProb"};
            const QStringList werte = {"100", "150", "30", "20", "10", "60", "30"};
            for (int i = 0; i < namen.size(); ++i) Tippen(haupt, namen[i], werte[i]);
            QTest::mouseClick(haupt->findChild<QPushButton*>(QStringLiteral("cmdOptimiere")), Qt::LeftButton);
            opt = haupt->findChild<ui::FrmOptimize*>();
        }
        // A search, then "Kosten/Nutzen Grafik".
        graph::FrmGrafikOpt* Grafik(const QString& kosten = QStringLiteral("30")) {
            if (!opt) return nullptr;
            Tippen(opt, QStringLiteral("txtDeckungsbeitrag"), QStringLiteral("5"));
            Tippen(opt, QStringLiteral("txtKostenTSR"), kosten);
            QTest::mouseClick(opt->cmdCalcOpt, Qt::LeftButton);
            if (!opt->cmdGrafikOpt->isEnabled()) return nullptr;
            QTest::mouseClick(opt->cmdGrafikOpt, Qt::LeftButton);
            return Offen();
        }
        static graph::FrmGrafikOpt* Offen() {
            Aufraeumen();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmGrafikOpt") && w->isVisible())
                    return qobject_cast<graph::FrmGrafikOpt*>(w);
            return nullptr;
        }
        static bool Aktivieren(QWidget* w) {
            w->activateWindow();
            return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
        }
        FrischesVerzeichnis verzeichnis;
        MeldungsRekorder meldungen;
        Anwendung app;
        ui::FrmHaupt* haupt = nullptr;
        QPointer<ui::FrmOptimize> opt;
    };

    static datafiles::GrafikOptParDaten Gespeichert() { return datafiles::GrafikOptParLesen(); }

private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // The button, after a search, opens the graph of that optimum; closing
    // the optimisation window leaves it open with its drawing.
    void vomOptimierungsfensterGeoeffnet() {
        Programm p;
        QVERIFY(p.opt);
        QVERIFY(!p.opt->cmdGrafikOpt->isEnabled());
        graph::FrmGrafikOpt* f = p.Grafik();
        QVERIFY(f);
        QCOMPARE(p.opt->lblTSR->text(), QStringLiteral("6"));
        const graph::KostenEingaben e{6, calc::Geld::Einheiten(5), calc::Geld::Einheiten(30)};
        const QImage soll = graph::KostengrafikBild(Beispielparameter(), e, datafiles::GrafikOptParStandard(), "€",
                                                    Zeichnung(f).size());
        QCOMPARE(Zeichnung(f), soll);
        p.opt->mnuCloseWindow->trigger();
        Aufraeumen();
        QVERIFY(!p.opt);
        QCOMPARE(Programm::Offen(), f);
        QCOMPARE(Zeichnung(f), soll);
        f->resize(f->width() + 1, f->height());
        QTRY_COMPARE(Zeichnung(f), graph::KostengrafikBild(Beispielparameter(), e, datafiles::GrafikOptParStandard(), "€",
                                                       Zeichnung(f).size()));
    }

    // A key released in an input of the optimisation window closes the graph
    // and saves its settings; the next "Kosten/Nutzen Grafik" loads them.
    void tasteImOptimierungsfenster() {
        for (const char* feld : {"txtDeckungsbeitrag", "txtKostenTSR"}) {
            Programm p;
            graph::FrmGrafikOpt* f = p.Grafik();
            QVERIFY(f);
            Ankreuzen(f->Zeile(KostenKurve::OppCost).chk);
            // The key goes to the input itself, active window or not.
            QTest::keyClick(p.opt->findChild<QLineEdit*>(QLatin1String(feld)), Qt::Key_Left);
            QVERIFY(!Programm::Offen());
            QCOMPARE(Gespeichert().ZeichneOppCost, std::int16_t{0});
            f = p.Grafik();
            QVERIFY(f);
            QVERIFY(!f->Zeile(KostenKurve::OppCost).chk->isChecked());
        }
    }

    // A change of a base parameter and the main window's Reset close the
    // graph, which writes its settings each time.
    void hauptfensterSchliesstDieGrafik() {
        Programm p;
        graph::FrmGrafikOpt* f = p.Grafik();
        QVERIFY(f);
        Ankreuzen(f->Zeile(KostenKurve::KostenTSR).chk);
        Tippen(p.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("120"));
        QVERIFY(!Programm::Offen());
        QCOMPARE(Gespeichert().ZeichneKostenTSR, std::int16_t{0});

        f = p.Grafik();
        QVERIFY(f);
        Ankreuzen(f->Zeile(KostenKurve::KostenTSR).chk);
        p.haupt->findChild<QAction*>(QStringLiteral("mnuReset"))->trigger();
        QVERIFY(!Programm::Offen());
        QCOMPARE(Gespeichert().ZeichneKostenTSR, std::int16_t{1});
    }

    void endeMitUndOhneEinstellungenSpeichern() {
        for (bool speichern : {true, false}) {
            Programm p;
            p.haupt->findChild<QAction*>(QStringLiteral("mnuSaveSettings"))->setChecked(speichern);
            graph::FrmGrafikOpt* f = p.Grafik();
            QVERIFY(f);
            Ankreuzen(f->Zeile(KostenKurve::CCErgebnis).chk);
            p.haupt->close();
            QVERIFY(!Programm::Offen());
            QCOMPARE(Gespeichert().ZeichneCCErgebnis, static_cast<std::int16_t>(speichern ? 0 : 1));
            Aufraeumen();
        }
    }

    // F1 opens the window's help topic, Ctrl+U the about box; the colour and
    // window shortcuts reach the active graph (offscreen and under xcb).
    void hilfeUndTasten() {
        Programm p;
        Notbremse notbremse;
        QStringList themen;
        const platform::ProzessStarter alt =
            platform::SetzeHilfeStarter([&](const QString&, const QStringList& argumente) {
                themen << argumente.value(1);
                return true;
            });
        graph::FrmGrafikOpt* f = p.Grafik();
        QVERIFY(f);
        QVERIFY(Programm::Aktivieren(f));
        QTest::keyClick(f, Qt::Key_F1);
        platform::SetzeHilfeStarter(alt);
        if (p.meldungen.meldungen.isEmpty())
            QCOMPARE(themen, QStringList({"::fenster\\Grafik Optimierung.htm"}));
        else  // no help file beside the test program
            QVERIFY(!p.meldungen.meldungen.first().text.isEmpty());
        QVERIFY(Programm::Aktivieren(f));
        QTest::keyClick(f, Qt::Key_U, Qt::ControlModifier);
        bool about = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            about |= w->objectName() == QLatin1String("frmAbout") && w->isVisible();
        QVERIFY(about);

        QVERIFY(Programm::Aktivieren(f));
        std::int16_t code = 0;
        Waehrend([&](graph::FrmColor* picker) {
            code = p.app.ColorRequest;
            picker->cmdCancel_Click();
        });
        QTest::keyClick(f, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(code, std::int16_t{19});
        Aufraeumen();
        QVERIFY(Programm::Aktivieren(f));
        Ankreuzen(f->Zeile(KostenKurve::OppCost).chk);
        QTest::keyClick(f, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(f->Zeile(KostenKurve::OppCost).chk->isChecked());
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!Programm::Offen());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestGrafikOpt fenster;
    TestGrafikOptImProgramm imProgramm;
    return testhilfe::FuehreTestklassenAus({&fenster, &imProgramm}, argc, argv);
}

#include "test_grafikopt.moc"
