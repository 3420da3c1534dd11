// The application object: owns the main window, the application-wide
// variables every window reads and writes, and the windows that the main
// window opens, clears, resets and closes. It knows the main window only by
// its role (rollen.h); the window itself is made by its group (ui/main).
//
// A window plugs in by registering itself under its name with the role the
// name asks for (rollen.h): Anschliessen<Fenster::CalcPerf>(fenster); a window
// the main window does not know by name is added with the menu command that
// shows it: Hinzufuegen(fenster, befehl). Each window group's registration is
// called once at start-up (FensterAnschliessen, made from the list of groups
// in ui/CMakeLists.txt). Its public members (the state other windows read)
// live in the window's own object, apart from its widget; the widget is
// created when the window is first shown and destroyed when it is closed.
// Every duty must therefore work whether or not the widget exists:
// InitializeData and DateiSchreiben on a closed window work on the stored
// inputs, Schliessen on a closed window does nothing. Asking an unregistered
// window for a duty is a programming error: the program and every test
// register all windows.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <set>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/grundparameter.h"
#include "ui/app/fenster.h"
#include "ui/app/rollen.h"

class QWidget;

namespace telidor::ui {

struct Schritt;

class Anwendung {
public:
    // The one application object; created in main (or in a test), reached by
    // every window through Instanz().
    Anwendung();
    ~Anwendung();
    Anwendung(const Anwendung&) = delete;
    Anwendung& operator=(const Anwendung&) = delete;

    static Anwendung& Instanz();

    // --- Windows -----------------------------------------------------------
    // Registers `fenster` under F, with its role; `halter` keeps the object
    // alive as long as the registration (empty: the caller keeps it). A later
    // registration of the same name replaces the earlier one.
    template <Fenster F, typename T>
    void Anschliessen(T& fenster, std::shared_ptr<void> halter = {}) {
        using R = typename RolleVon<F>::Typ;
        static_assert(std::is_base_of_v<R, T>, "the window does not fill the role of its name");
        R& rolle = fenster;
        Eintrag& e = m_fenster[static_cast<std::size_t>(F)];
        e = Eintrag{};
        e.halter = std::move(halter);
        if constexpr (std::is_base_of_v<Schliessbar, R>) e.schliessbar = &rolle;
        if constexpr (std::is_base_of_v<Anzeigbar, R>) e.anzeigbar = &rolle;
        if constexpr (std::is_base_of_v<MitDatei, R>) e.datei = &rolle;
        if constexpr (std::is_base_of_v<MitEingaben, R>) e.eingaben = &rolle;
        if constexpr (std::is_base_of_v<MitAussehen, R>) e.aussehen = &rolle;
        if constexpr (std::is_base_of_v<MitErgebnissen, R>) e.ergebnisse = &rolle;
        if constexpr (std::is_base_of_v<Rechenfenster, R>) e.rechnen = &rolle;
        if constexpr (std::is_base_of_v<Grafikbefehl, R>) m_grafikbefehl = &rolle;
        if constexpr (std::is_base_of_v<Leistungsgrafik, R>) m_leistungsgrafik = &rolle;
        if constexpr (std::is_base_of_v<Kostengrafik, R>) m_kostengrafik = &rolle;
        if constexpr (std::is_base_of_v<ErlangErgebnisse, R>) m_erlang = &rolle;
    }

    // Adds a further window with the menu command that shows it (rollen.h);
    // a later addition under the same command replaces the earlier one.
    template <typename T>
    void Hinzufuegen(std::shared_ptr<T> fenster, const Menuebefehl& befehl) {
        static_assert(std::is_base_of_v<WeiteresFenster, T>, "a further window is a WeiteresFenster");
        Eintrag e;
        T& f = *fenster;
        e.halter = std::move(fenster);
        e.schliessbar = &f;
        e.anzeigbar = &f;
        if constexpr (std::is_base_of_v<MitDatei, T>) e.datei = &f;
        if constexpr (std::is_base_of_v<MitEingaben, T>) e.eingaben = &f;
        if constexpr (std::is_base_of_v<MitAussehen, T>) e.aussehen = &f;
        if constexpr (std::is_base_of_v<MitErgebnissen, T>) e.ergebnisse = &f;
        if constexpr (std::is_base_of_v<Schichtplanquelle, T>) m_schichtplan = &f;
        WeiteresEintragen(befehl, std::move(e));
    }
    // The menu commands of the further windows, in the order they were added.
    std::vector<Menuebefehl> WeitereBefehle() const;
    // Shows the further window of the command named `name`.
    void WeiteresAnzeigen(const char* name) const;

    // Whether a window is registered under the name.
    bool Angeschlossen(Fenster fenster) const { return m_fenster[static_cast<std::size_t>(fenster)].schliessbar; }

    // A window's duties, by its name; each window has those of its role.
    void Schliessen(Fenster fenster) const;
    void Anzeigen(Fenster fenster) const;
    Rechenfenster& Rechnend(Fenster fenster) const;

    // The services the windows offer each other.
    Grafikbefehl& GrafikBefehl() const;
    Leistungsgrafik& LeistungsGrafik() const;
    Kostengrafik& KostenGrafik() const;
    ErlangErgebnisse& ErgebnisseErlang() const;
    // The day plan's current shift plan; null when no window offers one.
    const Schichtplanquelle* Schichtplan() const { return m_schichtplan; }

    // Runs the steps of a sequence in order (the main window's clearing,
    // Reset and shut-down, fenster_haken.h).
    void Ablauf(std::span<const Schritt> schritte) const;

    // The main window as the other windows ask it; null until the start-up
    // window's first tick has created it.
    HauptRolle* Haupt() const { return m_hauptrolle; }
    // The main window as the parent of the windows it opens; null until then.
    QWidget* HauptWidget() const { return m_haupt.get(); }
    // Takes over the main window its group has made (ui/main): a widget that
    // fills the main window's role. It lives until the application object
    // goes, and goes first.
    template <typename T>
    T& HauptEinsetzen(std::unique_ptr<T> fenster) {
        static_assert(std::is_base_of_v<HauptRolle, T>, "the main window fills the role HauptRolle");
        T& f = *fenster;
        m_hauptrolle = &f;
        m_haupt = std::move(fenster);
        return f;
    }

    // A window group's own object for the whole application (such as the
    // colour picker's requests of the graph windows): made from the
    // application object on first use, kept until the application object
    // goes. Only the group knows its type.
    template <typename T>
    T& Gruppenobjekt() {
        std::shared_ptr<void>& p = m_gruppenobjekte[std::type_index(typeid(T))];
        if (!p) p = std::make_shared<T>(*this);
        return *static_cast<T*>(p.get());
    }

    // The start-up window while it exists.
    QPointer<QWidget> Splash;

    // --- Data files not written -------------------------------------------
    // A window's data file that could not be written (full disk, read-only
    // folder): told once per file in a message box over `ueber` (else the
    // main window); while the program ends, gathered instead for the one
    // message the main window shows last.
    void NichtGespeichert(const QString& datei, QWidget* ueber = nullptr);
    // From now on files not written are gathered; the second call hands them
    // over and ends the gathering.
    void NichtGespeichertSammeln();
    QStringList NichtGespeichertAbholen();

    // --- Main window's public members ------------------------------------
    // The base parameters as the last calculation command read them.
    telidor::Grundparameter Grundparameter;
    // Whether all seven base parameters were numbers at the last change: the
    // state of every calculation command, for windows opened later.
    bool RechnenFreigegeben = false;

    // --- Application-wide variables ----------------------------------------
    QString WaehrungsSymbol;  // "$", "€", "£", "¥" or empty
    bool CalcPerfOpened = false;
    bool CalcTSROpened = false;
    bool OptimizeOpened = false;
    // The slot (1..3) each calculation window holds; 0 for none.
    std::int16_t CalcPerfSlot = 0;
    std::int16_t CalcTSRSlot = 0;
    std::int16_t OptimizeSlot = 0;
    // Which window filled the Erlang C results last.
    ErlangQuelle ErgebnisseErlangQuelle = ErlangQuelle::Keine;

    // The help file, fixed once at start-up: the program's folder +
    // "telidor01help.chm".
    QString HilfeDatei;

    // --- Window slots below the main window -----------------------------
    // The three places side by side below the main window where the
    // calculation windows open, left to right: the left edge in twips, and
    // whether a window holds the place. All three share one top.
    struct SlotLage {
        const int links;
        bool belegt = false;
    };
    std::array<SlotLage, 3> Slots{{{300, false}, {5100, false}, {9900, false}}};
    static constexpr int kSlotOben = 4320;

    // Takes the lowest free slot and returns its left edge; 0 when all three
    // are taken (no slot is taken then).
    std::int16_t WindowPosition();
    // The slot number (1..3) of a left edge WindowPosition returned; 0 for none.
    std::int16_t SlotNummer(int links) const;
    // Frees slot 1..3; other numbers free nothing.
    void SlotFreigeben(std::int16_t slot);

    // The opened flag of a calculation window (CalcPerf, CalcTSR, Optimize);
    // false for any other window.
    bool Geoeffnet(Fenster fenster) const;
    // A calculation window is opened by the main window: sets its opened
    // flag, takes the lowest free slot and records its number (0 when every
    // slot was taken, so that closing frees no other window's slot). Returns
    // the slot's left edge (0 when none).
    int RechenfensterOeffnen(Fenster fenster);
    // A calculation window has closed: clears its opened flag and frees the
    // slot it recorded. The one place where both are released.
    void RechenfensterGeschlossen(Fenster fenster);

    // Ends the program at once (no further event, no window's own closing
    // handling). Replaceable for tests.
    std::function<void()> ProgrammBeenden;

private:
    bool* Opened(Fenster fenster);
    std::int16_t* Slot(Fenster fenster);

    // A registered window's duties; null where its role has none.
    struct Eintrag {
        std::shared_ptr<void> halter;
        Schliessbar* schliessbar = nullptr;
        Anzeigbar* anzeigbar = nullptr;
        MitDatei* datei = nullptr;
        MitEingaben* eingaben = nullptr;
        MitAussehen* aussehen = nullptr;
        MitErgebnissen* ergebnisse = nullptr;
        Rechenfenster* rechnen = nullptr;
    };
    // The entry of a registered window; a window asked for before it was
    // registered ends the program with its name.
    const Eintrag& Registriert(Fenster fenster) const;
    // The step's duty run on one window, when it has the duty.
    static void Ausfuehren(const Schritt& schritt, const Eintrag& e);
    void WeiteresEintragen(const Menuebefehl& befehl, Eintrag e);
    // The further window of the command named `name`; null when none.
    const Eintrag* Weiteres(const char* name) const;
    template <typename P>
    static P& Vorhanden(P* p, const char* was);

    std::array<Eintrag, kFensterAnzahl> m_fenster;
    std::vector<std::pair<Menuebefehl, Eintrag>> m_weitere;
    Grafikbefehl* m_grafikbefehl = nullptr;
    Leistungsgrafik* m_leistungsgrafik = nullptr;
    Kostengrafik* m_kostengrafik = nullptr;
    ErlangErgebnisse* m_erlang = nullptr;
    std::map<std::type_index, std::shared_ptr<void>> m_gruppenobjekte;
    Schichtplanquelle* m_schichtplan = nullptr;
    // The main window after the group objects, so that it goes first.
    std::unique_ptr<QWidget> m_haupt;
    HauptRolle* m_hauptrolle = nullptr;
    std::set<QString> m_schonGemeldet;  // files told about in this session
    bool m_sammeln = false;
    QStringList m_gesammelt;
};

// "A konnte" / "A und B konnten" / "A, B und C konnten" … "nicht im Ordner
// "…" gespeichert werden.", the folder being the current one.
QString NichtGespeichertText(const QStringList& dateien);

// Registers the windows of the program with the application object (called
// once at start-up); each window group adds its registration here.
void FensterAnschliessen(Anwendung& app);

}  // namespace telidor::ui
