// The performance graph window through its controls: opening, the curve rows
// with their panels and legend, the menus, "Löschen", "Standardeinstellungen",
// the resize rule, colour requests, GrafikPar.dat, and the main window closing
// it.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "attrappe.h"
#include "grafikhilfe.h"
#include "graph/farbwert.h"
#include "params/grafikpar_file.h"
#include "platform/hilfe.h"
#include "platform/schrift.h"
#include "platform/twips.h"
#include "testklassen.h"
#include "ui/grafik/kurvenzeile.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;
using namespace telidor::testhilfe;
using graph::Kurve;

namespace {

// The graph registered with an application whose base parameters are the
// worked example; no main window.
struct Grafikaufbau {
    Grafikaufbau() {
        app.Grundparameter = Beispielparameter();
        g = graph::GrafikAnschliessen(app);
    }
    ~Grafikaufbau() {
        g->Schliessen();
        Aufraeumen();
    }
    graph::FrmGrafik* Oeffnen(std::int32_t punkt) {
        app.LeistungsGrafik().GrafikOeffnen(punkt);
        return g->Fenster();
    }
    QImage Soll(graph::FrmGrafik* f) const {
        return SollZeichnung(app.Grundparameter, *g, g->TSRPunkt, Zeichnung(f).size());
    }

    FrischesVerzeichnis verzeichnis;
    Anwendung app;
    std::shared_ptr<graph::Grafik> g;
};

QString Schluessel(Kurve k) { return QLatin1String(graph::KurvenSchluessel(k)); }

QColor Beschriftungsfarbe(graph::FrmGrafik* f, Kurve k) {
    return f->Zeile(k).chk->palette().color(QPalette::WindowText);
}

bool PanelOffen(graph::FrmGrafik* f) {
    for (Kurve k : graph::kKurven)
        if (f->Zeile(k).picStyle->isVisible() || f->Zeile(k).picBreite->isVisible()) return true;
    return false;
}

}  // namespace

class TestGrafik : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // Without GrafikPar.dat: the model's four curves drawn, their Erlang C
    // twins not; every control named, placed and captioned as designed.
    void oeffnenMitStandardeinstellungen() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->objectName(), QStringLiteral("frmGrafik"));
        // Centred on the screen, 9735 × 6255 twips with frame and menu bar.
        const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((f->frameGeometry().center() - mitte).manhattanLength() < 40);
        QCOMPARE(platform::PixelZuTwipsX(f->frameGeometry().width()), 9735);
        QCOMPARE(platform::PixelZuTwipsY(f->frameGeometry().height()), 6255);
        QCOMPARE(f->windowTitle(), QStringLiteral("Performance Grafik"));
        QCOMPARE(a.g->TSRPunkt, 6);
        QCOMPARE(static_cast<const datafiles::GrafikParDaten&>(*a.g), datafiles::GrafikParStandard());
        for (Kurve k : graph::kKurven) {
            const bool modell = static_cast<int>(k) < 4;
            auto* chk = Kind<QCheckBox>(f, QStringLiteral("chk") + Schluessel(k));
            QVERIFY(chk);
            QCOMPARE(chk->text(), QString::fromUtf8(graph::KurvenBeschriftung(k)));
            QCOMPARE(chk->isChecked(), modell);
            QCOMPARE(Beschriftungsfarbe(f, k),
                     modell ? graph::AusFarbwert(graph::Darstellung(*a.g, k).Color) : Normal());
            for (const char* knopf : {"cmdColor", "cmdStyle", "cmdBreite"})
                QVERIFY(Kind<QPushButton>(f, QLatin1String(knopf) + Schluessel(k)));
            QVERIFY(!Kind<QWidget>(f, QStringLiteral("picStyle") + Schluessel(k))->isVisible());
            QVERIFY(!Kind<QWidget>(f, QStringLiteral("picBreite") + Schluessel(k))->isVisible());
            for (int i = 0; i <= 6; ++i) {
                auto* o = Kind<QRadioButton>(f, QStringLiteral("optStyle%1(%2)").arg(Schluessel(k)).arg(i));
                QVERIFY(o);
                QCOMPARE(o->text(), QString::fromUtf8(graph::kStyleNamen[static_cast<std::size_t>(i)]));
            }
            for (int i = 1; i <= 5; ++i)
                QVERIFY(Kind<QRadioButton>(f, QStringLiteral("optBreite%1(%2)").arg(Schluessel(k)).arg(i)));
        }
        QCOMPARE(Kind<QPushButton>(f, QStringLiteral("cmdLoeschen"))->text(), QStringLiteral("Löschen"));
        QVERIFY(!Kind<QWidget>(f, QStringLiteral("txtHinweisErlangC"))->isVisible());
        // The drawing area fills the window below the rows, 120 twips from the
        // right edge and from the bottom of the client area.
        const QSize client = f->centralWidget()->size();
        QCOMPARE(f->Flaeche().geometry(),
                 QRect(platform::TwipsZuPixelX(120), platform::TwipsZuPixelY(1200),
                       client.width() - platform::TwipsZuPixelX(240), client.height() - platform::TwipsZuPixelY(1320)));
        QCOMPARE(Zeichnung(f).size(), f->Flaeche().size());
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    void menuesUndTasten() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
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
            auto* act = Kind<QAction>(f, QLatin1String(e.name));
            QVERIFY(act);
            QCOMPARE(act->text(), QString::fromUtf8(e.text));
            QCOMPARE(act->shortcut(), e.taste);
        }
        for (const char* m : {"mnuFenster", "mnuFarbe", "mnuDrawMode", "mnuHelp"}) QVERIFY(Kind<QMenu>(f, QLatin1String(m)));
        QVERIFY(Kind<QAction>(f, QStringLiteral("mnuPrint"))->isEnabled());
        // The drawing-mode menu shows the mode in force, and only that one.
        auto* modi = Kind<QMenu>(f, QStringLiteral("mnuDrawMode"));
        Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(7)"))->trigger();
        emit modi->aboutToShow();
        int haken = 0;
        for (QAction* act : modi->actions()) haken += act->isChecked();
        QCOMPARE(haken, 1);
        QVERIFY(Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(7)"))->isChecked());
    }

    // Ticking and clearing redraws at once; the caption takes the curve's
    // colour or the normal text colour.
    void kurveAnUndAus() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        Ankreuzen(f->Zeile(Kurve::SL).chk);
        QCOMPARE(a.g->ZeichneSL, std::int16_t{0});
        QCOMPARE(Beschriftungsfarbe(f, Kurve::SL), Normal());
        QCOMPARE(Zeichnung(f), a.Soll(f));
        Ankreuzen(f->Zeile(Kurve::OCCErlang).chk);
        QCOMPARE(a.g->ZeichneOCCErlang, std::int16_t{1});
        QCOMPARE(Beschriftungsfarbe(f, Kurve::OCCErlang), graph::AusFarbwert(a.g->ColorOCCErlang));
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    // Ticking the Erlang C lost calls shows the hint; clicking it, or any
    // action that redraws, hides it.
    void hinweisErlangC() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        auto* hinweis = Kind<QPlainTextEdit>(f, QStringLiteral("txtHinweisErlangC"));
        QCOMPARE(hinweis->toPlainText(),
                 QStringLiteral("Hinweis: Erlang C unterstellt eine unendliche Wartetoleranz \nder Anrufer, so dass "
                                "keine Lost Calls auftreten können.\n"));
        Ankreuzen(f->Zeile(Kurve::LCErlang).chk);
        QVERIFY(hinweis->isVisible());
        QTest::mouseClick(hinweis->viewport(), Qt::LeftButton);
        QVERIFY(!hinweis->isVisible());
        Ankreuzen(f->Zeile(Kurve::LCErlang).chk);  // cleared: no hint
        QVERIFY(!hinweis->isVisible());
        Ankreuzen(f->Zeile(Kurve::LCErlang).chk);
        QVERIFY(hinweis->isVisible());
        Ankreuzen(f->Zeile(Kurve::SL).chk);
        QVERIFY(!hinweis->isVisible());
        // Reopening with the curve ticked in the file shows no hint.
        a.g->Schliessen();
        f = a.Oeffnen(6);
        QVERIFY(f->Zeile(Kurve::LCErlang).chk->isChecked());
        QVERIFY(!Kind<QWidget>(f, QStringLiteral("txtHinweisErlangC"))->isVisible());
    }

    // One panel at a time; its button selects the current value; choosing an
    // option sets the member, redraws and closes the panel; any other action
    // closes it.
    void stilUndBreiteFelder() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        graph::Kurvenzeile& sl = f->Zeile(Kurve::SL);
        graph::Kurvenzeile& p0e = f->Zeile(Kurve::P0Erlang);
        QTest::mouseClick(sl.cmdStyle, Qt::LeftButton);
        QVERIFY(sl.picStyle->isVisible());
        QVERIFY(sl.optStyle[0]->isChecked());
        QTest::mouseClick(p0e.cmdBreite, Qt::LeftButton);
        QVERIFY(!sl.picStyle->isVisible());
        QVERIFY(p0e.picBreite->isVisible());
        QVERIFY(p0e.optBreite[0]->isChecked());
        QTest::mouseClick(p0e.cmdBreite, Qt::LeftButton);  // the same button closes it
        QVERIFY(!PanelOffen(f));

        QTest::mouseClick(sl.cmdStyle, Qt::LeftButton);
        QTest::mouseClick(sl.optStyle[3], Qt::LeftButton);
        QCOMPARE(a.g->StyleSL, std::int16_t{3});
        QVERIFY(!PanelOffen(f));
        QCOMPARE(Zeichnung(f), a.Soll(f));
        QTest::mouseClick(sl.cmdBreite, Qt::LeftButton);
        QTest::mouseClick(sl.optBreite[4], Qt::LeftButton);
        QCOMPARE(a.g->BreiteSL, std::int16_t{5});
        QCOMPARE(Zeichnung(f), a.Soll(f));

        // A click on the drawing area, on the window's surface, or opening
        // the menus "Fenster", "Farbe", "Hilfe" closes an open panel.
        auto Offen = [&] {
            QTest::mouseClick(sl.cmdStyle, Qt::LeftButton);
            return sl.picStyle->isVisible();
        };
        QVERIFY(Offen());
        QTest::mouseClick(&f->Flaeche(), Qt::LeftButton);
        QVERIFY(!PanelOffen(f));
        QVERIFY(Offen());
        QTest::mouseClick(f->centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!PanelOffen(f));
        for (const char* m : {"mnuFenster", "mnuFarbe", "mnuHelp"}) {
            QVERIFY(Offen());
            emit Kind<QMenu>(f, QLatin1String(m))->aboutToShow();
            QVERIFY2(!PanelOffen(f), m);
        }
        QVERIFY(Offen());
        emit Kind<QMenu>(f, QStringLiteral("mnuDrawMode"))->aboutToShow();
        QVERIFY(PanelOffen(f));
    }

    // Every drawing mode reaches the curves; 11 leaves them out.
    void zeichenmodus() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(11)"))->trigger();
        QCOMPARE(a.g->DrawModeIndex, std::int16_t{11});
        datafiles::GrafikParDaten kahl = *a.g;
        for (Kurve k : graph::kKurven) graph::Mitglieder(kahl, k).Zeichne = 0;
        QCOMPARE(Zeichnung(f), SollZeichnung(a.app.Grundparameter, kahl, 6, Zeichnung(f).size()));
        Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(6)"))->trigger();
        QCOMPARE(Zeichnung(f), a.Soll(f));
        QVERIFY(Zeichnung(f) != SollZeichnung(a.app.Grundparameter, kahl, 6, Zeichnung(f).size()));
    }

    // "Standardeinstellungen" with a width of 4 set: width 2 at once, and the
    // panel shows 2 when opened next.
    void standardeinstellungen() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        graph::Kurvenzeile& sl = f->Zeile(Kurve::SL);
        QTest::mouseClick(sl.cmdBreite, Qt::LeftButton);
        QTest::mouseClick(sl.optBreite[3], Qt::LeftButton);
        QCOMPARE(a.g->BreiteSL, std::int16_t{4});
        Ankreuzen(f->Zeile(Kurve::LC).chk);
        Ankreuzen(f->Zeile(Kurve::SLErlang).chk);
        Kind<QAction>(f, QStringLiteral("mnuDrawModeValue(7)"))->trigger();
        Kind<QAction>(f, QStringLiteral("mnuReset"))->trigger();
        QCOMPARE(static_cast<const datafiles::GrafikParDaten&>(*a.g), datafiles::GrafikParStandard());
        QVERIFY(f->Zeile(Kurve::LC).chk->isChecked());
        QVERIFY(!f->Zeile(Kurve::SLErlang).chk->isChecked());
        QCOMPARE(Zeichnung(f), a.Soll(f));
        QVERIFY(sl.optBreite[3]->isChecked());  // not reselected by the reset itself
        QTest::mouseClick(sl.cmdBreite, Qt::LeftButton);
        QVERIFY(sl.optBreite[1]->isChecked());
    }

    // "Löschen" leaves the bare coordinate system and no curve ticked, also
    // after closing and reopening.
    void loeschen() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        QTest::mouseClick(Kind<QPushButton>(f, QStringLiteral("cmdLoeschen")), Qt::LeftButton);
        datafiles::GrafikParDaten kahl = datafiles::GrafikParStandard();
        for (Kurve k : graph::kKurven) {
            QCOMPARE(graph::Darstellung(*a.g, k).Zeichne, std::int16_t{0});
            QVERIFY(!f->Zeile(k).chk->isChecked());
            QCOMPARE(Beschriftungsfarbe(f, k), Normal());
            graph::Mitglieder(kahl, k).Zeichne = 0;
        }
        const QImage bild = SollZeichnung(a.app.Grundparameter, kahl, 6, Zeichnung(f).size());
        QCOMPARE(Zeichnung(f), bild);
        Kind<QAction>(f, QStringLiteral("mnuCloseWindow"))->trigger();
        QVERIFY(!a.g->Fenster());
        f = a.Oeffnen(6);
        for (Kurve k : graph::kKurven) QVERIFY(!f->Zeile(k).chk->isChecked());
        QCOMPARE(Zeichnung(f), bild);
    }

    // Closing writes GrafikPar.dat: with the defaults the 98 bytes of the
    // default record, the model's curves ticked and drawing mode 13 at the
    // end. Reopening reads it back, and changes since the last closing are
    // lost when the window is opened again while open.
    void einstellungsdatei() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        f->close();
        Aufraeumen();
        const QByteArray b = Dateiinhalt("GrafikPar.dat");
        QCOMPARE(b.size(), 98);
        QCOMPARE(b.mid(80, 8), QByteArray::fromHex("0100010001000100"));
        QCOMPARE(b.mid(96), QByteArray::fromHex("0d00"));
        QVERIFY(datafiles::GrafikParSchreiben(datafiles::GrafikParStandard()));
        QCOMPARE(Dateiinhalt("GrafikPar.dat"), b);

        f = a.Oeffnen(6);
        QTest::mouseClick(f->Zeile(Kurve::OCC).cmdStyle, Qt::LeftButton);
        QTest::mouseClick(f->Zeile(Kurve::OCC).optStyle[4], Qt::LeftButton);
        a.g->ColorKS = 255;
        f->close();
        Aufraeumen();
        QCOMPARE(datafiles::GrafikParLesen().StyleOCC, std::int16_t{4});
        f = a.Oeffnen(3);
        QCOMPARE(a.g->StyleOCC, std::int16_t{4});
        QVERIFY(f->Zeile(Kurve::OCC).optStyle[4]->isChecked());  // the panels follow the file
        a.g->ColorKS = 65280;
        QCOMPARE(a.Oeffnen(3), f);  // open already: to the front, members from the file
        QCOMPARE(a.g->ColorKS, 255);
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    // Opened with count 0 the model's dots stand on the vertical axis; with a
    // negative count there are none.
    void punkteDesOeffnendenFensters() {
        Grafikaufbau a;
        for (std::int32_t punkt : {0, -1, 6, 9999}) {
            graph::FrmGrafik* f = a.Oeffnen(punkt);
            QCOMPARE(a.g->TSRPunkt, punkt);
            QCOMPARE(Zeichnung(f), a.Soll(f));
        }
        const QImage mitNull = SollZeichnung(a.app.Grundparameter, *a.g, 0, graph::kBezugsgroesse);
        QVERIFY(mitNull != SollZeichnung(a.app.Grundparameter, *a.g, -1, graph::kBezugsgroesse));
    }

    // The area follows the client area, 120 twips in from the left, right
    // and bottom, down to the window's smallest size, and the graph is
    // redrawn whatever the size.
    void groesseAendern() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        QWidget* client = f->centralWidget();
        f->resize(900, 600);
        QTRY_COMPARE(f->size(), QSize(900, 600));
        QCOMPARE(f->Flaeche().width(), client->width() - platform::TwipsZuPixelX(240));
        QCOMPARE(f->Flaeche().height(), client->height() - platform::TwipsZuPixelY(1320));
        QCOMPARE(Zeichnung(f).size(), f->Flaeche().size());
        QCOMPARE(Zeichnung(f), a.Soll(f));
        a.g->ColorHintergrund = 0x00FFFF;  // not drawn yet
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

    // "Bild speichern…" (Ctrl+Shift+S) and "Drucken" (Ctrl+D): PNG, SVG and
    // PDF written whole, the PNG's graph part the window's drawing, with
    // title and legend around it; a folder that does not exist is told and
    // leaves no file; a cancelled dialog writes nothing.
    void bildSpeichernUndDrucken() {
        Grafikaufbau a;
        graph::FrmGrafik* f = a.Oeffnen(6);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Ausgabedialoge dialoge;
        MeldungsRekorder meldungen;
        const QDir ordner(a.verzeichnis.Pfad());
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

        const QImage bild = QImage(ordner.filePath(QStringLiteral("bild.png"))).convertToFormat(QImage::Format_RGB32);
        const graph::Bericht b = f->BerichtZeichnung();
        const graph::Berichtsaufteilung t = graph::Aufteilen(b, bild.size());
        QCOMPARE(b.titel, QStringLiteral("Performance Grafik"));
        QCOMPARE(b.legende.size(), std::size_t{4});
        QCOMPARE(bild.copy(t.grafik), Zeichnung(f));
        QVERIFY(!t.titel.isEmpty() && !t.legende.isEmpty());
    }

    // A curve's "Farbe": the picker opens beside the button; after OK the
    // curve and its caption take the colour; the picker's OK is disabled
    // until a colour is clicked, and the last click counts.
    void kurvenfarbe() {
        Grafikaufbau a;
        Notbremse notbremse;
        graph::FrmGrafik* f = a.Oeffnen(6);
        QPoint ort;
        bool okAnfangs = true;
        Waehrend([&](graph::FrmColor* p) {
            ort = p->pos();
            okAnfangs = p->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled();
            QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdColor01")), Qt::LeftButton);
            FarbeUndOK(p, 18);
        });
        QTest::mouseClick(f->Zeile(Kurve::SL).cmdColor, Qt::LeftButton);
        QVERIFY(!okAnfangs);
        QCOMPARE(ort, QPoint(platform::TwipsZuPixelX(platform::FensterLinks(f) + 1555 + 525),
                             platform::TwipsZuPixelY(platform::FensterOben(f) + 120)));
        QCOMPARE(a.g->ColorSL, 255);
        QCOMPARE(a.app.ChosenColor, 255);
        QCOMPARE(Beschriftungsfarbe(f, Kurve::SL), QColor(Qt::red));
        QCOMPARE(Zeichnung(f), a.Soll(f));
        QVERIFY(!graph::OffenerFarbwaehler());
    }

    // "Abbrechen" and the picker's close box leave the setting, but the graph
    // is redrawn.
    void abbrechenZeichnetNeu() {
        Grafikaufbau a;
        Notbremse notbremse;
        graph::FrmGrafik* f = a.Oeffnen(6);
        for (int art = 0; art < 2; ++art) {
            a.g->ColorRaster = 0xFF0000 + art;  // not drawn yet
            Waehrend([art](graph::FrmColor* p) {
                QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdColor18")), Qt::LeftButton);
                if (art == 0)
                    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
                else
                    p->close();
            });
            Kind<QAction>(f, QStringLiteral("mnuHGFarbe"))->trigger();
            QVERIFY(a.app.ColorPickerDone);
            QVERIFY(a.app.ColorPickerCancelled);
            QCOMPARE(a.g->ColorHintergrund, 16777215);
            QCOMPARE(Zeichnung(f), a.Soll(f));
        }
    }

    // Request codes 1 to 12 of the window's colour settings.
    void anfragecodes() {
        Grafikaufbau a;
        Notbremse notbremse;
        graph::FrmGrafik* f = a.Oeffnen(6);
        const std::pair<Kurve, int> kurven[] = {{Kurve::LC, 1}, {Kurve::LCErlang, 2}, {Kurve::OCC, 3},
                                                {Kurve::OCCErlang, 4}, {Kurve::P0, 5}, {Kurve::P0Erlang, 6},
                                                {Kurve::SL, 7}, {Kurve::SLErlang, 8}};
        std::int16_t code = 0;
        auto Merken = [&](graph::FrmColor* p) {
            code = a.app.ColorRequest;
            p->cmdCancel_Click();
        };
        for (auto [k, soll] : kurven) {
            Waehrend(Merken);
            QTest::mouseClick(f->Zeile(k).cmdColor, Qt::LeftButton);
            QCOMPARE(code, std::int16_t(soll));
        }
        const std::pair<const char*, int> menues[] = {
            {"mnuHGFarbe", 9}, {"mnuKSFarbe", 10}, {"mnuRasterFarbe", 11}, {"mnuSchriftFarbe", 12}};
        for (auto [name, soll] : menues) {
            QPoint ort;
            Waehrend([&](graph::FrmColor* p) {
                ort = p->pos();
                Merken(p);
            });
            Kind<QAction>(f, QLatin1String(name))->trigger();
            QCOMPARE(code, std::int16_t(soll));
            QCOMPARE(ort, QPoint(platform::TwipsZuPixelX(platform::FensterLinks(f) + 1500),
                                 platform::TwipsZuPixelY(platform::FensterOben(f))));
        }
    }

    // A second request while the first waits: only the second setting takes
    // the colour; the picker stays open and keeps its state.
    void zweiteAnfrageGewinnt() {
        Grafikaufbau a;
        Notbremse notbremse;
        graph::FrmGrafik* f = a.Oeffnen(6);
        graph::FrmColor* ersterWaehler = nullptr;
        bool zweiterGleich = false;
        Waehrend([&](graph::FrmColor* p) {
            ersterWaehler = p;
            QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdColor41")), Qt::LeftButton);
            Waehrend([&](graph::FrmColor* p2) {
                zweiterGleich = p2 == ersterWaehler && p2->CurrentColor == 0;
                FarbeUndOK(p2, 20);
            });
            QTest::mouseClick(f->Zeile(Kurve::LC).cmdColor, Qt::LeftButton);
        });
        QTest::mouseClick(f->Zeile(Kurve::SL).cmdColor, Qt::LeftButton);
        QVERIFY(zweiterGleich);
        QCOMPARE(a.g->ColorLC, 65535);
        QCOMPARE(a.g->ColorSL, 16711680);
        QCOMPARE(Zeichnung(f), a.Soll(f));
    }

    // Closing the graph while its request waits ends the wait as cancelled;
    // the settings are written, the picker goes, and the graph opens again.
    void schliessenWaehrendDerAnfrage() {
        Grafikaufbau a;
        Notbremse notbremse;
        graph::FrmGrafik* f = a.Oeffnen(6);
        QPointer<graph::FrmGrafik> alt(f);
        Waehrend([&](graph::FrmColor* p) {
            QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdColor18")), Qt::LeftButton);
            a.g->ColorSL = 128;
            a.app.Schliessen(Fenster::Grafik);
        });
        QTest::mouseClick(f->Zeile(Kurve::SL).cmdColor, Qt::LeftButton);
        QVERIFY(a.app.ColorPickerCancelled);
        QVERIFY(!a.g->Fenster());
        QCOMPARE(a.g->ColorSL, 128);
        QCOMPARE(datafiles::GrafikParLesen().ColorSL, 128);
        Aufraeumen();
        QVERIFY(!alt);
        QVERIFY(!graph::OffenerFarbwaehler());
        f = a.Oeffnen(6);
        QVERIFY(f && f->isVisible());
    }
};

// With the main window: it closes the graph on a change of a base parameter,
// on Reset and at the end, and the graph writes its settings each time; at
// the end without "Einstellungen beim Beenden speichern" the defaults are
// stored. F1 opens the graph's help topic, Ctrl+U the about box.
class TestGrafikImProgramm : public QObject {
    Q_OBJECT

    struct Aufbau {
        Aufbau() : log(std::make_shared<QStringList>()) {
            app.ProgrammBeenden = [] {};
            g = graph::GrafikAnschliessen(app);  // in place of its stand-in
            haupt = &app.HauptErzeugen();
            haupt->show();
            const QStringList namen = {"txtInAnzahl", "txtInTalktime", "txtInWrapup", "txtInSLO",
                                       "txtInSofortaufleger", "txtInATA", "txtRetryProb"};
            const QStringList werte = {"100", "150", "30", "20", "10", "60", "30"};
            for (int i = 0; i < namen.size(); ++i) Tippen(haupt, namen[i], werte[i]);
        }
        graph::FrmGrafik* Oeffnen() {
            if (!haupt->Prolog()) return nullptr;
            app.LeistungsGrafik().GrafikOeffnen(std::int32_t{6});
            return g->Fenster();
        }
        FrischesVerzeichnis verzeichnis;
        Anwendung app;
        std::shared_ptr<QStringList> log;
        AlleAttrappen alle{app, log};
        std::shared_ptr<graph::Grafik> g;
        ui::FrmHaupt* haupt = nullptr;
    };

private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    void hauptfensterSchliesstDieGrafik() {
        Aufbau a;
        graph::FrmGrafik* f = a.Oeffnen();
        QVERIFY(f);
        QCOMPARE(a.app.Grundparameter.Anzahl, 100);
        QCOMPARE(Zeichnung(f), SollZeichnung(Beispielparameter(), *a.g, 6, Zeichnung(f).size()));
        a.g->ColorKS = 255;
        Tippen(a.haupt, QStringLiteral("txtInAnzahl"), QStringLiteral("120"));
        QVERIFY(!a.g->Fenster());
        QCOMPARE(datafiles::GrafikParLesen().ColorKS, 255);

        QVERIFY(a.Oeffnen());
        a.g->ColorKS = 65280;
        a.haupt->findChild<QAction*>(QStringLiteral("mnuReset"))->trigger();
        QVERIFY(!a.g->Fenster());
        QCOMPARE(datafiles::GrafikParLesen().ColorKS, 65280);
    }

    void endeOhneEinstellungenSpeichern() {
        for (bool speichern : {true, false}) {
            Aufbau a;
            QAction* option = a.haupt->findChild<QAction*>(QStringLiteral("mnuSaveSettings"));
            option->setChecked(speichern);
            QVERIFY(a.Oeffnen());
            a.g->ColorKS = 255;
            a.haupt->close();
            QVERIFY(!a.g->Fenster());
            QCOMPARE(datafiles::GrafikParLesen().ColorKS, speichern ? 255 : 0);
            Aufraeumen();
        }
    }

    void hilfeUndInfo() {
        Aufbau a;
        graph::FrmGrafik* f = a.Oeffnen();
        QStringList argumente;
        QTemporaryDir ordner;
        QFile hilfe(ordner.filePath(QStringLiteral("telidor01help.chm")));
        QVERIFY(hilfe.open(QIODevice::WriteOnly));
        hilfe.close();
        a.app.HilfeDatei = hilfe.fileName();
        const platform::ProzessStarter alt = platform::SetzeHilfeStarter([&](const QString&, const QStringList& arg) {
            argumente = arg;
            return true;
        });
        MeldungsRekorder meldungen;
        f->findChild<QAction*>(QStringLiteral("mnuHelpTopics"))->trigger();
        platform::SetzeHilfeStarter(alt);
        if (meldungen.meldungen.isEmpty())
            QCOMPARE(argumente, QStringList({hilfe.fileName(), QStringLiteral("::fenster\\Grafik Performance.htm")}));
        else  // no viewer beside the test program
            QVERIFY(meldungen.meldungen.first().text.contains(QLatin1String("telidor-help")));
        a.log->clear();
        f->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        QVERIFY(a.log->contains(QStringLiteral("About.Anzeigen")));
    }

    // The shortcuts reach the active graph window (checked under the
    // offscreen platform and under X with xcb).
    void tastenkuerzel() {
        Aufbau a;
        Notbremse notbremse;
        graph::FrmGrafik* f = a.Oeffnen();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        std::int16_t code = 0;
        Waehrend([&](graph::FrmColor* p) {
            code = a.app.ColorRequest;
            p->cmdCancel_Click();
        });
        QTest::keyClick(f, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(code, std::int16_t{11});
        Aufraeumen();  // the closed picker, which the offscreen platform may still count as active
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Ankreuzen(f->Zeile(Kurve::SL).chk);
        QTest::keyClick(f, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(a.g->ZeichneSL, std::int16_t{1});
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!a.g->Fenster());
        Aufraeumen();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestGrafik fenster;
    TestGrafikImProgramm imProgramm;
    return testhilfe::FuehreTestklassenAus({&fenster, &imProgramm}, argc, argv);
}

#include "test_grafik.moc"
