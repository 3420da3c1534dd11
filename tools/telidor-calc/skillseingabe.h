// The inputs of telidor-calc skills: the skill profiles of the agents and,
// per skill (queue), its TSRs per interval, read from CSV files and checked
// together. Every refusal names the file, line and column.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "skills/aufteilung.h"
#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

// The TSRs one queue needs per interval: a day plan as `plan --out` writes it
// (columns Intervall and TSR, other columns ignored; the blank line and the
// totals after the rows end them), or any file with those two columns.
struct SkillBedarf {
    std::string skill, pfad;
    std::vector<std::string> labels;
    std::vector<long long> tsr;     // hundredths of a TSR
    std::vector<long long> zeilen;  // the line of each interval
    bool bom = false;
};

// Profil;Faehigkeiten;Kosten: skills separated by "|", the cost of one agent
// per interval. Numbers of a ";" file are German unless `regionGewaehlt`.
struct SkillProfile {
    std::string pfad;
    std::vector<std::string> namen;
    std::vector<std::vector<std::string>> faehigkeiten;
    std::vector<double> kosten;
    std::vector<long long> zeilen;
    bool bom = false;
};

// Everything the model needs, skills numbered in the order of the --bedarf options.
struct SkillsEingabe {
    std::vector<std::string> skills;
    std::vector<std::string> profilNamen;
    std::vector<skills::Profil> profile;
    std::vector<std::string> labels;
    std::vector<std::vector<long long>> bedarf;  // per interval, per skill, hundredths of a TSR
    bool bom = false;                            // an input began with a UTF-8 byte order mark
};

SkillBedarf LiesSkillBedarf(const std::string& skill, const std::string& pfad, bool regionGewaehlt);
SkillProfile LiesSkillProfile(const std::string& pfad, bool regionGewaehlt);

// The files put together: every requirement lists the same intervals in the
// same order, and every skill that needs TSRs is one some profile has. A
// profile's skill without a requirement needs nothing; it is named in a note
// on `hinweise`.
SkillsEingabe FuegeZusammen(const SkillProfile& p, const std::vector<SkillBedarf>& b, std::ostream& hinweise);

}  // namespace telidor::tool
