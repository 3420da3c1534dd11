/*
 * Derives the lost fraction from waiting probability, abandonment split and retry correction.
 */
#include "model/modLostStatisch.h"

#include "model/modLostBusiness.h"

namespace telidor {

double LostStatisch(double A, std::int32_t N, double Pw, std::int32_t ATA, std::int32_t C, double S,
                    const Grundparameter& gp) {
    if (!(A < N)) return 1;
    double roh;
    // Pw alone when neither ATA nor C gives a positive denominator.
    if (C > 0 || (N - A) * ATA > 0)
        roh = (Pw - (N - A) * Pw * ATA / ((N - A) * ATA + C)) * (1 - S) + Pw * S;
    else
        roh = Pw;
    return LostBusiness(roh, gp.RetryProb);
}

}  // namespace telidor
