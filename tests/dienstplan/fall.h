// A small roster problem from CSV texts, as the tests write them.
#pragma once

#include <optional>
#include <string>

#include "dienstplan/problem.h"
#include "tests/dienstplan/pruefer.h"

namespace telidor::dienstplan::test {

struct Texte {
    std::string arten = "Schicht;Beginn;Dauer;Nicht_danach;Faehigkeit\nF;06:00;08:00;;\nS;14:00;08:00;;\n";
    std::string personal = "Mitarbeiter\nA\n";
    std::string bedarf;  // "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber" rows
    std::string wuensche;
    std::string vorher;
    std::string fest;     // "Mitarbeiter;Tag;Schicht" rows
    std::string vorlage;  // a roster as --out writes it, with its header
    long long aenderungsgewicht = 1;
    std::string beginn = "2027-01-04";  // a Monday
    int tage = 0;  // 0: to the last day of the cover
    int ruhezeit = 11 * 60;
};

inline Problem Baue(const Texte& t) {
    Problem p;
    p.arten = LiesSchichtarten(Datensaetze(t.arten));
    p.bedarf = LiesBedarf(Datensaetze("Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n" + t.bedarf), p.arten);
    p.personal = LiesPersonal(Datensaetze(t.personal), p.arten);
    if (!t.wuensche.empty())
        p.wuensche = LiesWuensche(Datensaetze("Mitarbeiter;Tag;Schicht;Art;Gewicht\n" + t.wuensche), p.personal, p.arten);
    p.beginn = *LiesDatum(t.beginn);
    int letzter = p.beginn;
    for (const auto& b : p.bedarf) letzter = std::max(letzter, b.tag);
    p.tage = t.tage > 0 ? t.tage : letzter - p.beginn + 1;
    p.ruhezeit = t.ruhezeit;
    if (!t.vorher.empty()) p.vorher = LiesVorher(Datensaetze(t.vorher), p.personal, p.arten, p.beginn);
    if (!t.fest.empty()) p.fest = LiesFestlegungen(Datensaetze("Mitarbeiter;Tag;Schicht\n" + t.fest), p.personal, p.arten);
    if (!t.vorlage.empty()) p.vorlage = LiesVorlage(Datensaetze(t.vorlage), p.personal, p.arten, p.beginn, p.tage);
    p.aenderungsgewicht = t.aenderungsgewicht;
    return p;
}

}  // namespace telidor::dienstplan::test
