#include "schichtbefehl.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <atomic>
#include <csignal>
#include <cmath>
#include <limits>

#include "calc/zahlformat.h"
#include "json.h"
#include "params/datei_ersetzen.h"
#include "plan.h"
#include "plan/csv_leser.h"
#include "plan/prognose.h"
#include "platform/regional.h"
#include "schichten/planung.h"

namespace telidor::tool {

namespace {

using schichten::Bedarf;
using schichten::Plan;
using schichten::Regel;
using schichten::Status;

Abgelehnt Fehler(const std::string& text) { return {"schichten", text}; }

std::vector<schichten::Datensatz> LiesCsv(const std::string& pfad) {
    const QString name = QString::fromStdString(pfad);
    if (QFileInfo(name).isDir()) throw Fehler("\"" + pfad + "\" ist ein Verzeichnis, keine CSV-Datei");
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        throw Fehler("\"" + pfad + "\" lässt sich nicht lesen: " + f.errorString().toStdString());
    plan::CsvLeser csv(f, ';');
    std::vector<schichten::Datensatz> z;
    try {
        for (plan::CsvDatensatz d; csv.naechster(d);) z.push_back({std::move(d.felder), d.zeile});
    } catch (const plan::CsvFehler& e) {
        throw Fehler(pfad + ": Zeile " + std::to_string(e.zeile) + ": " + e.text);
    }
    return z;
}

// The requirement computed from a forecast with the plan options: the heads
// of every row of the day plan, under the row's label and line.
std::vector<schichten::Datensatz> BedarfAusPrognose(const Aufruf& a, const Umgebung& u) {
    const calc::PlanVorgabe vorgabe = LiesVorgabe(a);
    const auto leser = platform::Zahlleser();
    const GrundparameterTexte vorgabeTexte = LiesVorgabeTexte(a, leser);
    calc::ZahlFormat format = u.format;
    format.gruppe.clear();
    const std::string pfad = a.wert("--csv");
    std::vector<schichten::Datensatz> z;
    try {
        const plan::Tabelle t = plan::LiesTabelleAusDatei(QString::fromStdString(pfad), plan::ErsatzTrenner(format));
        std::vector<plan::PlanZeile> zeilen = plan::LiesZeilen(t, vorgabeTexte, leser);
        plan::Plane(zeilen, vorgabe, format);
        z.push_back({{"Intervall", "Köpfe"}, t.kopfZeile});
        for (const auto& r : zeilen) z.push_back({{r.intervall, std::to_string(r.ergebnis.Koepfe)}, r.zeile});
    } catch (const plan::Fehler& f) {
        throw Fehler(pfad + ": " + f.Meldung());
    }
    return z;
}

// The length of an interval given with --intervall, in minutes; 0 when not given.
int IntervallMinuten(const Aufruf& a) {
    if (!a.hat("--intervall")) return 0;
    const std::string t = a.wert("--intervall");
    if (t == "Stunde") return 60;
    if (t == "30 Min.") return 30;
    if (t == "20 Min.") return 20;
    if (t == "15 Min.") return 15;
    throw Nutzungsfehler{"--intervall ist Stunde, \"30 Min.\", \"20 Min.\" oder \"15 Min.\""};
}

double NichtNegativ(const Aufruf& a, const std::string& option) {
    std::string t = a.wert(option);
    for (auto& c : t)
        if (c == ',') c = '.';
    std::size_t ende = 0;
    double v = -1;
    try {
        v = std::stod(t, &ende);
    } catch (const std::exception&) {
        ende = 0;
    }
    if (ende != t.size() || t.empty() || !std::isfinite(v) || v < 0)
        throw Nutzungsfehler{option + " muss eine Zahl von 0 an sein"};
    return v;
}

// Ctrl+C ends the search with the best plan found so far.
std::atomic<bool> gAbbruch{false};
extern "C" void BeiUnterbrechung(int) { gAbbruch.store(true); }

struct Unterbrechung {
    Unterbrechung() {
        gAbbruch.store(false);
        vorher = std::signal(SIGINT, BeiUnterbrechung);
    }
    ~Unterbrechung() { std::signal(SIGINT, vorher); }
    void (*vorher)(int);
};

const char* StatusText(Status s) {
    switch (s) {
        case Status::optimal: return "optimal";
        case Status::zeitlimit: return "zeitlimit";
        case Status::unloesbar: break;
    }
    return "unloesbar";
}

// The plan's figures written out once for the text and the JSON.
struct Kennzahlen {
    double bedarfStunden = 0, geplantStunden = 0;
    double effizienz() const { return geplantStunden > 0 ? bedarfStunden / geplantStunden : 0.0; }
};

Kennzahlen Zaehle(const Bedarf& b, const Plan& p) {
    Kennzahlen k;
    for (std::size_t t = 0; t < b.koepfe.size(); ++t) {
        k.bedarfStunden += b.koepfe[t] * b.minuten / 60.0;
        k.geplantStunden += (t < p.geplant.size() ? p.geplant[t] : 0) * b.minuten / 60.0;
    }
    return k;
}

class Ausgabe {
public:
    Ausgabe(const Bedarf& b, const std::vector<Regel>& r, const Plan& p, bool umlaufend, const calc::ZahlFormat& f)
        : b_(b), r_(r), p_(p), umlaufend_(umlaufend), f_(f) {}

    // The label of the moment `i` intervals after the first one.
    std::string zeit(long long i) const { return b_.label(umlaufend_ ? i % b_.intervalle() : i); }

    std::string json() const {
        QJsonArray schichten, abdeckung;
        for (const auto& s : p_.schichten) {
            const Regel& r = r_[static_cast<std::size_t>(s.regel)];
            QJsonArray pausen;
            if (s.pause >= 0)
                pausen.append(QJsonObject{{"beginn", JsonText(zeit(s.beginn + s.pause))},
                                          {"ende", JsonText(zeit(s.beginn + s.pause + r.pause / b_.minuten))}});
            schichten.append(QJsonObject{{"schicht", JsonText(r.name)},
                                         {"beginn", JsonText(zeit(s.beginn))},
                                         {"ende", JsonText(zeit(s.beginn + r.dauer / b_.minuten))},
                                         {"pausen", pausen},
                                         {"anzahl", JsonGanz(s.anzahl)}});
        }
        for (std::size_t t = 0; t < b_.koepfe.size(); ++t)
            abdeckung.append(QJsonObject{{"intervall", JsonText(b_.labels[t])},
                                         {"bedarf", JsonGanz(b_.koepfe[t])},
                                         {"geplant", JsonGanz(p_.geplant[t])}});
        const bool plan = p_.status != Status::unloesbar;
        const Kennzahlen k = Zaehle(b_, p_);
        const QJsonObject o{{"status", StatusText(p_.status)},
                            {"kosten", plan ? JsonZahl(p_.kosten) : QJsonValue()},
                            {"schranke", plan ? JsonZahl(p_.schranke) : QJsonValue()},
                            {"luecke_prozent", plan ? JsonZahl(p_.lueckeProzent()) : QJsonValue()},
                            {"bezahlte_stunden", JsonZahl(p_.bezahlteStunden)},
                            {"effizienz", plan ? JsonZahl(k.effizienz()) : QJsonValue()},
                            {"schichten", schichten},
                            {"abdeckung", abdeckung}};
        return JsonKompakt(o) + "\n";
    }

    std::string text() const {
        std::string s = "Schicht;Beginn;Ende;Pausen;Anzahl\n";
        for (const auto& x : p_.schichten) {
            const Regel& r = r_[static_cast<std::size_t>(x.regel)];
            const std::string pause =
                x.pause < 0 ? "" : zeit(x.beginn + x.pause) + "-" + zeit(x.beginn + x.pause + r.pause / b_.minuten);
            s += plan::CsvFeld(r.name, ';') + ";" + zeit(x.beginn) + ";" + zeit(x.beginn + r.dauer / b_.minuten) + ";" +
                 pause + ";" + calc::GanzText(x.anzahl) + "\n";
        }
        s += "\nIntervall;Bedarf;Geplant;Über\n";
        for (std::size_t t = 0; t < b_.koepfe.size(); ++t) {
            const int bedarf = b_.koepfe[t], geplant = p_.geplant[t];
            s += b_.labels[t] + ";" + calc::GanzText(bedarf) + ";" + calc::GanzText(geplant) + ";" +
                 calc::GanzText(geplant - bedarf) + "\n";
        }
        const Kennzahlen k = Zaehle(b_, p_);
        s += "\nBezahlte Stunden: " + calc::FestKomma(p_.bezahlteStunden, 2, false, f_) + "\n";
        s += "Effizienz: " + calc::FestKomma(100 * k.effizienz(), 1, false, f_) + " %\n";
        s += std::string("Status: ") + StatusText(p_.status) + "\n";
        s += "Kosten: " + calc::FestKomma(p_.kosten, 2, false, f_) + "\n";
        s += "Schranke: " + calc::FestKomma(p_.schranke, 2, false, f_) + "\n";
        s += "Lücke: " + calc::FestKomma(p_.lueckeProzent(), 2, false, f_) + " %\n";
        return s;
    }

private:
    const Bedarf& b_;
    const std::vector<Regel>& r_;
    const Plan& p_;
    bool umlaufend_;
    const calc::ZahlFormat& f_;
};

void Schreibe(const Aufruf& a, Umgebung& u, const std::string& inhalt) {
    if (!a.hat("--out")) {
        u.out << inhalt;
        u.out.flush();
        return;
    }
    const std::string pfad = a.wert("--out");
    std::string grund;
    if (!datafiles::DateiErsetzen(pfad, inhalt, &grund))
        throw Fehler("\"" + pfad + "\" lässt sich nicht schreiben: " + grund);
}

}  // namespace

int Schichten(const Aufruf& a, Umgebung& u) {
    if (a.hat("--bedarf") == a.hat("--csv")) throw Nutzungsfehler{"schichten braucht --bedarf DATEI oder --csv PROGNOSE"};
    if (!a.hat("--regeln")) throw Nutzungsfehler{"schichten braucht --regeln DATEI"};
    schichten::Einstellungen e;
    e.umlaufend = a.hat("--umlaufend");
    if (a.hat("--unterdeckung")) e.unterdeckung = NichtNegativ(a, "--unterdeckung");
    e.zeitlimit = a.hat("--zeitlimit") ? NichtNegativ(a, "--zeitlimit") : 30.0;
    const int minuten = IntervallMinuten(a);

    const std::string bedarfPfad = a.hat("--csv") ? a.wert("--csv") : a.wert("--bedarf"), regelPfad = a.wert("--regeln");
    Bedarf bedarf;
    std::vector<Regel> regeln;
    try {
        bedarf = schichten::LiesBedarf(a.hat("--csv") ? BedarfAusPrognose(a, u) : LiesCsv(bedarfPfad), minuten);
    } catch (const schichten::Eingabefehler& f) {
        throw Fehler(bedarfPfad + ": " + f.text);
    }
    try {
        regeln = schichten::LiesRegeln(LiesCsv(regelPfad));
        schichten::PruefeRegeln(regeln, bedarf);
    } catch (const schichten::Eingabefehler& f) {
        throw Fehler(regelPfad + ": " + f.text);
    }

    Unterbrechung strgC;
    e.abbrechen = &gAbbruch;
    bool gezeigt = false;
    if (u.fortschritt)
        e.fortschritt = [&](double kosten, double schranke) {
            if (!std::isfinite(kosten)) return;
            u.err << "\rKosten " << calc::FestKomma(kosten, 2, false, u.format) << ", Schranke "
                  << calc::FestKomma(schranke, 2, false, u.format) << "   " << std::flush;
            gezeigt = true;
        };
    Plan plan;
    try {
        plan = schichten::Plane(bedarf, regeln, e);
    } catch (const schichten::Eingabefehler& f) {
        throw Fehler(f.text);
    }
    if (gezeigt) u.err << "\r\033[K" << std::flush;

    const Ausgabe aus(bedarf, regeln, plan, e.umlaufend, u.format);
    if (plan.status == Status::unloesbar) {
        if (a.json) Schreibe(a, u, aus.json());
        const auto t = static_cast<std::size_t>(plan.ersteUngedeckt);
        throw Fehler(bedarfPfad + ": Zeile " + std::to_string(bedarf.zeilen[t]) + ": das Intervall \"" +
                     bedarf.labels[t] + "\" braucht " + std::to_string(bedarf.koepfe[t]) +
                     (bedarf.koepfe[t] == 1 ? " Kopf" : " Köpfe") + ", aber keine Schicht der Regeln deckt es ab");
    }
    Schreibe(a, u, a.json ? aus.json() : aus.text());
    return 0;
}

}  // namespace telidor::tool
