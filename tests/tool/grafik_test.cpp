// telidor-calc grafik and grafik-opt: the performance graph and the
// cost/benefit graph as PNG pictures, without a display, with the settings of
// GrafikPar.dat and GrafikOptPar.dat in the current directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <sstream>

#include "calc/optimum.h"
#include "cli.h"
#include "dienstplanbildbefehl.h"
#include "grafikbefehl.h"
#include "tests/beispielparameter.h"
#include "graph/bericht.h"
#include "graph/kostengrafik.h"
#include "graph/leistungsgrafik.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"

namespace telidor::tool {
namespace {

// Output of a separate process, decoded from UTF-8 so that umlauts and "€" compare as text.
struct Lauf {
    int code;
    QString out, err;
};

// The worked example as command-line options, added after each command's own options. Unlike the
// erlang-a tests it includes hang-ups and retries.
const QStringList kBeispiel = {"--locale", "de_DE",  "--anzahl", "100", "--talktime", "150", "--wrapup",
                               "30",       "--slo",  "20",       "--ata", "60",       "--sofortaufleger",
                               "10",       "--retry", "30"};

// The reference pictures are computed from this, so the pixel comparisons only hold while it
// describes the same example as kBeispiel.
Grundparameter Beispiel() {
    return telidor::testdaten::Beispielparameter();
}

// The calculator as a process of its own in `ordner`, with no display and no
// platform chosen.
Lauf Programm(const QString& ordner, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three variables go, so the child can neither reach an X or Wayland server nor be told a
    // platform plugin; the command must draw headless on its own.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    // The settings files are read from the working directory, and relative --png paths land in it,
    // so each test sees only its own temporary folder.
    p.setWorkingDirectory(ordner);
    p.start(QStringLiteral(TELIDOR_CALC_PROGRAMM), args);
    // Waits up to 60 s; the exit code and both streams are read only after this.
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Converts to one pixel format so that QImage's equality compares pixels, not formats; a file that
// cannot be loaded gives a null image, which equals no drawing.
QImage Geladen(const QString& datei) { return QImage(datei).convertToFormat(QImage::Format_RGB32); }

// What the commands must write: the graph of these settings with the legend
// of its ticked curves, and the title line when one is given.
QImage Leistungsbild(const datafiles::GrafikParDaten& d, std::int32_t punkt, QSize groesse, const QString& titel = {}) {
    // The expected picture is drawn in this process by the same library calls the command uses; a
    // point of -1 marks no single TSR count, as the default JSON's TSRPunkt shows.
    const graph::LeistungsKurven w = graph::LeistungsKurvenBerechnen(Beispiel(), punkt);
    // The legend lists only the ticked curves of `d`, and the title line appears only when `titel`
    // is not empty.
    return graph::BerichtBild({titel, graph::Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift,
                               [&](graph::Leinwand& l) { graph::LeistungsgrafikZeichnen(l, w, d); }},
                              groesse);
}

QImage Kostenbild(const graph::KostenEingaben& e, const datafiles::GrafikOptParDaten& d, const std::string& waehrung,
                  QSize groesse, const QString& titel = {}) {
    // Same as for the performance graph, with the cost curves of the given optimum and the
    // currency text inside the drawing.
    const graph::KostenKurven w = graph::KostenKurvenBerechnen(Beispiel(), e);
    return graph::BerichtBild({titel, graph::Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift,
                               [&](graph::Leinwand& l) { graph::KostengrafikZeichnen(l, w, d, waehrung); }},
                              groesse);
}

TEST(GrafikBefehl, DrawsTheSettingsOfGrafikParDatWithoutADisplay) {
    QTemporaryDir ordner;
    const QString alt = QDir::currentPath();
    // GrafikParSchreiben writes into the current directory, so the test switches to the folder for
    // the write and switches back at once; only the child process then reads the file.
    QDir::setCurrent(ordner.path());
    datafiles::GrafikParDaten d = datafiles::GrafikParStandard();
    // Every curve ticked, with a colour, a line style and a draw mode set by hand, so the picture
    // matches only if the child took them from the file.
    for (graph::Kurve k : graph::kKurven) graph::Mitglieder(d, k).Zeichne = 1;
    d.Kurven[graph::Kurve::SL].Color = 128;
    d.Kurven[graph::Kurve::LC].Style = 1;
    d.DrawModeIndex = 7;
    ASSERT_TRUE(datafiles::GrafikParSchreiben(d));
    QDir::setCurrent(alt);

    const Lauf r = Programm(ordner.path(), QStringList{"grafik", "--png", "bild.png", "--breite", "800", "--hoehe",
                                                       "400", "--tsr", "6"} + kBeispiel);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString());
    const QImage bild = Geladen(ordner.filePath(QStringLiteral("bild.png")));
    ASSERT_EQ(bild.size(), QSize(800, 400));
    // A pixel-exact match with the reference drawn from the same settings.
    EXPECT_EQ(bild, Leistungsbild(d, 6, QSize(800, 400)));
}

TEST(GrafikBefehl, DefaultsWithoutGrafikParDat) {
    QTemporaryDir ordner;
    // "beliebig" is no count, and the JSON reports TSRPunkt -1, so no point is marked; without
    // size options the picture is 631 × 287.
    const Lauf r = Programm(ordner.path(), QStringList{"--json", "grafik", "--png", "bild.png", "--tsr", "beliebig"} +
                                               kBeispiel);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The keys come out in alphabetical order, the order the expected text is written in.
    EXPECT_EQ(r.out.toStdString(), "{\"StepLenX\":1,\"TSRMax\":12,\"TSRPunkt\":-1,\"command\":\"grafik\","
                                   "\"height\":287,\"png\":\"bild.png\",\"width\":631}\n");
    EXPECT_EQ(Geladen(ordner.filePath(QStringLiteral("bild.png"))),
              Leistungsbild(datafiles::GrafikParStandard(), -1, QSize(631, 287)));
    // Missing settings are used as defaults but never written back as a file.
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("GrafikPar.dat"))));
}

// Inside a program that has its QGuiApplication already, the command uses it.
TEST(GrafikBefehl, InsideAGuiApplication) {
    // Runs in this process, where main has already created a QGuiApplication, so the command must
    // use that one rather than start its own.
    QTemporaryDir ordner;
    const std::string datei = ordner.filePath(QStringLiteral("g.png")).toStdString();
    // With the German locale from kBeispiel, "6,4" is 6.4, and the picture matches the reference
    // marked at 6.
    std::vector<std::string> args = {"grafik", "--png", datei, "--tsr", "6,4"};
    for (const QString& s : kBeispiel) args.push_back(s.toStdString());
    std::ostringstream out, err;
    const Bildbefehle bilder{Grafik, GrafikOpt, DienstplanBildSchreiben};
    EXPECT_EQ(TelidorCalc(args, out, err, false, &bilder), 0) << err.str();
    EXPECT_EQ(Geladen(QString::fromStdString(datei)),
              Leistungsbild(datafiles::GrafikParStandard(), 6, QSize(631, 287)));
}

TEST(GrafikBefehl, RefusedInputsAndUsageErrors) {
    QTemporaryDir ordner;
    const struct {
        QStringList args;
        int code;
        const char* meldung;
    } faelle[] = {
        {{"grafik"}, 1, "telidor-calc: grafik braucht --png DATEI"},
        {{"grafik", "--png", "x.png", "--breite", "0"}, 1, "--breite muss eine ganze Zahl von Pixeln"},
        {{"grafik", "--png", "x.png", "--hoehe", "10001"}, 1, "--hoehe muss eine ganze Zahl von Pixeln"},
        {{"grafik", "--png", "x.png", "--breite", "12,5"}, 1, "--breite muss eine ganze Zahl von Pixeln"},
        {{"grafik", "--png", "x.png", "--anzahl", "viele"}, 2, "Eingabefehler: Der Grundparameter --anzahl"},
        {{"grafik", "--png", "fehlt/x.png"}, 2, "Dateifehler: Die Grafik konnte nicht als \"fehlt/x.png\""},
    };
    for (const auto& f : faelle) {
        // The example's base parameters, less those the case gives itself.
        QStringList args = kBeispiel;
        // Drops each base option the case sets itself, together with its value, e.g. "--anzahl
        // viele" removes "--anzahl" "100", so the case's value is the only one given.
        for (const QString& a : f.args)
            if (const auto pos = args.indexOf(a); a.startsWith(QLatin1String("--")) && pos >= 0) args.remove(pos, 2);
        const Lauf r = Programm(ordner.path(), f.args + args);
        EXPECT_EQ(r.code, f.code) << f.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.meldung))) << r.err.toStdString();
        // A refused run must not leave even a partial picture behind.
        EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("x.png"))));
    }
}

// The optimum of the worked example as the optimisation window finds it.
graph::KostenEingaben Optimum(double db, double kosten) {
    // Finds the optimum from the contribution per call and the cost per TSR hour, and passes its
    // count, contribution and cost to the cost picture as the command computes them.
    const calc::OptimumErgebnis r = calc::BerechneOptimum(db, kosten, Beispiel(), calc::ZahlFormat{});
    return {r.stand.TSROpt, r.stand.Deckungsbeitrag, r.stand.KostenTSR};
}

TEST(GrafikOptBefehl, DrawsTheSettingsOfGrafikOptParDatWithoutADisplay) {
    QTemporaryDir ordner;
    const QString alt = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    datafiles::GrafikOptParDaten d = datafiles::GrafikOptParStandard();
    d.Kurven[graph::KostenKurve::KostenTSR].Color = 128;
    d.Kurven[graph::KostenKurve::OppCost].Style = 1;
    // One curve unticked as well, so the legend and the picture must leave it out.
    d.Kurven[graph::KostenKurve::CCErgebnis].Zeichne = 0;
    d.DrawModeIndex = 7;
    ASSERT_TRUE(datafiles::GrafikOptParSchreiben(d));
    QDir::setCurrent(alt);

    const Lauf r = Programm(ordner.path(), QStringList{"grafik-opt", "--png", "bild.png", "--breite", "800", "--hoehe",
                                                       "400", "--deckungsbeitrag", "5", "--kosten", "30",
                                                       "--waehrung", "€"} +
                                               kBeispiel);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString());
    const QImage bild = Geladen(ordner.filePath(QStringLiteral("bild.png")));
    ASSERT_EQ(bild.size(), QSize(800, 400));
    EXPECT_EQ(bild, Kostenbild(Optimum(5, 30), d, "€", QSize(800, 400)));
}

// Without a settings file the command uses the defaults; the JSON shows the optimum at 4 TSRs for
// a contribution of 5 and a cost of 60, and the y axis from -250 to 750.
TEST(GrafikOptBefehl, DefaultsWithoutGrafikOptParDat) {
    QTemporaryDir ordner;
    const Lauf r = Programm(ordner.path(), QStringList{"--json", "grafik-opt", "--png", "bild.png",
                                                       "--deckungsbeitrag", "5", "--kosten", "60"} +
                                               kBeispiel);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(),
              "{\"MaxY\":750,\"MinY\":-250,\"MultiplikatorY\":1,\"StepLenX\":1,\"StepLenY\":50,\"TSRMax\":12,"
              "\"TSROpt\":4,\"command\":\"grafik-opt\",\"height\":287,\"png\":\"bild.png\",\"unit\":\" x 1 /h\","
              "\"width\":631}\n");
    EXPECT_EQ(Geladen(ordner.filePath(QStringLiteral("bild.png"))),
              Kostenbild(Optimum(5, 60), datafiles::GrafikOptParStandard(), "", QSize(631, 287)));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("GrafikOptPar.dat"))));
}

TEST(GrafikOptBefehl, RefusedInputsAndUsageErrors) {
    QTemporaryDir ordner;
    const QStringList geld = {"--deckungsbeitrag", "5", "--kosten", "30"};
    const struct {
        QStringList args;
        int code;
        const char* meldung;
    } faelle[] = {
        {QStringList{"grafik-opt"} + geld, 1, "telidor-calc: grafik-opt braucht --png DATEI"},
        {{"grafik-opt", "--png", "x.png", "--kosten", "30"}, 1, "der Befehl grafik-opt braucht die Option --deckungsbeitrag"},
        {{"grafik-opt", "--png", "x.png", "--deckungsbeitrag", "5", "--kosten", "-1"}, 2,
         "Überlauf: Die Kosten eines TSR /h dürfen nicht negativ sein."},
        {{"grafik-opt", "--png", "x.png", "--deckungsbeitrag", "1E6", "--kosten", "1"}, 2,
         "Überlauf: Der durchschnittliche Deckungsbeitrag pro Anruf ist zu hoch."},
        {QStringList{"grafik-opt", "--png", "x.png", "--hoehe", "0"} + geld, 1, "--hoehe muss eine ganze Zahl"},
        {QStringList{"grafik-opt", "--png", "fehlt/x.png"} + geld, 2, "Dateifehler: Die Grafik konnte nicht"},
    };
    for (const auto& f : faelle) {
        const Lauf r = Programm(ordner.path(), f.args + kBeispiel);
        EXPECT_EQ(r.code, f.code) << f.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.meldung))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("x.png"))));
    }
}

// A title line above the graph, in both commands; the picture keeps its size.
TEST(GrafikBefehl, TitleLineAboveTheGraph) {
    QTemporaryDir ordner;
    // Non-ASCII letters, "€" and "&" check that the title travels through the arguments and onto
    // the picture unchanged.
    const QString titel = QStringLiteral("Hotline – Montag 8:00 € & Ü");
    Lauf r = Programm(ordner.path(),
                      QStringList{"grafik", "--png", "mit.png", "--titel", titel, "--breite", "900"} + kBeispiel);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QImage mit = Geladen(ordner.filePath(QStringLiteral("mit.png")));
    // Equal to the reference with title at the same size, and different from the one without, so
    // the title is drawn inside the 900 × 287 picture instead of enlarging it.
    EXPECT_EQ(mit, Leistungsbild(datafiles::GrafikParStandard(), -1, QSize(900, 287), titel));
    EXPECT_NE(mit, Leistungsbild(datafiles::GrafikParStandard(), -1, QSize(900, 287)));
    r = Programm(ordner.path(), QStringList{"grafik-opt", "--png", "opt.png", "--titel", titel, "--deckungsbeitrag",
                                            "5", "--kosten", "30", "--waehrung", "€"} +
                                    kBeispiel);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(Geladen(ordner.filePath(QStringLiteral("opt.png"))),
              Kostenbild(Optimum(5, 30), datafiles::GrafikOptParStandard(), "€", QSize(631, 287), titel));
}

// dienstplan --bild: the example week's roster as a picture or PDF, drawn by
// the picture program, beside the text; wrong suffixes and page options are
// usage errors before any search, and a file that cannot be written is
// refused with nothing left behind.
TEST(GrafikBefehl, DienstplanAlsBild) {
    QTemporaryDir ordner;
    // A plain file named "datei", so "datei/plan.pdf" names a folder that cannot exist and the
    // write must fail.
    QFile(ordner.filePath(QStringLiteral("datei"))).open(QIODevice::WriteOnly);
    const QString beispiele = QStringLiteral(TELIDOR_QUELLEN "/examples/");
    // An input the picture must not replace, whatever its name.
    ASSERT_TRUE(QFile::copy(beispiele + "wuensche.csv", ordner.filePath(QStringLiteral("wuensche.png"))));
    const QStringList eingaben = {"dienstplan", "--schichtarten", beispiele + "schichtarten.csv", "--bedarf",
                                  beispiele + "dienstplan_bedarf.csv", "--personal", beispiele + "personal.csv",
                                  "--zeitlimit", "2"};
    const struct {
        QStringList args;
        int code;
        // Null for cases that write no file; then `anfang` is not used.
        const char* datei;   // written, beginning with `anfang`
        QByteArray anfang;
        const char* meldung;  // in standard error
    } faelle[] = {
        {{"--bild", "plan.png"}, 0, "plan.png", QByteArray("\x89PNG\r\n\x1a\n", 8), ""},
        {{"--bild", "plan.svg"}, 0, "plan.svg", "<?xml", ""},
        {{"--bild", "plan.pdf", "--seiten", "31"}, 0, "plan.pdf", "%PDF-", ""},
        {{"--bild", "plan.Pdf", "--seiten", "woche"}, 0, "plan.Pdf", "%PDF-", ""},
        {{"--bild", "plan.txt"}, 1, nullptr, {}, "--bild schreibt nach der Endung der Datei"},
        {{"--bild", "plan.png", "--seiten", "31"}, 1, nullptr, {}, "--seiten gilt nur für ein PDF"},
        {{"--seiten", "31"}, 1, nullptr, {}, "--seiten gilt nur mit --bild"},
        {{"--bild", "plan.pdf", "--seiten", "14"}, 1, nullptr, {}, "--seiten ist woche"},
        {{"--bild", "datei/plan.pdf"}, 2, nullptr, {}, "Dateifehler: Der Dienstplan konnte nicht als \"datei/plan.pdf\""},
        {{"--wuensche", "wuensche.png", "--bild", "wuensche.png"}, 2, nullptr, {}, "wird nicht überschrieben"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.args.join(' ').toStdString());
        // A snapshot of the folder, hidden entries included, taken before each run.
        const QStringList vorher = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const Lauf r = Programm(ordner.path(), eingaben + f.args);
        EXPECT_EQ(r.code, f.code) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(f.meldung))) << r.err.toStdString();
        // The roster's text, with its "Status: " line, is printed beside the picture only when the
        // run succeeds.
        EXPECT_EQ(r.out.contains(QStringLiteral("Status: ")), f.code == 0);
        if (f.datei) {
            QFile datei(ordner.filePath(QString::fromLatin1(f.datei)));
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            EXPECT_TRUE(datei.readAll().startsWith(f.anfang));
            // The written file is removed, so the folder must then equal the snapshot: a success
            // writes only the one file, and a refusal writes nothing and leaves the existing
            // wuensche.png as it was.
            datei.remove();
        }
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), vorher);
    }
}

}  // namespace
}  // namespace telidor::tool

int main(int argc, char** argv) {
    // Uses the offscreen platform unless the environment names one, so the in-process tests run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is created before any test runs; InsideAGuiApplication relies on it already
    // existing.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
