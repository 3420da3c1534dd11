// Performance of a given number of TSRs under the abandonment model: the
// metrics of one count, their display texts, and the "Berechne" command of the
// performance window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/meldung.h"
#include "calc/zahlformat.h"
#include "model/grundparameter.h"

namespace telidor::calc {

struct LeistungsWerte {
    double Lost = 0;              // lost-call fraction
    double LostSofortAnteil = 0;  // share lost through immediate hang-ups
    double A = 0;                 // load still served, Erlangs
    double P0 = 0;                // probability of waiting
    std::int32_t b = 0;           // time constant of the queue, seconds
    double SL = 0;
    double OCC = 0;
    bool overloaded = false;      // 0.999 × N < A
    // Only when not overloaded:
    std::optional<double> Q, TKLD, ASA;
};

// All metrics of N TSRs (N ≥ 0) for an accepted record.
LeistungsWerte CalcPerfMetrics(std::int32_t N, const Grundparameter& gp);

// The same when the lost fraction of N TSRs, LostDynamisch for the record's
// parameters, and its probability of waiting P(BusyTSR(…, Lost), N) are
// already at hand.
LeistungsWerte CalcPerfMetricsAus(std::int32_t N, double Lost, double Pw, const Grundparameter& gp);

// The share of the handling time spent talking, Talktime ÷ AHT: wrap-up
// holds no line, so only this share of the busy TSRs counts in the trunk load.
double TalkanteilVon(const Grundparameter& gp);

// The share of the offered calls lost through callers who hang up at once,
// for the lost fraction `Lost` of N TSRs and its probability of waiting
// Pw = P(BusyTSR(…, Lost), N). Callers who hang up call again with RetryProb;
// when every one of them calls again (RetryProb = 1) the share is Pw × LostSofort.
double SofortAnteil(double Lost, double Pw, const Grundparameter& gp);

// The trunk load: waiting callers, talking TSRs and callers on the line until
// they abandon (x is the share of callers who abandon after waiting).
double TrunkLoad(double P0, double Q, double A, double Talkanteil, double x, const Grundparameter& gp);

// The six metric texts of a results panel, in the order SL, LC, OCC, TKLD, ASA, P(0).
struct KennzahlTexte {
    std::string SL, LC, OCC, TKLD, ASA, P0;
};
using LeistungsTexte = KennzahlTexte;

// The captions beside the count and the six metrics of a results panel. The
// performance window writes "Durchschnittl."; the other panels' caption reads
// "Durchschittl.".
struct KennzahlBeschriftungen {
    const char* TSR = "Anzahl TSRs:";
    const char* SL = "Service Level:";
    const char* LC = "Lost Calls:";
    const char* OCC = "Auslastung:";
    const char* TKLD = "Trunk Load:";
    const char* ASA = "Durchschittl. Wartezeit:";
    const char* P0 = "Wahrscheinlichkeit, dass Wartezeit auftritt:";
};
inline constexpr KennzahlBeschriftungen kBeschriftungen{};
inline constexpr KennzahlBeschriftungen kBeschriftungenLeistung{.ASA = "Durchschnittl. Wartezeit:"};

// What a panel shows for zero TSRs: the performance window shows the
// occupancy of 100 %, "zu hoch" and "unendlich"; the staffing and optimisation
// windows show "nicht def.", "unendlich" and "unendlich".
enum class OhneTSR { WieLeistungsfenster, NichtDefiniert };

// The six texts of N TSRs for every results panel: percent texts, the trunk
// load and ASA as numbers, "zu hoch" for an overloaded count.
KennzahlTexte KennzahlAnzeige(const LeistungsWerte& w, std::int32_t N, OhneTSR ohne, const ZahlFormat& f);

// The texts of the performance window.
LeistungsTexte LeistungsAnzeige(const LeistungsWerte& w, std::int32_t N, const ZahlFormat& f);

// What "Berechne" of the performance window does with its count box.
struct LeistungsBefehl {
    enum class Art { Einzeln, Liste, Abgelehnt } art = Art::Liste;
    std::optional<std::string> rewrittenTSR;  // count written back when the text had a fraction
    std::optional<Ablehnung> meldung;           // with Abgelehnt
    std::int32_t TSR = 0;
    double Talkanteil = 0;
    LeistungsWerte werte;                     // with Einzeln
    LeistungsTexte texte;                     // with Einzeln
};

// `zahl` is the count box read as a number (nullopt when it is no number, which
// asks for the result list; the list itself is built by Ergebnisliste).
LeistungsBefehl BerechneLeistung(std::optional<double> zahl, const Grundparameter& gp, const ZahlFormat& f);

// The count the performance graph marks for the count box read as a number:
// rounded as "Berechne" rounds it, with no range test; -1 (no mark) when the
// box holds no number or a count beyond 32 bits.
std::int32_t TSRPunktAus(std::optional<double> zahl);

inline constexpr const char* kTsrZuHoch =
    "Die Anzahl TSRs im Verhältnis zu den eingegebenen Grundparametern ist zu hoch. Bitte kleineren Wert "
    "eingeben.";
inline constexpr const char* kTsrNegativ = "Die Anzahl TSRs darf nicht negativ sein. Bitte Eingabe ändern.";

}  // namespace telidor::calc
