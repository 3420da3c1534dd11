#include "plan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "befehle.h"
#include "calc/tagesplanung.h"
#include "fortschritt.h"
#include "json.h"
#include "params/grundparameter_check.h"
#include "plan/plan_csv.h"
#include "plan/prognose.h"
#include "platform/regional.h"

namespace telidor::tool {

namespace {

using plan::PlanZeile;

Abgelehnt Fehler(const std::string& text) { return {"plan", text}; }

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
    const std::pair<const char*, bool> optionen[] = {{"--anzahl", true}, {"--talktime", true}, {"--wrapup", true},
                                                     {"--slo", true},    {"--ata", true},      {"--sofortaufleger", false},
                                                     {"--retry", false}};
    for (const auto& [option, ganz] : optionen) {
        const std::string text = a.wert(option);
        if (!a.hat(option)) continue;
        const bool ok = ganz ? IstGanzzahlText(text, leser) : IstZahlText(text, leser);
        if (!ok)
            throw Abgelehnt{"Eingabefehler",
                            std::string("Der Grundparameter ") + option + " \"" + text + "\" ist keine Zahl."};
    }
    return t;
}

// Writes the plan as CSV rows or as one JSON object.
class Ausgabe {
public:
    Ausgabe(QIODevice& ziel, bool json, char trenner, const calc::PlanVorgabe& v, const calc::ZahlFormat& f)
        : ziel_(ziel), json_(json), csv_(trenner, v, f), v_(v) {}

    void kopf() {
        if (!json_) {
            puffer_ += csv_.Kopf();
            return;
        }
        std::string k = JsonKompakt({{"command", "plan"}, {"mode", v_.ziel ? "staff" : "optimize"}});
        k.pop_back();
        puffer_ += k + ",\"rows\":[";
    }

    void intervall(const PlanZeile& z) {
        if (!json_) {
            puffer_ += csv_.Zeile(z);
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
    }

    void summen(const calc::PlanSumme& s, const PlanZeile* spitze) {
        if (!json_) {
            puffer_ += csv_.Summen(s, spitze);
            return;
        }
        const auto netto = s.Netto();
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
    }

    // Writes what has been collected.
    void schreiben() {
        if (ziel_.write(puffer_.data(), static_cast<qint64>(puffer_.size())) != static_cast<qint64>(puffer_.size()))
            throw Fehler("die Ausgabe lässt sich nicht schreiben: " + ziel_.errorString().toStdString());
        puffer_.clear();
    }

private:
    QIODevice& ziel_;
    bool json_;
    plan::PlanCsv csv_;
    const calc::PlanVorgabe& v_;
    bool erste_ = true;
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
    plan::CsvLeser csv(quelle, plan::ErsatzTrenner(format));
    plan::CsvDatensatz d;
    try {
        if (!csv.naechster(d)) throw Fehler("\"" + Pfad(pfad) + "\" ist leer: die Kopfzeile fehlt");
        const plan::Kopf kopf = plan::LiesKopf(d.felder, d.zeile);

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
        while (mehr) {
            zeilen.clear();
            while (zeilen.size() < block && (mehr = csv.naechster(d)))
                zeilen.push_back(plan::LiesZeile(d, kopf, vorgabeTexte, leser, true));
            plan::Plane(zeilen, vorgabe, format, parallel);
            for (const auto& z : zeilen) {
                const auto vorher = summe.Spitze();
                summe.hinzu(z.gp, z.ergebnis);
                if (summe.Spitze() != vorher) spitze = z;
                aus.intervall(z);
            }
            aus.schreiben();
            fortschritt.melde(quelle.pos(), summe.Intervalle());
        }
        aus.summen(summe, spitze ? &*spitze : nullptr);
        aus.schreiben();
        fortschritt.ende();

        if (datei) {
            if (!datei->commit())
                throw Fehler("\"" + a.wert("--out") + "\" lässt sich nicht schreiben: " +
                             datei->errorString().toStdString());
            return 0;
        }
        ziel->seek(0);
        char puffer[65536];
        for (qint64 n; (n = ziel->read(puffer, sizeof puffer)) > 0;) u.out.write(puffer, n);
        u.out.flush();
        return 0;
    } catch (const plan::CsvFehler& e) {
        throw Fehler(plan::Fehler{e.zeile, "", e.text}.Meldung());
    } catch (const plan::Fehler& e) {
        throw Fehler(e.Meldung());
    }
}

}  // namespace telidor::tool
