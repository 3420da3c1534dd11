// A roster to be made: the horizon, the inputs, and what follows from them
// for each person, day and shift type. Standard library only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dienstplan/eingabe.h"

namespace telidor::dienstplan {

struct Problem {
    int beginn = 0;  // the first date
    int tage = 0;
    int ruhezeit = 11 * 60;  // minutes; 0: no rest time
    std::vector<Schichtart> arten;
    std::vector<Person> personal;
    std::vector<Wunsch> wuensche;  // dates outside the horizon are passed over
    std::vector<Deckung> bedarf;   // likewise
    std::optional<Vorher> vorher;
    std::vector<Festlegung> fest;  // pins; dates outside the horizon are passed over
    // A roster to stay close to ([person][day], LiesVorlage): each cell that
    // differs from a named one costs `aenderungsgewicht`, like a wish.
    std::optional<std::vector<std::vector<int>>> vorlage;
    long long aenderungsgewicht = 1;
};

// Who works which shift type on which day: [person][day] the type, -1 off.
using Zuteilung = std::vector<std::vector<int>>;

// The rules of a problem as the model and the searches use them.
class Regelwerk {
public:
    explicit Regelwerk(const Problem& p);

    const Problem& problem() const { return m_p; }
    int personen() const { return static_cast<int>(m_p.personal.size()); }
    int tage() const { return m_p.tage; }
    int arten() const { return static_cast<int>(m_p.arten.size()); }

    // Shift type `t` may not follow type `s` worked `abstand` (1 or 2) days earlier.
    bool verboten(int s, int t, int abstand) const { return m_verboten[Index(s, t, abstand)]; }
    // The person may work the type that day: skill, Max_Schichten 0, a day off,
    // a pin, and what the days before the horizon leave open.
    bool erlaubt(int p, int d, int s) const { return m_erlaubt[(static_cast<std::size_t>(p) * tage() + d) * arten() + s]; }
    // The days before the horizon known for the person, oldest first (-1 off); empty when unknown.
    const std::vector<int>& vorher(int p) const { return m_vorher[static_cast<std::size_t>(p)]; }
    // The person's pin that day: the type to work, -1 off, kUngenannt none.
    int fest(int p, int d) const { return m_fest[static_cast<std::size_t>(p) * tage() + d]; }
    // The weight of the person's wishes not kept (and of a change against the
    // roster to stay close to) when working type `s` that
    // day (-1: off).
    long long wunschKosten(int p, int d, int s) const {
        return m_wunsch[(static_cast<std::size_t>(p) * tage() + d) * (arten() + 1) + (s < 0 ? arten() : s)];
    }
    // The cover of a day and type: heads, weight short, weight over (zeros when none is asked).
    struct Zelle {
        int bedarf = 0;
        long long unter = 0, ueber = 0;
    };
    const Zelle& zelle(int d, int s) const { return m_zellen[static_cast<std::size_t>(d) * arten() + s]; }

private:
    void Festlegen();    // the pins into m_fest and m_erlaubt
    void Aenderungen();  // the change weight into m_wunsch
    std::size_t Index(int s, int t, int abstand) const {
        return (static_cast<std::size_t>(abstand - 1) * arten() + s) * arten() + t;
    }
    const Problem& m_p;
    std::vector<char> m_verboten, m_erlaubt;
    std::vector<std::vector<int>> m_vorher;
    std::vector<int> m_fest;
    std::vector<Zelle> m_zellen;
    // Per person and day: the weight paid when working each type (index s),
    // and when off (index arten()).
    std::vector<long long> m_wunsch;
};

// Why no roster can keep the hard rules, found before searching; empty when
// nothing speaks against one.
std::string Vorpruefung(const Regelwerk& r);

}  // namespace telidor::dienstplan
