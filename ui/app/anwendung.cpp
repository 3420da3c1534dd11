/*
 * Anwendung is the application object, reachable through Instanz while it lives; the assertions
 * allow only one at a time. Window groups register an Eintrag per Fenster holding pointers to the
 * duties that window has, such as closing, showing, computing, results, inputs, settings and
 * writing its file. Lookups that need a window or duty never registered print to stderr and abort,
 * so missing wiring fails at its first use. Ablauf runs a list of steps over named windows or over
 * the further windows. The rest reports files that could not be saved, singly or collected into
 * one message, and hands out screen slots to the three calculation windows, recording each one's
 * open flag and slot number.
 */
#include "ui/app/anwendung.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "ui/app/fenster_haken.h"

namespace telidor::ui {

namespace {

Anwendung* g_instanz = nullptr;

}  // namespace

// By default, ending the program leaves Qt's event loop with code 0.
Anwendung::Anwendung() : ProgrammBeenden([] { QCoreApplication::exit(0); }) {
    assert(g_instanz == nullptr);
    g_instanz = this;
    // Fixed once at start-up; the current directory may change later, the
    // program's folder does not.
    HilfeDatei = platform::HilfedateiImProgrammordner();
}

Anwendung::~Anwendung() {
    // The main window and every window it parents go while the application
    // object and the group objects are still there for their closing.
    m_haupt.reset();
    m_hauptrolle = nullptr;
    // From here on Instanz fails its assertion until a new object is made.
    g_instanz = nullptr;
}

Anwendung& Anwendung::Instanz() {
    assert(g_instanz != nullptr);
    return *g_instanz;
}

const Anwendung::Eintrag& Anwendung::Registriert(Fenster fenster) const {
    // Indexed by the enum value; an entry counts as registered only when it has a schliessbar
    // pointer, so every registered window must be closable.
    const Eintrag& e = m_fenster[static_cast<std::size_t>(fenster)];
    if (!e.schliessbar) {
        std::fprintf(stderr, "Telidor: das Fenster %s ist nicht angeschlossen\n", std::string(FensterName(fenster)).c_str());
        std::abort();
    }
    return e;
}

// Dereferences a duty pointer, or prints which duty was wanted and aborts when it is null.
template <typename P>
P& Anwendung::Vorhanden(P* p, const char* was) {
    if (!p) {
        std::fprintf(stderr, "Telidor: %s ist nicht angeschlossen\n", was);
        std::abort();
    }
    return *p;
}

void Anwendung::Schliessen(Fenster fenster) const { Registriert(fenster).schliessbar->Schliessen(); }

void Anwendung::Anzeigen(Fenster fenster) const {
    // Two checks in turn: the window must be registered, then it must be showable.
    Vorhanden(Registriert(fenster).anzeigbar, "Anzeigen").Anzeigen();
}

Rechenfenster& Anwendung::Rechnend(Fenster fenster) const {
    return Vorhanden(Registriert(fenster).rechnen, "ein Rechenfenster");
}

Grafikbefehl& Anwendung::GrafikBefehl() const { return Vorhanden(m_grafikbefehl, "der Grafikbefehl"); }
Leistungsgrafik& Anwendung::LeistungsGrafik() const { return Vorhanden(m_leistungsgrafik, "die Leistungsgrafik"); }
Kostengrafik& Anwendung::KostenGrafik() const { return Vorhanden(m_kostengrafik, "die Kosten-Nutzen-Grafik"); }
ErlangErgebnisse& Anwendung::ErgebnisseErlang() const { return Vorhanden(m_erlang, "Ergebnisse Erlang C"); }

void Anwendung::Ausfuehren(const Schritt& s, const Eintrag& e) {
    // A window without the duty is passed over: the named windows' tables are
    // checked against their roles when compiled, a further window is asked
    // only for the duties it has.
    switch (s.haken) {
        case Haken::ErgebnisseLeeren: if (e.ergebnisse) e.ergebnisse->ErgebnisseLeeren(); break;
        case Haken::FolgebefehleSperren: if (e.rechnen) e.rechnen->FolgebefehleSperren(); break;
        case Haken::Schliessen: if (e.schliessbar) e.schliessbar->Schliessen(); break;
        case Haken::InitializeData: if (e.eingaben) e.eingaben->InitializeData(); break;
        case Haken::InitializeSettings: if (e.aussehen) e.aussehen->InitializeSettings(); break;
        case Haken::DateiSchreiben: if (e.datei) e.datei->DateiSchreiben(s.erzwingen); break;
    }
}

void Anwendung::Ablauf(std::span<const Schritt> schritte) const {
    for (const Schritt& s : schritte) {
        // Fenster::Weitere stands for every further window, which gets the step in registration
        // order.
        if (s.fenster != Fenster::Weitere)
            Ausfuehren(s, Registriert(s.fenster));
        else
            for (const auto& [befehl, e] : m_weitere) Ausfuehren(s, e);
    }
}

// Linear search by command name with strcmp; nullptr when no further window has that name.
const Anwendung::Eintrag* Anwendung::Weiteres(const char* name) const {
    for (const auto& [befehl, e] : m_weitere)
        if (std::strcmp(befehl.name, name) == 0) return &e;
    return nullptr;
}

void Anwendung::WeiteresEintragen(const Menuebefehl& befehl, Eintrag e) {
    // A later addition replaces the earlier one in its place in the menu.
    for (auto& [b, alt] : m_weitere) {
        if (std::strcmp(b.name, befehl.name) == 0) {
            // Both the command and the entry are replaced, keeping their position.
            b = befehl;
            alt = std::move(e);
            return;
        }
    }
    // New names go at the end, which is also the order WeitereBefehle returns.
    m_weitere.emplace_back(befehl, std::move(e));
}

std::vector<Menuebefehl> Anwendung::WeitereBefehle() const {
    std::vector<Menuebefehl> befehle;
    for (const auto& [befehl, e] : m_weitere) befehle.push_back(befehl);
    return befehle;
}

void Anwendung::WeiteresAnzeigen(const char* name) const {
    if (const Eintrag* e = Weiteres(name)) {
        e->anzeigbar->Anzeigen();
        return;
    }
    std::fprintf(stderr, "Telidor: das Fenster des Befehls %s ist nicht angeschlossen\n", name);
    std::abort();
}

void Anwendung::NichtGespeichert(const QString& datei, QWidget* ueber) {
    // While collecting, each file name is kept once in the order first reported and no message is
    // shown; NichtGespeichertAbholen hands the list back.
    if (m_sammeln) {
        if (!m_gesammelt.contains(datei)) m_gesammelt << datei;
        return;
    }
    // Outside collection each file is reported at most once over the object's life; later reports
    // for it stay silent.
    if (!m_schonGemeldet.insert(datei).second) return;
    platform::Fehlermeldung(ueber ? ueber : HauptWidget(), QStringLiteral("Speichern"),
                            NichtGespeichertText({datei}));
}

void Anwendung::NichtGespeichertSammeln() {
    m_sammeln = true;
    m_gesammelt.clear();
}

QStringList Anwendung::NichtGespeichertAbholen() {
    m_sammeln = false;
    // Returns the collected names and leaves the list empty for the next collection.
    return std::exchange(m_gesammelt, {});
}

// Example: {"a", "b", "c"} gives "a, b und c konnten nicht im Ordner ... gespeichert werden.", and
// a single name takes "konnte"; the folder named is the current directory.
QString NichtGespeichertText(const QStringList& dateien) {
    QString namen = dateien.value(0);
    for (qsizetype i = 1; i < dateien.size(); ++i)
        namen += (i + 1 == dateien.size() ? QStringLiteral(" und ") : QStringLiteral(", ")) + dateien[i];
    return namen + (dateien.size() > 1 ? QStringLiteral(" konnten") : QStringLiteral(" konnte")) +
           QStringLiteral(" nicht im Ordner \"%1\" gespeichert werden.")
               .arg(QDir::toNativeSeparators(QDir::currentPath()));
}

// The first free slot in order is marked taken and its left coordinate returned; 0 when every slot
// is taken.
std::int16_t Anwendung::WindowPosition() {
    for (SlotLage& s : Slots) {
        if (!s.belegt) {
            s.belegt = true;
            return static_cast<std::int16_t>(s.links);
        }
    }
    return 0;
}

// Slot numbers are 1-based indexes, so the left coordinate of the third slot gives 3; 0 when no
// slot has that coordinate.
std::int16_t Anwendung::SlotNummer(int links) const {
    for (std::size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i].links == links) return static_cast<std::int16_t>(i + 1);
    return 0;
}

void Anwendung::SlotFreigeben(std::int16_t slot) {
    // Zero and numbers beyond the slot count are ignored.
    if (slot >= 1 && static_cast<std::size_t>(slot) <= Slots.size())
        Slots[static_cast<std::size_t>(slot - 1)].belegt = false;
}

bool Anwendung::Geoeffnet(Fenster fenster) const {
    switch (fenster) {
        case Fenster::CalcPerf: return CalcPerfOpened;
        case Fenster::CalcTSR: return CalcTSROpened;
        case Fenster::Optimize: return OptimizeOpened;
        default: return false;
    }
}

// Only the three windows with an open flag and slot field are handled; any other returns 0 and
// changes nothing. The window's slot number is found again from the left coordinate it was given.
int Anwendung::RechenfensterOeffnen(Fenster fenster) {
    bool* geoeffnet = Opened(fenster);
    std::int16_t* slot = Slot(fenster);
    if (!geoeffnet || !slot) return 0;
    *geoeffnet = true;
    const int links = WindowPosition();
    *slot = SlotNummer(links);
    return links;
}

void Anwendung::RechenfensterGeschlossen(Fenster fenster) {
    bool* geoeffnet = Opened(fenster);
    std::int16_t* slot = Slot(fenster);
    // A window the main window did not open holds no slot; its recorded
    // number may be that of an earlier opening, now another window's.
    if (!geoeffnet || !slot || !*geoeffnet) return;
    *geoeffnet = false;
    SlotFreigeben(*slot);
    *slot = 0;
}

// Maps the window to its open flag; nullptr for windows that have none, which the callers take as
// not tracked.
bool* Anwendung::Opened(Fenster fenster) {
    switch (fenster) {
        case Fenster::CalcPerf: return &CalcPerfOpened;
        case Fenster::CalcTSR: return &CalcTSROpened;
        case Fenster::Optimize: return &OptimizeOpened;
        default: return nullptr;
    }
}

std::int16_t* Anwendung::Slot(Fenster fenster) {
    switch (fenster) {
        case Fenster::CalcPerf: return &CalcPerfSlot;
        case Fenster::CalcTSR: return &CalcTSRSlot;
        case Fenster::Optimize: return &OptimizeSlot;
        default: return nullptr;
    }
}

}  // namespace telidor::ui
