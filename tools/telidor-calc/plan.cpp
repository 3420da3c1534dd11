#include "plan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "befehle.h"
#include "calc/tagesplanung.h"
#include "csv_leser.h"
#include "fortschritt.h"
#include "json.h"
#include "params/grundparameter_check.h"
#include "platform/regional.h"

namespace telidor::tool {

namespace {

// The columns a forecast may have; every one but the label overrides the
// base-parameter option of the same meaning for its row.
enum Spalte { kIntervall, kAnzahl, kTalktime, kWrapup, kSLO, kATA, kSofortaufleger, kRetry, kSpalten };

struct SpaltenArt {
    const char* name;
    const char* option;
    bool ganz;  // read as a whole number, as the main window reads counts and seconds
};

constexpr std::array<SpaltenArt, kSpalten> kSpaltenArten = {{
    {"Intervall", nullptr, false},
    {"Anzahl", "--anzahl", true},
    {"Talktime", "--talktime", true},
    {"Wrapup", "--wrapup", true},
    {"SLO", "--slo", true},
    {"ATA", "--ata", true},
    {"Sofortaufleger", "--sofortaufleger", false},
    {"Retry", "--retry", false},
}};

Abgelehnt Fehler(const std::string& text) { return {"plan", text}; }

std::string Kleinbuchstaben(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Zeile(long long n) { return "Zeile " + std::to_string(n); }

// Where each column stands in the rows (-1 when the file has none).
struct Kopf {
    std::array<int, kSpalten> stelle;
    std::size_t breite = 0;
};

Kopf LiesKopf(const CsvDatensatz& d) {
    Kopf k;
    k.stelle.fill(-1);
    k.breite = d.felder.size();
    for (std::size_t i = 0; i < d.felder.size(); ++i) {
        const std::string& name = d.felder[i];
        if (name.empty()) continue;  // a trailing separator: a column without name, ignored
        const auto art = std::find_if(kSpaltenArten.begin(), kSpaltenArten.end(), [&](const SpaltenArt& s) {
            return Kleinbuchstaben(s.name) == Kleinbuchstaben(name);
        });
        if (art == kSpaltenArten.end()) {
            std::string bekannt;
            for (const auto& s : kSpaltenArten) bekannt += std::string(bekannt.empty() ? "" : ", ") + s.name;
            throw Fehler(Zeile(d.zeile) + ", Spalte " + name + ": unbekannte Spalte (bekannt sind " + bekannt + ")");
        }
        auto& stelle = k.stelle[static_cast<std::size_t>(art - kSpaltenArten.begin())];
        if (stelle >= 0) throw Fehler(Zeile(d.zeile) + ", Spalte " + art->name + ": kommt zweimal vor");
        stelle = static_cast<int>(i);
    }
    if (k.stelle[kAnzahl] < 0) throw Fehler(Zeile(d.zeile) + ": die Spalte Anzahl fehlt");
    return k;
}

struct PlanZeile {
    long long zeile = 0;
    std::string intervall;
    Grundparameter gp;
    calc::PlanIntervall ergebnis;
};

// Reads one row into its record: each cell, or the option where the cell is
// empty, read as the main window reads its inputs, then the base-parameter check.
PlanZeile LiesZeile(const CsvDatensatz& d, const Kopf& k, const GrundparameterTexte& vorgabe, const ZahlLeser& leser) {
    for (std::size_t i = k.breite; i < d.felder.size(); ++i)
        if (!d.felder[i].empty()) throw Fehler(Zeile(d.zeile) + ": mehr Felder als Spalten in der Kopfzeile");
    const auto zelle = [&](Spalte s) -> std::string {
        const int i = k.stelle[s];
        return i >= 0 && static_cast<std::size_t>(i) < d.felder.size() ? d.felder[static_cast<std::size_t>(i)]
                                                                          : std::string();
    };
    PlanZeile z;
    z.zeile = d.zeile;
    z.intervall = zelle(kIntervall);
    GrundparameterTexte t = vorgabe;
    std::string* ziel[kSpalten] = {nullptr,  &t.Anzahl, &t.Talktime,      &t.Wrapup,
                                   &t.SLO,   &t.ATA,    &t.Sofortaufleger, &t.RetryProb};
    for (int s = kAnzahl; s < kSpalten; ++s) {
        const SpaltenArt& art = kSpaltenArten[static_cast<std::size_t>(s)];
        const std::string text = zelle(static_cast<Spalte>(s));
        if (!text.empty()) {
            const bool ok = art.ganz ? IstGanzzahlText(text, leser) : IstZahlText(text, leser);
            if (!ok)
                throw Fehler(Zeile(d.zeile) + ", Spalte " + art.name + ": \"" + text + "\" ist keine Zahl");
            *ziel[s] = text;
        } else if (ziel[s]->empty()) {
            throw Fehler(Zeile(d.zeile) + ", Spalte " + art.name + ": kein Wert, und " + art.option +
                         " ist nicht angegeben");
        }
    }
    GrundparameterEinlesen(t, leser, z.gp);
    if (const auto code = OverflowIndex(z.gp); code != 0)
        throw Fehler(Zeile(d.zeile) + ": " + std::string(OverflowMeldungFuer(code)->text));
    return z;
}

// What the whole plan is computed for, from the options.
calc::PlanVorgabe LiesVorgabe(const Aufruf& a) {
    const bool ziel = a.hat("--ziel") || a.hat("--wert");
    const bool optimum = a.hat("--deckungsbeitrag") || a.hat("--kosten");
    if (ziel && optimum) throw Nutzungsfehler{"plan takes --ziel and --wert, or --deckungsbeitrag and --kosten, not both"};
    if (!ziel && !optimum) throw Nutzungsfehler{"plan needs --ziel and --wert, or --deckungsbeitrag and --kosten"};
    calc::PlanVorgabe v;
    if (ziel) {
        if (!a.hat("--ziel")) throw Nutzungsfehler{"--wert needs --ziel"};
        if (!a.hat("--wert")) throw Nutzungsfehler{"--ziel needs --wert"};
        v.ziel = ZielArtAusText(a.wert("--ziel"));
        if (!v.ziel)
            throw Nutzungsfehler{"--ziel must be one of \"Service Level\", \"Lost Calls\", \"Auslastung\", "
                                 "\"Trunk Load\", \"ASA\", \"P(0)\""};
        v.zielwert = ZahlOderAbgelehnt(a, "--wert");
    } else {
        if (!a.hat("--deckungsbeitrag")) throw Nutzungsfehler{"--kosten needs --deckungsbeitrag"};
        if (!a.hat("--kosten")) throw Nutzungsfehler{"--deckungsbeitrag needs --kosten"};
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
    for (int s = kAnzahl; s < kSpalten; ++s) {
        const SpaltenArt& art = kSpaltenArten[static_cast<std::size_t>(s)];
        const std::string text = a.wert(art.option);
        if (!a.hat(art.option)) continue;
        const bool ok = art.ganz ? IstGanzzahlText(text, leser) : IstZahlText(text, leser);
        if (!ok)
            throw Abgelehnt{"Eingabefehler",
                            std::string("Der Grundparameter ") + art.option + " \"" + text + "\" ist keine Zahl."};
    }
    return t;
}

// Writes the plan as CSV rows or as one JSON object.
class Ausgabe {
public:
    Ausgabe(QIODevice& ziel, bool json, char trenner, const calc::PlanVorgabe& v, const calc::ZahlFormat& f)
        : ziel_(ziel), json_(json), trenner_(trenner), v_(v), f_(f) {
        erlangC_ = v.ziel && *v.ziel != ZielArt::LostCalls;
    }

    void kopf() {
        if (json_) {
            std::string k = JsonKompakt({{"command", "plan"}, {"mode", v_.ziel ? "staff" : "optimize"}});
            k.pop_back();
            puffer_ += k + ",\"rows\":[";
            return;
        }
        std::vector<std::string> z = {"Intervall", "Anzahl", "TSR"};
        if (erlangC_) z.push_back("TSR Erlang C");
        for (const char* s : {"Service Level", "Lost Calls", "Auslastung", "Trunk Load", "ASA", "P(0)", "Köpfe"})
            z.push_back(s);
        z.push_back(v_.ziel ? "Erreichter Wert" : "Deckungsbeitrag netto /h");
        zeile(z);
    }

    void intervall(const PlanZeile& z) {
        const calc::PlanIntervall& r = z.ergebnis;
        if (json_) {
            QJsonObject j{{"line", JsonGanz(z.zeile)},
                          {"Intervall", JsonText(z.intervall)},
                          {"Anzahl", JsonGanz(z.gp.Anzahl)},
                          {"TSR", JsonGanz(r.TSR)},
                          {"TSRErlangC", r.TSRErlangC ? JsonGanz(*r.TSRErlangC) : QJsonValue()},
                          {"Koepfe", JsonGanz(r.Koepfe)}};
            LeistungsFelder(j, r.werte);
            if (v_.ziel)
                j["writeBack"] = JsonText(r.verfehlt);
            else
                j["netto"] = JsonText(calc::GeldDezimal(*r.netto));
            const auto& t = r.texte;
            j["texts"] = QJsonObject{{"SL", JsonText(t.SL)},     {"LC", JsonText(t.LC)},   {"OCC", JsonText(t.OCC)},
                                     {"TKLD", JsonText(t.TKLD)}, {"ASA", JsonText(t.ASA)}, {"P0", JsonText(t.P0)}};
            if (!erste_) puffer_ += ',';
            puffer_ += JsonKompakt(j);
            erste_ = false;
            return;
        }
        std::vector<std::string> f = {z.intervall, calc::GanzText(z.gp.Anzahl), calc::GanzText(r.TSR)};
        if (erlangC_) f.push_back(calc::GanzText(*r.TSRErlangC));
        const auto& t = r.texte;
        for (const std::string* s : {&t.SL, &t.LC, &t.OCC, &t.TKLD, &t.ASA, &t.P0}) f.push_back(*s);
        f.push_back(calc::GanzText(r.Koepfe));
        f.push_back(v_.ziel ? r.verfehlt.value_or("") : calc::Geld2Text(*r.netto, f_));
        zeile(f);
    }

    void summen(const calc::PlanSumme& s, const PlanZeile* spitze) {
        const auto netto = s.Netto();
        if (json_) {
            QJsonObject t{{"Intervalle", JsonGanz(s.Intervalle())},
                          {"Anrufe", JsonGanz(s.Anrufe())},
                          {"VerloreneAnrufe", JsonZahl(s.VerloreneAnrufe())},
                          {"ServiceLevel", JsonZahl(s.ServiceLevel())},
                          {"TSRStunden", JsonZahl(s.TSRStunden())},
                          {"KopfStunden", JsonZahl(s.KopfStunden())}};
            if (!v_.ziel) t["Netto"] = netto ? JsonText(calc::GeldDezimal(*netto)) : QJsonValue();
            t["Spitze"] = spitze ? QJsonObject{{"line", JsonGanz(spitze->zeile)},
                                               {"Intervall", JsonText(spitze->intervall)},
                                               {"TSR", JsonGanz(spitze->ergebnis.TSR)}}
                                 : QJsonValue();
            puffer_ += "],\"totals\":" + JsonKompakt(t) + "}\n";
            return;
        }
        puffer_ += "\r\n";
        std::vector<std::string> k = {"", "Anrufe", "Verlorene Anrufe", "Service Level", "TSR-Stunden",
                                      "Kopf-Stunden", "Spitze", "TSR in der Spitze"};
        if (!v_.ziel) k.push_back("Deckungsbeitrag netto");
        zeile(k);
        std::vector<std::string> z = {"Summe",
                                      calc::GanzText(s.Anrufe()),
                                      calc::FestKomma(s.VerloreneAnrufe(), 1, false, f_),
                                      calc::ProzentText(s.ServiceLevel(), f_),
                                      calc::FestKomma(s.TSRStunden(), 2, false, f_),
                                      calc::FestKomma(s.KopfStunden(), 2, false, f_),
                                      spitze ? spitze->intervall : "",
                                      spitze ? calc::GanzText(spitze->ergebnis.TSR) : ""};
        if (!v_.ziel) z.push_back(netto ? calc::Geld2Text(*netto, f_) : calc::kZuHoch);
        zeile(z);
    }

    // Writes what has been collected.
    void schreiben() {
        if (ziel_.write(puffer_.data(), static_cast<qint64>(puffer_.size())) != static_cast<qint64>(puffer_.size()))
            throw Fehler("die Ausgabe lässt sich nicht schreiben: " + ziel_.errorString().toStdString());
        puffer_.clear();
    }

private:
    void zeile(const std::vector<std::string>& felder) {
        for (std::size_t i = 0; i < felder.size(); ++i) {
            if (i) puffer_ += trenner_;
            puffer_ += CsvFeld(felder[i], trenner_);
        }
        puffer_ += "\r\n";
    }

    QIODevice& ziel_;
    bool json_;
    char trenner_;
    const calc::PlanVorgabe& v_;
    const calc::ZahlFormat& f_;
    bool erlangC_ = false, erste_ = true;
    std::string puffer_;
};

std::string Pfad(const QString& p) { return p.toStdString(); }

}  // namespace

int Plane(const Aufruf& a, Umgebung& u) { return Plane(a, u, kPlanBlock, true); }

int Plane(const Aufruf& a, Umgebung& u, std::size_t block, bool parallel) {
    if (!a.hat("--csv")) throw Nutzungsfehler{"plan needs --csv FILE"};
    const calc::PlanVorgabe vorgabe = LiesVorgabe(a);
    const auto leser = platform::Zahlleser();
    const GrundparameterTexte vorgabeTexte = LiesVorgabeTexte(a, leser);
    // Numbers as the input writes them: the regional decimal separator, no grouping.
    calc::ZahlFormat format = u.format;
    format.gruppe.clear();

    const QString pfad = QString::fromStdString(a.wert("--csv"));
    if (QFileInfo(pfad).isDir()) throw Fehler("\"" + Pfad(pfad) + "\" ist ein Verzeichnis, keine CSV-Datei");
    QFile quelle(pfad);
    if (!quelle.open(QIODevice::ReadOnly))
        throw Fehler("\"" + Pfad(pfad) + "\" lässt sich nicht lesen: " + quelle.errorString().toStdString());
    CsvLeser csv(quelle, format.dezimal == "," ? ';' : ',');
    CsvDatensatz d;
    if (!csv.naechster(d)) throw Fehler("\"" + Pfad(pfad) + "\" ist leer: die Kopfzeile fehlt");
    const Kopf kopf = LiesKopf(d);

    // The plan goes to a temporary file first: a refused row leaves no output behind.
    std::unique_ptr<QFileDevice> ziel;
    QSaveFile* datei = nullptr;
    bool offen = false;
    if (a.hat("--out")) {
        auto s = std::make_unique<QSaveFile>(QString::fromStdString(a.wert("--out")));
        datei = s.get();
        offen = s->open(QIODevice::WriteOnly);
        ziel = std::move(s);
    } else {
        auto t = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/telidor-plan-XXXXXX"));
        offen = t->open();
        ziel = std::move(t);
    }
    if (!offen)
        throw Fehler("\"" + (datei ? a.wert("--out") : Pfad(ziel->fileName())) +
                     "\" lässt sich nicht schreiben: " + ziel->errorString().toStdString());

    Ausgabe aus(*ziel, a.json, csv.trenner(), vorgabe, format);
    aus.kopf();
    calc::PlanSumme summe;
    std::optional<PlanZeile> spitze;
    Fortschritt fortschritt(u.err, u.fortschritt, quelle.size());
    std::vector<PlanZeile> zeilen;
    zeilen.reserve(block);
    bool mehr = true;
    try {
        while (mehr) {
            zeilen.clear();
            while (zeilen.size() < block && (mehr = csv.naechster(d)))
                zeilen.push_back(LiesZeile(d, kopf, vorgabeTexte, leser));
            const auto plane = [&](PlanZeile& z) { z.ergebnis = calc::PlaneIntervall(z.gp, vorgabe, format); };
            if (parallel)
                QtConcurrent::blockingMap(zeilen, plane);
            else
                std::for_each(zeilen.begin(), zeilen.end(), plane);
            for (const auto& z : zeilen) {
                const auto vorher = summe.Spitze();
                summe.hinzu(z.gp, z.ergebnis);
                if (summe.Spitze() != vorher) spitze = z;
                aus.intervall(z);
            }
            aus.schreiben();
            fortschritt.melde(quelle.pos(), summe.Intervalle());
        }
    } catch (const CsvFehler& e) {
        throw Fehler(Zeile(e.zeile) + ": " + e.text);
    }
    aus.summen(summe, spitze ? &*spitze : nullptr);
    aus.schreiben();
    fortschritt.ende();

    if (datei) {
        if (!datei->commit())
            throw Fehler("\"" + a.wert("--out") + "\" lässt sich nicht schreiben: " + datei->errorString().toStdString());
        return 0;
    }
    ziel->seek(0);
    char puffer[65536];
    for (qint64 n; (n = ziel->read(puffer, sizeof puffer)) > 0;) u.out.write(puffer, n);
    u.out.flush();
    return 0;
}

}  // namespace telidor::tool
