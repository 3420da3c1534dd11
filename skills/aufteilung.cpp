/*
 * Teile divides the agents' time by maximum flow: from a source to each profile with anzahl[p]
 * agents' hundredths, from the profile on to each of its skills, and from each skill to a sink
 * with its need as the limit. The division exists only when the flow saturates every skill's arc;
 * the flow on the profile-to-skill arcs is then the division. Netz stores each arc beside its
 * reverse, so the flow along an arc is the capacity its reverse has taken up.
 */
#include "skills/aufteilung.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>

namespace telidor::skills {

namespace {

// A flow network with shortest augmenting paths (Edmonds–Karp): the number of
// augmentations depends on the size of the network, not on the counts.
class Netz {
public:
    explicit Netz(std::size_t knoten) : m_aus(knoten) {}

    // An arc and its reverse; returns the arc's index.
    std::size_t Kante(std::size_t von, std::size_t nach, long long kapazitaet) {
        // The arc sits at an even index and its reverse at the next odd one, so k ^ 1 always finds
        // the partner.
        m_kanten.push_back({nach, kapazitaet});
        m_aus[von].push_back(m_kanten.size() - 1);
        m_kanten.push_back({von, 0});
        m_aus[nach].push_back(m_kanten.size() - 1);
        return m_kanten.size() - 2;
    }

    long long MaxFluss(std::size_t quelle, std::size_t senke) {
        long long gesamt = 0;
        for (;;) {
            // A fresh breadth-first search for each augmentation finds a shortest path in arcs.
            std::vector<std::size_t> ueber(m_aus.size(), kKeine);  // the arc a node was reached by
            std::deque<std::size_t> offen{quelle};
            while (!offen.empty() && ueber[senke] == kKeine) {
                const std::size_t v = offen.front();
                offen.pop_front();
                for (const std::size_t k : m_aus[v]) {
                    const std::size_t w = m_kanten[k].nach;
                    // The source is never marked, so the walk back along the path stops there.
                    if (m_kanten[k].rest > 0 && w != quelle && ueber[w] == kKeine) {
                        ueber[w] = k;
                        offen.push_back(w);
                    }
                }
            }
            // No augmenting path is left, so the flow is maximal.
            if (ueber[senke] == kKeine) return gesamt;
            long long engpass = std::numeric_limits<long long>::max();
            // The reverse arc of the arc that reached v points back to v's predecessor on the
            // path.
            for (std::size_t v = senke; v != quelle; v = m_kanten[ueber[v] ^ 1].nach)
                engpass = std::min(engpass, m_kanten[ueber[v]].rest);
            for (std::size_t v = senke; v != quelle; v = m_kanten[ueber[v] ^ 1].nach) {
                m_kanten[ueber[v]].rest -= engpass;
                m_kanten[ueber[v] ^ 1].rest += engpass;
            }
            gesamt += engpass;
        }
    }

    // The flow on an arc: what its reverse has taken up.
    long long Fluss(std::size_t kante) const { return m_kanten[kante ^ 1].rest; }

private:
    static constexpr std::size_t kKeine = std::numeric_limits<std::size_t>::max();
    struct Bogen {
        std::size_t nach;
        long long rest;
    };
    std::vector<Bogen> m_kanten;
    std::vector<std::vector<std::size_t>> m_aus;
};

}  // namespace

std::optional<Aufteilung> Teile(const std::vector<Profil>& profile, const std::vector<long long>& anzahl,
                                const std::vector<long long>& bedarf) {
    // Nodes: the source, one per profile, one per skill, the sink.
    const std::size_t quelle = 0, senke = 1 + profile.size() + bedarf.size();
    const auto skill = [&](int s) { return 1 + profile.size() + static_cast<std::size_t>(s); };
    Netz netz(senke + 1);
    std::vector<std::vector<std::size_t>> kanten(profile.size());
    for (std::size_t p = 0; p < profile.size(); ++p) {
        // Each agent gives kHundertstel hundredths. The profile-to-skill arcs get the same
        // capacity, so the only limit is the profile's own supply.
        netz.Kante(quelle, 1 + p, anzahl[p] * kHundertstel);
        for (const int s : profile[p].faehigkeiten)
            kanten[p].push_back(netz.Kante(1 + p, skill(s), anzahl[p] * kHundertstel));
    }
    long long summe = 0;
    for (std::size_t s = 0; s < bedarf.size(); ++s) {
        // Capping each skill at its need means the total reaches summe only when every skill gets
        // exactly its need.
        netz.Kante(skill(static_cast<int>(s)), senke, bedarf[s]);
        summe += bedarf[s];
    }
    // One profile with one agent and two skills needing 50 and 60 gives at most 100 < 110, so
    // nullopt.
    if (netz.MaxFluss(quelle, senke) != summe) return std::nullopt;
    Aufteilung a(profile.size());
    for (std::size_t p = 0; p < profile.size(); ++p)
        for (const std::size_t k : kanten[p]) a[p].push_back(netz.Fluss(k));
    return a;
}

}  // namespace telidor::skills
