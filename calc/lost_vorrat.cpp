#include "calc/lost_vorrat.h"

#include "model/modLostDynamisch.h"

namespace telidor::calc {

double LostVorrat::operator()(std::int32_t N) {
    fuellen(N);
    return werte_[static_cast<std::size_t>(N)];
}

double LostVorrat::pw(std::int32_t N) {
    fuellen(N);
    return pw_[static_cast<std::size_t>(N)];
}

void LostVorrat::fuellen(std::int32_t N) {
    const auto index = static_cast<std::size_t>(N);
    if (index >= werte_.size()) {
        // Sixteen counts at a time (two full groups of side-by-side bisections):
        // the searches usually go on upward.
        const std::size_t von = werte_.size();
        const std::size_t bis = index + 15;
        std::vector<std::int32_t> ns;
        for (std::size_t n = von; n <= bis; ++n) ns.push_back(static_cast<std::int32_t>(n));
        werte_.resize(bis + 1);
        pw_.resize(bis + 1);
        LostDynamischMehrere(gp_.AHT, gp_.Anzahl, gp_.Laenge, ns.data(), ns.size(), gp_.ATA, gp_.LostSofort, gp_,
                             werte_.data() + von, pw_.data() + von);
    }
}

}  // namespace telidor::calc
