/*
 * Builds a scenario grid from the command options. Each of the eight base-parameter options, plus
 * either --tsr or --wert, is read as one axis, and every combination of their values becomes one
 * row. Gitter reads the axes and counts the rows. Its Pruefe checks every base combination before
 * anything is written, and its Punkt decodes a row index into that row's values and input cells.
 * The chosen RasterModell then appends its computed cells. Raster writes the header, computes rows
 * in blocks of kRasterBlock with QtConcurrent::blockingMap, and writes each block in index order
 * through Ziel. A row's Abgelehnt is kept in its Aufgabe and rethrown when that block is written,
 * so that block and all later rows stay unwritten.
 */
#include "tools/telidor-calc/raster.h"

#include <QtConcurrent/QtConcurrentMap>
#include <array>
#include <cerrno>
#include <charconv>
#include <functional>
#include <optional>

#include "calc/leistung.h"
#include "params/datei_ersetzen.h"
#include "params/grundparameter_check.h"
#include "plan/csv_leser.h"
#include "plan/prognose.h"
#include "platform/regional.h"
#include "tools/telidor-calc/befehle.h"
#include "tools/telidor-calc/fortschritt.h"
#include "tools/telidor-calc/json.h"
#include "tools/telidor-calc/raster_modelle.h"
#include "tools/telidor-calc/raster_werte.h"

namespace telidor::tool {

namespace {

// The base parameters as the grid's first columns, the first varying slowest.
struct Basis {
    // Besides naming the option to read, this text is what RasterAchse::Option returns, so
    // refusals name combinations by it.
    const char* option;
    WertArt art;
    const char* titel;       // CSV header
    const char* schluessel;  // JSON key
};
constexpr std::size_t kBasen = 8;
// The order matters. Lies hands these texts positionally to GrundparameterEinlesen, and Punkt
// takes index 1 as the interval text and indexes 5 and 7 as decimal cells.
const Basis kBasis[kBasen] = {
    {"--anzahl", WertArt::Ganz, "Anzahl", "anzahl"},
    {"--intervall", WertArt::Text, "Intervall", "intervall"},
    {"--talktime", WertArt::Ganz, "Talktime", "talktime"},
    {"--wrapup", WertArt::Ganz, "Wrapup", "wrapup"},
    {"--slo", WertArt::Ganz, "SLO", "slo"},
    {"--sofortaufleger", WertArt::Dezimal, "Sofortaufleger", "sofortaufleger"},
    {"--ata", WertArt::Ganz, "ATA", "ata"},
    {"--retry", WertArt::Dezimal, "Retry", "retry"},
};

// A number as its shortest exact text, with the decimal sign of `f`.
std::string Dezimaltext(double v, const calc::ZahlFormat& f) {
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v);
    std::string s;
    // This is a plain character swap: each '.' becomes f.dezimal and each '-' becomes f.minus,
    // including a minus inside an exponent. For example, -0.5 with "," as the decimal sign gives
    // the minus text followed by "0,5".
    for (const char* c = puffer; c != ende; ++c) s += *c == '.' ? f.dezimal : *c == '-' ? f.minus : std::string(1, *c);
    return s;
}

// The grid: eight base axes and a last one of counts or target values.
class Gitter {
public:
    Gitter(const Aufruf& a, const RasterModell& modell);

    std::int64_t Zeilen() const { return m_zeilen; }
    bool MitZiel() const { return m_ziel.has_value(); }
    // Every combination of the base parameters passes the base-parameter check,
    // and every count the performance window's test; refused otherwise,
    // naming the combination.
    void Pruefe(const RasterModell& modell) const;
    // Row i: its point and its input cells.
    RasterPunkt Punkt(std::int64_t i, std::vector<RasterZelle>& zellen, const calc::ZahlFormat& csv) const;
    std::vector<RasterSpalte> Spalten() const;

private:
    Grundparameter Lies(const std::array<std::string, kBasen>& texte) const;
    // " (bei --anzahl 80, --talktime 150)": the values of the axes that vary,
    // after `vorne`; empty when nothing is named.
    std::string Kombination(const std::array<std::int64_t, kBasen>& stelle, std::string vorne = {}) const;

    std::vector<RasterAchse> m_achsen;  // kBasen base axes, then --tsr or --wert
    std::optional<ZielArt> m_ziel;
    // Starts at 1 as the empty product. The constructor multiplies in each axis count, so axes of
    // 2, 3 and 4 values give 24 rows.
    std::int64_t m_zeilen = 1;
    // Reads the axis values, and later the axis texts again when a row is built.
    ZahlLeser m_leser = platform::Zahlleser();
};

// Throws Nutzungsfehler for a wrong option set. For example, --ziel without --wert makes ziel true
// through --ziel and then fails the --wert test with "--ziel braucht --wert".
Gitter::Gitter(const Aufruf& a, const RasterModell& modell) {
    const bool tsr = a.hat("--tsr");
    const bool ziel = a.hat("--ziel") || a.hat("--wert");
    if (tsr && ziel) throw Nutzungsfehler{"raster nimmt --tsr, oder --ziel und --wert, nicht beides"};
    if (!tsr && !ziel) throw Nutzungsfehler{"raster braucht --tsr, oder --ziel und --wert"};
    if (ziel && !a.hat("--ziel")) throw Nutzungsfehler{"--wert braucht --ziel"};
    if (ziel && !a.hat("--wert")) throw Nutzungsfehler{"--ziel braucht --wert"};
    if (ziel) {
        m_ziel = ZielArtAusText(a.wert("--ziel"));
        if (!m_ziel) throw Nutzungsfehler{kZielarten};
        // A target kind the model cannot search is refused here, before any axis is read.
        if (const auto grund = modell.ohneZiel(*m_ziel); !grund.empty()) throw Abgelehnt{"Eingabefehler", grund};
    }
    const calc::ZahlFormat f = platform::Zahlformat();
    for (const Basis& b : kBasis) {
        const bool intervall = std::string(b.option) == "--intervall";
        // --intervall is the only base option that may be missing; it then reads as the single
        // value "Stunde".
        if (!a.hat(b.option) && !intervall)
            throw Nutzungsfehler{"der Befehl raster braucht die Option " + std::string(b.option)};
        m_achsen.push_back(RasterAchse::Lies(b.option, intervall && !a.hat(b.option) ? "Stunde" : a.wert(b.option),
                                             b.art, m_leser, f));
        // Every interval value must give a nonzero LaengeAusText, so one unknown text in a list
        // refuses the whole call.
        if (intervall)
            for (std::int64_t i = 0; i < m_achsen.back().Anzahl(); ++i)
                if (LaengeAusText(m_achsen.back().Text(i)) == 0)
                    throw Nutzungsfehler{"--intervall ist Stunde, \"30 Min.\", \"20 Min.\" oder \"15 Min.\""};
    }
    m_achsen.push_back(tsr ? RasterAchse::Lies("--tsr", a.wert("--tsr"), WertArt::Anzahl, m_leser, f)
                           : RasterAchse::Lies("--wert", a.wert("--wert"), WertArt::Dezimal, m_leser, f));
    for (const auto& achse : m_achsen) {
        // The division tests before the multiplication, so the product never passes INT64_MAX.
        if (achse.Anzahl() > INT64_MAX / m_zeilen)
            throw Abgelehnt{"Eingabefehler", "Das Raster hat zu viele Zeilen."};
        m_zeilen *= achse.Anzahl();
    }
}

// Converts the eight texts, in kBasis order, into the parameters used by both the check and the
// models.
Grundparameter Gitter::Lies(const std::array<std::string, kBasen>& t) const {
    Grundparameter gp;
    GrundparameterEinlesen({t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]}, m_leser, gp);
    return gp;
}

// Only axes with more than one value are named, because fixed ones are the same in every row.
// `stelle` covers only the base axes, so the last axis appears only through `vorne`. For example,
// "--tsr 40" plus a varying --anzahl at 80 gives " (bei --tsr 40, --anzahl 80)".
std::string Gitter::Kombination(const std::array<std::int64_t, kBasen>& stelle, std::string vorne) const {
    std::string k = std::move(vorne);
    for (std::size_t j = 0; j < stelle.size(); ++j)
        if (m_achsen[j].Anzahl() > 1) k += (k.empty() ? "" : ", ") + m_achsen[j].Option() + " " + m_achsen[j].Text(stelle[j]);
    return k.empty() ? k : " (bei " + k + ")";
}

void Gitter::Pruefe(const RasterModell& modell) const {
    // In target mode this is 0, so the ratio test below never refuses. Otherwise it is the largest
    // count on the last axis.
    const double tsrMax = MitZiel() ? 0 : m_achsen[kBasen].Groesster(m_leser);
    std::array<std::int64_t, kBasen> stelle{};
    for (;;) {
        std::array<std::string, kBasen> texte;
        for (std::size_t j = 0; j < kBasen; ++j) texte[j] = m_achsen[j].Text(stelle[j]);
        const Grundparameter gp = Lies(texte);
        // A nonzero overflow code selects its message, and the combination is appended so the user
        // can find the offending values.
        if (const auto code = OverflowIndex(gp); code != 0) {
            const auto* m = OverflowMeldungFuer(code);
            throw Abgelehnt{std::string(m->titel), std::string(m->text) + Kombination(stelle)};
        }
        if (const auto grund = modell.ohneGrundparameter(gp); !grund.empty())
            throw Abgelehnt{"Eingabefehler", grund + Kombination(stelle)};
        // Only the largest --tsr is tested, once per base combination rather than once per row.
        // For a positive AHT, that one test covers the whole last axis.
        if (tsrMax / gp.AHT > 35)
            throw Abgelehnt{"Überlauf", calc::kTsrZuHoch + Kombination(stelle, "--tsr " + calc::GanzText(static_cast<std::int64_t>(tsrMax)))};
        // The next combination: the last base axis runs fastest.
        std::size_t j = kBasen;
        while (j > 0 && ++stelle[j - 1] == m_achsen[j - 1].Anzahl()) stelle[--j] = 0;
        // j reaches 0 only after the first axis also wrapped, that is, after the last combination.
        // With counts 2 and 3 on the last two axes, the order runs (0,0), (0,1), (0,2), (1,0) …
        // (1,2), then returns.
        if (j == 0) return;
    }
}

// Decodes the index in mixed radix, with the last axis fastest, as in Pruefe. For example, with
// only --anzahl (2 values) and --tsr (3 values) varying, index 4 gives tsr index 4%3=1, then i=1,
// then anzahl index 1%2=1.
RasterPunkt Gitter::Punkt(std::int64_t i, std::vector<RasterZelle>& z, const calc::ZahlFormat& csv) const {
    std::array<std::string, kBasen + 1> texte;
    for (std::size_t j = m_achsen.size(); j-- > 0;) {
        texte[j] = m_achsen[j].Text(i % m_achsen[j].Anzahl());
        i /= m_achsen[j].Anzahl();
    }
    RasterPunkt p;
    p.gp = Lies({texte[0], texte[1], texte[2], texte[3], texte[4], texte[5], texte[6], texte[7]});
    // Decimal inputs are re-read and rewritten in the `csv` notation, so the cell follows the
    // output's notation rather than the typed one. Unreadable text becomes 0.
    const auto prozent = [&](const std::string& t) {
        const double v = m_leser(t).value_or(0);
        return RasterZelle{Dezimaltext(v, csv), JsonZahl(v)};
    };
    // Cells are appended in the same order Spalten lists the columns, because Format pairs cells
    // with columns by position only.
    z.push_back({calc::GanzText(p.gp.Anzahl), JsonGanz(p.gp.Anzahl)});
    z.push_back({texte[1], JsonText(texte[1])});
    for (const std::int32_t v : {p.gp.Talktime, p.gp.Wrapup, p.gp.SLO}) z.push_back({calc::GanzText(v), JsonGanz(v)});
    z.push_back(prozent(texte[5]));
    z.push_back({calc::GanzText(p.gp.ATA), JsonGanz(p.gp.ATA)});
    z.push_back(prozent(texte[7]));
    if (m_ziel) {
        p.ziel = m_ziel;
        // In target mode p.tsr keeps its default, and the model searches the count itself.
        p.wert = m_leser(texte[kBasen]).value_or(0);
        z.push_back({std::string(ZielArtText(*m_ziel)), JsonText(std::string(ZielArtText(*m_ziel)))});
        z.push_back(prozent(texte[kBasen]));
    } else {
        p.tsr = static_cast<std::int32_t>(m_leser(texte[kBasen]).value_or(0));
        z.push_back({calc::GanzText(p.tsr), JsonGanz(p.tsr)});
    }
    return p;
}

// The input columns: the eight base columns, then Ziel and Wert, or TSR.
std::vector<RasterSpalte> Gitter::Spalten() const {
    std::vector<RasterSpalte> s;
    for (const Basis& b : kBasis) s.push_back({b.titel, b.schluessel});
    if (m_ziel) {
        s.push_back({"Ziel", "ziel"});
        s.push_back({"Wert", "wert"});
    } else {
        s.push_back({"TSR", "tsr"});
    }
    return s;
}

// One row to compute, and its text once computed.
struct Aufgabe {
    std::int64_t index = 0;
    std::string text;
    // Workers cannot throw across blockingMap, so a row's refusal is kept here and rethrown by
    // Raster on its own thread.
    std::optional<Abgelehnt> fehler;
};

// Where the grid goes: the file of --out through a temporary file beside it,
// or standard output, each write checked.
class Ziel {
public:
    // "--out -" gives an empty name and so standard output. Otherwise the replacement file is
    // opened at once, so an unwritable path fails before any row is computed.
    Ziel(const Aufruf& a, std::ostream& out)
        : m_name(a.wert("--out") == "-" ? std::string() : a.wert("--out")), m_out(out) {
        if (m_name.empty()) return;
        m_datei.emplace(m_name);
        if (!m_datei->Oeffnen()) throw Fehler();
    }
    void schreiben(const std::string& bytes) {
        if (m_datei) {
            if (!m_datei->Schreiben(bytes)) throw Fehler();
        } else if (!m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            throw AusgabeFehler(errno);
        }
    }
    // The file is only finished here, after the whole output has been written. Standard output is
    // just flushed.
    void abschliessen() {
        if (m_datei && !m_datei->Abschliessen()) throw Fehler();
        m_out.flush();
    }

private:
    Abgelehnt Fehler() const {
        return {"raster", "\"" + m_name + "\" lässt sich nicht schreiben: " + m_datei->Grund()};
    }
    std::string m_name;
    std::ostream& m_out;
    std::optional<datafiles::DateiErsetzer> m_datei;
};

// The rows as text: CSV with ";" in the notation `csv`, or JSON objects.
class Format {
public:
    Format(bool json, std::vector<RasterSpalte> spalten) : m_json(json), m_spalten(std::move(spalten)) {}

    // For JSON, the compact object loses its closing '}' and opens the "zeilen" array. The rows,
    // trenner and ende then complete it, as in {"command":…,"modell":…,"zeilen":[row,row]}.
    std::string kopf(const char* modell) const {
        if (m_json) {
            std::string k = JsonKompakt({{"command", "raster"}, {"modell", modell}});
            k.pop_back();
            return k + ",\"zeilen\":[";
        }
        std::string k;
        for (const auto& s : m_spalten)
            if (s.titel) k += (k.empty() ? "" : ";") + plan::CsvFeld(s.titel, ';');
        return k + "\r\n";
    }
    std::string zeile(const std::vector<RasterZelle>& z) const {
        if (m_json) {
            QJsonObject j;
            // Every column, titled or not, becomes a key, with cell k under column k.
            for (std::size_t k = 0; k < m_spalten.size(); ++k) j[QLatin1String(m_spalten[k].schluessel)] = z[k].wert;
            return JsonKompakt(j);
        }
        std::string text;
        for (std::size_t k = 0; k < m_spalten.size(); ++k)
            if (m_spalten[k].titel) text += (text.empty() ? "" : ";") + plan::CsvFeld(z[k].text, ';');
        return text + "\r\n";
    }
    // What goes between the rows and after the last.
    std::string trenner() const { return m_json ? "," : ""; }
    std::string ende() const { return m_json ? "]}\n" : ""; }
    std::size_t spalten() const { return m_spalten.size(); }

private:
    bool m_json;
    std::vector<RasterSpalte> m_spalten;
};

const RasterModell& ModellAus(const Aufruf& a) {
    // Without --modell, the first model in the table is used.
    const std::string name = a.hat("--modell") ? a.wert("--modell") : RasterModelle().front().name;
    if (const RasterModell* m = RasterModellNamens(name)) return *m;
    std::string namen;
    for (const auto& m : RasterModelle()) namen += (namen.empty() ? "" : ", ") + std::string(m.name);
    throw Nutzungsfehler{"--modell ist eines von " + namen};
}

}  // namespace

int Raster(const Aufruf& a, Umgebung& u) {
    const RasterModell& modell = ModellAus(a);
    const Gitter gitter(a, modell);
    // Every combination is checked before the output is opened, so a refused combination leaves no
    // partial file.
    gitter.Pruefe(modell);

    // CSV in the notation plan writes a ";"-separated table in.
    const calc::ZahlFormat csv = plan::SchreibweiseFuer(';', a.hat("--locale")).format;
    std::vector<RasterSpalte> spalten = gitter.Spalten();
    // The model's columns follow the grid's in the same order as modell.zeile appends its cells
    // after Punkt's.
    for (const auto& s : modell.spalten(gitter.MitZiel())) spalten.push_back(s);
    const Format format(a.json, std::move(spalten));
    // Runs on worker threads and writes only to its own Aufgabe; gitter, modell and format are
    // only read.
    const auto zeile = [&](Aufgabe& g) {
        try {
            std::vector<RasterZelle> z;
            z.reserve(format.spalten());
            modell.zeile(gitter.Punkt(g.index, z, csv), csv, z);
            g.text = format.zeile(z);
        } catch (const Abgelehnt& e) {
            g.fehler = e;
        }
    };

    Ziel ziel(a, u.out);
    ziel.schreiben(format.kopf(modell.name));
    Fortschritt fortschritt(u.err, u.fortschritt, gitter.Zeilen(), "raster", "Zeilen");
    std::vector<Aufgabe> block;
    for (std::int64_t start = 0; start < gitter.Zeilen(); start += static_cast<std::int64_t>(kRasterBlock)) {
        const std::int64_t ende = std::min(gitter.Zeilen(), start + static_cast<std::int64_t>(kRasterBlock));
        // assign resets every entry, so the text and fehler of the previous block cannot carry
        // over.
        block.assign(static_cast<std::size_t>(ende - start), {});
        for (std::int64_t i = start; i < ende; ++i) block[static_cast<std::size_t>(i - start)].index = i;
        QtConcurrent::blockingMap(block, zeile);
        std::string text;
        for (const Aufgabe& g : block) {
            if (g.fehler) throw *g.fehler;
            // The index is global, so row 0 alone has no separator, and the first row of each
            // later block gets one too.
            if (g.index > 0) text += format.trenner();
            text += g.text;
        }
        ziel.schreiben(text);
        fortschritt.melde(ende, ende);
    }
    ziel.schreiben(format.ende());
    fortschritt.ende();
    // Finished last, so the file is completed only after the closing text and the final progress
    // report.
    ziel.abschliessen();
    return 0;
}

}  // namespace telidor::tool
