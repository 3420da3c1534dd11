// Erlang C: the probability that a call has to wait.
#pragma once

#include <cstddef>
#include <cstdint>

namespace telidor {

// Probability that a call must wait with load A (Erlangs) and N TSRs; 1 when
// A ≥ N (including N ≤ 0). The series Σ A^k/k! is summed upward from k = 0.
double P(double A, std::int32_t N);

// The same for several (A, N) pairs at once, bit for bit equal to P for each
// pair. The sums of different pairs are independent, so interleaving them
// keeps the divider busy instead of waiting on one chain of divisions.
void PMehrere(const double* A, const std::int32_t* N, std::size_t anzahl, double* ergebnis);

// P(A, 1), P(A, 2), … for one load in turn. The series of P(A, N + 1) extends
// that of P(A, N) by one term, so walking upward costs one step per count;
// every value is bit for bit P(A, N).
class PFolge {
public:
    explicit PFolge(double A) : m_last(A) {}
    // P(A, N) for the next N, starting at N = 1.
    double naechstes();

private:
    double m_last;  // A, the load in Erlangs
    double m_term = 1, m_summe = 1;  // after the steps 1..N−1 of the current N
    std::int32_t m_tsr = 0;  // N, the TSR count of the value last returned
};

}  // namespace telidor
