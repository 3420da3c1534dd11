// How agents who can take several queues divide their time so that every
// queue gets its TSRs: a flow from the profiles (as many as are planned) to
// the skills (as many as each queue needs). Requirements and divisions are
// counted in hundredths of a TSR, so that a queue may need part of an agent
// (0,5 TSR of a small queue) and every sum stays exact.
#pragma once

#include <optional>
#include <vector>

namespace telidor::skills {

// Hundredths in one TSR, one agent's time.
inline constexpr long long kHundertstel = 100;

// A profile of agents: the skills they can take (indices into the list of
// skills, each once) and the cost of one agent for one interval.
struct Profil {
    std::vector<int> faehigkeiten;
    double kosten = 0;
};

// The time of each profile's agents on each of its skills, in hundredths of
// an agent, in the order of Profil::faehigkeiten.
using Aufteilung = std::vector<std::vector<long long>>;

// A division of the time of `anzahl[p]` whole agents of each profile that
// gives every skill `bedarf[s]` hundredths of a TSR, each exactly; none when
// there is none.
std::optional<Aufteilung> Teile(const std::vector<Profil>& profile, const std::vector<long long>& anzahl,
                                const std::vector<long long>& bedarf);

}  // namespace telidor::skills
