#include "tools/telidor-calc/plan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include "calc/tagesplanung.h"
#include "params/datei_ersetzen.h"
#include "params/grundparameter_check.h"
#include "plan/plan_csv.h"
#include "plan/prognose.h"
#include "platform/regional.h"
#include "texte/echo.h"
#include "tools/telidor-calc/befehle.h"
#include "tools/telidor-calc/fortschritt.h"
#include "tools/telidor-calc/json.h"
#include "tools/telidor-calc/zielbefehl.h"

namespace telidor::tool {

namespace {

using plan::PlanZeile;

Abgelehnt Fehler(const std::string& text) { return {"plan", text}; }

}  // namespace

// What the whole plan is computed for, from the options.
calc::PlanVorgabe LiesVorgabe(const Aufruf& a) {
    const bool ziel = a.hat("--ziel") || a.hat("--wert");
    const bool optimum = a.hat("--deckungsbeitrag") || a.hat("--kosten");
    if (ziel && optimum)
        throw Nutzungsfehler{"plan nimmt --ziel und --wert, oder --deckungsbeitrag und --kosten, nicht beides"};
    if (!ziel && !optimum)
        throw Nutzungsfehler{"plan braucht --ziel und --wert, oder --deckungsbeitrag und --kosten"};
    calc::PlanVorgabe v;
    if (ziel) {
        if (!a.hat("--ziel")) throw Nutzungsfehler{"--wert braucht --ziel"};
        if (!a.hat("--wert")) throw Nutzungsfehler{"--ziel braucht --wert"};
        calc::ZieleSetzen(v, LiesZiele(a));
    } else {
        if (!a.hat("--deckungsbeitrag")) throw Nutzungsfehler{"--kosten braucht --deckungsbeitrag"};
        if (!a.hat("--kosten")) throw Nutzungsfehler{"--deckungsbeitrag braucht --kosten"};
        v.deckungsbeitrag = ZahlOderAbgelehnt(a, "--deckungsbeitrag");
        v.kosten = ZahlOderAbgelehnt(a, "--kosten");
        if (const auto m = calc::PruefeVorgabe(v)) throw Abgelehnt{m->titel, m->text};
    }
    if (a.hat("--shrinkage")) {
        const auto s = calc::ShrinkageAusProzent(ZahlOderAbgelehnt(a, "--shrinkage"));
        if (!s)
            throw Abgelehnt{"Eingabefehler", "Der Anteil Shrinkage muss mindestens 0 und kleiner als 100% sein."};
        v.shrinkageMillionstel = *s;
    }
    return v;
}

// The options that stand in for empty cells; each one given must be a number.
GrundparameterTexte LiesVorgabeTexte(const Aufruf& a, const ZahlLeser& leser) {
    const GrundparameterTexte t = GrundparameterOptionen(a);
    const std::pair<const char*, bool> optionen[] = {{"--anzahl", true}, {"--talktime", true}, {"--wrapup", true},
                                                     {"--slo", true},    {"--ata", true},      {"--sofortaufleger", false},
                                                     {"--retry", false}};
    for (const auto& [option, ganz] : optionen) {
        const std::string text = a.wert(option);
        if (!a.hat(option)) continue;
        const std::string mangel = ganz ? GanzzahlMangel(text, leser) : (IstZahlText(text, leser) ? "" : "ist keine Zahl");
        if (!mangel.empty())
            throw Abgelehnt{"Eingabefehler",
                            std::string("Der Grundparameter ") + option + " \"" + text + "\" " + mangel + "."};
    }
    return t;
}

namespace {

// Writes the plan as CSV rows or as one JSON object.
class Ausgabe {
public:
    using Senke = std::function<void(const std::string&)>;
    Ausgabe(Senke senke, bool json, char trenner, const calc::PlanVorgabe& v, const calc::ZahlFormat& f)
        : m_senke(std::move(senke)), m_json(json), m_csv(trenner, v, f), m_vorgabe(v) {}

    void Kopf() {
        if (!m_json) {
            m_puffer += m_csv.Kopf();
            return;
        }
        QJsonObject kopf{{"command", "plan"}, {"mode", m_vorgabe.ziel ? "staff" : "optimize"}};
        if (!m_vorgabe.ziele.empty()) kopf["ziele"] = ZieleKopfJson(m_vorgabe)["ziele"];
        std::string k = JsonKompakt(kopf);
        k.pop_back();
        m_puffer += k + ",\"rows\":[";
    }

    void Intervall(const PlanZeile& z) {
        if (!m_json) {
            m_puffer += m_csv.Zeile(z);
            return;
        }
        const calc::PlanIntervall& r = z.ergebnis;
        QJsonObject j{{"line", JsonGanz(z.zeile)},
                      {"Intervall", JsonText(z.intervall)},
                      {"Anzahl", JsonGanz(z.gp.Anzahl)},
                      {"TSR", JsonGanz(r.TSR)},
                      {"TSRErlangC", r.TSRErlangC ? JsonGanz(*r.TSRErlangC) : QJsonValue()},
                      {"Koepfe", JsonGanz(r.Koepfe)}};
        LeistungsFelder(j, r.werte);
        ZieleZeileJson(j, m_vorgabe, r);
        if (m_vorgabe.ziel)
            j["writeBack"] = JsonText(r.verfehlt);
        else
            j["netto"] = JsonText(calc::GeldDezimal(*r.netto));
        const auto& t = r.texte;
        j["texts"] = QJsonObject{{"SL", JsonText(t.SL)},     {"LC", JsonText(t.LC)},   {"OCC", JsonText(t.OCC)},
                                 {"TKLD", JsonText(t.TKLD)}, {"ASA", JsonText(t.ASA)}, {"P0", JsonText(t.P0)}};
        if (!m_ersteZeile) m_puffer += ',';
        m_puffer += JsonKompakt(j);
        m_ersteZeile = false;
    }

    void Summen(const calc::PlanSumme& s, const PlanZeile* spitze, std::int64_t verfehlt) {
        if (!m_json) {
            m_puffer += m_csv.Summen(s, spitze);
            return;
        }
        const auto netto = s.Netto();
        QJsonObject t{{"Intervalle", JsonGanz(s.Intervalle())},
                      {"Anrufe", JsonGanz(s.Anrufe())},
                      {"VerloreneAnrufe", JsonZahl(s.VerloreneAnrufe())},
                      {"ServiceLevel", JsonZahl(s.ServiceLevel())},
                      {"TSRStunden", JsonZahl(s.TSRStunden())},
                      {"KopfStunden", JsonZahl(s.KopfStunden())}};
        if (!m_vorgabe.ziel) t["Netto"] = netto ? JsonText(calc::GeldDezimal(*netto)) : QJsonValue();
        if (!m_vorgabe.ziele.empty()) t["intervalle_verfehlt"] = JsonGanz(verfehlt);
        t["Spitze"] = spitze ? QJsonObject{{"line", JsonGanz(spitze->zeile)},
                                           {"Intervall", JsonText(spitze->intervall)},
                                           {"TSR", JsonGanz(spitze->ergebnis.TSR)}}
                             : QJsonValue();
        m_puffer += "],\"totals\":" + JsonKompakt(t) + "}\n";
    }

    // Writes what has been collected.
    void Schreiben() {
        m_senke(m_puffer);
        m_puffer.clear();
    }

private:
    Senke m_senke;
    bool m_json;
    plan::PlanCsv m_csv;
    const calc::PlanVorgabe& m_vorgabe;
    bool m_ersteZeile = true;  // no JSON row written yet: the next one needs no comma before it
    std::string m_puffer;
};


// The plan for standard output, held in a nameless file of the temporary
// folder until it is complete, so that a refused row prints nothing.
class Zwischendatei {
public:
    Zwischendatei() {
        std::string muster = QDir::tempPath().toStdString() + "/telidor-plan-XXXXXX";
        m_fd = ::mkstemp(muster.data());
        if (m_fd < 0) throw Fehlschlag();
        ::unlink(muster.c_str());
    }
    ~Zwischendatei() { ::close(m_fd); }
    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;

    void Schreiben(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw Fehlschlag();
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // Copies everything written to `aus`.
    void Ausgeben(std::ostream& aus) {
        if (::lseek(m_fd, 0, SEEK_SET) != 0) throw Fehlschlag();
        char bytes[65536];
        for (;;) {
            const ssize_t n = ::read(m_fd, bytes, sizeof bytes);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw Fehlschlag();
            if (n == 0) return;
            if (!aus.write(bytes, n)) throw AusgabeFehler(errno);
        }
    }

private:
    static Abgelehnt Fehlschlag() {
        return Fehler("die Zwischendatei in \"" + QDir::tempPath().toStdString() +
                      "\" lässt sich nicht schreiben: " + std::strerror(errno));
    }
    int m_fd = -1;
};

// Opens the forecast: "-" reads standard input (a pipe or FIFO is read to
// its end), any other name a file.
void OeffneQuelle(const std::string& name, QFile& quelle) {
    if (name == "-") {
        // Standard input closed by the caller (`<&-`) cannot be read.
        if (!quelle.open(STDIN_FILENO, QIODevice::ReadOnly))
            throw Fehler("die Standardeingabe lässt sich nicht lesen: " + quelle.errorString().toStdString());
        return;
    }
    const QString pfad = QString::fromStdString(name);
    if (QFileInfo(pfad).isDir()) throw Fehler("\"" + name + "\" ist ein Verzeichnis, keine CSV-Datei");
    quelle.setFileName(pfad);
    if (!quelle.open(QIODevice::ReadOnly))
        throw Fehler("\"" + name + "\" lässt sich nicht lesen: " + quelle.errorString().toStdString());
}

// The plan must not replace its own forecast, by whatever path or link it is named.
void PruefeNichtDieQuelle(const QFile& quelle, const std::string& ausName) {
    struct stat ein {}, aus {};
    if (!ausName.empty() && ::fstat(quelle.handle(), &ein) == 0 && ::stat(ausName.c_str(), &aus) == 0 &&
        ein.st_dev == aus.st_dev && ein.st_ino == aus.st_ino)
        throw Fehler("\"" + ausName + "\" ist die Prognose selbst und wird nicht überschrieben");
}

// Tells the columns of the header row that the plan does not read.
void MeldeUnbekannteSpalten(const plan::Kopf& kopf, long long zeile, std::ostream& err) {
    if (kopf.unbekannt.empty()) return;
    std::string namen;
    for (const auto& n : kopf.unbekannt) namen += (namen.empty() ? "\"" : ", \"") + texte::Echo(n) + "\"";
    const bool mehrere = kopf.unbekannt.size() > 1;
    err << "plan: Hinweis: Zeile " << zeile << (mehrere ? ": die Spalten " : ": die Spalte ") << namen
        << (mehrere ? " werden" : " wird") << " nicht gelesen\n";
}

Abgelehnt NichtSchreibbar(const std::string& name, const std::string& grund) {
    return Fehler("\"" + name + "\" lässt sich nicht schreiben: " + grund);
}

// Where the plan goes: the file of --out, replaced only when the plan is
// whole, or a temporary file copied to standard output at the end. Either
// way a refused row leaves no output behind, and a failed write leaves an
// old plan whole.
class Ausgabeziel {
public:
    explicit Ausgabeziel(const std::string& ausName) : m_name(ausName) {
        if (m_name.empty()) {
            m_puffer.emplace();
            return;
        }
        m_datei.emplace(m_name);
        if (!m_datei->Oeffnen()) throw NichtSchreibbar(m_name, m_datei->Grund());
    }
    Ausgabeziel(const Ausgabeziel&) = delete;
    Ausgabeziel& operator=(const Ausgabeziel&) = delete;

    Ausgabe::Senke Senke() {
        if (m_puffer) return [this](const std::string& bytes) { m_puffer->Schreiben(bytes); };
        return [this](const std::string& bytes) {
            if (!m_datei->Schreiben(bytes)) throw NichtSchreibbar(m_name, m_datei->Grund());
        };
    }
    // The plan is whole: the file takes its place, or standard output gets it.
    void Abschliessen(std::ostream& out) {
        if (m_datei) {
            if (!m_datei->Abschliessen()) throw NichtSchreibbar(m_name, m_datei->Grund());
            return;
        }
        m_puffer->Ausgeben(out);
        out.flush();
    }

private:
    std::string m_name;
    std::optional<datafiles::DateiErsetzer> m_datei;
    std::optional<Zwischendatei> m_puffer;
};

// The rows of the forecast, read and planned in blocks and written as they
// are planned; what the totals and the closing note need is kept on the way.
struct Durchlauf {
    calc::PlanSumme summe;
    std::optional<PlanZeile> spitze;
    // Intervals whose combined targets no count meets, and the first of them.
    std::int64_t verfehlt = 0;
    std::optional<PlanZeile> ersteVerfehlt;

    void Nimm(const PlanZeile& z) {
        if (summe.Hinzu(z.gp, z.ergebnis)) spitze = z;
        if (!z.ergebnis.zieleErfuellt && verfehlt++ == 0) ersteVerfehlt = z;
    }
};

// What the rows are read with and planned for.
struct Planlesung {
    plan::CsvLeser& csv;
    const plan::Kopf& kopf;
    const GrundparameterTexte& vorgabeTexte;
    const plan::Schreibweise& schreibweise;
    const calc::PlanVorgabe& vorgabe;
};

void PlaneZeilen(const Planlesung& l, Ausgabe& aus, Durchlauf& lauf, Fortschritt& fortschritt, std::size_t block,
                 bool parallel) {
    plan::CsvDatensatz d;
    std::vector<PlanZeile> zeilen;
    zeilen.reserve(block);
    plan::LabelAbstand abstand;
    bool mehr = true;
    while (mehr) {
        zeilen.clear();
        while (zeilen.size() < block && (mehr = l.csv.naechster(d))) {
            zeilen.push_back(plan::LiesZeile(d, l.kopf, l.vorgabeTexte, l.schreibweise.leser, true));
            abstand.pruefe(zeilen.back());
        }
        plan::Plane(zeilen, l.vorgabe, l.schreibweise.format, parallel);
        for (const auto& z : zeilen) {
            lauf.Nimm(z);
            aus.Intervall(z);
        }
        aus.Schreiben();
        fortschritt.melde(l.csv.gelesen(), lauf.summe.Intervalle());
    }
    if (lauf.summe.Intervalle() > 0) abstand.ende();
}

}  // namespace

int Plane(const Aufruf& a, Umgebung& u) { return Plane(a, u, kPlanBlock, true); }

int Plane(const Aufruf& a, Umgebung& u, std::size_t block, bool parallel) {
    if (!a.hat("--csv") || a.wert("--csv").empty()) throw Nutzungsfehler{"plan braucht --csv DATEI"};
    const calc::PlanVorgabe vorgabe = LiesVorgabe(a);
    const auto regional = platform::Zahlleser();
    const GrundparameterTexte optionen = LiesVorgabeTexte(a, regional);

    const std::string name = a.wert("--csv");
    QFile quelle;
    OeffneQuelle(name, quelle);
    const std::string ausName = a.wert("--out") == "-" ? std::string() : a.wert("--out");
    PruefeNichtDieQuelle(quelle, ausName);

    plan::CsvLeser csv(quelle, plan::ErsatzTrenner(u.format));
    plan::CsvDatensatz d;
    try {
        if (!csv.naechster(d)) throw Fehler("\"" + name + "\" ist leer: die Kopfzeile fehlt");
        const plan::Kopf kopf = plan::LiesKopf(d.felder, d.zeile);
        MeldeUnbekannteSpalten(kopf, d.zeile, u.err);
        // Numbers as the forecast writes them, and the options read into that notation.
        const plan::Schreibweise schreibweise = plan::SchreibweiseFuer(csv.trenner(), a.hat("--locale"));
        const GrundparameterTexte vorgabeTexte = plan::VorgabenIn(optionen, regional, schreibweise);

        Ausgabeziel ziel(ausName);
        const Ausgabe::Senke senke = ziel.Senke();
        // A spreadsheet reads the umlauts of a CSV file by its byte order mark.
        if (!a.json && (csv.bom() || a.hat("--bom"))) senke(plan::kBom);
        Ausgabe aus(senke, a.json, csv.trenner(), vorgabe, schreibweise.format);
        aus.Kopf();
        Durchlauf lauf;
        Fortschritt fortschritt(u.err, u.fortschritt, quelle.size());
        PlaneZeilen({csv, kopf, vorgabeTexte, schreibweise, vorgabe}, aus, lauf, fortschritt, block, parallel);
        if (lauf.summe.Intervalle() == 0) throw Fehler("\"" + name + "\" enthält keine Zeilen, nur die Kopfzeile");
        aus.Summen(lauf.summe, lauf.spitze ? &*lauf.spitze : nullptr, lauf.verfehlt);
        aus.Schreiben();
        fortschritt.ende();
        ziel.Abschliessen(u.out);

        // The plan is whole; intervals whose targets no count meets all are told after it.
        if (!lauf.ersteVerfehlt) return 0;
        u.err << PlanZieleVerfehlt(lauf.verfehlt, lauf.ersteVerfehlt->zeile, texte::Echo(lauf.ersteVerfehlt->intervall),
                                   lauf.ersteVerfehlt->ergebnis.verfehlt.value_or(""));
        return kZieleVerfehlt;
    } catch (const plan::CsvFehler& e) {
        throw Fehler(plan::Fehler{e.zeile, "", e.text}.Meldung());
    } catch (const plan::Fehler& e) {
        throw Fehler(e.Meldung());
    }
}

}  // namespace telidor::tool
