#include "grafikbefehl.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <memory>

#include "befehle.h"
#include "calc/optimum.h"
#include "graph/kostengrafik.h"
#include "graph/leistungsgrafik.h"
#include "json.h"
#include "params/datei_ersetzen.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"
#include "params/zahlen.h"
#include "platform/regional.h"

namespace telidor::tool {

namespace {

// The drawing area of the graph windows at their first size, 9495 × 4935
// twips at 96 dots per inch.
constexpr int kBreite = 633;
constexpr int kHoehe = 329;
constexpr int kGroessteSeite = 10000;

// Text needs a QGuiApplication. Without one, one is made on the offscreen
// platform, so that no display is needed.
std::unique_ptr<QGuiApplication> GuiAnwendung(const Aufruf& a) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    if (QCoreApplication::instance()) throw Nutzungsfehler{a.befehl + " cannot draw inside this application"};
    static int argc = 3;
    static char name[] = "telidor-calc", schalter[] = "-platform", plattform[] = "offscreen";
    static char* argv[] = {name, schalter, plattform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

int Seite(const Aufruf& a, const char* option, int standard) {
    if (!a.hat(option)) return standard;
    const auto v = platform::LiesZahl(a.wert(option));
    const auto n = v ? GanzeZahl(*v) : std::nullopt;
    if (!n || *n < 1 || *n > kGroessteSeite || *n != *v)
        throw Nutzungsfehler{std::string(option) + " must be a whole number of pixels from 1 to " +
                             std::to_string(kGroessteSeite)};
    return *n;
}

// The file to write and the picture's size.
std::string Ziel(const Aufruf& a) {
    if (!a.hat("--png") || a.wert("--png").empty()) throw Nutzungsfehler{a.befehl + " needs --png FILE"};
    return a.wert("--png");
}

QSize Groesse(const Aufruf& a) { return QSize(Seite(a, "--breite", kBreite), Seite(a, "--hoehe", kHoehe)); }

// Encoded in memory, then written whole or not at all: an old picture stays
// as it was when the disk is full.
void Speichern(const QImage& bild, const std::string& datei) {
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "png");
    std::string grund;
    if (!schreiber.write(bild)) grund = schreiber.errorString().toStdString();
    const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
    if (grund.empty() && datafiles::DateiErsetzen(datei, bytes, &grund)) return;
    throw Abgelehnt{"Dateifehler", "Die Grafik konnte nicht als \"" + datei + "\" gespeichert werden: " + grund};
}

QJsonValue Einheiten(calc::Geld g) { return JsonGanz(g.zehntausendstel / calc::Geld::Einheiten(1).zehntausendstel); }

}  // namespace

int Grafik(const Aufruf& a, Umgebung& u) {
    const std::string datei = Ziel(a);
    const QSize groesse = Groesse(a);
    const Grundparameter gp = LiesGrundparameter(a);
    // The count to mark, as the performance window hands its count box over:
    // rounded half to even when it is a number, otherwise none (-1). A count
    // beyond 32 bits could only lie far off the axis: none either.
    std::int32_t punkt = -1;
    if (const auto v = platform::LiesZahl(a.wert("--tsr")))
        if (const auto n = GanzeZahl(*v)) punkt = *n;

    const auto gui = GuiAnwendung(a);
    const datafiles::GrafikParDaten d = datafiles::GrafikParLesen();
    const graph::LeistungsKurven w = graph::LeistungsKurvenBerechnen(gp, punkt);
    graph::Leinwand l(groesse);
    graph::LeistungsgrafikZeichnen(l, w, d);
    Speichern(l.Bild(), datei);
    if (a.json)
        u.out << JsonKompakt({{"command", "grafik"},
                              {"png", JsonText(datei)},
                              {"width", groesse.width()},
                              {"height", groesse.height()},
                              {"TSRPunkt", JsonGanz(punkt)},
                              {"TSRMax", JsonGanz(w.achse.TSRMax)},
                              {"StepLenX", JsonGanz(w.achse.StepLenX)}})
              << '\n';
    return 0;
}

int GrafikOpt(const Aufruf& a, Umgebung& u) {
    const std::string datei = Ziel(a);
    const QSize groesse = Groesse(a);
    const Grundparameter gp = LiesGrundparameter(a);
    // The search of the optimisation window, whose optimum the graph marks;
    // its refusals are this command's.
    const double db = ZahlOderAbgelehnt(a, "--deckungsbeitrag");
    const double kosten = ZahlOderAbgelehnt(a, "--kosten");
    const calc::OptimumErgebnis r = calc::BerechneOptimum(db, kosten, gp, u.format);
    if (r.meldung) throw Abgelehnt{r.meldung->titel, r.meldung->text};
    const graph::KostenEingaben e{r.stand.TSROpt, r.stand.Deckungsbeitrag, r.stand.KostenTSR};

    const auto gui = GuiAnwendung(a);
    const datafiles::GrafikOptParDaten d = datafiles::GrafikOptParLesen();
    const graph::KostenKurven w = graph::KostenKurvenBerechnen(gp, e);
    graph::Leinwand l(groesse);
    graph::KostengrafikZeichnen(l, w, d, a.wert("--waehrung"));
    Speichern(l.Bild(), datei);
    if (a.json)
        u.out << JsonKompakt({{"command", "grafik-opt"},
                              {"png", JsonText(datei)},
                              {"width", groesse.width()},
                              {"height", groesse.height()},
                              {"TSROpt", JsonGanz(e.TSROpt)},
                              {"TSRMax", JsonGanz(w.achse.TSRMax)},
                              {"StepLenX", JsonGanz(w.achse.StepLenX)},
                              {"MultiplikatorY", JsonGanz(w.geld.MultiplikatorY)},
                              {"StepLenY", JsonGanz(w.geld.StepLenY)},
                              {"MaxY", Einheiten(w.geld.MaxY)},
                              {"MinY", Einheiten(w.geld.MinY)},
                              {"unit", JsonText(graph::EinheitText(w.geld.MultiplikatorY, a.wert("--waehrung")))}})
              << '\n';
    return 0;
}

}  // namespace telidor::tool
