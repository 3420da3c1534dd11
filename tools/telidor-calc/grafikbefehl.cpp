#include "tools/telidor-calc/grafikbefehl.h"

#include <QGuiApplication>
#include <memory>

#include "calc/optimum.h"
#include "graph/bericht.h"
#include "graph/kostengrafik.h"
#include "graph/leistungsgrafik.h"
#include "params/datei_ersetzen.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"
#include "params/zahlen.h"
#include "platform/regional.h"
#include "tools/telidor-calc/befehle.h"
#include "tools/telidor-calc/json.h"

namespace telidor::tool {

namespace {

constexpr int kGroessteSeite = 10000;

// Text needs a QGuiApplication. Without one, one is made on the offscreen
// platform, so that no display is needed.
std::unique_ptr<QGuiApplication> GuiAnwendung(const Aufruf& a) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    if (QCoreApplication::instance()) throw Nutzungsfehler{a.befehl + " kann in diesem Programm nicht zeichnen"};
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
        throw Nutzungsfehler{std::string(option) + " muss eine ganze Zahl von Pixeln von 1 bis " +
                             std::to_string(kGroessteSeite) + " sein"};
    return *n;
}

// The file to write and the picture's size.
std::string Ziel(const Aufruf& a) {
    if (!a.hat("--png") || a.wert("--png").empty()) throw Nutzungsfehler{a.befehl + " braucht --png DATEI"};
    return a.wert("--png");
}

// By default the size of the graph windows' drawing area at their first size.
QSize Groesse(const Aufruf& a) {
    return QSize(Seite(a, "--breite", graph::kBezugsgroesse.width()),
                 Seite(a, "--hoehe", graph::kBezugsgroesse.height()));
}

// The picture with its title line and legend, written whole or not at all.
void Speichern(const graph::Bericht& b, QSize groesse, const std::string& datei) {
    const std::optional<QByteArray> png = graph::BerichtPng(b, groesse);
    std::string grund = "das Bild ließ sich nicht erzeugen";
    if (png && datafiles::DateiErsetzen(datei, std::string_view(png->constData(), png->size()), &grund)) return;
    throw Abgelehnt{"Dateifehler", "Die Grafik konnte nicht als \"" + datei + "\" gespeichert werden: " + grund};
}

QString Titel(const Aufruf& a) { return QString::fromStdString(a.wert("--titel")); }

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
    const graph::Bericht b{Titel(a), graph::Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift,
                           [&](graph::Leinwand& l) { graph::LeistungsgrafikZeichnen(l, w, d); }};
    Speichern(b, groesse, datei);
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
    const graph::Bericht b{Titel(a), graph::Legendeneintraege(d), d.ColorHintergrund, d.ColorSchrift,
                           [&](graph::Leinwand& l) { graph::KostengrafikZeichnen(l, w, d, a.wert("--waehrung")); }};
    Speichern(b, groesse, datei);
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
