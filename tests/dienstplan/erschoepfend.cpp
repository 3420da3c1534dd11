/*
 * Finds the least objective of a roster problem by trying everything. For each person it lists
 * every day-by-day sequence of shift types that the per-person checker accepts, with that
 * sequence's wish and change cost. It then tries every combination of one kept sequence per
 * person. A shared count of people per day and type is raised and lowered around each recursive
 * step, so the cover cost is added only once a combination is complete.
 */
#include "tests/dienstplan/erschoepfend.h"

#include <algorithm>
#include <limits>

#include "tests/dienstplan/pruefer.h"

namespace telidor::dienstplan::test {

std::optional<long long> Erschoepfend(const Problem& p) {
    const int P = static_cast<int>(p.personal.size()), T = p.tage, S = static_cast<int>(p.arten.size());
    // Per person: every sequence that keeps the rules, with its wishes' and changes' cost.
    std::vector<std::vector<std::pair<std::vector<int>, long long>>> folgen(static_cast<std::size_t>(P));
    for (int q = 0; q < P; ++q) {
        std::vector<int> tage(static_cast<std::size_t>(T), -1);
        // Counts through all (S+1)^T sequences like an odometer, with -1 (day off) as the lowest
        // digit and day 0 turning fastest; with T=2 and S=2 that is 9 sequences.
        for (;;) {
            if (PruefePerson(p, q, tage).empty()) {
                folgen[static_cast<std::size_t>(q)].emplace_back(tage, PersonKosten(p, q, tage));
            }
            // Days already at the last type roll back to -1 and carry: {1, 0} with S=2 becomes
            // {-1, 1}. When every day is at S-1 the carry runs past the end and the listing stops.
            int i = 0;
            while (i < T && tage[static_cast<std::size_t>(i)] == S - 1) tage[static_cast<std::size_t>(i++)] = -1;
            if (i == T) break;
            ++tage[static_cast<std::size_t>(i)];
        }
        // One person with no valid sequence makes the whole problem infeasible.
        if (folgen[static_cast<std::size_t>(q)].empty()) return std::nullopt;
    }
    // Index d*S+s counts the people on type s on day d in the combination being built.
    std::vector<int> geplant(static_cast<std::size_t>(T) * S, 0);
    long long beste = std::numeric_limits<long long>::max();
    const auto abdeckung = [&] {
        long long k = 0;
        for (const Deckung& c : p.bedarf) {
            const int d = c.tag - p.beginn;
            if (d < 0 || d >= T) continue;
            const long long n = geplant[static_cast<std::size_t>(d) * S + c.schicht];
            k += std::max(0LL, c.bedarf - n) * c.gewichtUnter + std::max(0LL, n - c.bedarf) * c.gewichtUeber;
        }
        return k;
    };
    const auto suche = [&](auto&& selbst, int q, long long kosten) -> void {
        if (q == P) {
            beste = std::min(beste, kosten + abdeckung());
            return;
        }
        // Each person's sequences already keep that person's hard rules, so only cover is left to
        // count at a leaf.
        for (const auto& [tage, k] : folgen[static_cast<std::size_t>(q)]) {
            for (int d = 0; d < T; ++d)
                if (tage[static_cast<std::size_t>(d)] >= 0) ++geplant[static_cast<std::size_t>(d) * S + tage[static_cast<std::size_t>(d)]];
            selbst(selbst, q + 1, kosten + k);
            // Undoing the counts after the call keeps them right for the next sequence of the same
            // person.
            for (int d = 0; d < T; ++d)
                if (tage[static_cast<std::size_t>(d)] >= 0) --geplant[static_cast<std::size_t>(d) * S + tage[static_cast<std::size_t>(d)]];
        }
    };
    suche(suche, 0, 0);
    return beste;
}

}  // namespace telidor::dienstplan::test
