/*
 * Mean wait over all calls, from the probability of waiting, the load and the queue's time
 * constant.
 */
#include "model/modASA.h"

namespace telidor {

double ASA(double P, double A, std::int32_t N, double T) {
    // For example, P 0.5, T 180, N 10 and A 8 give 0.5 × 180 ÷ 2 = 45 seconds.
    return A < N ? P * T / (N - A) : kUnbegrenzt;
}

}  // namespace telidor
