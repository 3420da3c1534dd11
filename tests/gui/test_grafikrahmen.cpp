// The frame both graph windows share, tested once for each of them: opening
// with the default settings, the menus and their keys, the curve rows with
// their panels and legend, the drawing modes, "Löschen" and
// "Standardeinstellungen", the default settings file, the resize rule,
// printing and saving the picture, colour requests, closing while a request
// waits, help and the about box. Each test runs for every row of
// initTestCase_data, one per window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "graph/farbwert.h"
#include "graph/kostengrafik.h"
#include "graph/leistungsgrafik.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"
#include "platform/hilfe.h"
#include "platform/schrift.h"
#include "platform/twips.h"
#include "tests/gui/attrappe.h"
#include "tests/gui/grafikhilfe.h"
#include "ui/grafik/frmgrafikopt.h"
#include "ui/grafik/kurvenzeile.h"

using namespace telidor;
using namespace telidor::testhilfe;
using datafiles::KurvenDarstellung;
using ui::grafik::Farbanfrage;

namespace {

// One graph window registered with an application whose base parameters are
// the worked example; every other window is a stand-in, no main window.
class Pruefling {
public:
    Pruefling() : log(std::make_shared<QStringList>()), alle(app, log) { app.Grundparameter = Beispielparameter(); }
    virtual ~Pruefling() = default;

    // Opens the window, or brings it to the front; the open window.
    virtual ui::grafik::GrafikFenster* Oeffnen() = 0;
    virtual ui::grafik::GrafikFenster* Fenster() const = 0;
    // The application closes the window.
    virtual void Schliessen() = 0;
    // What the window must show: the graph of its settings drawn on its own,
    // at the size of its drawing; `ohneKurven`: with every curve cleared.
    virtual QImage Soll(bool ohneKurven = false) const = 0;

    virtual datafiles::GrafikBereich& Bereich() = 0;
    // The look of the curves, indexed like the rows: now, by default, and as
    // the settings file holds it.
    virtual std::span<KurvenDarstellung> Kurven() = 0;
    virtual std::vector<KurvenDarstellung> Standardkurven() const = 0;
    virtual std::vector<KurvenDarstellung> Gespeichert() const = 0;
    virtual bool IstStandard() const = 0;
    // Writes the default settings to the window's file.
    virtual bool StandardSchreiben() const = 0;
    // Where the curve values lie that the window keeps between redraws.
    virtual const void* Werte() = 0;
    // Something of the window's own that only the next redraw shows.
    virtual void AendernOhneZeichnen() {}

    FrischesVerzeichnis verzeichnis;
    Anwendung app;
    std::shared_ptr<QStringList> log;
    AlleAttrappen alle;
};

template <typename Objekt, typename Daten>
class Grafikpruefling : public Pruefling {
public:
    ~Grafikpruefling() override {
        g->Schliessen();
        Aufraeumen();
    }
    ui::grafik::GrafikFenster* Fenster() const override { return g->Fenster(); }
    datafiles::GrafikBereich& Bereich() override { return *g; }
    std::span<KurvenDarstellung> Kurven() override { return g->Kurven; }
    bool IstStandard() const override { return static_cast<const Daten&>(*g) == m_standard(); }
    std::vector<KurvenDarstellung> Standardkurven() const override {
        const Daten d = m_standard();
        return {d.Kurven.begin(), d.Kurven.end()};
    }
    std::vector<KurvenDarstellung> Gespeichert() const override {
        const Daten d = m_lesen();
        return {d.Kurven.begin(), d.Kurven.end()};
    }
    bool StandardSchreiben() const override { return m_schreiben(m_standard()); }

protected:
    Grafikpruefling(Daten (*standard)(), Daten (*lesen)(), bool (*schreiben)(const Daten&))
        : m_standard(standard), m_lesen(lesen), m_schreiben(schreiben) {}
    Daten Zeichenstand(bool ohneKurven) const {
        Daten d = *g;
        if (ohneKurven)
            for (KurvenDarstellung& k : d.Kurven) k.Zeichne = 0;
        return d;
    }
    QSize Groesse() const { return Zeichnung(g->Fenster()).size(); }

    std::shared_ptr<Objekt> g;

private:
    Daten (*m_standard)();
    Daten (*m_lesen)();
    bool (*m_schreiben)(const Daten&);
};

// The performance graph, opened with count 6 marked.
class Leistungspruefling final : public Grafikpruefling<ui::grafik::Grafik, datafiles::GrafikParDaten> {
public:
    Leistungspruefling()
        : Grafikpruefling(datafiles::GrafikParStandard, datafiles::GrafikParLesen, datafiles::GrafikParSchreiben) {
        g = ui::grafik::GrafikAnschliessen(app);  // in place of its stand-in
    }
    ui::grafik::GrafikFenster* Oeffnen() override {
        app.LeistungsGrafik().GrafikOeffnen(6);
        return g->Fenster();
    }
    void Schliessen() override { app.Schliessen(ui::Fenster::Grafik); }
    QImage Soll(bool ohneKurven) const override {
        return SollZeichnung(app.Grundparameter, Zeichenstand(ohneKurven), g->TSRPunkt, Groesse());
    }
    const void* Werte() override { return g->Werte().modell.data(); }
};

// The cost/benefit graph of the worked example's optimum at 5 per call and 30
// per TSR and hour, in euros.
class Kostenpruefling final : public Grafikpruefling<ui::grafik::GrafikOpt, datafiles::GrafikOptParDaten> {
public:
    Kostenpruefling()
        : Grafikpruefling(datafiles::GrafikOptParStandard, datafiles::GrafikOptParLesen,
                          datafiles::GrafikOptParSchreiben) {
        app.WaehrungsSymbol = QStringLiteral("€");
        g = ui::grafik::GrafikOptAnschliessen(app);  // in place of its stand-in
    }
    ui::grafik::GrafikFenster* Oeffnen() override {
        app.KostenGrafik().GrafikOptOeffnen({6, calc::Geld::Einheiten(5), calc::Geld::Einheiten(30)});
        return g->Fenster();
    }
    void Schliessen() override { app.Schliessen(ui::Fenster::GrafikOpt); }
    QImage Soll(bool ohneKurven) const override {
        const graph::KostenEingaben e{g->Optimum.TSROpt, g->Optimum.Deckungsbeitrag, g->Optimum.KostenTSR};
        return graph::KostengrafikBild(app.Grundparameter, e, Zeichenstand(ohneKurven),
                                       app.WaehrungsSymbol.toStdString(), Groesse());
    }
    const void* Werte() override { return g->Werte().werte.data(); }
    // The currency chosen in the main window meanwhile.
    void AendernOhneZeichnen() override { app.WaehrungsSymbol = QStringLiteral("£"); }
};

// A graph window as the tests see it from outside.
struct Grafikart {
    const char* objektname;
    const char* titel;
    const char* hilfethema;
    const char* datei;
    // The settings file the defaults give.
    QByteArray standarddatei;
    // Curve key, caption, and the request code of "Farbe", in row order.
    struct Zeile {
        const char* schluessel;
        const char* beschriftung;
        Farbanfrage code;
    };
    std::vector<Zeile> zeilen;
    // Captions too long for their box run on over several lines.
    bool umbrochen;
    // The request codes of the menu "Farbe": background, axes, grid, labels.
    std::array<Farbanfrage, 4> bereichscodes;
    // A row whose "Farbe" opens the picker at the given twips right of and
    // below the window's top-left corner.
    std::size_t farbzeile;
    QPoint farbort;
    std::function<std::unique_ptr<Pruefling>()> aufbauen;
};

template <typename K, std::size_t N>
std::vector<Grafikart::Zeile> Zeilen(const std::array<K, N>& kurven, const std::array<Farbanfrage, N>& codes) {
    std::vector<Grafikart::Zeile> z;
    for (std::size_t i = 0; i < N; ++i)
        z.push_back({graph::KurvenSchluessel(kurven[i]), graph::KurvenBeschriftung(kurven[i]), codes[i]});
    return z;
}

const std::vector<Grafikart>& Arten() {
    using F = Farbanfrage;
    static const std::vector<Grafikart> arten = {
        {"frmGrafik", "Performance Grafik", "::fenster\\Grafik Performance.htm", "GrafikPar.dat",
         QByteArray::fromHex("0000FF00" "FF000000" "00FF0000" "FFFF0000" "0000FF00" "FF000000" "00FF0000"
                             "FFFF0000" "C0C0C000" "00000000" "00000000" "FFFFFF00" "0200020002000200"
                             "0100010001000100" "0000000000000000" "0200020002000200" "0100010001000100"
                             "0000000000000000" "0D00"),
         Zeilen(graph::kKurven, {F::GrafikSL, F::GrafikLC, F::GrafikOCC, F::GrafikP0, F::GrafikSLErlang,
                                 F::GrafikLCErlang, F::GrafikOCCErlang, F::GrafikP0Erlang}),
         false,
         {F::GrafikHintergrund, F::GrafikKS, F::GrafikRaster, F::GrafikSchrift},
         0,
         QPoint(1555 + 525, 120),
         [] { return std::make_unique<Leistungspruefling>(); }},
        {"frmGrafikOpt", "Kosten/Nutzen Grafik", "::fenster\\Grafik Optimierung.htm", "GrafikOptPar.dat",
         QByteArray::fromHex("0000FF00" "FFFF0000" "FF000000" "00FF0000" "C0C0C000" "00000000" "00000000"
                             "FFFFFF00" "0200020002000200" "0000000000000000" "0100010001000100" "0D00"),
         Zeilen(graph::kKostenKurven, {F::OptOppCost, F::OptKostenTSR, F::OptKostenGesamt, F::OptCCErgebnis}),
         true,
         {F::OptHintergrund, F::OptKS, F::OptRaster, F::OptSchrift},
         1,
         QPoint(2275 + 525, 800),
         [] { return std::make_unique<Kostenpruefling>(); }},
    };
    return arten;
}

QString Schluessel(const Grafikart& art, std::size_t zeile) { return QLatin1String(art.zeilen[zeile].schluessel); }

// Whether an option panel of any row is shown.
bool PanelOffen(QWidget* f, const Grafikart& art) {
    for (const Grafikart::Zeile& z : art.zeilen)
        for (const QString& feld : {QStringLiteral("picStyle"), QStringLiteral("picBreite")})
            if (QWidget* w = f->findChild<QWidget*>(feld + QLatin1String(z.schluessel)); w && w->isVisible())
                return true;
    return false;
}

// Where a control placed at these twips lies, in pixels.
QRect Pixel(const QRect& twips) { return platform::TwipsRechteck(twips.x(), twips.y(), twips.width(), twips.height()); }

// The picker's top-left corner for a request whose place is given in twips
// from the window's top-left corner.
QPoint PickerOrt(QWidget* f, QPoint twips) {
    return QPoint(platform::TwipsZuPixelX(platform::FensterLinks(f) + twips.x()),
                  platform::TwipsZuPixelY(platform::FensterOben(f) + twips.y()));
}

bool Aktivieren(QWidget* f) {
    f->activateWindow();
    return QTest::qWaitForWindowActive(f);
}

}  // namespace

// The window of the test's row, opened: its description `art`, its test
// object `p` and the window `f`.
#define GEOEFFNET(art, p, f)                     \
    const Grafikart& art = Art();                \
    const auto p = art.aufbauen();               \
    ui::grafik::GrafikFenster* f = p->Oeffnen(); \
    QVERIFY(f)

class TestGrafikrahmen : public QObject {
    Q_OBJECT

    static const Grafikart& Art() {
        QFETCH_GLOBAL(int, art);
        return Arten()[static_cast<std::size_t>(art)];
    }

private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    void initTestCase_data() {
        QTest::addColumn<int>("art");
        for (std::size_t i = 0; i < Arten().size(); ++i) QTest::newRow(Arten()[i].objektname) << static_cast<int>(i);
    }

    // Without a settings file: the default settings, each curve ticked as
    // they say, its caption in its colour or the normal colour; every
    // control named, captioned and hidden or shown as designed; centred on
    // the screen at 9735 × 6255 twips with frame and menu bar; the drawing
    // area filling the window below the rows, 120 twips from the right edge
    // and from the bottom of the client area.
    void oeffnen() {
        const Grafikart& art = Art();
        const auto p = art.aufbauen();
        ui::grafik::GrafikFenster* f = p->Oeffnen();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->objectName(), QLatin1String(art.objektname));
        QCOMPARE(f->windowTitle(), QString::fromUtf8(art.titel));
        const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((f->frameGeometry().center() - mitte).manhattanLength() < 40);
        QCOMPARE(platform::PixelZuTwipsX(f->frameGeometry().width()), 9735);
        QCOMPARE(platform::PixelZuTwipsY(f->frameGeometry().height()), 6255);
        QVERIFY(p->IstStandard());
        for (std::size_t i = 0; i < art.zeilen.size(); ++i) {
            ZEILE(z, f, Schluessel(art, i));
            QString text = z.chk->text();
            if (art.umbrochen) text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            QCOMPARE(text, QString::fromUtf8(art.zeilen[i].beschriftung));
            const KurvenDarstellung& k = p->Kurven()[i];
            QCOMPARE(z.chk->isChecked(), k.Zeichne == 1);
            QCOMPARE(Beschriftungsfarbe(z), k.Zeichne == 1 ? graph::AusFarbwert(k.Color) : Normal());
            QCOMPARE(z.cmdColor->text(), QStringLiteral("Farbe"));
            QCOMPARE(z.cmdStyle->text(), QStringLiteral("Style"));
            QCOMPARE(z.cmdBreite->text(), QStringLiteral("Breite"));
            QVERIFY(!z.picStyle->isVisible() && !z.picBreite->isVisible());
            for (std::size_t s = 0; s < z.optStyle.size(); ++s)
                QCOMPARE(z.optStyle[s]->text(), QString::fromUtf8(ui::grafik::kStyleNamen[s]));
            for (std::size_t b = 0; b < z.optBreite.size(); ++b)
                QCOMPARE(z.optBreite[b]->text(), QString::number(b + 1));
        }
        KIND(loeschen, QPushButton, f, QStringLiteral("cmdLoeschen"));
        QCOMPARE(loeschen->text(), QStringLiteral("Löschen"));
        QCOMPARE(loeschen->geometry(), Pixel(QRect(8640, 120, 975, 975)));
        const QSize client = f->centralWidget()->size();
        QCOMPARE(f->Flaeche().geometry(),
                 QRect(platform::TwipsZuPixelX(120), platform::TwipsZuPixelY(1200),
                       client.width() - platform::TwipsZuPixelX(240), client.height() - platform::TwipsZuPixelY(1320)));
        QCOMPARE(Zeichnung(f).size(), f->Flaeche().size());
        QCOMPARE(Zeichnung(f), p->Soll());
    }

    // The menu entries with their captions and keys; the drawing-mode menu
    // shows the mode in force, and only that one.
    void menuesUndTasten() {
        GEOEFFNET(art, p, f);
        const struct {
            const char* name;
            const char* text;
            QKeySequence taste;
        } eintraege[] = {
            {"mnuReset", "Standardeinstellungen", QKeySequence(Qt::CTRL | Qt::Key_R)},
            {"mnuPrint", "Drucken", QKeySequence(Qt::CTRL | Qt::Key_D)},
            {"mnuBildSpeichern", "Bild speichern…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {"mnuCloseWindow", "Schließen", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mnuHGFarbe", "Hintergrund", QKeySequence(Qt::CTRL | Qt::Key_H)},
            {"mnuKSFarbe", "Koordinatenkreuz", QKeySequence(Qt::CTRL | Qt::Key_K)},
            {"mnuRasterFarbe", "Raster", QKeySequence(Qt::CTRL | Qt::Key_G)},
            {"mnuSchriftFarbe", "Beschriftung", QKeySequence(Qt::CTRL | Qt::Key_B)},
            {"mnuHelpTopics", "Hilfe Themen", QKeySequence(Qt::Key_F1)},
            {"mnuAbout", "Über Telidor", QKeySequence(Qt::CTRL | Qt::Key_U)},
            {"mnuDrawModeValue(1)", "1-Schwarzintensität", QKeySequence()},
            {"mnuDrawModeValue(11)", "11-Keine Operation", QKeySequence()},
            {"mnuDrawModeValue(16)", "16-Weißintensität", QKeySequence()},
        };
        for (const auto& e : eintraege) {
            KIND(act, QAction, f, QLatin1String(e.name));
            QCOMPARE(act->text(), QString::fromUtf8(e.text));
            QCOMPARE(act->shortcut(), e.taste);
        }
        for (const char* m : {"mnuFenster", "mnuFarbe", "mnuDrawMode", "mnuHelp"}) {
            KIND(menue, QMenu, f, QLatin1String(m));
        }
        KIND(drucken, QAction, f, QStringLiteral("mnuPrint"));
        QVERIFY(drucken->isEnabled());
        KIND(modi, QMenu, f, QStringLiteral("mnuDrawMode"));
        KIND(sieben, QAction, f, QStringLiteral("mnuDrawModeValue(7)"));
        sieben->trigger();
        emit modi->aboutToShow();
        int haken = 0;
        for (QAction* act : modi->actions()) haken += act->isChecked();
        QCOMPARE(haken, 1);
        QVERIFY(sieben->isChecked());
    }

    // Ticking and clearing redraws at once; the caption takes the curve's
    // colour or the normal text colour. Every row, cleared and ticked.
    void kurvenAnUndAus() {
        GEOEFFNET(art, p, f);
        for (int durchgang = 0; durchgang < 2; ++durchgang) {
            for (std::size_t i = 0; i < art.zeilen.size(); ++i) {
                ZEILE(z, f, Schluessel(art, i));
                const bool vorher = z.chk->isChecked();
                Ankreuzen(z.chk);
                const KurvenDarstellung& k = p->Kurven()[i];
                QCOMPARE(k.Zeichne, std::int16_t(vorher ? 0 : 1));
                QCOMPARE(Beschriftungsfarbe(z), vorher ? Normal() : graph::AusFarbwert(k.Color));
                QCOMPARE(Zeichnung(f), p->Soll());
            }
        }
    }

    // One panel at a time; its button selects the current value; choosing an
    // option sets the member, redraws and closes the panel (a click beside
    // the option's caption stays in the panel); a click on the drawing area
    // or on the window's surface, or opening the menus "Fenster", "Farbe",
    // "Hilfe" closes an open panel, the drawing-mode menu does not.
    void stilUndBreiteFelder() {
        GEOEFFNET(art, p, f);
        const std::size_t letzte = art.zeilen.size() - 1;
        ZEILE(a, f, Schluessel(art, 0));
        ZEILE(b, f, Schluessel(art, letzte));
        QTest::mouseClick(a.cmdStyle, Qt::LeftButton);
        QVERIFY(a.picStyle->isVisible());
        QVERIFY(a.optStyle[static_cast<std::size_t>(p->Kurven()[0].Style)]->isChecked());
        QTest::mouseClick(b.cmdBreite, Qt::LeftButton);
        QVERIFY(!a.picStyle->isVisible());
        QVERIFY(b.picBreite->isVisible());
        QVERIFY(b.optBreite[static_cast<std::size_t>(p->Kurven()[letzte].Breite - 1)]->isChecked());
        QTest::mouseClick(b.cmdBreite, Qt::LeftButton);  // the same button closes it
        QVERIFY(!PanelOffen(f, art));

        QTest::mouseClick(a.cmdStyle, Qt::LeftButton);
        QTest::mouseClick(a.optStyle[3], Qt::LeftButton);
        QCOMPARE(p->Kurven()[0].Style, std::int16_t{3});
        QVERIFY(!PanelOffen(f, art));
        QCOMPARE(Zeichnung(f), p->Soll());
        QTest::mouseClick(a.cmdBreite, Qt::LeftButton);
        QTest::mouseClick(a.optBreite[4], Qt::LeftButton);
        QCOMPARE(p->Kurven()[0].Breite, std::int16_t{5});
        QVERIFY(!PanelOffen(f, art));
        QCOMPARE(Zeichnung(f), p->Soll());

        QTest::mouseClick(a.cmdStyle, Qt::LeftButton);
        QVERIFY(a.picStyle->isVisible());
        QTest::mouseClick(a.optStyle[1], Qt::LeftButton, {}, QPoint(a.optStyle[1]->width() - 3, 8));
        QVERIFY(a.picStyle->isVisible());
        QCOMPARE(p->Kurven()[0].Style, std::int16_t{3});
        QTest::mouseClick(a.optStyle[1], Qt::LeftButton, {}, QPoint(7, 8));
        QCOMPARE(p->Kurven()[0].Style, std::int16_t{1});
        QCOMPARE(Zeichnung(f), p->Soll());

        auto Offen = [&](QPushButton* knopf, QWidget* feld) {
            QTest::mouseClick(knopf, Qt::LeftButton);
            return feld->isVisible();
        };
        QVERIFY(Offen(a.cmdStyle, a.picStyle));
        QTest::mouseClick(&f->Flaeche(), Qt::LeftButton);
        QVERIFY(!PanelOffen(f, art));
        QVERIFY(Offen(a.cmdBreite, a.picBreite));
        QTest::mouseClick(&f->Flaeche(), Qt::LeftButton);
        QVERIFY(!PanelOffen(f, art));
        QVERIFY(Offen(a.cmdStyle, a.picStyle));
        QTest::mouseClick(f->centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!PanelOffen(f, art));
        for (const char* m : {"mnuFenster", "mnuFarbe", "mnuHelp"}) {
            QVERIFY(Offen(a.cmdStyle, a.picStyle));
            KIND(menue, QMenu, f, QLatin1String(m));
            emit menue->aboutToShow();
            QVERIFY2(!PanelOffen(f, art), m);
        }
        QVERIFY(Offen(a.cmdStyle, a.picStyle));
        KIND(modi, QMenu, f, QStringLiteral("mnuDrawMode"));
        emit modi->aboutToShow();
        QVERIFY(PanelOffen(f, art));
    }

    // Every drawing mode reaches the curves; 11 leaves them out.
    void zeichenmodus() {
        GEOEFFNET(art, p, f);
        AUSLOESEN(f, QStringLiteral("mnuDrawModeValue(11)"));
        QCOMPARE(p->Bereich().DrawModeIndex, std::int16_t{11});
        QCOMPARE(Zeichnung(f), p->Soll(true));
        for (int modus : {6, 7}) {
            AUSLOESEN(f, QStringLiteral("mnuDrawModeValue(%1)").arg(modus));
            QCOMPARE(p->Bereich().DrawModeIndex, std::int16_t(modus));
            QCOMPARE(Zeichnung(f), p->Soll());
            QVERIFY(Zeichnung(f) != p->Soll(true));
        }
    }

    // "Löschen" leaves the bare coordinate system and no curve ticked, also
    // after closing and reopening.
    void loeschen() {
        GEOEFFNET(art, p, f);
        AUSLOESEN(f, QStringLiteral("mnuDrawModeValue(7)"));
        KIND(knopf, QPushButton, f, QStringLiteral("cmdLoeschen"));
        QTest::mouseClick(knopf, Qt::LeftButton);
        for (std::size_t i = 0; i < art.zeilen.size(); ++i) {
            ZEILE(z, f, Schluessel(art, i));
            QCOMPARE(p->Kurven()[i].Zeichne, std::int16_t{0});
            QVERIFY(!z.chk->isChecked());
            QCOMPARE(Beschriftungsfarbe(z), Normal());
        }
        const QImage kahl = p->Soll(true);
        QCOMPARE(Zeichnung(f), kahl);
        AUSLOESEN(f, QStringLiteral("mnuCloseWindow"));
        QVERIFY(!p->Fenster());
        f = p->Oeffnen();
        QVERIFY(f);
        for (std::size_t i = 0; i < art.zeilen.size(); ++i) {
            ZEILE(z, f, Schluessel(art, i));
            QVERIFY(!z.chk->isChecked());
        }
        QCOMPARE(Zeichnung(f), kahl);
    }

    // "Standardeinstellungen" with a width of 4 set, boxes changed, a colour
    // and a drawing mode set: the defaults at once, the boxes and captions as
    // they say; the panel still shows 4 (the reset selects nothing) and shows
    // the default width when opened next.
    void standardeinstellungen() {
        GEOEFFNET(art, p, f);
        ZEILE(a, f, Schluessel(art, 0));
        QTest::mouseClick(a.cmdBreite, Qt::LeftButton);
        QTest::mouseClick(a.optBreite[3], Qt::LeftButton);
        QCOMPARE(p->Kurven()[0].Breite, std::int16_t{4});
        for (std::size_t i : {std::size_t{1}, art.zeilen.size() / 2}) {
            ZEILE(z, f, Schluessel(art, i));
            Ankreuzen(z.chk);
        }
        p->Kurven()[2].Color = 0x808080;
        AUSLOESEN(f, QStringLiteral("mnuDrawModeValue(7)"));
        AUSLOESEN(f, QStringLiteral("mnuReset"));
        QVERIFY(p->IstStandard());
        const std::vector<KurvenDarstellung> standard = p->Standardkurven();
        for (std::size_t i = 0; i < art.zeilen.size(); ++i) {
            ZEILE(z, f, Schluessel(art, i));
            QCOMPARE(z.chk->isChecked(), standard[i].Zeichne == 1);
            QCOMPARE(Beschriftungsfarbe(z),
                     standard[i].Zeichne == 1 ? graph::AusFarbwert(standard[i].Color) : Normal());
        }
        QCOMPARE(Zeichnung(f), p->Soll());
        QVERIFY(a.optBreite[3]->isChecked());  // not reselected by the reset itself
        QTest::mouseClick(a.cmdBreite, Qt::LeftButton);
        QVERIFY(a.optBreite[static_cast<std::size_t>(standard[0].Breite - 1)]->isChecked());
    }

    // Closing writes the settings file: with the defaults, the bytes of the
    // default record, the same the writer makes of the defaults.
    void standarddatei() {
        GEOEFFNET(art, p, f);
        f->close();
        Aufraeumen();
        QCOMPARE(Dateiinhalt(art.datei), art.standarddatei);
        QVERIFY(QFile::remove(QLatin1String(art.datei)));
        QVERIFY(p->StandardSchreiben());
        QCOMPARE(Dateiinhalt(art.datei), art.standarddatei);
    }

    // The area follows the client area, 120 twips in from the left, right
    // and bottom, down to the window's smallest size, and the graph is
    // redrawn whatever the size, from the values kept, with what changed
    // meanwhile.
    void groesseAendern() {
        GEOEFFNET(art, p, f);
        const void* werte = p->Werte();
        QWidget* client = f->centralWidget();
        f->resize(900, 600);
        QTRY_COMPARE(f->size(), QSize(900, 600));
        QCOMPARE(f->Flaeche().width(), client->width() - platform::TwipsZuPixelX(240));
        QCOMPARE(f->Flaeche().height(), client->height() - platform::TwipsZuPixelY(1320));
        QCOMPARE(Zeichnung(f).size(), f->Flaeche().size());
        QCOMPARE(Zeichnung(f), p->Soll());
        QCOMPARE(p->Werte(), werte);
        p->Bereich().ColorHintergrund = 0x00FFFF;  // not drawn yet
        p->AendernOhneZeichnen();
        f->resize(300, f->height() - client->height() + platform::TwipsZuPixelY(1300));
        // Not below the smallest size: every control whole, the drawing
        // area high enough for the labels below the axis.
        QTRY_COMPARE(client->size(), QSize(platform::TwipsZuPixelX(9675), platform::TwipsZuPixelY(4620)));
        QCOMPARE(f->Flaeche().height(), client->height() - platform::TwipsZuPixelY(1320));
        QCOMPARE(f->Flaeche().width(), client->width() - platform::TwipsZuPixelX(240));
        for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client->rect().contains(w->geometry()), qPrintable(w->objectName()));
        QCOMPARE(Zeichnung(f), p->Soll());
    }

    // "Bild speichern…" (Ctrl+Shift+S, or from the menu) and "Drucken"
    // (Ctrl+D): PNG, SVG and PDF written whole, the PNG's graph part the
    // window's drawing, with the title above and the legend of the ticked
    // curves below it; a folder that does not exist is told and leaves no
    // file; a cancelled dialog writes nothing.
    void bildSpeichernUndDrucken() {
        GEOEFFNET(art, p, f);
        QVERIFY(Aktivieren(f));
        Ausgabedialoge dialoge;
        MeldungsRekorder meldungen;
        const QDir ordner(p->verzeichnis.Pfad());
        const struct {
            const char* datei;
            bool drucken;
            const char* anfang;  // of the file written; nullptr: none written
            const char* meldung;
        } faelle[] = {
            {"bild.png", false, "\x89PNG", nullptr},
            {"bild.SVG", false, "<?xml", nullptr},
            {"seite.pdf", true, "%PDF-", nullptr},
            {"fehlt/bild.png", false, nullptr, "Die Grafik konnte nicht als"},
            {"fehlt/seite.pdf", true, nullptr, "Der Ausdruck konnte nicht als"},
            {"", false, nullptr, nullptr},
            {"", true, nullptr, nullptr},
        };
        for (const auto& fall : faelle) {
            const QString pfad = *fall.datei ? ordner.filePath(QLatin1String(fall.datei)) : QString();
            dialoge.datei = pfad;
            meldungen.meldungen.clear();
            const int fragen = dialoge.fragen;
            QTest::keyClick(f, fall.drucken ? Qt::Key_D : Qt::Key_S,
                            fall.drucken ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(dialoge.fragen, fragen + 1);
            QCOMPARE(meldungen.meldungen.size(), fall.meldung ? 1 : 0);
            if (fall.meldung) {
                QCOMPARE(meldungen.meldungen[0].titel, QStringLiteral("Dateifehler"));
                QVERIFY2(meldungen.meldungen[0].text.startsWith(QLatin1String(fall.meldung)),
                         qPrintable(meldungen.meldungen[0].text));
            }
            QFile datei(pfad);
            QCOMPARE(datei.exists(), fall.anfang != nullptr);
            if (!fall.anfang) continue;
            QVERIFY(datei.open(QIODevice::ReadOnly));
            const QByteArray inhalt = datei.readAll();
            QVERIFY2(inhalt.startsWith(fall.anfang), fall.datei);
            // Complete: the format's own end is there.
            if (fall.drucken) QVERIFY(inhalt.trimmed().endsWith("%%EOF"));
            if (inhalt.startsWith("<?xml")) QVERIFY(inhalt.trimmed().endsWith("</svg>"));
        }
        QVERIFY(dialoge.querformat);
        // Nothing but the three files in the folder: no temporary file left.
        QCOMPARE(ordner.entryList(QDir::Files | QDir::Hidden).size(), 3);

        // The legend lists the ticked curves, in the order of the rows.
        auto Pruefen = [&](const QString& name) {
            const QImage bild = QImage(ordner.filePath(name)).convertToFormat(QImage::Format_RGB32);
            const graph::Bericht b = f->BerichtZeichnung();
            QCOMPARE(b.titel, QString::fromUtf8(art.titel));
            std::vector<QString> angehakt;
            for (std::size_t i = 0; i < art.zeilen.size(); ++i)
                if (p->Kurven()[i].Zeichne == 1) angehakt.push_back(QString::fromUtf8(art.zeilen[i].beschriftung));
            QCOMPARE(b.legende.size(), angehakt.size());
            for (std::size_t i = 0; i < angehakt.size(); ++i) QCOMPARE(b.legende[i].text, angehakt[i]);
            const graph::Berichtsaufteilung t = graph::Aufteilen(b, bild.size());
            QCOMPARE(t.grafik.size(), Zeichnung(f).size());
            QCOMPARE(bild.copy(t.grafik), Zeichnung(f));
            QVERIFY(!t.titel.isEmpty() && !t.legende.isEmpty());
        };
        Pruefen(QStringLiteral("bild.png"));
        if (QTest::currentTestFailed()) return;
        // A curve cleared is not listed; the menu saves as the key does.
        ZEILE(erste, f, Schluessel(art, 0));
        Ankreuzen(erste.chk);
        dialoge.datei = ordner.filePath(QStringLiteral("ohne.png"));
        const int fragen = dialoge.fragen;
        AUSLOESEN(f, QStringLiteral("mnuBildSpeichern"));
        QCOMPARE(dialoge.fragen, fragen + 1);
        Pruefen(QStringLiteral("ohne.png"));
    }

    // A curve's "Farbe": the picker opens beside the button with OK disabled
    // until a colour is clicked; the last click counts; after OK the curve
    // and its caption take the colour. "Abbrechen" leaves both, but the
    // graph is redrawn.
    void kurvenfarbe() {
        GEOEFFNET(art, p, f);
        Notbremse notbremse;
        ZEILE(z, f, Schluessel(art, art.farbzeile));
        const KurvenDarstellung& k = p->Kurven()[art.farbzeile];
        QPoint ort;
        bool okAnfangs = true;
        Waehrend([&](ui::grafik::FrmColor* picker) {
            ort = picker->pos();
            KIND(ok, QPushButton, picker, QStringLiteral("cmdOK"));
            okAnfangs = ok->isEnabled();
            FarbeKlicken(picker, 1);
            FarbeUndOK(picker, 18);
        });
        QTest::mouseClick(z.cmdColor, Qt::LeftButton);
        QVERIFY(!okAnfangs);
        QCOMPARE(ort, PickerOrt(f, art.farbort));
        QCOMPARE(k.Color, 255);
        QCOMPARE(ui::grafik::Farbwahl::Von(p->app).ChosenColor, 255);
        QCOMPARE(Beschriftungsfarbe(z), QColor(Qt::red));
        QCOMPARE(Zeichnung(f), p->Soll());
        QVERIFY(!ui::grafik::OffenerFarbwaehler());

        Waehrend([](ui::grafik::FrmColor* picker) { FarbeUndOK(picker, 26); });
        QTest::mouseClick(z.cmdColor, Qt::LeftButton);
        QCOMPARE(k.Color, 192);
        QCOMPARE(Beschriftungsfarbe(z), QColor(192, 0, 0));
        QCOMPARE(Zeichnung(f), p->Soll());

        p->Bereich().ColorRaster = 0xFF0000;  // not drawn yet
        Waehrend([](ui::grafik::FrmColor* picker) {
            FarbeKlicken(picker, 18);
            PickerKnopf(picker, "cmdCancel");
        });
        QTest::mouseClick(z.cmdColor, Qt::LeftButton);
        QCOMPARE(k.Color, 192);
        QCOMPARE(Beschriftungsfarbe(z), QColor(192, 0, 0));
        QCOMPARE(Zeichnung(f), p->Soll());
    }

    // "Abbrechen" and the picker's close box leave an area colour, but the
    // graph is redrawn.
    void abbrechenZeichnetNeu() {
        GEOEFFNET(art, p, f);
        Notbremse notbremse;
        for (int weg = 0; weg < 2; ++weg) {
            p->Bereich().ColorRaster = 0xFF0000 + weg;  // not drawn yet
            Waehrend([weg](ui::grafik::FrmColor* picker) {
                FarbeKlicken(picker, 18);
                if (weg == 0)
                    PickerKnopf(picker, "cmdCancel");
                else
                    picker->close();
            });
            AUSLOESEN(f, QStringLiteral("mnuHGFarbe"));
            QVERIFY(ui::grafik::Farbwahl::Von(p->app).ColorPickerDone);
            QVERIFY(ui::grafik::Farbwahl::Von(p->app).ColorPickerCancelled);
            QCOMPARE(p->Bereich().ColorHintergrund, 16777215);
            QCOMPARE(Zeichnung(f), p->Soll());
        }
    }

    // The request codes of the window's colour settings, and where the menu
    // "Farbe" places the picker. A colour for the labels reaches the drawing.
    void anfragecodes() {
        GEOEFFNET(art, p, f);
        Notbremse notbremse;
        Farbanfrage code = Farbanfrage::Keine;
        QPoint ort;
        auto Merken = [&](ui::grafik::FrmColor* picker) {
            code = ui::grafik::Farbwahl::Von(p->app).ColorRequest;
            ort = picker->pos();
            picker->cmdCancel_Click();
        };
        for (std::size_t i = 0; i < art.zeilen.size(); ++i) {
            ZEILE(z, f, Schluessel(art, i));
            Waehrend(Merken);
            QTest::mouseClick(z.cmdColor, Qt::LeftButton);
            QCOMPARE(code, art.zeilen[i].code);
        }
        const char* const menues[] = {"mnuHGFarbe", "mnuKSFarbe", "mnuRasterFarbe", "mnuSchriftFarbe"};
        for (std::size_t i = 0; i < 4; ++i) {
            Waehrend(Merken);
            AUSLOESEN(f, QLatin1String(menues[i]));
            QCOMPARE(code, art.bereichscodes[i]);
            QCOMPARE(ort, PickerOrt(f, QPoint(1500, 0)));
        }
        Waehrend([](ui::grafik::FrmColor* picker) { FarbeUndOK(picker, 24); });
        AUSLOESEN(f, QStringLiteral("mnuSchriftFarbe"));
        QCOMPARE(p->Bereich().ColorSchrift, 16711935);
        QCOMPARE(Zeichnung(f), p->Soll());
    }

    // A second request while the first waits: only the second setting takes
    // the colour; the picker stays open and keeps its state.
    void zweiteAnfrageGewinnt() {
        GEOEFFNET(art, p, f);
        Notbremse notbremse;
        ZEILE(erste, f, Schluessel(art, 0));
        ZEILE(zweite, f, Schluessel(art, 1));
        ui::grafik::FrmColor* ersterWaehler = nullptr;
        bool zweiterGleich = false;
        Waehrend([&](ui::grafik::FrmColor* picker) {
            ersterWaehler = picker;
            FarbeKlicken(picker, 41);
            Waehrend([&](ui::grafik::FrmColor* p2) {
                zweiterGleich = p2 == ersterWaehler && p2->CurrentColor == 0;
                FarbeUndOK(p2, 26);
            });
            QTest::mouseClick(zweite.cmdColor, Qt::LeftButton);
        });
        QTest::mouseClick(erste.cmdColor, Qt::LeftButton);
        QVERIFY(zweiterGleich);
        QCOMPARE(p->Kurven()[1].Color, 192);
        QCOMPARE(p->Kurven()[0].Color, p->Standardkurven()[0].Color);
        QCOMPARE(Zeichnung(f), p->Soll());
    }

    // Closing the graph while its request waits ends the wait as cancelled;
    // the settings are written, the window and the picker go, and the graph
    // opens again.
    void schliessenWaehrendDerAnfrage() {
        GEOEFFNET(art, p, f);
        Notbremse notbremse;
        QPointer<ui::grafik::GrafikFenster> alt(f);
        ZEILE(z, f, Schluessel(art, 0));
        Waehrend([&](ui::grafik::FrmColor* picker) {
            FarbeKlicken(picker, 18);
            p->Kurven()[0].Color = 128;
            p->Schliessen();
        });
        QTest::mouseClick(z.cmdColor, Qt::LeftButton);
        QVERIFY(ui::grafik::Farbwahl::Von(p->app).ColorPickerCancelled);
        QVERIFY(!p->Fenster());
        QCOMPARE(p->Kurven()[0].Color, 128);
        QCOMPARE(p->Gespeichert()[0].Color, 128);
        Aufraeumen();
        QVERIFY(!alt);
        QVERIFY(!ui::grafik::OffenerFarbwaehler());
        f = p->Oeffnen();
        QVERIFY(f && f->isVisible());
    }

    // F1 opens the window's help topic, Ctrl+U the about box; the colour,
    // reset and window keys reach the active graph window (checked under the
    // offscreen platform and under X with xcb).
    void hilfeUndTasten() {
        GEOEFFNET(art, p, f);
        Notbremse notbremse;
        QStringList argumente;
        QTemporaryDir ordner;
        QFile hilfe(ordner.filePath(QStringLiteral("telidor01help.chm")));
        QVERIFY(hilfe.open(QIODevice::WriteOnly));
        hilfe.close();
        p->app.HilfeDatei = hilfe.fileName();
        const platform::ProzessStarter alt = platform::SetzeHilfeStarter([&](const QString&, const QStringList& arg) {
            argumente = arg;
            return true;
        });
        MeldungsRekorder meldungen;
        QVERIFY(Aktivieren(f));
        QTest::keyClick(f, Qt::Key_F1);
        platform::SetzeHilfeStarter(alt);
        if (meldungen.meldungen.isEmpty())
            QCOMPARE(argumente, QStringList({hilfe.fileName(), QLatin1String(art.hilfethema)}));
        else  // no viewer beside the test program
            QVERIFY(meldungen.meldungen.first().text.contains(QLatin1String("telidor-help")));
        p->log->clear();
        QVERIFY(Aktivieren(f));
        QTest::keyClick(f, Qt::Key_U, Qt::ControlModifier);
        QVERIFY(p->log->contains(QStringLiteral("About.Anzeigen")));

        QVERIFY(Aktivieren(f));
        Farbanfrage code = Farbanfrage::Keine;
        Waehrend([&](ui::grafik::FrmColor* picker) {
            code = ui::grafik::Farbwahl::Von(p->app).ColorRequest;
            picker->cmdCancel_Click();
        });
        QTest::keyClick(f, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(code, art.bereichscodes[2]);
        Aufraeumen();  // the closed picker, which the offscreen platform may still count as active
        QVERIFY(Aktivieren(f));
        ZEILE(erste, f, Schluessel(art, 0));
        Ankreuzen(erste.chk);
        QTest::keyClick(f, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(erste.chk->isChecked());
        QCOMPARE(p->Kurven()[0].Zeichne, std::int16_t{1});
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!p->Fenster());
        Aufraeumen();
    }
};

QTEST_MAIN(TestGrafikrahmen)
#include "test_grafikrahmen.moc"
