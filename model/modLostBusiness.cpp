/*
 * Turns a per-attempt loss probability into the finally lost share.
 */
#include "model/modLostBusiness.h"

namespace telidor {

double LostBusiness(double L, double R) {
    if (L * R < 1) return L * (1 - R) / (1 - L * R);
    return L;
}

}  // namespace telidor
