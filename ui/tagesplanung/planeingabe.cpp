#include "ui/tagesplanung/planeingabe.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cctype>

#include "csv_leser.h"
#include "params/grundparameter_check.h"

namespace telidor::ui::tagesplan {

namespace {

struct SpaltenArt {
    const char* name;
    bool ganz;  // read as a whole number, as the main window reads counts and seconds
};

constexpr std::array<SpaltenArt, kEingabespalten> kSpalten = {{
    {"Intervall", false},
    {"Anzahl", true},
    {"Talktime", true},
    {"Wrapup", true},
    {"SLO", true},
    {"ATA", true},
    {"Sofortaufleger", false},
    {"Retry", false},
}};

std::string Klein(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Zeile(long long n) { return "Zeile " + std::to_string(n); }

// The column a header cell names; -1 for none.
int SpalteMitNamen(const std::string& name) {
    for (int s = 0; s < kEingabespalten; ++s)
        if (Klein(kSpalten[static_cast<std::size_t>(s)].name) == Klein(name)) return s;
    return -1;
}

// Where each column stands in the rows (-1 when missing), from a header row.
struct Kopf {
    std::array<int, kEingabespalten> stelle;
    std::size_t breite = 0;
};

std::variant<Kopf, std::string> LiesKopf(const std::vector<std::string>& felder, long long zeile) {
    Kopf k;
    k.stelle.fill(-1);
    k.breite = felder.size();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const std::string& name = felder[i];
        if (name.empty()) continue;  // a trailing separator: a column without name, ignored
        const int s = SpalteMitNamen(name);
        if (s < 0) {
            std::string bekannt;
            for (const auto& a : kSpalten) bekannt += std::string(bekannt.empty() ? "" : ", ") + a.name;
            return Zeile(zeile) + ", Spalte " + name + ": unbekannte Spalte (bekannt sind " + bekannt + ")";
        }
        auto& stelle = k.stelle[static_cast<std::size_t>(s)];
        if (stelle >= 0) return Zeile(zeile) + ", Spalte " + kSpalten[static_cast<std::size_t>(s)].name + ": kommt zweimal vor";
        stelle = static_cast<int>(i);
    }
    if (k.stelle[kAnzahl] < 0) return Zeile(zeile) + ": die Spalte Anzahl fehlt";
    return k;
}

// A row's cells placed in the table's columns. Cells beyond the header's
// width are kept in the row's check: the row is refused when one holds text.
struct Platziert {
    Prognosezeile zeile;
    bool ueberzaehlig = false;
};

Platziert Platzieren(const std::vector<std::string>& felder, long long nr, const Kopf& k) {
    Platziert p;
    p.zeile.zeile = nr;
    for (int s = 0; s < kEingabespalten; ++s) {
        const int i = k.stelle[static_cast<std::size_t>(s)];
        if (i >= 0 && static_cast<std::size_t>(i) < felder.size())
            p.zeile.zellen[static_cast<std::size_t>(s)] = felder[static_cast<std::size_t>(i)];
    }
    for (std::size_t i = k.breite; i < felder.size(); ++i) p.ueberzaehlig = p.ueberzaehlig || !felder[i].empty();
    return p;
}

std::string Leerraumfrei(const QString& s) { return s.trimmed().toStdString(); }

void CsvZeile(std::string& aus, const std::vector<std::string>& felder, char trenner) {
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i) aus += trenner;
        aus += tool::CsvFeld(felder[i], trenner);
    }
    aus += "\r\n";
}

}  // namespace

const char* SpaltenName(int spalte) { return kSpalten[static_cast<std::size_t>(spalte)].name; }

char StandardTrenner(const calc::ZahlFormat& f) { return f.dezimal == "," ? ';' : ','; }

std::variant<Prognose, std::string> LiesPrognoseDatei(const QString& pfad, const calc::ZahlFormat& f) {
    const std::string name = pfad.toStdString();
    if (QFileInfo(pfad).isDir()) return "\"" + name + "\" ist ein Verzeichnis, keine CSV-Datei";
    QFile quelle(pfad);
    if (!quelle.open(QIODevice::ReadOnly))
        return "\"" + name + "\" lässt sich nicht lesen: " + quelle.errorString().toStdString();
    try {
        tool::CsvLeser csv(quelle, StandardTrenner(f));
        tool::CsvDatensatz d;
        if (!csv.naechster(d)) return "\"" + name + "\" ist leer: die Kopfzeile fehlt";
        auto kopf = LiesKopf(d.felder, d.zeile);
        if (auto* fehler = std::get_if<std::string>(&kopf)) return *fehler;
        const Kopf& k = std::get<Kopf>(kopf);
        Prognose p;
        p.trenner = csv.trenner();
        while (csv.naechster(d)) {
            Platziert z = Platzieren(d.felder, d.zeile, k);
            if (z.ueberzaehlig) return Zeile(d.zeile) + ": mehr Felder als Spalten in der Kopfzeile";
            p.zeilen.push_back(std::move(z.zeile));
        }
        return p;
    } catch (const tool::CsvFehler& e) {
        return Zeile(e.zeile) + ": " + e.text;
    }
}

std::variant<Einfuegung, std::string> LiesEinfuegung(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Einfuegung e;
    // Each row with the line it stands on; empty lines and comments are
    // skipped as in a file.
    std::vector<std::vector<std::string>> felder;
    std::vector<long long> zeilennummern;
    long long nr = 0;
    for (const QString& z : t.split(QLatin1Char('\n'))) {
        ++nr;
        if (z.trimmed().isEmpty() || z.startsWith(QLatin1Char('#'))) continue;
        std::vector<std::string> f;
        for (const QString& zelle : z.split(QLatin1Char('\t'))) f.push_back(Leerraumfrei(zelle));
        felder.push_back(std::move(f));
        zeilennummern.push_back(nr);
    }
    if (felder.empty()) return e;
    // A first row that names the Anzahl column, every cell a column name, is the header.
    const auto& erste = felder.front();
    const bool kopfzeile = std::any_of(erste.begin(), erste.end(), [](const std::string& c) { return SpalteMitNamen(c) == kAnzahl; }) &&
                           std::all_of(erste.begin(), erste.end(), [](const std::string& c) { return c.empty() || SpalteMitNamen(c) >= 0; });
    if (!kopfzeile) {
        e.zeilen = std::move(felder);
        return e;
    }
    auto kopf = LiesKopf(erste, zeilennummern.front());
    if (auto* fehler = std::get_if<std::string>(&kopf)) return *fehler;
    Prognose p;
    for (std::size_t i = 1; i < felder.size(); ++i) {
        const bool leer = std::all_of(felder[i].begin(), felder[i].end(), [](const std::string& c) { return c.empty(); });
        if (leer) continue;
        Platziert z = Platzieren(felder[i], zeilennummern[i], std::get<Kopf>(kopf));
        if (z.ueberzaehlig) return Zeile(zeilennummern[i]) + ": mehr Felder als Spalten in der Kopfzeile";
        p.zeilen.push_back(std::move(z.zeile));
    }
    e.prognose = std::move(p);
    return e;
}

Zeilenpruefung PruefeZeile(const Prognosezeile& z, const GrundparameterTexte& vorgabe, const ZahlLeser& leser) {
    Zeilenpruefung p;
    GrundparameterTexte t = vorgabe;
    std::string* ziel[kEingabespalten] = {nullptr, &t.Anzahl, &t.Talktime,      &t.Wrapup,
                                          &t.SLO,  &t.ATA,    &t.Sofortaufleger, &t.RetryProb};
    for (int s = kAnzahl; s < kEingabespalten; ++s) {
        const SpaltenArt& art = kSpalten[static_cast<std::size_t>(s)];
        const std::string& text = z.zellen[static_cast<std::size_t>(s)];
        if (!text.empty()) {
            const bool ok = art.ganz ? IstGanzzahlText(text, leser) : IstZahlText(text, leser);
            if (!ok) {
                p.spalte = s;
                p.text = Zeile(z.zeile) + ", Spalte " + art.name + ": \"" + text + "\" ist keine Zahl";
                return p;
            }
            *ziel[s] = text;
        } else if (ziel[s]->empty()) {
            p.spalte = s;
            p.text = Zeile(z.zeile) + ", Spalte " + art.name + ": kein Wert, und das Hauptfenster hat keinen";
            return p;
        }
    }
    Grundparameter gp;
    GrundparameterEinlesen(t, leser, gp);
    if (const auto code = OverflowIndex(gp); code != 0) {
        const OverflowMeldung* m = OverflowMeldungFuer(code);
        // The check names the input it refuses; its column, where the row has one.
        constexpr int kSpalteDerEingabe[] = {kAnzahl, kTalktime, kWrapup, kSLO, kSofortaufleger, kATA, kRetry};
        p.spalte = kSpalteDerEingabe[static_cast<int>(m->fokus)];
        p.text = Zeile(z.zeile) + ": " + std::string(m->text);
        return p;
    }
    p.gp = gp;
    return p;
}

std::vector<std::string> PlanKopf(const calc::PlanVorgabe& v) {
    std::vector<std::string> z = {"Intervall", "Anzahl", "TSR"};
    if (v.ziel && *v.ziel != ZielArt::LostCalls) z.push_back("TSR Erlang C");
    for (const char* s : {"Service Level", "Lost Calls", "Auslastung", "Trunk Load", "ASA", "P(0)", "Köpfe"})
        z.push_back(s);
    z.push_back(v.ziel ? "Erreichter Wert" : "Deckungsbeitrag netto /h");
    return z;
}

std::vector<std::string> PlanFelder(const Planzeile& z, const calc::PlanVorgabe& v, const calc::ZahlFormat& f) {
    const calc::PlanIntervall& r = z.ergebnis;
    std::vector<std::string> aus = {z.intervall, calc::GanzText(z.gp.Anzahl), calc::GanzText(r.TSR)};
    if (v.ziel && *v.ziel != ZielArt::LostCalls) aus.push_back(calc::GanzText(r.TSRErlangC.value_or(0)));
    const auto& t = r.texte;
    for (const std::string* s : {&t.SL, &t.LC, &t.OCC, &t.TKLD, &t.ASA, &t.P0}) aus.push_back(*s);
    aus.push_back(calc::GanzText(r.Koepfe));
    aus.push_back(v.ziel ? r.verfehlt.value_or("") : (r.netto ? calc::Geld2Text(*r.netto, f) : std::string()));
    return aus;
}

std::vector<std::string> SummenKopf(const calc::PlanVorgabe& v) {
    std::vector<std::string> k = {"", "Anrufe", "Verlorene Anrufe", "Service Level", "TSR-Stunden",
                                  "Kopf-Stunden", "Spitze", "TSR in der Spitze"};
    if (!v.ziel) k.push_back("Deckungsbeitrag netto");
    return k;
}

std::vector<std::string> SummenFelder(const calc::PlanSumme& s, const Planzeile* spitze, const calc::PlanVorgabe& v,
                                      const calc::ZahlFormat& f) {
    std::vector<std::string> z = {"Summe",
                                  calc::GanzText(s.Anrufe()),
                                  calc::FestKomma(s.VerloreneAnrufe(), 1, false, f),
                                  calc::ProzentText(s.ServiceLevel(), f),
                                  calc::FestKomma(s.TSRStunden(), 2, false, f),
                                  calc::FestKomma(s.KopfStunden(), 2, false, f),
                                  spitze ? spitze->intervall : "",
                                  spitze ? calc::GanzText(spitze->ergebnis.TSR) : ""};
    if (!v.ziel) {
        const auto netto = s.Netto();
        z.push_back(netto ? calc::Geld2Text(*netto, f) : calc::kZuHoch);
    }
    return z;
}

std::string PlanCsv(const std::vector<Planzeile>& zeilen, char trenner, const calc::PlanVorgabe& v,
                    const calc::ZahlFormat& f) {
    std::string aus;
    CsvZeile(aus, PlanKopf(v), trenner);
    calc::PlanSumme summe;
    const Planzeile* spitze = nullptr;
    for (const Planzeile& z : zeilen) {
        const auto vorher = summe.Spitze();
        summe.hinzu(z.gp, z.ergebnis);
        if (summe.Spitze() != vorher) spitze = &z;
        CsvZeile(aus, PlanFelder(z, v, f), trenner);
    }
    aus += "\r\n";
    CsvZeile(aus, SummenKopf(v), trenner);
    CsvZeile(aus, SummenFelder(summe, spitze, v, f), trenner);
    return aus;
}

}  // namespace telidor::ui::tagesplan
