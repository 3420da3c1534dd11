/*
 * Parses the text of one grid option into items and gives its values by index without expanding
 * ranges. Lies splits the text and checks each item with Mangel. It turns each range into integer
 * bounds scaled by 10^stellen, so range values stay exact decimals, and sums the item counts into
 * Anzahl. Text(i) walks the items in the same order to rebuild value i in the stored ZahlFormat.
 */
#include "tools/telidor-calc/raster_werte.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

namespace {

// A text of only spaces and tabs gives an empty string.
std::string Getrimmt(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Empty pieces are kept so the caller can refuse them: "1,,2" gives three items, and a trailing
// separator gives an empty last item.
std::vector<std::string> Teile(const std::string& text, char trenner) {
    std::vector<std::string> t;
    std::size_t pos = 0;
    for (;;) {
        const auto ende = text.find(trenner, pos);
        t.push_back(Getrimmt(text.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos)));
        if (ende == std::string::npos) return t;
        pos = ende + 1;
    }
}

Abgelehnt Fehler(const std::string& option, const std::string& text) {
    return {"Eingabefehler", "Der Wert von " + option + " " + text + "."};
}

// The decimals a number text is written with (digits after the decimal sign).
int Stellen(const std::string& text, const calc::ZahlFormat& f) {
    // Only the first decimal sign counts, and only the digits right after it: "80,50" with a
    // decimal comma gives 2.
    const auto komma = text.find(f.dezimal);
    if (komma == std::string::npos) return 0;
    int n = 0;
    for (std::size_t i = komma + f.dezimal.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++n;
    return n;
}

// An item that is no number of its kind, as the end of a message; empty when it is one.
std::string Mangel(const std::string& text, WertArt art, const ZahlLeser& leser) {
    switch (art) {
        case WertArt::Ganz: return GanzzahlMangel(text, leser);
        case WertArt::Dezimal: return IstZahlText(text, leser) ? "" : "ist keine Zahl";
        case WertArt::Anzahl: {
            const auto v = leser(text);
            if (!v) return "ist keine Zahl";
            if (*v != std::nearbyint(*v) || *v < 0 || *v > std::numeric_limits<std::int32_t>::max())
                return "ist keine ganze Zahl von 0 an";
            return "";
        }
        case WertArt::Text: return "";
    }
    return "";
}

}  // namespace

RasterAchse RasterAchse::Lies(const std::string& option, const std::string& text, WertArt art,
                              const ZahlLeser& leser, const calc::ZahlFormat& f) {
    RasterAchse r;
    r.m_option = option;
    r.m_format = f;
    // A single ";" anywhere makes ";" the separator for the whole text, so every comma then
    // belongs to a number.
    const char trenner = text.find(';') != std::string::npos ? ';' : ',';
    // "80,5" with a decimal comma is one value or two: the planner says which.
    if (trenner == ',' && art == WertArt::Dezimal && f.dezimal == "," && text.find(',') != std::string::npos)
        throw Fehler(option, "\"" + text + "\" ist mehrdeutig: Einträge mit Dezimalkomma durch \";\" trennen (\"80,5;90\"), "
                             "einen einzelnen mit \";\" am Ende (\"80,5;\")");
    std::vector<std::string> items = Teile(text, trenner);
    // Drops the empty item that a closing ";" leaves, so "10,5;" is one value; a lone ";" keeps
    // its one empty item and is refused below.
    if (trenner == ';' && items.size() > 1 && items.back().empty()) items.pop_back();
    for (const std::string& item : items) {
        if (item.empty()) throw Fehler(option, "\"" + text + "\" enthält einen leeren Eintrag");
        Teil t;
        // Text options never form ranges, so a colon stays part of the item.
        if (art == WertArt::Text || item.find(':') == std::string::npos) {
            if (const auto m = Mangel(item, art, leser); !m.empty()) throw Fehler(option, "\"" + item + "\" " + m);
            t.text = item;
        } else {
            const auto grenzen = Teile(item, ':');
            if (grenzen.size() > 3) throw Fehler(option, "\"" + item + "\" ist kein Bereich VON:BIS oder VON:BIS:SCHRITT");
            t.bereich = true;
            // An omitted step is 1 in whole units and is scaled like the bounds.
            double v[3] = {0, 0, 1};
            for (std::size_t i = 0; i < grenzen.size(); ++i) {
                const auto m = Mangel(grenzen[i], art, leser);
                if (grenzen[i].empty() || !m.empty() || grenzen[i].find_first_of("eE") != std::string::npos)
                    throw Fehler(option, "\"" + item + "\": \"" + grenzen[i] + "\" ist keine Bereichsgrenze");
                v[i] = *leser(grenzen[i]);
                t.stellen = std::max(t.stellen, art == WertArt::Dezimal ? Stellen(grenzen[i], f) : 0);
            }
            if (t.stellen > 9) throw Fehler(option, "\"" + item + "\" hat mehr als neun Dezimalstellen");
            // With a decimal point, "0.5:2" gives stellen 1, bounds 5 and 20 and step 10, so its
            // values are 0.5 and 1.5.
            const double skala = std::pow(10.0, t.stellen);
            std::int64_t m[3];
            for (int i = 0; i < 3; ++i) {
                const double x = std::nearbyint(v[i] * skala);
                // Whole numbers of a range must be whole; a decimal bound is exact in its decimals.
                if (!(std::fabs(x) < 1e15) || x / skala != v[i])
                    throw Fehler(option, "\"" + item + "\" braucht ganze Zahlen als Grenzen und Schritt");
                m[i] = static_cast<std::int64_t>(x);
            }
            if (m[2] <= 0) throw Fehler(option, "\"" + item + "\": der Schritt muss größer als 0 sein");
            if (m[0] > m[1]) throw Fehler(option, "\"" + item + "\" ist ein leerer Bereich");
            t.von = m[0];
            t.schritt = m[2];
            // The upper bound need not be reached: bounds 5 and 20 with step 10 give 15/10 + 1 = 2
            // values.
            t.anzahl = (m[1] - m[0]) / m[2] + 1;
        }
        if (r.m_anzahl > std::numeric_limits<std::int64_t>::max() - t.anzahl)
            throw Fehler(option, "\"" + text + "\" hat zu viele Werte");
        r.m_anzahl += t.anzahl;
        r.m_teile.push_back(std::move(t));
    }
    return r;
}

std::string RasterAchse::Text(std::int64_t i) const {
    for (const Teil& t : m_teile) {
        // Skips whole items until i falls inside one; an i at or past Anzahl gives an empty text.
        if (i >= t.anzahl) {
            i -= t.anzahl;
            continue;
        }
        if (!t.bereich) return t.text;
        const std::int64_t m = t.von + i * t.schritt;
        // The magnitude is taken in unsigned arithmetic, so even the smallest std::int64_t negates
        // without overflow.
        const std::uint64_t betrag = m < 0 ? -static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
        std::string ziffern = std::to_string(betrag);
        std::string s = m < 0 ? m_format.minus : std::string();
        if (t.stellen == 0) return s + ziffern;
        // Pads so that at least one digit stands before the decimal sign: 5 with stellen 2 becomes
        // "005", then "0,05".
        if (ziffern.size() <= static_cast<std::size_t>(t.stellen))
            ziffern.insert(0, static_cast<std::size_t>(t.stellen) + 1 - ziffern.size(), '0');
        const std::size_t ganz = ziffern.size() - static_cast<std::size_t>(t.stellen);
        return s + ziffern.substr(0, ganz) + m_format.dezimal + ziffern.substr(ganz);
    }
    return {};
}

double RasterAchse::Groesster(const ZahlLeser& leser) const {
    double g = -std::numeric_limits<double>::infinity();
    for (const Teil& t : m_teile) {
        // A range's largest value is its last one, rescaled. A list item that leser cannot read
        // leaves the maximum unchanged, and an axis with no items gives minus infinity.
        const double v = t.bereich ? static_cast<double>(t.von + (t.anzahl - 1) * t.schritt) / std::pow(10.0, t.stellen)
                                   : leser(t.text).value_or(g);
        g = std::max(g, v);
    }
    return g;
}

}  // namespace telidor::tool
