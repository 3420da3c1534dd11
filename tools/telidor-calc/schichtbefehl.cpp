#include "tools/telidor-calc/schichtbefehl.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>

#include "calc/zahlformat.h"
#include "params/datei_ersetzen.h"
#include "plan/csv_leser.h"
#include "plan/prognose.h"
#include "platform/regional.h"
#include "schichten/planung.h"
#include "texte/echo.h"
#include "tools/telidor-calc/json.h"
#include "tools/telidor-calc/kindprozesse.h"
#include "tools/telidor-calc/plan.h"

namespace telidor::tool {

namespace {

using schichten::Bedarf;
using schichten::Plan;
using schichten::Regel;
using schichten::Status;

Abgelehnt Fehler(const std::string& text) { return {"schichten", text}; }

// Standard input, read once to its end the first time an input named "-"
// asks for it: the plan may need it again for runs in processes of their own.
const QByteArray& Standardeingabe() {
    static const QByteArray bytes = [] {
        QFile f;
        if (!f.open(STDIN_FILENO, QIODevice::ReadOnly)) throw Fehler("die Standardeingabe lässt sich nicht lesen");
        return f.readAll();
    }();
    return bytes;
}

std::vector<schichten::Datensatz> LiesCsv(const std::string& pfad) {
    QByteArray eingabe;
    QBuffer puffer;
    QFile f;
    QIODevice* quelle = &f;
    if (pfad == "-") {
        eingabe = Standardeingabe();
        puffer.setBuffer(&eingabe);
        puffer.open(QIODevice::ReadOnly);
        quelle = &puffer;
    } else {
        const QString name = QString::fromStdString(pfad);
        if (QFileInfo(name).isDir()) throw Fehler("\"" + pfad + "\" ist ein Verzeichnis, keine CSV-Datei");
        f.setFileName(name);
        if (!f.open(QIODevice::ReadOnly))
            throw Fehler("\"" + pfad + "\" lässt sich nicht lesen: " + f.errorString().toStdString());
    }
    plan::CsvLeser csv(*quelle, ';');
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
std::vector<schichten::Datensatz> BedarfAusPrognose(const Aufruf& a, const Umgebung& u, const std::string& pfad) {
    const calc::PlanVorgabe vorgabe = LiesVorgabe(a);
    const auto leser = platform::Zahlleser();
    const GrundparameterTexte vorgabeTexte = LiesVorgabeTexte(a, leser);
    calc::ZahlFormat format = u.format;
    format.gruppe.clear();
    std::vector<schichten::Datensatz> z;
    try {
        const char ersatz = plan::ErsatzTrenner(format);
        const plan::Tabelle t = pfad == "-" ? plan::LiesTabelleAusText(Standardeingabe(), ersatz)
                                            : plan::LiesTabelleAusDatei(QString::fromStdString(pfad), ersatz);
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

// Ctrl+C ends the search with the best plan found so far. SIGINT is blocked
// and taken by a thread of its own: CBC puts a handler of its own in place
// while it runs, which would swallow the signal, and every thread started
// later (CBC's too) inherits the block.
std::atomic<bool> gAbbruch{false};

class Unterbrechung {
public:
    Unterbrechung() {
        gAbbruch.store(false);
        sigset_t signal;
        sigemptyset(&signal);
        sigaddset(&signal, SIGINT);
        pthread_sigmask(SIG_BLOCK, &signal, &m_vorher);
        m_waechter = std::thread([this, signal] {
            const timespec takt{0, 50'000'000};
            while (!m_ende.load())
                if (sigtimedwait(&signal, nullptr, &takt) == SIGINT) {
                    gAbbruch.store(true);
                    // A SIGINT sent to this process alone reaches the runs
                    // of several requirements too (a terminal's Ctrl+C
                    // reaches them by itself).
                    SignalAnLaeufe(SIGINT);
                }
        });
    }
    Unterbrechung(const Unterbrechung&) = delete;
    Unterbrechung& operator=(const Unterbrechung&) = delete;
    ~Unterbrechung() {
        m_ende.store(true);
        m_waechter.join();
        pthread_sigmask(SIG_SETMASK, &m_vorher, nullptr);
    }

private:
    sigset_t m_vorher{};
    std::atomic<bool> m_ende{false};
    std::thread m_waechter;
};

const char* StatusText(Status s) {
    switch (s) {
        case Status::optimal: return "optimal";
        case Status::zeitlimit: return "zeitlimit";
        case Status::keinStartplan: return "kein_startplan";
        case Status::unloesbar: break;
    }
    return "unloesbar";
}

// The plan's figures written out once for the text and the JSON.
struct Kennzahlen {
    // Required head hours the plan covers (all of them unless heads may be
    // missing), and the head hours planned.
    double gedecktStunden = 0, geplantStunden = 0;
    long long fehlendeKoepfe = 0;  // missing heads, summed over the intervals
    double fehlendStunden = 0;
    double kostenSchichten = 0, kostenUnterdeckung = 0;
    double effizienz() const { return geplantStunden > 0 ? gedecktStunden / geplantStunden : 0.0; }
};

Kennzahlen Zaehle(const Bedarf& b, const std::vector<Regel>& regeln, const Plan& p, std::optional<double> unterdeckung) {
    Kennzahlen k;
    for (std::size_t t = 0; t < b.koepfe.size(); ++t) {
        const int geplant = t < p.geplant.size() ? p.geplant[t] : 0;
        const int fehlt = std::max(0, b.koepfe[t] - geplant);
        k.gedecktStunden += (b.koepfe[t] - fehlt) * b.minuten / 60.0;
        k.geplantStunden += geplant * b.minuten / 60.0;
        k.fehlendeKoepfe += fehlt;
        k.fehlendStunden += fehlt * b.minuten / 60.0;
        if (unterdeckung) k.kostenUnterdeckung += fehlt * *unterdeckung;
    }
    // In the order and steps of the plan's own cost.
    for (const auto& s : p.schichten) {
        const Regel& r = regeln[static_cast<std::size_t>(s.regel)];
        k.kostenSchichten += s.anzahl * (r.BezahlteStunden() * r.kosten);
    }
    return k;
}

class Ausgabe {
public:
    Ausgabe(const Bedarf& b, const std::vector<Regel>& r, const Plan& p, const schichten::Einstellungen& e,
            const calc::ZahlFormat& f)
        : m_bedarf(b), m_regeln(r), m_plan(p), m_umlaufend(e.umlaufend), m_unterdeckung(e.unterdeckung), m_format(f) {}

    // The label of the moment `i` intervals after the first one.
    std::string zeit(long long i) const { return m_bedarf.Label(m_umlaufend ? i % m_bedarf.Intervalle() : i); }

    std::string json() const {
        QJsonArray schichten, abdeckung;
        for (const auto& s : m_plan.schichten) {
            const Regel& r = m_regeln[static_cast<std::size_t>(s.regel)];
            QJsonArray pausen;
            if (s.pause >= 0)
                pausen.append(QJsonObject{{"beginn", JsonText(zeit(s.beginn + s.pause))},
                                          {"ende", JsonText(zeit(s.beginn + s.pause + r.pause / m_bedarf.minuten))}});
            schichten.append(QJsonObject{{"schicht", JsonText(r.name)},
                                         {"beginn", JsonText(zeit(s.beginn))},
                                         {"ende", JsonText(zeit(s.beginn + r.dauer / m_bedarf.minuten))},
                                         {"pausen", pausen},
                                         {"anzahl", JsonGanz(s.anzahl)}});
        }
        for (std::size_t t = 0; t < m_bedarf.koepfe.size(); ++t)
            abdeckung.append(QJsonObject{{"intervall", JsonText(m_bedarf.labels[t])},
                                         {"bedarf", JsonGanz(m_bedarf.koepfe[t])},
                                         {"geplant", JsonGanz(m_plan.geplant[t])}});
        const bool plan = m_plan.HatPlan();
        const Kennzahlen k = Zaehle(m_bedarf, m_regeln, m_plan, m_unterdeckung);
        QJsonObject o{{"status", StatusText(m_plan.status)},
                      {"kosten", plan ? JsonZahl(m_plan.kosten) : QJsonValue()},
                      {"schranke", plan ? JsonZahl(m_plan.schranke) : QJsonValue()},
                      {"luecke_prozent", plan ? JsonZahl(m_plan.LueckeProzent()) : QJsonValue()},
                      {"bezahlte_stunden", JsonZahl(m_plan.bezahlteStunden)},
                      {"effizienz", plan ? JsonZahl(k.effizienz()) : QJsonValue()},
                      {"schichten", schichten},
                      {"abdeckung", abdeckung}};
        // With missing heads allowed, the heads short and their cost apart
        // from the shifts' cost.
        if (m_unterdeckung) {
            o["fehlende_koepfe"] = JsonGanz(k.fehlendeKoepfe);
            o["fehlende_kopfstunden"] = JsonZahl(k.fehlendStunden);
            o["kosten_schichten"] = JsonZahl(k.kostenSchichten);
            o["kosten_unterdeckung"] = JsonZahl(k.kostenUnterdeckung);
        }
        if (!m_plan.hinweis.empty()) o["hinweis"] = JsonText(m_plan.hinweis);
        return JsonKompakt(o) + "\n";
    }

    std::string text() const {
        std::string s = "Schicht;Beginn;Ende;Pausen;Anzahl\n";
        for (const auto& x : m_plan.schichten) {
            const Regel& r = m_regeln[static_cast<std::size_t>(x.regel)];
            const std::string pause = x.pause < 0 ? ""
                                                  : zeit(x.beginn + x.pause) + "-" +
                                                        zeit(x.beginn + x.pause + r.pause / m_bedarf.minuten);
            s += plan::CsvFeld(r.name, ';') + ";" + zeit(x.beginn) + ";" +
                 zeit(x.beginn + r.dauer / m_bedarf.minuten) + ";" + pause + ";" + calc::GanzText(x.anzahl) + "\n";
        }
        s += "\nIntervall;Bedarf;Geplant;Über\n";
        for (std::size_t t = 0; t < m_bedarf.koepfe.size(); ++t) {
            const int bedarf = m_bedarf.koepfe[t], geplant = m_plan.geplant[t];
            s += m_bedarf.labels[t] + ";" + calc::GanzText(bedarf) + ";" + calc::GanzText(geplant) + ";" +
                 calc::GanzText(geplant - bedarf) + "\n";
        }
        const Kennzahlen k = Zaehle(m_bedarf, m_regeln, m_plan, m_unterdeckung);
        s += "\nBezahlte Stunden: " + calc::FestKomma(m_plan.bezahlteStunden, 2, false, m_format) + "\n";
        s += "Effizienz: " + calc::FestKomma(100 * k.effizienz(), 1, false, m_format) + " %\n";
        s += std::string("Status: ") + StatusText(m_plan.status) + "\n";
        if (!m_plan.HatPlan()) return s + "Hinweis: " + m_plan.hinweis + "\n";
        s += "Kosten: " + calc::FestKomma(m_plan.kosten, 2, false, m_format) + "\n";
        s += "Schranke: " + calc::FestKomma(m_plan.schranke, 2, false, m_format) + "\n";
        s += "Lücke: " + calc::FestKomma(m_plan.LueckeProzent(), 2, false, m_format) + " %\n";
        if (m_unterdeckung) {
            s += "Fehlende Köpfe: " + calc::GanzText(k.fehlendeKoepfe) + " (" +
                 calc::FestKomma(k.fehlendStunden, 2, false, m_format) + " Kopf-Stunden)\n";
            s += "Kosten der Schichten: " + calc::FestKomma(k.kostenSchichten, 2, false, m_format) + "\n";
            s += "Kosten der Unterdeckung: " + calc::FestKomma(k.kostenUnterdeckung, 2, false, m_format) + "\n";
        }
        return s;
    }

private:
    const Bedarf& m_bedarf;
    const std::vector<Regel>& m_regeln;
    const Plan& m_plan;
    bool m_umlaufend;
    std::optional<double> m_unterdeckung;
    const calc::ZahlFormat& m_format;
};

// The number of threads given with --threads.
int Threads(const Aufruf& a) {
    const std::string t = a.wert("--threads");
    int n = 0;
    const bool ziffern = !t.empty() && t.size() <= 3 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (ziffern) n = std::stoi(t);
    if (n < 1 || n > 256) throw Nutzungsfehler{"--threads ist eine ganze Zahl von 1 bis 256"};
    return n;
}

// The plan must not replace one of its own inputs, by whatever path or link
// it is named.
void PruefeZiel(const Aufruf& a, const std::vector<std::string>& eingaben) {
    if (!a.hat("--out") || a.wert("--out") == "-") return;
    const std::string ziel = a.wert("--out");
    struct stat aus {};
    if (::stat(ziel.c_str(), &aus) != 0) return;
    for (const auto& pfad : eingaben) {
        struct stat ein {};
        if (pfad != "-" && ::stat(pfad.c_str(), &ein) == 0 && ein.st_dev == aus.st_dev && ein.st_ino == aus.st_ino)
            throw Fehler("\"" + ziel + "\" ist die Eingabe \"" + pfad + "\" und wird nicht überschrieben");
    }
}

// To --out, or to standard output when it is not given or "-".
void Schreibe(const Aufruf& a, Umgebung& u, const std::string& inhalt) {
    if (!a.hat("--out") || a.wert("--out") == "-") {
        u.out << inhalt;
        u.out.flush();
        return;
    }
    const std::string pfad = a.wert("--out");
    std::string grund;
    if (!datafiles::DateiErsetzen(pfad, inhalt, &grund))
        throw Fehler("\"" + pfad + "\" lässt sich nicht schreiben: " + grund);
}

// What a run wrote to standard error, without the notes this process has
// told already, and with the file that stood in for standard input named "-".
std::string KindMeldungen(const std::string& err, const std::string& eingabePfad) {
    std::string aus;
    for (std::size_t z = 0; z < err.size();) {
        const std::size_t ende = std::min(err.find('\n', z), err.size() - 1) + 1;
        std::string zeile = err.substr(z, ende - z);
        z = ende;
        if (zeile.rfind("schichten: Hinweis: ", 0) == 0) continue;
        for (std::size_t p; !eingabePfad.empty() && (p = zeile.find(eingabePfad)) != std::string::npos;)
            zeile.replace(p, eingabePfad.size(), "-");
        aus += zeile;
    }
    return aus;
}

// Several requirements, each planned in a telidor-calc of its own: CBC's
// driver keeps global state, so searches in one process take turns, while
// processes run side by side on every core. Each run gets the whole time
// limit and the same options; the plans are written together in the order
// of the files, and nothing is written when one of them fails.
int Nebeneinander(const Aufruf& a, Umgebung& u, const schichten::Einstellungen& e, const std::string& quelle,
                  const std::vector<std::string>& pfade) {
    const int anzahl = static_cast<int>(pfade.size());
    const int kerne = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int threads = 0, gleichzeitig = 0;
    if (a.hat("--threads")) {
        threads = e.threads;
        gleichzeitig = std::min(anzahl, std::max(1, kerne / threads));
    } else {
        gleichzeitig = std::min(anzahl, kerne);
        threads = std::max(1, kerne / gleichzeitig);
    }

    // The runs read no standard input: what was read from it goes to them
    // in a file, and their messages name it "-" again.
    QTemporaryFile eingabe;
    std::string eingabePfad;
    const auto datei = [&](const std::string& pfad) { return pfad == "-" ? eingabePfad : pfad; };
    if (std::find(pfade.begin(), pfade.end(), "-") != pfade.end() || a.wert("--regeln") == "-") {
        if (!eingabe.open() || eingabe.write(Standardeingabe()) != Standardeingabe().size() || !eingabe.flush())
            throw Fehler("die Standardeingabe lässt sich nicht für die Teilläufe ablegen: " +
                         eingabe.errorString().toStdString());
        eingabePfad = eingabe.fileName().toStdString();
    }

    Unterbrechung strgC;  // Ctrl+C reaches the runs as well; each ends with its best plan
    const auto aufruf = [&](std::size_t i) {
        std::vector<std::string> args = {"schichten"};
        for (const auto& [name, wert] : a.werte)
            if (name != quelle && name != "--out" && name != "--threads" && name != "--zeitlimit")
                args.insert(args.end(), {name, name == "--regeln" ? datei(wert) : wert});
        for (const auto& [name, an] : a.schalter) args.push_back(name);
        // A run that starts after Ctrl+C returns its first plan at once.
        char zeit[32] = "0";
        if (!gAbbruch.load()) std::snprintf(zeit, sizeof zeit, "%.17g", e.zeitlimit);
        args.insert(args.end(), {quelle, datei(pfade[i]), "--threads", std::to_string(threads), "--zeitlimit", zeit});
        return args;
    };
    const auto fertig = [&](int n) {
        if (u.fortschritt && n < anzahl) u.err << "\rGeplant: " << n << " von " << anzahl << "   " << std::flush;
    };
    const std::vector<KindLauf> laeufe =
        FuehreAus(ProgrammOrdner() + "/telidor-calc", anzahl, aufruf, gleichzeitig, fertig);
    if (u.fortschritt) u.err << "\r\033[K" << std::flush;

    int code = 0;
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        const KindLauf& l = laeufe[i];
        u.err << KindMeldungen(l.err, eingabePfad);
        if (l.signal != 0) {
            u.err << "Programmfehler: der Lauf für \"" << pfade[i] << "\" wurde durch Signal " << l.signal
                  << " beendet\n";
            code = 2;
        }
        code = std::max(code, l.code);
    }
    if (code != 0) return code;

    std::string inhalt;
    QJsonArray plaene;
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        if (!a.json) {
            inhalt += (i ? "\nBedarf: " : "Bedarf: ") + pfade[i] + "\n\n" + laeufe[i].out;
            continue;
        }
        QJsonParseError fehler;
        const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(laeufe[i].out), &fehler);
        if (fehler.error != QJsonParseError::NoError || !d.isObject())
            throw Abgelehnt{"Programmfehler", "der Lauf für \"" + pfade[i] + "\" gab kein JSON-Objekt aus"};
        QJsonObject o = d.object();
        o.insert(QStringLiteral("bedarf"), JsonText(pfade[i]));
        plaene.append(o);
    }
    if (a.json) inhalt = QJsonDocument(plaene).toJson(QJsonDocument::Compact).toStdString() + "\n";
    Schreibe(a, u, inhalt);
    return 0;
}

}  // namespace

int Schichten(const Aufruf& a, Umgebung& u) {
    if (a.hat("--bedarf") && a.hat("--csv"))
        throw Nutzungsfehler{"schichten nimmt --bedarf DATEI oder --csv PROGNOSE, nicht beides"};
    if (!a.hat("--bedarf") && !a.hat("--csv")) throw Nutzungsfehler{"schichten braucht --bedarf DATEI oder --csv PROGNOSE"};
    if (!a.hat("--regeln")) throw Nutzungsfehler{"schichten braucht --regeln DATEI"};
    schichten::Einstellungen e;
    e.umlaufend = a.hat("--umlaufend");
    if (a.hat("--unterdeckung")) {
        e.unterdeckung = NichtNegativ(a, "--unterdeckung");
        if (const auto mangel = schichten::KostenMangel(*e.unterdeckung))
            throw Fehler("--unterdeckung " + a.wert("--unterdeckung") + ": die Kosten " + *mangel);
    }
    e.zeitlimit = a.hat("--zeitlimit") ? NichtNegativ(a, "--zeitlimit") : schichten::kZeitlimitBefehl;
    if (a.hat("--threads")) e.threads = Threads(a);
    const int minuten = IntervallMinuten(a);

    // Every requirement and the rules are read and checked here, also when
    // several are planned in processes of their own, so that a fault is told
    // once and at once.
    const std::string quelle = a.hat("--csv") ? "--csv" : "--bedarf";
    const std::vector<std::string> pfade = a.alle(quelle);
    const std::string regelPfad = a.wert("--regeln");
    std::vector<std::string> eingaben = pfade;
    eingaben.push_back(regelPfad);
    if (std::count(eingaben.begin(), eingaben.end(), "-") > 1)
        throw Nutzungsfehler{"nur eine der Eingaben --bedarf, --csv und --regeln kann \"-\" (die Standardeingabe) sein"};
    std::vector<Bedarf> bedarfe;
    for (const auto& pfad : pfade) {
        try {
            bedarfe.push_back(schichten::LiesBedarf(a.hat("--csv") ? BedarfAusPrognose(a, u, pfad) : LiesCsv(pfad), minuten));
        } catch (const schichten::Eingabefehler& f) {
            throw Fehler(pfad + ": " + f.text);
        }
    }
    std::vector<Regel> regeln;
    try {
        regeln = schichten::LiesRegeln(LiesCsv(regelPfad));
    } catch (const schichten::Eingabefehler& f) {
        throw Fehler(regelPfad + ": " + f.text);
    }
    for (std::size_t i = 0; i < bedarfe.size(); ++i) {
        try {
            schichten::PruefeRegeln(regeln, bedarfe[i]);
        } catch (const schichten::Eingabefehler& f) {
            throw Fehler(regelPfad + ": " + f.text + (pfade.size() > 1 ? " (Bedarf " + pfade[i] + ")" : ""));
        }
    }
    PruefeZiel(a, eingaben);
    // Window bounds between interval boundaries are moved inward, and told.
    std::vector<std::string> hinweise;
    for (const auto& b : bedarfe)
        for (const auto& h : schichten::RasterHinweise(regeln, b))
            if (std::find(hinweise.begin(), hinweise.end(), h) == hinweise.end()) hinweise.push_back(h);
    for (const auto& h : hinweise) u.err << "schichten: Hinweis: " << regelPfad << ": " << h << "\n";
    if (pfade.size() > 1) return Nebeneinander(a, u, e, quelle, pfade);
    const std::string& bedarfPfad = pfade.front();
    const Bedarf& bedarf = bedarfe.front();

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
    if (!plan.hinweis.empty()) u.err << "schichten: Hinweis: " << plan.hinweis << "\n";

    const Ausgabe aus(bedarf, regeln, plan, e, u.format);
    // A requirement the rules cannot cover is told, and nothing is written:
    // as with every refusal, a script finds no output to mistake for a plan.
    if (plan.status == Status::unloesbar) {
        const auto t = static_cast<std::size_t>(plan.ersteUngedeckt);
        throw Fehler(bedarfPfad + ": Zeile " + std::to_string(bedarf.zeilen[t]) + ": das Intervall \"" +
                     texte::Echo(bedarf.labels[t]) + "\" braucht " + std::to_string(bedarf.koepfe[t]) +
                     (bedarf.koepfe[t] == 1 ? " Kopf" : " Köpfe") + ", aber keine Schicht der Regeln deckt es ab");
    }
    Schreibe(a, u, a.json ? aus.json() : aus.text());
    return 0;
}

}  // namespace telidor::tool
