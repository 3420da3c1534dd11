/*
 * Whole-number rounding and the checks the input texts pass. Each check calls the platform's
 * ZahlLeser and decides only what the value it returns means.
 */
#include "params/zahlen.h"

#include <cmath>
#include <limits>

namespace telidor {

std::optional<std::int32_t> GanzeZahl(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // nearbyint rounds in the current mode, which is to-nearest-even.
    const double r = std::nearbyint(value);
    // Checked after rounding: 2147483647.4 rounds to the maximum and fits, while 2147483647.6
    // rounds past it and fails.
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

bool IstGanzzahlText(const std::string& text, const ZahlLeser& leser) {
    const auto v = leser(text);
    return v && GanzeZahl(*v).has_value();
}

std::string GanzzahlMangel(const std::string& text, const ZahlLeser& leser) {
    const auto v = leser(text);
    if (!v || !std::isfinite(*v)) return "ist keine Zahl";
    if (GanzeZahl(*v)) return "";
    // The sign picks the message: 9e9 gives "ist zu groß", -9e9 "ist zu klein".
    return *v > 0 ? "ist zu groß" : "ist zu klein";
}

bool IstZahlText(const std::string& text, const ZahlLeser& leser) {
    const auto v = leser(text);
    return v && std::isfinite(*v);
}

}  // namespace telidor
