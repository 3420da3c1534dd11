/*
 * Runs the skills command: it reads the profile file and one requirement file per --bedarf option,
 * merges them with FuegeZusammen, asks skills::BesetzeAlle for the cheapest agents per interval,
 * and prints the result as JSON, text or a CSV table. Skills keeps a fixed order: read every
 * input, check with PruefeZiel that the output names none of them, merge, solve, then write. The
 * three renderers walk the same structures in the same order: intervals by e.labels, profiles by
 * e.profile, and a profile's split by its faehigkeiten. That is why
 * b.intervalle[i].aufteilung[p][k] belongs to the skill number e.profile[p].faehigkeiten[k].
 */
#include "tools/telidor-calc/skillsbefehl.h"

#include <QJsonArray>
#include <sys/stat.h>

#include <stdexcept>

#include "calc/zahlformat.h"
#include "params/datei_ersetzen.h"
#include "plan/csv_leser.h"
#include "plan/plan_csv.h"
#include "plan/prognose.h"
#include "skills/besetzung.h"
#include "texte/echo.h"
#include "tools/telidor-calc/json.h"
#include "tools/telidor-calc/skillseingabe.h"

namespace telidor::tool {

namespace {

using skills::Besetzung;

// "--bedarf SKILL=FILE", each skill once.
std::vector<std::pair<std::string, std::string>> BedarfOptionen(const Aufruf& a) {
    // Pairs keep the order of the options, and that order later numbers the skills.
    std::vector<std::pair<std::string, std::string>> paare;
    for (const auto& w : a.alle("--bedarf")) {
        // The split is at the first '=', so "a=b=c" gives skill "a" and file "b=c"; "=x" and "x="
        // are refused.
        const auto gleich = w.find('=');
        if (gleich == std::string::npos || gleich == 0 || gleich + 1 == w.size())
            throw Nutzungsfehler{"--bedarf erwartet SKILL=DATEI, nicht \"" + texte::Echo(w) + "\""};
        const std::string skill = w.substr(0, gleich);
        // A repeated skill is found by a linear scan over the pairs read so far.
        for (const auto& [s, p] : paare)
            if (s == skill) throw Nutzungsfehler{"--bedarf nennt die Fähigkeit \"" + texte::Echo(skill) + "\" zweimal"};
        paare.emplace_back(skill, w.substr(gleich + 1));
    }
    // At least one requirement is needed, so later code may take the first one.
    if (paare.empty()) throw Nutzungsfehler{"skills braucht --bedarf SKILL=DATEI"};
    return paare;
}

// The output must not replace one of the inputs, by whatever path or link it is named.
void PruefeZiel(const std::string& ziel, const std::vector<std::string>& eingaben) {
    // An empty target means standard output, and a target that does not exist yet cannot be an
    // input, so both return without checking.
    struct stat aus {};
    if (ziel.empty() || ::stat(ziel.c_str(), &aus) != 0) return;
    for (const auto& pfad : eingaben) {
        struct stat ein {};
        // Device and inode are compared, so a symlink, a hard link or a different spelling of the
        // path to an input is still caught; an input that cannot be stat'ed is skipped.
        if (::stat(pfad.c_str(), &ein) == 0 && ein.st_dev == aus.st_dev && ein.st_ino == aus.st_ino)
            throw Abgelehnt{"skills", "\"" + ziel + "\" ist die Eingabe \"" + pfad + "\" und wird nicht überschrieben"};
    }
}

// The agents of every profile over all intervals.
std::vector<long long> ProfilSummen(const SkillsEingabe& e, const Besetzung& b) {
    std::vector<long long> summe(e.profile.size(), 0);
    // Each interval's anzahl must have one entry per profile, because it is indexed by p up to
    // e.profile.size().
    for (const auto& i : b.intervalle)
        for (std::size_t p = 0; p < summe.size(); ++p) summe[p] += i.anzahl[p];
    return summe;
}

// Hundredths of a TSR as a number: whole ones without decimals.
std::string Tsr(long long hundertstel, const calc::ZahlFormat& f) {
    // A multiple of skills::kHundertstel is printed as a whole number without decimals; anything
    // else gets two decimals in the given number format.
    if (hundertstel % skills::kHundertstel == 0) return calc::GanzText(hundertstel / skills::kHundertstel);
    return calc::FestKomma(static_cast<double>(hundertstel) / skills::kHundertstel, 2, false, f);
}

// JSON gets the plain double, with no regional formatting.
QJsonValue JsonTsr(long long hundertstel) { return JsonZahl(static_cast<double>(hundertstel) / skills::kHundertstel); }

// Coming from Skills, b has already passed the optimal check, so the other branch is not reached
// there.
std::string StatusText(const Besetzung& b) { return b.status == skills::Status::optimal ? "optimal" : "unloesbar"; }

// Indexes b.intervalle by the label index, so the solver's result needs one Einsatz per interval;
// skill numbers in faehigkeiten become skill names as keys.
std::string Json(const SkillsEingabe& e, const Besetzung& b) {
    QJsonArray intervalle;
    for (std::size_t i = 0; i < e.labels.size(); ++i) {
        const skills::Einsatz& x = b.intervalle[i];
        QJsonObject bedarf;
        for (std::size_t s = 0; s < e.skills.size(); ++s)
            bedarf.insert(QString::fromStdString(e.skills[s]), JsonTsr(e.bedarf[i][s]));
        QJsonArray profile;
        for (std::size_t p = 0; p < e.profile.size(); ++p) {
            QJsonObject aufteilung;
            for (std::size_t k = 0; k < e.profile[p].faehigkeiten.size(); ++k)
                aufteilung.insert(QString::fromStdString(e.skills[static_cast<std::size_t>(e.profile[p].faehigkeiten[k])]),
                                  JsonTsr(x.aufteilung[p][k]));
            profile.append(QJsonObject{{"profil", JsonText(e.profilNamen[p])},
                                       {"anzahl", JsonGanz(x.anzahl[p])},
                                       {"aufteilung", aufteilung}});
        }
        intervalle.append(QJsonObject{{"intervall", JsonText(e.labels[i])},
                                      {"bedarf", bedarf},
                                      {"profile", profile},
                                      {"kosten", JsonZahl(x.kosten)},
                                      {"schranke", JsonZahl(x.schranke)}});
    }
    return JsonKompakt(QJsonObject{{"status", JsonText(StatusText(b))},
                                   {"kosten", JsonZahl(b.kosten)},
                                   {"schranke", JsonZahl(b.schranke)},
                                   {"intervalle", intervalle}}) +
           "\n";
}

std::string Text(const SkillsEingabe& e, const Besetzung& b, const calc::ZahlFormat& f) {
    // Costs and bounds use two decimals in the user's format, unlike TSR counts, which drop whole
    // decimals.
    const auto geld = [&](double v) { return calc::FestKomma(v, 2, false, f); };
    std::string t;
    for (std::size_t i = 0; i < e.labels.size(); ++i) {
        const skills::Einsatz& x = b.intervalle[i];
        t += e.labels[i] + ": Kosten " + geld(x.kosten) + ", Schranke " + geld(x.schranke) + "\n";
        for (std::size_t p = 0; p < e.profile.size(); ++p) {
            // Profiles without agents in this interval are left out, and within a profile so are
            // skills with a zero share.
            if (x.anzahl[p] == 0) continue;
            std::string teile;
            for (std::size_t k = 0; k < e.profile[p].faehigkeiten.size(); ++k)
                if (x.aufteilung[p][k] > 0)
                    teile += (teile.empty() ? "" : ", ") + e.skills[static_cast<std::size_t>(e.profile[p].faehigkeiten[k])] +
                             " " + Tsr(x.aufteilung[p][k], f);
            t += "  " + e.profilNamen[p] + ": " + calc::GanzText(x.anzahl[p]) + " (" + teile + ")\n";
        }
    }
    const auto summe = ProfilSummen(e, b);
    t += "\nAgenten je Profil über alle Intervalle:";
    for (std::size_t p = 0; p < summe.size(); ++p)
        t += (p ? ", " : " ") + e.profilNamen[p] + " " + calc::GanzText(summe[p]);
    t += "\nStatus: " + StatusText(b) + "\n";
    t += "Kosten: " + geld(b.kosten) + "\n";
    t += "Schranke: " + geld(b.schranke) + "\n";
    return t;
}

// One row per interval: the agents per profile, then their division (one
// column per profile and skill), the cost and the bound; a blank line and the
// totals end it, as in a day plan.
std::string Csv(const SkillsEingabe& e, const Besetzung& b, const calc::ZahlFormat& f) {
    const auto zeile = [](const std::vector<std::string>& felder) {
        std::string z;
        // Each field goes through plan::CsvFeld with ';', and lines end in CRLF.
        for (std::size_t i = 0; i < felder.size(); ++i) z += (i ? ";" : "") + plan::CsvFeld(felder[i], ';');
        return z + "\r\n";
    };
    // Maps a profile's k-th skill number back to its name for the column header.
    const auto skill = [&](std::size_t p, std::size_t k) {
        return e.skills[static_cast<std::size_t>(e.profile[p].faehigkeiten[k])];
    };
    std::vector<std::string> kopf{"Intervall"};
    for (const auto& n : e.profilNamen) kopf.push_back(n);
    for (std::size_t p = 0; p < e.profile.size(); ++p)
        for (std::size_t k = 0; k < e.profile[p].faehigkeiten.size(); ++k)
            kopf.push_back(e.profilNamen[p] + ": " + skill(p, k));
    kopf.insert(kopf.end(), {"Kosten", "Schranke"});
    // The output begins with a byte order mark if the profile or any requirement began with one.
    std::string t = e.bom ? plan::kBom : "";
    t += zeile(kopf);
    // Column totals grow as the columns appear; they match the header only while aufteilung[p] has
    // as many entries as profile p has skills.
    std::vector<long long> teilSumme;
    for (std::size_t i = 0; i < e.labels.size(); ++i) {
        const skills::Einsatz& x = b.intervalle[i];
        std::vector<std::string> z{e.labels[i]};
        for (const long long n : x.anzahl) z.push_back(calc::GanzText(n));
        std::size_t spalte = 0;
        for (const auto& teile : x.aufteilung)
            for (const long long n : teile) {
                if (teilSumme.size() <= spalte) teilSumme.push_back(0);
                teilSumme[spalte++] += n;
                z.push_back(Tsr(n, f));
            }
        z.insert(z.end(), {calc::FestKomma(x.kosten, 2, false, f), calc::FestKomma(x.schranke, 2, false, f)});
        t += zeile(z);
    }
    std::vector<std::string> summen{"Summe"};
    for (const long long n : ProfilSummen(e, b)) summen.push_back(calc::GanzText(n));
    for (const long long n : teilSumme) summen.push_back(Tsr(n, f));
    summen.insert(summen.end(), {calc::FestKomma(b.kosten, 2, false, f), calc::FestKomma(b.schranke, 2, false, f)});
    // A blank line separates the interval rows from the totals row.
    return t + "\r\n" + zeile(summen);
}

}  // namespace

int Skills(const Aufruf& a, Umgebung& u) {
    // --profile must be given with a non-empty value.
    if (!a.hat("--profile") || a.wert("--profile").empty()) throw Nutzungsfehler{"skills braucht --profile DATEI"};
    const auto paare = BedarfOptionen(a);
    const bool region = a.hat("--locale");
    // "--out -" gives an empty target, which means standard output.
    const std::string ziel = a.wert("--out") == "-" ? std::string() : a.wert("--out");

    // Every input path is collected so PruefeZiel can compare the target against all of them.
    std::vector<std::string> eingaben{a.wert("--profile")};
    std::vector<SkillBedarf> bedarfe;
    for (const auto& [skill, pfad] : paare) {
        bedarfe.push_back(LiesSkillBedarf(skill, pfad, region));
        eingaben.push_back(pfad);
    }
    const SkillProfile profile = LiesSkillProfile(a.wert("--profile"), region);
    // The target is checked after all inputs have been read and before anything is solved or
    // written.
    PruefeZiel(ziel, eingaben);
    const SkillsEingabe e = FuegeZusammen(profile, bedarfe, u.err);

    Besetzung b;
    try {
        // A logic_error from the solver is reported as a program error, not an input error.
        b = skills::BesetzeAlle(e.profile, e.bedarf);
    } catch (const std::logic_error& f) {
        throw Abgelehnt{"Programmfehler", f.what()};
    }
    if (b.status != skills::Status::optimal)
        throw Abgelehnt{"Programmfehler", "CBC hat die Besetzung nicht als optimal bewiesen"};

    // Without --out: the text or JSON on standard output; with it the CSV
    // table (or the JSON), "-" standard output, a file replaced whole.
    std::string inhalt;
    // JSON wins over CSV, and CSV is chosen by --out, even "-"; its numbers use the ';' file style
    // for the chosen region, while text uses the environment's format.
    if (a.json)
        inhalt = Json(e, b);
    else if (a.hat("--out"))
        inhalt = Csv(e, b, plan::SchreibweiseFuer(';', region).format);
    else
        inhalt = Text(e, b, u.format);
    if (ziel.empty()) {
        u.out << inhalt;
        u.out.flush();
        return 0;
    }
    std::string grund;
    // The file is replaced as a whole, and a failure is reported with DateiErsetzen's reason.
    if (!datafiles::DateiErsetzen(ziel, inhalt, &grund))
        throw Abgelehnt{"skills", "\"" + ziel + "\" lässt sich nicht schreiben: " + grund};
    return 0;
}

}  // namespace telidor::tool
