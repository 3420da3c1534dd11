// The register's staff and wishes as the roster's CSV files: export and import
// give the same register, the command's reader takes the export, a refused
// file changes nothing; and the roster CSV of the shared writer.
#include <gtest/gtest.h>

#include "dienstplan/eingabe.h"
#include "personal/dienstplandateien.h"
#include "register_fixture.h"

namespace telidor::personal::test {
namespace {

namespace dp = dienstplan;

int Tag(const char* datum) { return *dp::LiesDatum(datum); }

const Zeilen kArten = {{"F", "06:00", "08:00", "", ""}, {"N", "22:00", "08:00", "F", "Nacht"}};
const Zeilen kPersonal = {{"Anna Weiß", "N=0", "16:00", "40:00", "5", "2", "2", "1", ""},
                          {"Bernd; \"B\"", "F=3|N=2", "", "160:00", "", "", "", "", "Nacht|Teamleitung"}};
const Zeilen kWuensche = {{"Anna Weiß", "2027-01-05", "", "frei", ""}, {"Bernd; \"B\"", "2027-01-09", "N", "aus", "10"}};

using RegisterDateien = RegisterOrdner;

TEST_F(RegisterDateien, ExportUndImportGebenDasselbeRegister) {
    Register a = Register::Oeffnen(Datenbank("a.sqlite"));
    a.SetzeSchichtarten(kArten);
    a.SetzePersonal(kPersonal);
    a.SetzeWuensche(Tag("2027-01-01"), Tag("2027-01-31"), kWuensche);
    const QString personal = QString::fromStdString(Pfad("personal.csv")),
                  wuensche = QString::fromStdString(Pfad("wuensche.csv"));
    a.ExportierePersonal(personal);
    a.ExportiereWuensche(wuensche, Tag("2027-01-01"), Tag("2027-01-31"));
    EXPECT_TRUE(Bytes(personal).startsWith("\xEF\xBB\xBFMitarbeiter;Max_Schichten;"));

    for (const bool mitArten : {true, false}) {  // a register without shift types takes what the files name
        SCOPED_TRACE(mitArten);
        Register b = Register::Oeffnen(Datenbank(mitArten ? "b.sqlite" : "c.sqlite"));
        if (mitArten) b.SetzeSchichtarten(kArten);
        b.ImportierePersonal(personal);
        b.ImportiereWuensche(wuensche);
        EXPECT_EQ(b.Personal(), kPersonal);
        EXPECT_EQ(b.Wuensche(0, 100000), kWuensche);
    }
    // The command's readers take the export as it is.
    const auto arten = LiesSchichtarten(Datei("arten.csv", "Schicht;Beginn;Dauer;Nicht_danach;Faehigkeit\n"
                                                           "F;06:00;08:00;;\nN;22:00;08:00;F;Nacht\n"));
    bool bom = false;
    const auto leute = LiesPersonal(personal.toStdString(), arten, &bom);
    EXPECT_TRUE(bom);
    ASSERT_EQ(leute.size(), 2u);
    EXPECT_EQ(leute[1].name, "Bernd; \"B\"");
    EXPECT_EQ(leute[1].maxSchichten, (std::vector<int>{3, 2}));
    EXPECT_EQ(LiesWuensche(wuensche.toStdString(), leute, arten).size(), 2u);
}

// A column order or a missing optional column of another spreadsheet comes in
// the register's columns; a wish import replaces just the days of the file.
TEST_F(RegisterDateien, ImportNimmtSpaltenNachNamenUndErsetztNurDieTageDerDatei) {
    Register r = Register::Oeffnen(Datenbank());
    r.SetzeSchichtarten(kArten);
    r.ImportierePersonal(QString::fromStdString(Datei("p.csv", "sep=;\r\nmax_zeit;Mitarbeiter\r\n40:00;Anna\r\n;Bernd\r\n")));
    EXPECT_EQ(r.Personal(), (Zeilen{{"Anna", "", "", "40:00", "", "", "", "", ""}, {"Bernd", "", "", "", "", "", "", "", ""}}));
    r.SetzeWuensche(Tag("2027-01-01"), Tag("2027-01-31"),
                    {{"Anna", "2027-01-02", "", "frei", ""}, {"Anna", "2027-01-06", "", "frei", ""},
                     {"Bernd", "2027-01-20", "F", "an", "1"}});
    r.ImportiereWuensche(QString::fromStdString(
        Datei("w.csv", "Mitarbeiter;Tag;Schicht;Art;Gewicht\nBernd;04.01.2027;F;an;2\nAnna;2027-01-08;N;aus;3\n")));
    EXPECT_EQ(r.Wuensche(Tag("2027-01-01"), Tag("2027-01-31")),
              (Zeilen{{"Anna", "2027-01-02", "", "frei", ""},
                      {"Bernd", "2027-01-20", "F", "an", "1"},
                      {"Bernd", "2027-01-04", "F", "an", "2"},
                      {"Anna", "2027-01-08", "N", "aus", "3"}}));
}

TEST_F(RegisterDateien, AbgelehnteDateiAendertNichts) {
    Register r = Register::Oeffnen(Datenbank());
    r.SetzeSchichtarten(kArten);
    r.SetzePersonal(kPersonal);
    r.SetzeWuensche(Tag("2027-01-01"), Tag("2027-01-31"), kWuensche);
    const std::string kopf = "Mitarbeiter;Tag;Schicht;Art;Gewicht\n";
    struct Fall {
        bool personal;
        std::string inhalt, meldung;
    } faelle[] = {
        {true, "Mitarbeiter;Max_Schichten\nAnna;S=3\n", "Zeile 2, Spalte Max_Schichten"},  // S is no type of the register
        {true, "Mitarbeiter;Min_Zeit\nAnna;40:00\nAnna;\n", "Zeile 3, Spalte Mitarbeiter"},
        {true, "Name\nAnna\n", "die Spalte Mitarbeiter fehlt"},
        {false, kopf + "Clara;2027-01-05;;frei;\n", "Zeile 2"},  // not in the staff
        {false, kopf + "Anna Weiß;2027-01-05;F;an;x\n", "Zeile 2, Spalte Gewicht"},
        {false, kopf + "Anna Weiß;2027-01-05;F;an;1\n\"offen\n", "Zeile 3"},
    };
    const QString datei = QString::fromStdString(Pfad("falsch.csv"));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        Datei("falsch.csv", f.inhalt);
        try {
            f.personal ? r.ImportierePersonal(datei) : r.ImportiereWuensche(datei);
            ADD_FAILURE() << "angenommen";
        } catch (const RegisterFehler& e) {
            EXPECT_TRUE(e.text.startsWith(datei + ": ")) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains(QString::fromStdString(f.meldung))) << e.text.toStdString();
        }
        EXPECT_EQ(r.Personal(), kPersonal);
        EXPECT_EQ(r.Wuensche(0, 100000), kWuensche);
    }
}

TEST_F(RegisterDateien, ExportInEinenOrdnerDenEsNichtGibtLaesstKeineDateiZurueck) {
    Register r = Register::Oeffnen(Datenbank());
    r.SetzePersonal(kPersonal);
    const QString ziel = QString::fromStdString(Pfad("fehlt/personal.csv"));
    EXPECT_THROW(r.ExportierePersonal(ziel), RegisterFehler);
    EXPECT_EQ(Inhalt(), QStringList{"Telidor.sqlite"});
}

// The roster CSV as the command writes it: quoted names, a day off as an
// empty cell, the byte order mark only when asked.
TEST(DienstplanCsv, SchreibtDasRasterDesBefehls) {
    dp::Problem p;
    p.beginn = Tag("2027-01-04");
    p.tage = 3;
    p.arten = {{"F", 360, 480, {}, {}, 0}, {"S;1", 840, 480, {}, {}, 0}};
    p.personal.resize(2);
    p.personal[0].name = "Anna";
    p.personal[1].name = "Weiß, \"B\"";
    const dp::Zuteilung z = {{0, -1, 1}, {-1, -1, -1}};
    EXPECT_EQ(DienstplanCsv(p, z, false),
              "Mitarbeiter;2027-01-04;2027-01-05;2027-01-06\nAnna;F;;\"S;1\"\n\"Weiß, \"\"B\"\"\";;;\n");
    EXPECT_EQ(DienstplanCsv(p, z, true).substr(0, 15), "\xEF\xBB\xBFMitarbeiter;");
}

}  // namespace
}  // namespace telidor::personal::test
