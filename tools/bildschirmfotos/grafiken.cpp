// The picture program's graph steps: the performance graph and the
// cost/benefit graph in their windows, their report pictures and the command
// line's pictures.
#include <QAction>
#include <QCheckBox>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <cstdio>

#include "graph/leistungsgrafik.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"
#include "tests/beispielparameter.h"
#include "tools/bildschirmfotos/lauf.h"
#include "ui/grafik/bildausgabe.h"
#include "ui/grafik/frmcolor.h"
#include "ui/grafik/frmgrafik.h"
#include "ui/optimize/frmoptimize.h"

namespace telidor::fotos {

namespace {

// What a planner puts into a report from a graph window: "Bild speichern…"
// as PNG and SVG, and "Drucken" into a PDF file, whose page pdftoppm turns
// into a PNG for looking at it.
void Berichtsbilder(QWidget* grafik, const QString& ziel, const QString& name) {
    QString datei;
    const auto wahl = ui::grafik::SetzeBilddateiWahl([&](QWidget*, const QString&) { return datei; });
    const auto druck = ui::grafik::SetzeDruckdialog([&](QWidget*, QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        return true;
    });
    for (const char* endung : {".png", ".svg"}) {
        datei = ziel + QLatin1Char('/') + name + QLatin1String(endung);
        grafik->findChild<QAction*>(QStringLiteral("mnuBildSpeichern"))->trigger();
    }
    datei = ziel + QLatin1Char('/') + name + QStringLiteral("_Druck.pdf");
    grafik->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   datei, ziel + QLatin1Char('/') + name + QStringLiteral("_Druck")});
    ui::grafik::SetzeBilddateiWahl(wahl);
    ui::grafik::SetzeDruckdialog(druck);
}

// The command line's pictures, when the calculator was built beside this
// program: the worked example with a title, at the default size and larger,
// and an axis to 150 TSRs.
void Kommandozeilenbilder(const QString& ziel) {
#ifdef TELIDOR_CALC_PROGRAMM
    QStringList beispiel = {"--locale", "de_DE"};
    for (const std::string& o : testdaten::BeispielOptionen()) beispiel << QString::fromStdString(o);
    const struct {
        const char* datei;
        QStringList args;
    } bilder[] = {
        {"cli_grafik.png", {"grafik", "--tsr", "6", "--anzahl", "100", "--titel", "Hotline: 100 Anrufe pro Stunde"}},
        {"cli_grafik_1200x700.png",
         {"grafik", "--tsr", "6", "--anzahl", "100", "--titel", "Hotline", "--breite", "1200", "--hoehe", "700"}},
        {"cli_grafik_150.png", {"grafik", "--anzahl", "2440", "--titel", "Achse bis 150 TSRs"}},
        {"cli_grafik_opt.png",
         {"grafik-opt", "--anzahl", "100", "--deckungsbeitrag", "5", "--kosten", "30", "--waehrung", "€", "--titel",
          "Kosten und Nutzen"}},
        {"cli_grafik_opt_1200x700.png",
         {"grafik-opt", "--anzahl", "100", "--deckungsbeitrag", "5", "--kosten", "30", "--waehrung", "€", "--breite",
          "1200", "--hoehe", "700"}},
    };
    for (const auto& b : bilder)
        QProcess::execute(QStringLiteral(TELIDOR_CALC_PROGRAMM),
                          b.args + beispiel + QStringList{"--png", ziel + QLatin1Char('/') + QLatin1String(b.datei)});
#else
    (void)ziel;
#endif
}

// The performance graph for the main window's inputs, `tsrPunkt` marked.
QWidget* Leistungsgrafik(const Lauf& l, std::int32_t tsrPunkt) {
    l.haupt->Prolog();
    l.app.LeistungsGrafik().GrafikOeffnen(tsrPunkt);
    return ZuletztOffen("frmGrafik");
}

// The performance graph of the worked example with all eight curves and 6
// TSRs marked; its report pictures, panels, the Erlang C hint and the colour
// picker.
void LeistungsgrafikBeispiel(const Lauf& l) {
    l.Beispiel();
    QWidget* grafik = Leistungsgrafik(l, 6);
    l.Foto(grafik, "frmGrafik.png");
    {
        const QSize flaeche = grafik->findChild<QWidget*>(QStringLiteral("picGrafikAusgabe"))->size();
        std::printf("Zeichenfläche der Grafikfenster in ihrer ersten Größe: %d × %d Pixel\n", flaeche.width(),
                    flaeche.height());
    }
    Berichtsbilder(grafik, l.ziel, QStringLiteral("frmGrafik_Bild"));
    Kommandozeilenbilder(l.ziel);
    QTest::mouseClick(grafik->findChild<QPushButton*>(QStringLiteral("cmdStyleSL")), Qt::LeftButton);
    l.Foto(grafik, "frmGrafik_Style.png");
    QTest::mouseClick(grafik->findChild<QPushButton*>(QStringLiteral("cmdBreiteOCCErlang")), Qt::LeftButton);
    l.Foto(grafik, "frmGrafik_Breite.png");
    auto* lcErlang = grafik->findChild<QCheckBox*>(QStringLiteral("chkLCErlang"));
    lcErlang->setChecked(false);
    QTest::mouseClick(lcErlang, Qt::LeftButton, {}, QPoint(8, lcErlang->height() / 2));
    l.Foto(grafik, "frmGrafik_Hinweis.png");
    QTimer::singleShot(300, [lauf = &l] {
        if (ui::grafik::FrmColor* picker = ui::grafik::OffenerFarbwaehler()) {
            QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("cmdColor27")), Qt::LeftButton);
            lauf->Foto(picker, "frmColor.png");
            picker->cmdCancel_Click();
        }
    });
    QTest::mouseClick(grafik->findChild<QPushButton*>(QStringLiteral("cmdColorSL")), Qt::LeftButton);
}

// The cost/benefit graph at a margin of 5 per call and `kosten` per TSR and
// hour, in the currency of the menu entry `waehrung`.
QWidget* KostenGrafik(const Lauf& l, const char* waehrung, const char* kosten) {
    l.haupt->findChild<QAction*>(QLatin1String(waehrung))->trigger();
    l.haupt->findChild<QPushButton*>(QStringLiteral("cmdOptimiere"))->click();
    auto* opt = l.haupt->findChild<ui::FrmOptimize*>();
    opt->TexteSetzen({"5", kosten});
    Knopf(opt, "cmdCalcOpt")->setEnabled(true);
    Knopf(opt, "cmdCalcOpt")->click();
    l.app.Schliessen(ui::Fenster::GrafikOpt);
    Knopf(opt, "cmdGrafikOpt")->click();
    return ZuletztOffen("frmGrafikOpt");
}

}  // namespace

// The performance graphs: the worked example, an axis to 150 TSRs (the
// labels every 5 would touch, every 10 stand), the 706-Erlang limit, a small
// and a large window, and the picture drawn without a window.
void Leistungsgrafiken(const Lauf& l) {
    datafiles::GrafikParDaten alle = datafiles::GrafikParStandard();
    for (graph::Kurve k : graph::kKurven) graph::Mitglieder(alle, k).Zeichne = 1;
    Einstellungen(datafiles::GrafikParSchreiben(alle), "GrafikPar.dat");
    LeistungsgrafikBeispiel(l);

    l.Eingabe("txtInAnzahl")->setText(QStringLiteral("2440"));
    QWidget* grafik = Leistungsgrafik(l, 120);
    l.Foto(grafik, "frmGrafik_150.png");
    l.Eingabe("txtInAnzahl")->setText(QStringLiteral("14120"));
    grafik = Leistungsgrafik(l, 720);
    l.Foto(grafik, "frmGrafik_706.png");
    grafik->resize(420, 300);
    l.Foto(grafik, "frmGrafik_klein.png");
    grafik->resize(1400, 900);
    l.Foto(grafik, "frmGrafik_gross.png");
    graph::LeistungsgrafikBild(l.app.Grundparameter, alle, 720, QSize(1200, 700))
        .save(l.Pfad(QStringLiteral("grafik_ohne_fenster.png")));
    l.app.Schliessen(ui::Fenster::Grafik);
}

// The cost/benefit graph of the worked example at a margin of 5 per call and
// 30 per TSR and hour, with a style panel open; at 60 per TSR the axis
// reaches below zero; at 400 no TSR pays and the optimum lies on the vertical
// axis; in dollars, mode XOR, a small and a large window.
void Kostengrafiken(const Lauf& l) {
    l.Beispiel();
    Leistungsgrafik(l, -1);
    l.app.Schliessen(ui::Fenster::Grafik);
    Einstellungen(datafiles::GrafikOptParSchreiben(datafiles::GrafikOptParStandard()), "GrafikOptPar.dat");
    QWidget* kosten = KostenGrafik(l, "mnuEuro", "30");
    l.Foto(kosten, "frmGrafikOpt.png");
    Berichtsbilder(kosten, l.ziel, QStringLiteral("frmGrafikOpt_Bild"));
    l.Bildschirm(QStringLiteral("frmGrafikOpt.png"));
    QTest::mouseClick(kosten->findChild<QPushButton*>(QStringLiteral("cmdStyleOppCost")), Qt::LeftButton);
    l.Foto(kosten, "frmGrafikOpt_Style.png");
    QTest::mouseClick(kosten->findChild<QPushButton*>(QStringLiteral("cmdBreiteCCErgebnis")), Qt::LeftButton);
    l.Foto(kosten, "frmGrafikOpt_Breite.png");
    kosten = KostenGrafik(l, "mnuEuro", "60");
    l.Foto(kosten, "frmGrafikOpt_negativ.png");
    kosten = KostenGrafik(l, "mnuDollar", "400");
    l.Foto(kosten, "frmGrafikOpt_null.png");
    kosten->findChild<QAction*>(QStringLiteral("mnuDrawModeValue(7)"))->trigger();
    l.Foto(kosten, "frmGrafikOpt_xor.png");
    kosten->resize(420, 300);
    l.Foto(kosten, "frmGrafikOpt_klein.png");
    kosten->resize(1400, 900);
    l.Foto(kosten, "frmGrafikOpt_gross.png");
    l.app.Schliessen(ui::Fenster::GrafikOpt);
}

}  // namespace telidor::fotos
