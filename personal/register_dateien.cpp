// The register's staff and wishes as the CSV files of `telidor-calc dienstplan`.
#include <QFile>
#include <algorithm>
#include <optional>
#include <set>

#include "dienstplandateien.h"
#include "params/datei_ersetzen.h"
#include "plan/csv_leser.h"
#include "register.h"

namespace telidor::personal {

namespace dp = dienstplan;

namespace {

// Folds ASCII letters to lower case byte by byte, so that a file's header matches the register's
// column names whatever their case.
std::string Klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Rows of the register as the records of a CSV file with its header, for dienstplan's readers.
std::vector<dp::Datensatz> Datensaetze(const std::vector<std::string>& spalten, const Zeilen& zeilen) {
    // The header is record 1 and each row gets one more than the records before it, so rows are
    // numbered as the lines of a file would be: with two rows, they get 2 and 3.
    std::vector<dp::Datensatz> d{{spalten, 1}};
    for (const Zeile& z : zeilen) d.push_back({z, static_cast<long long>(d.size()) + 1});
    return d;
}

// A checked file's records in the register's columns (a column it lacks stays empty).
Zeilen InSpalten(const CsvInhalt& c, const std::vector<std::string>& spalten) {
    if (c.zeilen.empty()) return {};
    // stelle[s] is the file's column for the register's column s, or -1 when the file has none; if
    // a header name appears twice, the later column wins.
    std::vector<int> stelle(spalten.size(), -1);
    for (std::size_t i = 0; i < c.zeilen.front().felder.size(); ++i)
        for (std::size_t s = 0; s < spalten.size(); ++s)
            if (Klein(c.zeilen.front().felder[i]) == Klein(spalten[s])) stelle[s] = static_cast<int>(i);
    Zeilen zeilen;
    for (std::size_t z = 1; z < c.zeilen.size(); ++z) {
        Zeile& zeile = zeilen.emplace_back();
        // A row shorter than the header gets empty cells for the columns it lacks.
        for (const int i : stelle)
            zeile.push_back(i >= 0 && static_cast<std::size_t>(i) < c.zeilen[z].felder.size()
                                ? c.zeilen[z].felder[static_cast<std::size_t>(i)]
                                : std::string());
    }
    return zeilen;
}

std::string Csv(const std::vector<std::string>& spalten, const Zeilen& zeilen) {
    std::string s;
    // The header goes first, then each row, cells joined by ';' and quoted by CsvFeld where
    // needed. The byte order mark is added only by Schreibe.
    for (const Zeilen& teil : {Zeilen{spalten}, zeilen})
        for (const Zeile& z : teil) {
            for (std::size_t i = 0; i < z.size(); ++i) s += (i ? ";" : "") + plan::CsvFeld(z[i], ';');
            s += "\n";
        }
    return s;
}

// The shift types a file is checked against: the register's, or while it has
// none, every type the staff's Max_Schichten and the given cells name.
std::vector<dp::Schichtart> Arten(const Zeilen& gespeichert, const Zeilen& personal, const std::vector<std::string>& namen,
                                  const QString& pfad) {
    // Once the register holds shift types, they alone are used, and a fault in them is reported
    // under the import's path.
    if (!gespeichert.empty()) {
        try {
            return dp::LiesSchichtarten(Datensaetze(kSchichtartSpalten, gespeichert));
        } catch (const dp::Eingabefehler& f) {
            throw RegisterFehler{QStringLiteral("\"%1\": die Schichtarten im Register: %2").arg(pfad, QString::fromStdString(f.text))};
        }
    }
    // z[1] is the Max_Schichten cell. Each part between '|' counts up to its '='. For example,
    // "Frueh=5|Spaet=3" yields Frueh and Spaet. The set drops duplicates, and empty names are
    // skipped below.
    std::set<std::string> alle(namen.begin(), namen.end());
    for (const Zeile& z : personal)
        for (std::size_t von = 0; von < z[1].size();) {
            const std::size_t bis = std::min(z[1].find('|', von), z[1].size());
            const std::string teil = z[1].substr(von, bis - von);
            alle.insert(teil.substr(0, teil.find('=')));
            von = bis + 1;
        }
    std::vector<dp::Schichtart> arten;
    for (const auto& n : alle)
        if (!n.empty()) arten.push_back({n, 0, 60, {}, {}, 0});
    return arten;
}

void Schreibe(const QString& pfad, const std::string& inhalt) {
    std::string grund;
    // Every export starts with the UTF-8 byte order mark. A false return becomes a refusal with
    // the reason it gives.
    if (!datafiles::DateiErsetzen(QFile::encodeName(pfad).toStdString(), "\xEF\xBB\xBF" + inhalt, &grund))
        throw RegisterFehler{QStringLiteral("\"%1\" lässt sich nicht schreiben: %2").arg(pfad, QString::fromStdString(grund))};
}

// The reader's text already begins with the file's name, so it is passed on unchanged.
RegisterFehler Abgelehnt(const Dateifehler& f) { return {QString::fromStdString(f.text)}; }

}  // namespace

std::string Register::PersonalCsv() const { return Csv(kPersonalSpalten, Personal()); }

std::string Register::WuenscheCsv(int von, int bis) const { return Csv(kWunschSpalten, Wuensche(von, bis)); }

void Register::ImportierePersonal(const QString& pfad) {
    const std::string name = pfad.toStdString();
    Zeilen zeilen;
    try {
        const CsvInhalt c = LiesDienstplanCsv(name);
        zeilen = InSpalten(c, kPersonalSpalten);
        // Only checks the file; the result is discarded. SetzePersonal runs only after the check
        // passes, and outside the try, so its own RegisterFehler passes through.
        personal::Personal(c, name, Arten(Schichtarten(), zeilen, {}, pfad));
    } catch (const Dateifehler& f) {
        throw Abgelehnt(f);
    }
    SetzePersonal(zeilen);
}

void Register::ExportierePersonal(const QString& pfad) const { Schreibe(pfad, PersonalCsv()); }

void Register::ImportiereWuensche(const QString& pfad) {
    const std::string name = pfad.toStdString();
    Zeilen zeilen;
    std::optional<int> von, bis;
    try {
        const CsvInhalt c = LiesDienstplanCsv(name);
        zeilen = InSpalten(c, kWunschSpalten);
        std::vector<std::string> schichten;
        // z[2] is the Schicht cell, offered to Arten for a register without shift types.
        for (const Zeile& z : zeilen) schichten.push_back(z[2]);
        const Zeilen personal = Personal();
        const auto arten = Arten(Schichtarten(), personal, schichten, pfad);
        std::vector<dp::Person> leute;
        try {
            // The register's own staff must pass the reader too; that refusal names the register,
            // not the import.
            leute = dp::LiesPersonal(Datensaetze(kPersonalSpalten, personal), arten);
        } catch (const dp::Eingabefehler& f) {
            throw Dateifehler{"\"" + m_ort.pfad.toStdString() + "\": das Personal im Register: " + f.text};
        }
        // von and bis become the earliest and latest wish day. For example, days 20000, 19998 and
        // 20003 give 19998 and 20003.
        for (const auto& w : personal::Wuensche(c, name, leute, arten)) {
            von = std::min(von.value_or(w.tag), w.tag);
            bis = std::max(bis.value_or(w.tag), w.tag);
        }
    } catch (const Dateifehler& f) {
        throw Abgelehnt(f);
    }
    // A file without wishes changes nothing. Otherwise every stored wish between those days is
    // replaced, including days the file has no row for.
    if (von) SetzeWuensche(*von, *bis, zeilen);
}

void Register::ExportiereWuensche(const QString& pfad, int von, int bis) const { Schreibe(pfad, WuenscheCsv(von, bis)); }

}  // namespace telidor::personal
