#include "model/modP.h"
double telidor::P(double, std::int32_t) { return 1.0; }
