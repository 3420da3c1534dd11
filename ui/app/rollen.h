// What the main window and the other windows ask of a window, as roles the
// compiler checks: one small interface per duty, combined into the role of
// each window (RolleVon). A window class derives from its role; one that
// forgets a duty stays abstract and cannot be registered.
//
// The duties are virtual bases, so that one object may fill several roles
// (the tests' stand-in fills all of them) and each duty has one overrider.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "calc/geld.h"
#include "dienstplan/eingabe.h"
#include "params/grundparameter_texte.h"
#include "ui/app/fenster.h"

class QWidget;

namespace telidor::ui {

// What the cost/benefit graph draws from the last optimum search.
struct OptimumStand {
    std::int32_t TSROpt = 0;
    calc::Geld Deckungsbeitrag;
    calc::Geld KostenTSR;
};

// --- Duties ------------------------------------------------------------------

// Close the window, running its own closing handling; nothing when closed.
class Schliessbar {
public:
    virtual void Schliessen() = 0;

protected:
    ~Schliessbar() = default;
};

// Show without blocking (creating the window first); an open window comes to
// the front.
class Anzeigbar {
public:
    virtual void Anzeigen() = 0;

protected:
    ~Anzeigbar() = default;
};

// The window's data file. A calculation window writes it only while the main
// window counts it as opened, unless `erzwingen` asks for the write anyway
// (Reset stores the defaults of every calculation window); the other windows
// always write.
class MitDatei {
public:
    virtual void DateiSchreiben(bool erzwingen) = 0;

protected:
    ~MitDatei() = default;
};

// Inputs back to their defaults.
class MitEingaben {
public:
    virtual void InitializeData() = 0;

protected:
    ~MitEingaben() = default;
};

// Appearance back to its defaults.
class MitAussehen {
public:
    virtual void InitializeSettings() = 0;

protected:
    ~MitAussehen() = default;
};

// After a change of a base parameter: empty the result captions.
class MitErgebnissen {
public:
    virtual void ErgebnisseLeeren() = 0;

protected:
    ~MitErgebnissen() = default;
};

// A calculation window opened from the main window: placed in a slot, its
// file read and written, its commands following the base parameters, its
// results emptied by their change.
class Rechenfenster : public virtual Schliessbar,
                      public virtual Anzeigbar,
                      public virtual MitDatei,
                      public virtual MitEingaben,
                      public virtual MitErgebnissen {
public:
    // Creates the window if needed and moves it to the screen position, in
    // twips.
    virtual void Platzieren(int links, int oben) = 0;
    virtual void DateiLesen() = 0;
    // Run by the opening command before the base parameters are checked
    // (captions rebuilt on every use, such as the currency in the captions).
    virtual void VorOeffnen() = 0;
    // Disable the commands that build on a result (Erlang C comparison,
    // marginal values, cost graph).
    virtual void FolgebefehleSperren() = 0;
    // Whether every base parameter is a number: enable or disable the
    // window's calculation commands (and, when false, its follow-on commands).
    virtual void RechnenFreigeben(bool numerisch) = 0;

protected:
    ~Rechenfenster() = default;
};

// --- The main window -------------------------------------------------------------

// The main window, "Eingabe Grundparameter", as the other windows ask it: the
// base parameters of the interval as typed, their check before a calculation,
// the option to show default inputs, and the estimate of the callers'
// patience handed back to it. The windows reach it only through this role.
class HauptRolle {
public:
    // The seven inputs and the interval, as typed.
    virtual GrundparameterTexte Texte() const = 0;
    // The first steps of every calculation command: read the inputs into the
    // application's record, check them and report a rejected record (the
    // main window comes to the front with the input to correct). True when
    // the record is usable.
    virtual bool Prolog() = 0;
    // The check mark of "Standard Eingabewerte anzeigen", which the other
    // windows' InitializeData follows.
    virtual bool StandardEingabewerteAnzeigen() const = 0;
    // The estimate window has closed: `ata`, when the user took the estimate
    // over, goes into the ATA input as a change of a base parameter would
    // (commands enabled, results emptied); either way the main window comes
    // to the front with the focus in that input.
    virtual void SchaetzungUebernehmen(const std::optional<QString>& ata) = 0;

protected:
    ~HauptRolle() = default;
};

// --- Services one window offers the others -------------------------------------

// The performance window's graph command, also run by the main window's
// "Zeichne Grafik".
class Grafikbefehl {
public:
    virtual void GrafikZeichnen() = 0;

protected:
    ~Grafikbefehl() = default;
};

// Performance graph: its own part of being opened by a calculation window
// that has checked the base parameters: mark `TSRPunkt` (negative: none),
// read its settings, set the curve check boxes, draw, show or come to the
// front.
class Leistungsgrafik {
public:
    virtual void GrafikOeffnen(std::int32_t TSRPunkt) = 0;

protected:
    ~Leistungsgrafik() = default;
};

// Cost/benefit graph: shown by the optimisation window after a search,
// drawing the given optimum; an open graph only comes to the front.
class Kostengrafik {
public:
    virtual void GrafikOptOeffnen(const OptimumStand& optimum) = 0;

protected:
    ~Kostengrafik() = default;
};

// Erlang C results: fill with the plain Erlang C values of N TSRs under the
// base parameters as last read, place directly below `aufrufer`, show without
// blocking and record `quelle` in the application object.
class ErlangErgebnisse {
public:
    virtual void ErgebnisseErlangZeigen(std::int32_t N, const QWidget* aufrufer, ErlangQuelle quelle) = 0;

protected:
    ~ErlangErgebnisse() = default;
};

// The day plan's current shift plan (the day-planning window's tab
// "Schichten"): its shifts by weekday (-1 for a plan of one day), start,
// length and count, as the roster takes them for its cover. Empty when no
// plan is shown or the one shown no longer fits its inputs.
class Schichtplanquelle {
public:
    virtual std::vector<dienstplan::GeplanteSchicht> AktuellerSchichtplan() const = 0;

protected:
    ~Schichtplanquelle() = default;
};

// --- Further windows -----------------------------------------------------------

// A window beyond the ones the main window knows by name: a window group that
// brings its own command in the main window's menu "Ausführen" (below the
// separator, in the order the groups are added). It is shown by that command;
// the main window's sequences ask it for whichever of the other duties it
// derives from (MitDatei, MitEingaben, MitAussehen, MitErgebnissen) at the
// places marked Fenster::Weitere. It takes no slot and has no opened flag.
class WeiteresFenster : public virtual Schliessbar, public virtual Anzeigbar {
protected:
    ~WeiteresFenster() = default;
};

// The menu command that shows a further window: its objectName, its text and
// its shortcut (none: Qt::Key_unknown).
struct Menuebefehl {
    const char* name;
    const char* text;
    QKeyCombination taste;
};

// --- The role of each window ---------------------------------------------------

class LeistungsRolle : public Rechenfenster, public virtual Grafikbefehl {
protected:
    ~LeistungsRolle() = default;
};
class GrenzwertRolle : public virtual Schliessbar, public virtual MitErgebnissen {
protected:
    ~GrenzwertRolle() = default;
};
class ErlangRolle : public virtual Schliessbar, public virtual ErlangErgebnisse {
protected:
    ~ErlangRolle() = default;
};
class GrafikRolle : public virtual Schliessbar,
                    public virtual MitDatei,
                    public virtual MitAussehen,
                    public virtual Leistungsgrafik {
protected:
    ~GrafikRolle() = default;
};
class GrafikOptRolle : public virtual Schliessbar,
                       public virtual MitDatei,
                       public virtual MitAussehen,
                       public virtual Kostengrafik {
protected:
    ~GrafikOptRolle() = default;
};
class SchaetzRolle : public virtual Schliessbar,
                     public virtual Anzeigbar,
                     public virtual MitEingaben,
                     public virtual MitDatei {
protected:
    ~SchaetzRolle() = default;
};
class AboutRolle : public virtual Schliessbar, public virtual Anzeigbar {
protected:
    ~AboutRolle() = default;
};
template <Fenster F>
struct RolleVon;
template <> struct RolleVon<Fenster::CalcPerf> { using Typ = LeistungsRolle; };
template <> struct RolleVon<Fenster::CalcTSR> { using Typ = Rechenfenster; };
template <> struct RolleVon<Fenster::Optimize> { using Typ = Rechenfenster; };
template <> struct RolleVon<Fenster::Grenzwert> { using Typ = GrenzwertRolle; };
template <> struct RolleVon<Fenster::ErgebnisseErlang> { using Typ = ErlangRolle; };
template <> struct RolleVon<Fenster::ErgebnisListe> { using Typ = Schliessbar; };
template <> struct RolleVon<Fenster::ErgebnisListeErlang> { using Typ = Schliessbar; };
template <> struct RolleVon<Fenster::Grafik> { using Typ = GrafikRolle; };
template <> struct RolleVon<Fenster::GrafikOpt> { using Typ = GrafikOptRolle; };
template <> struct RolleVon<Fenster::EstimateATA> { using Typ = SchaetzRolle; };
template <> struct RolleVon<Fenster::About> { using Typ = AboutRolle; };

}  // namespace telidor::ui
