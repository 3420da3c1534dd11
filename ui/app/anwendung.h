// The application object: owns the main window, the application-wide
// variables every window reads and writes, and the list of windows that the
// main window opens, clears, resets and closes through their hooks.
//
// A window plugs in by registering a FensterAnschluss under its name. Its
// public members (the state other windows read) live in the window's own
// object, apart from its widget; the widget is created when the window is
// first shown and destroyed when it is closed. Every hook must therefore work
// whether or not the widget exists: InitializeData and DateiSchreiben on a
// closed window work on the stored inputs, Schliessen on a closed window does
// nothing. Which hooks each window must register is fixed in fenster_haken.h.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <set>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "calc/geld.h"
#include "model/grundparameter.h"
#include "ui/app/fenster.h"

class QWidget;

namespace telidor::ui {

class FrmHaupt;
struct Schritt;

// What the cost/benefit graph draws from the last optimum search.
struct OptimumStand {
    std::int32_t TSROpt = 0;
    calc::Geld Deckungsbeitrag;
    calc::Geld KostenTSR;
};

// What a window offers the main window and the other windows. Every hook is
// optional in the struct; which ones a window must fill in is checked by a
// test against the table in fenster_haken.h.
struct FensterAnschluss {
    // Creates the window if needed and moves it to the screen position, in
    // twips (the main window's placing of the calculation windows).
    std::function<void(int left, int top)> Platzieren;
    // The window's part of being opened: its own enabling of commands, then
    // showing it without blocking (an open window comes to the front).
    std::function<void()> Anzeigen;
    // Run by an opening command before the base parameters are checked
    // (captions rebuilt on every use, such as the currency in the captions).
    std::function<void()> VorOeffnen;
    // The window's data file. A calculation window writes it only while the
    // main window counts it as opened, unless `erzwingen` asks for the write
    // anyway (Reset stores the defaults of every calculation window).
    std::function<void()> DateiLesen;
    std::function<void(bool erzwingen)> DateiSchreiben;
    // Inputs back to their defaults; appearance back to its defaults.
    std::function<void()> InitializeData;
    std::function<void()> InitializeSettings;
    // After a change of a base parameter: empty the result captions, and
    // disable the commands that build on a result (Erlang C comparison,
    // marginal values, cost graph).
    std::function<void()> ErgebnisseLeeren;
    std::function<void()> FolgebefehleSperren;
    // Whether every base parameter is a number: enable or disable the
    // window's calculation commands (and, when false, its follow-on commands).
    std::function<void(bool numerisch)> RechnenFreigeben;
    // Close the window, running its own closing handling; nothing when closed.
    std::function<void()> Schliessen;
    // The performance window's graph command, also run by the main window's
    // "Zeichne Grafik".
    std::function<void()> GrafikZeichnen;

    // --- Services one window offers another -------------------------------
    // Performance graph: its own part of being opened by a calculation window
    // that has checked the base parameters: mark `TSRPunkt` (negative: none),
    // read its settings, set the curve check boxes, draw, show or come to the
    // front.
    std::function<void(std::int32_t TSRPunkt)> GrafikOeffnen;
    // Cost/benefit graph: shown by the optimisation window after a search,
    // drawing the given optimum; an open graph only comes to the front.
    std::function<void(const OptimumStand& optimum)> GrafikOptOeffnen;
    // Erlang C results: fill with the plain Erlang C values of N TSRs under
    // the base parameters as last read, place directly below `aufrufer`, show
    // without blocking and record `quelle` in ErgebnisseErlangQuelle.
    std::function<void(std::int32_t N, const QWidget* aufrufer, ErlangQuelle quelle)> ErgebnisseErlangZeigen;
};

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
    void Anschliessen(Fenster fenster, FensterAnschluss anschluss);
    const FensterAnschluss* Anschluss(Fenster fenster) const;

    // Runs a window's hook when the window is registered and has it.
    template <typename... P, typename... A>
    void Rufe(Fenster fenster, std::function<void(P...)> FensterAnschluss::*hook, A&&... args) const {
        if (const FensterAnschluss* a = Anschluss(fenster); a && a->*hook) (a->*hook)(std::forward<A>(args)...);
    }

    // Runs the steps of a sequence in order (the main window's clearing,
    // Reset and shut-down, fenster_haken.h).
    void Ablauf(std::span<const Schritt> schritte) const;

    // The main window; created by the start-up window's first tick.
    FrmHaupt* Haupt() const { return m_haupt.get(); }
    FrmHaupt& HauptErzeugen();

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
    bool Slot1Used = false;
    bool Slot2Used = false;
    bool Slot3Used = false;
    std::int16_t CalcPerfSlot = 0;
    std::int16_t CalcTSRSlot = 0;
    std::int16_t OptimizeSlot = 0;
    // Which window filled the Erlang C results last.
    ErlangQuelle ErgebnisseErlangQuelle = ErlangQuelle::Keine;
    // Colour picker protocol between a graph window and the picker.
    std::int16_t ColorRequest = 0;
    std::int32_t ChosenColor = 0;  // red in the lowest byte, then green, blue
    bool ColorPickerDone = false;
    bool ColorPickerCancelled = false;

    // The help file, fixed once at start-up: the program's folder +
    // "telidor01help.chm".
    QString HilfeDatei;

    // --- Window slots below the main window -----------------------------
    // Left edges in twips of the three slots, and their top.
    static constexpr std::array<int, 3> kSlotLinks{300, 5100, 9900};
    static constexpr int kSlotOben = 4320;

    // Takes the lowest free slot and returns its left edge; 0 when all three
    // are taken (no slot is taken then).
    std::int16_t WindowPosition();
    // The slot number (1..3) of a left edge WindowPosition returned; 0 for none.
    static std::int16_t SlotNummer(int links);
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

    std::array<std::unique_ptr<FensterAnschluss>, kFensterAnzahl> m_anschluesse;
    std::unique_ptr<FrmHaupt> m_haupt;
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
