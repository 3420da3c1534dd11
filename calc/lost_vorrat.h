// Lost fractions of consecutive TSR counts, computed on demand in blocks so
// that the bisections of neighbouring counts run side by side. A search that
// walks upward count by count asks for each count once or twice (N and N + 1);
// each is computed once per command.
#pragma once

#include <cstdint>
#include <vector>

#include "model/grundparameter.h"

namespace telidor::calc {

class LostVorrat {
public:
    explicit LostVorrat(const Grundparameter& gp) : m_gp(gp) {}
    // LostDynamisch for N TSRs (N ≥ 0) and the record's parameters.
    double operator()(std::int32_t N);
    // The probability of waiting at that lost fraction, P(BusyTSR(…, Lost), N).
    double pw(std::int32_t N);

private:
    void fuellen(std::int32_t N);
    const Grundparameter& m_gp;
    std::vector<double> m_werte, m_pw;  // index N
};

}  // namespace telidor::calc
