// The tab "Schichten" driven standalone with clicks and keys: rules loaded,
// edited and saved, a day planned in the background and checked by the
// independent plan checker and against the calculator, a planning stopped
// half way, bad rule cells told with their row and column.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "plan/csv_leser.h"
#include "platform/meldung.h"
#include "schichten/pruefer.h"
#include "tools/telidor-calc/cli.h"
#include "ui/tagesplanung/schichtenseite.h"

namespace telidor::ui {
namespace {

using schichten::test::PruefePlan;

QString Beispiel(const char* name) { return QStringLiteral(TELIDOR_QUELLEN "/examples/") + name; }

schichten::Bedarf BeispielBedarf(const char* name) {
    QFile f(Beispiel(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    plan::CsvLeser csv(f, ';');
    std::vector<schichten::Datensatz> z;
    for (plan::CsvDatensatz d; csv.naechster(d);) z.push_back({d.felder, d.zeile});
    return schichten::LiesBedarf(z, 0);
}

class SchichtenSeiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        alteAnzeige = platform::SetzeMeldungsAnzeige(
            [this](QWidget*, const platform::Meldung& m) { meldungen << m.text; });
        alteWahl = SchichtenSeite::SetzeDateiWahl(
            [this](QWidget*, const QString&, const QString&, bool, QString* gewaehlt) {
                if (gewaehlt) *gewaehlt = QStringLiteral("PNG-Bild (*.png)");
                return naechsteDatei;
            });
        alteFrage = SchichtenSeite::SetzeRueckfrage([this](QWidget*, const QString&, const QString& text) {
            fragen << text;
            return antwort;
        });
        seite.resize(1100, 800);
        seite.show();
        seite.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&seite));
    }
    void TearDown() override {
        platform::SetzeMeldungsAnzeige(alteAnzeige);
        SchichtenSeite::SetzeDateiWahl(alteWahl);
        SchichtenSeite::SetzeRueckfrage(alteFrage);
    }

    template <typename T = QWidget>
    T* Teil(const char* name) {
        auto* w = seite.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Klick(const char* name) {
        auto* k = Teil<QPushButton>(name);
        ASSERT_TRUE(k->isEnabled()) << name;
        QTest::mouseClick(k, Qt::LeftButton);
    }
    void Laden(const QString& pfad) {
        naechsteDatei = pfad;
        Klick("cmdRegelnLaden");
    }
    void BedarfSetzen(const schichten::Bedarf& b) {
        bedarf = b;
        std::vector<long long> k(b.koepfe.begin(), b.koepfe.end());
        seite.BedarfSetzen(b.labels, k, b.minuten);
    }
    // Types into a cell of the rules as a user does: click, F2, replace, Enter.
    void Eintippen(int zeile, int spalte, const QString& text) {
        auto* t = Teil<QTableWidget>("tblRegeln");
        t->scrollToItem(t->item(zeile, spalte));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(zeile, spalte)).center());
        QTest::keyClick(t, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (auto* e : t->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view takes the text and closes the editor queued
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::vector<std::string> Pruefe() {
        const auto& e = *seite.Ergebnisse();
        return PruefePlan(e.bedarf, e.regeln, e.plan, e.umlaufend, e.unterdeckung);
    }
    QString Datei(const char* name) { return QDir(ordner.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir ordner;
    SchichtenSeite seite;
    schichten::Bedarf bedarf;
    QStringList meldungen;
    QString naechsteDatei;
    platform::MeldungsAnzeige alteAnzeige;
    SchichtenSeite::DateiWahl alteWahl;
    SchichtenSeite::Rueckfrage alteFrage;
    QStringList fragen;
    bool antwort = true;
};

// The example day planned in the tab gives the calculator's plan: the same
// cost, status and shift list; the checker accepts it, and the chart shows
// the requirement against the heads planned.
TEST_F(SchichtenSeiteTest, PlantDenTagWieDerRechnerUndDerPrueferNimmtIhnAn) {
    Laden(Beispiel("schichtregeln.csv"));
    auto* regeln = Teil<QTableWidget>("tblRegeln");
    ASSERT_EQ(regeln->rowCount(), 3);
    EXPECT_EQ(regeln->item(1, 0)->text(), "Mittel");
    EXPECT_EQ(regeln->item(1, 5)->text(), "02:00");
    EXPECT_FALSE(Teil<QPushButton>("cmdSchichtenAbbrechen")->isEnabled());
    BedarfSetzen(BeispielBedarf("bedarf_tag.csv"));
    // The day is proven optimal in well under a second on a quiet machine;
    // the limit only has to outlast a slow one (sanitizers, a busy CI).
    Teil<QLineEdit>("txtZeitlimit")->setText("600");

    QSignalSpy neu(&seite, &SchichtenSeite::ErgebnisNeu);
    Klick("cmdSchichtenPlanen");
    EXPECT_TRUE(seite.PlanungLaeuft());
    EXPECT_FALSE(Teil<QPushButton>("cmdSchichtenPlanen")->isEnabled());
    EXPECT_FALSE(regeln->isEnabled());
    seite.Warten();
    ASSERT_EQ(neu.count(), 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("\n").toStdString();
    const auto& p = seite.Ergebnisse()->plan;
    EXPECT_EQ(p.status, schichten::Status::optimal);
    EXPECT_EQ(Pruefe(), std::vector<std::string>{});
    EXPECT_TRUE(Teil<QLabel>("lblSchichtenStand")->text().startsWith("Status: optimal · Kosten: "));
    EXPECT_TRUE(Teil<QLabel>("lblSchichtenKennzahlen")->text().contains("Effizienz: "));
    EXPECT_EQ(Teil<QProgressBar>("prgSchichten")->value(), Teil<QProgressBar>("prgSchichten")->maximum());

    std::ostringstream out, err;
    const int code = tool::TelidorCalc({"--locale", "de_DE", "schichten", "--bedarf",
                                        Beispiel("bedarf_tag.csv").toStdString(), "--regeln",
                                        Beispiel("schichtregeln.csv").toStdString(), "--zeitlimit", "600", "--json"},
                                       out, err, false);
    ASSERT_EQ(code, 0) << err.str();
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    EXPECT_EQ(o["status"].toString(), "optimal");
    EXPECT_DOUBLE_EQ(o["kosten"].toDouble(), p.kosten);
    QStringList befehl, tab;
    for (const auto& v : o["schichten"].toArray()) {
        const QJsonObject s = v.toObject();
        QString pause;
        for (const auto& x : s["pausen"].toArray())
            pause = x.toObject()["beginn"].toString() + "-" + x.toObject()["ende"].toString();
        befehl << QStringList{s["schicht"].toString(), s["beginn"].toString(), s["ende"].toString(), pause,
                              QString::number(s["anzahl"].toInt())}
                      .join(';');
    }
    auto* liste = Teil<QTableWidget>("tblSchichten");
    for (int r = 0; r < liste->rowCount(); ++r) {
        QStringList z;
        for (int c = 0; c < liste->columnCount(); ++c) z << liste->item(r, c)->text();
        tab << z.join(';');
    }
    EXPECT_EQ(tab, befehl);

    const auto& punkte = seite.Diagramm()->Diagramm()->Punkte();
    ASSERT_EQ(punkte.size(), bedarf.koepfe.size());
    for (std::size_t t = 0; t < punkte.size(); ++t) {
        EXPECT_EQ(punkte[t].TSR, bedarf.koepfe[t]) << t;
        EXPECT_EQ(punkte[t].Koepfe, p.geplant[t]) << t;
    }
    EXPECT_EQ(seite.Diagramm()->Diagramm()->ReiheTSR()->name(), "Bedarf");
}

// A bad cell typed into the rules is told on "Planen" with its row and
// column, and nothing is planned; an edit makes a shown plan stale.
TEST_F(SchichtenSeiteTest, EinFalscherRegelwertWirdMitZeileUndSpalteGemeldet) {
    struct Fall {
        int zeile, spalte;
        QString text, meldung;
    };
    const Fall faelle[] = {
        // Rows numbered as their lines in the rules file: the first rule is line 2.
        {1, 3, "25:00", "Regeln: Zeile 3, Spalte Dauer: "},
        {2, 7, "-3", "Regeln: Zeile 4, Spalte Kosten: "},
        {0, 8, "vielleicht", "Regeln: Zeile 2, Spalte Pause_bezahlt: \"vielleicht\" ist weder ja noch nein"},
        {1, 5, "07:00", "Regeln: Zeile 3, Spalte Pause_bis: "},
        {0, 0, "Lang", "Regeln: Zeile 4, Spalte Schicht: \"Lang\" steht schon in Zeile 2"},
    };
    BedarfSetzen(BeispielBedarf("bedarf_tag.csv"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung.toStdString());
        Laden(Beispiel("schichtregeln.csv"));
        Eintippen(f.zeile, f.spalte, f.text);
        EXPECT_EQ(Teil<QTableWidget>("tblRegeln")->item(f.zeile, f.spalte)->text(), f.text);
        meldungen.clear();
        Klick("cmdSchichtenPlanen");
        EXPECT_FALSE(seite.PlanungLaeuft());
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(f.meldung)) << meldungen[0].toStdString();
    }

    // A plan shown, then a cell edited: the plan is stale, told once.
    Laden(Beispiel("schichtregeln.csv"));
    meldungen.clear();
    Klick("cmdSchichtenPlanen");
    seite.Warten();
    ASSERT_TRUE(seite.ErgebnisAktuell());
    QSignalSpy veraltet(&seite, &SchichtenSeite::ErgebnisVeraltet);
    Eintippen(0, 7, "23");
    Eintippen(1, 7, "21");
    EXPECT_EQ(veraltet.count(), 1);
    EXPECT_FALSE(seite.ErgebnisAktuell());
}

// Rules edited and saved read back as the calculator reads them; a file that
// is refused on loading leaves the table as it was; a failed write is told.
TEST_F(SchichtenSeiteTest, RegelnSpeichernUndLadenFehler) {
    Laden(Beispiel("schichtregeln.csv"));
    Eintippen(0, 0, "Kurz; frueh");  // a name that needs quotes in the file
    Eintippen(2, 8, "ja");
    // A rule added at the end, the middle one deleted.
    Klick("cmdRegelNeu");
    for (const auto& [spalte, text] : std::vector<std::pair<int, QString>>{
             {0, "Abend"}, {1, "17:00"}, {2, "18:00"}, {3, "05:00"}, {7, "24,5"}})
        Eintippen(3, spalte, text);
    auto* t = Teil<QTableWidget>("tblRegeln");
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, 0)).center());
    Klick("cmdRegelLoeschen");
    naechsteDatei = Datei("regeln.csv");
    Klick("cmdRegelnSpeichern");
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("\n").toStdString();
    QFile f(naechsteDatei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten;Pause_bezahlt\n"));
    EXPECT_TRUE(inhalt.contains("\"Kurz; frueh\";00:00;23:45;04:00;;;;22;nein\n"));
    EXPECT_TRUE(inhalt.endsWith("\nAbend;17:00;18:00;05:00;;;;24,5;\n"));
    EXPECT_FALSE(inhalt.contains("Mittel"));

    t->setRowCount(0);
    Laden(naechsteDatei);
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(0, 0)->text(), "Kurz; frueh");
    EXPECT_EQ(t->item(1, 8)->text(), "ja");
    EXPECT_EQ(t->item(2, 7)->text(), "24,5");

    struct Fall {
        const char* inhalt;
        QString meldung;
    };
    const Fall faelle[] = {
        {"Schicht;Beginn_ab;Dauer;Kosten\nA;06:00;04:00;20\n", ": Zeile 1: die Spalte Beginn_bis fehlt"},
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\nA;06:00;08:00;04:00;20\nB;06:00;08:00;4 Std;20\n",
         ": Zeile 3, Spalte Dauer: "},
        {"Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\n\"A;06:00;08:00;04:00;20\n", ": Zeile 2: "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.inhalt);
        QFile schlecht(Datei("schlecht.csv"));
        ASSERT_TRUE(schlecht.open(QIODevice::WriteOnly | QIODevice::Truncate));
        schlecht.write(fall.inhalt);
        schlecht.close();
        meldungen.clear();
        Laden(schlecht.fileName());
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(QDir::toNativeSeparators(schlecht.fileName()) + fall.meldung))
            << meldungen[0].toStdString();
        EXPECT_EQ(t->rowCount(), 3);
        EXPECT_EQ(t->item(0, 0)->text(), "Kurz; frueh");
    }

    meldungen.clear();
    naechsteDatei = Datei("fehlt/regeln.csv");
    Klick("cmdRegelnSpeichern");
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("lässt sich nicht schreiben")) << meldungen[0].toStdString();
    EXPECT_FALSE(QFile::exists(naechsteDatei));
}

// A week wrapping round, stopped with "Abbrechen" while the cost and bound
// are shown: the best plan so far is shown, the checker accepts it, and the
// page plans again.
TEST_F(SchichtenSeiteTest, AbbrechenZeigtDenBestenPlanBisDahin) {
    Laden(Beispiel("schichtregeln.csv"));
    BedarfSetzen(BeispielBedarf("bedarf_woche.csv"));
    QTest::mouseClick(Teil<QCheckBox>("chkUmlaufend"), Qt::LeftButton);
    auto* zeitlimit = Teil<QLineEdit>("txtZeitlimit");
    zeitlimit->selectAll();
    QTest::keyClicks(zeitlimit, "600");
    Klick("cmdSchichtenPlanen");
    auto* stand = Teil<QLabel>("lblSchichtenStand");
    // The page's own event loop runs meanwhile: the figures arrive there.
    QTRY_VERIFY_WITH_TIMEOUT(stand->text().startsWith("Kosten: ") && !stand->text().startsWith("Kosten: –"), 60000);
    EXPECT_TRUE(stand->text().contains("Schranke: ")) << stand->text().toStdString();
    Klick("cmdSchichtenAbbrechen");
    seite.Warten();
    ASSERT_TRUE(seite.Ergebnisse());
    EXPECT_NE(seite.Ergebnisse()->plan.status, schichten::Status::unloesbar);
    EXPECT_EQ(Pruefe(), std::vector<std::string>{});
    EXPECT_GT(Teil<QTableWidget>("tblSchichten")->rowCount(), 0);
    EXPECT_LT(seite.Ergebnisse()->plan.sekunden, 300);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("\n").toStdString();

    // Usable again: a day, planned to the end.
    QTest::mouseClick(Teil<QCheckBox>("chkUmlaufend"), Qt::LeftButton);
    BedarfSetzen(BeispielBedarf("bedarf_tag.csv"));
    Klick("cmdSchichtenPlanen");
    seite.Warten();
    EXPECT_EQ(seite.Ergebnisse()->plan.status, schichten::Status::optimal);
    EXPECT_EQ(Pruefe(), std::vector<std::string>{});

    // A page closed while it plans stops the planning and waits for it.
    auto zweite = std::make_unique<SchichtenSeite>();
    ASSERT_TRUE(zweite->RegelnLaden(Beispiel("schichtregeln.csv")));
    const auto woche = BeispielBedarf("bedarf_woche.csv");
    zweite->BedarfSetzen(woche.labels, std::vector<long long>(woche.koepfe.begin(), woche.koepfe.end()));
    zweite->findChild<QLineEdit*>("txtZeitlimit")->setText("600");
    zweite->Planen();
    ASSERT_TRUE(zweite->PlanungLaeuft());
    // Time passes on purpose: the search is well under way when the page goes.
    QTest::qWait(300);
    zweite.reset();
}

// Requirements the planning refuses or cannot meet, rules that do not fit
// them, and options that are no numbers, are told and leave the page ready.
TEST_F(SchichtenSeiteTest, UnplanbaresWirdGemeldet) {
    QFile spaet(Datei("spaet.csv"));
    ASSERT_TRUE(spaet.open(QIODevice::WriteOnly));
    spaet.write("Schicht;Beginn_ab;Beginn_bis;Dauer;Kosten\nSpät;16:00;18:00;04:00;20\n");
    spaet.close();
    const auto tag = BeispielBedarf("bedarf_tag.csv");
    struct Fall {
        std::vector<std::string> labels;
        std::vector<int> koepfe;
        QString regeln, zeitlimit, meldung;
        bool umlaufend = false;
    };
    const std::vector<std::string> halbTag(tag.labels.begin(), tag.labels.begin() + 48);
    const Fall faelle[] = {
        {{"08:00", "08:15", "09:00"}, {1, 2, 3}, Beispiel("schichtregeln.csv"), "5",
         "Der Bedarf lässt sich nicht verplanen: Zeile 3, Spalte Intervall: "},
        {tag.labels, tag.koepfe, Beispiel("schichtregeln.csv"), "bald",
         "Das Zeitlimit muss eine Zahl von 0 oder mehr sein."},
        {{"08:00", "08:15"}, {1, 2}, Beispiel("schichtregeln.csv"), "5",
         "Regeln: Zeile 2, Spalte Dauer: 04:00 ist länger als der ganze Bedarf"},
        // Nothing starts before 16:00: midnight stays uncovered.
        {tag.labels, tag.koepfe, spaet.fileName(), "5",
         "Das Intervall \"00:00\" braucht 2 Köpfe, aber keine Schicht der Regeln deckt es ab."},
        {halbTag, std::vector<int>(48, 3), Beispiel("schichtregeln.csv"), "5",
         "umlaufend geht nur über einen ganzen Tag oder eine ganze Woche; der Bedarf umfasst 720 Minuten", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung.toStdString());
        Laden(f.regeln);
        seite.BedarfSetzen(f.labels, std::vector<long long>(f.koepfe.begin(), f.koepfe.end()), 15);
        auto* zeitlimit = Teil<QLineEdit>("txtZeitlimit");
        zeitlimit->selectAll();
        QTest::keyClicks(zeitlimit, f.zeitlimit);
        if (Teil<QCheckBox>("chkUmlaufend")->isChecked() != f.umlaufend)
            QTest::mouseClick(Teil<QCheckBox>("chkUmlaufend"), Qt::LeftButton);
        meldungen.clear();
        Klick("cmdSchichtenPlanen");
        seite.Warten();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(f.meldung)) << meldungen[0].toStdString();
        EXPECT_TRUE(Teil<QPushButton>("cmdSchichtenPlanen")->isEnabled());
    }
    EXPECT_EQ(seite.Ergebnisse()->plan.status, schichten::Status::unloesbar);
    EXPECT_FALSE(Teil<QPushButton>("cmdSchichtenPdf")->isEnabled());

    // With a cost per missing head the late rules give a plan that leaves
    // the morning short.
    QTest::mouseClick(Teil<QCheckBox>("chkUmlaufend"), Qt::LeftButton);
    Laden(spaet.fileName());
    seite.BedarfSetzen(tag.labels, std::vector<long long>(tag.koepfe.begin(), tag.koepfe.end()), 15);
    QTest::keyClicks(Teil<QLineEdit>("txtUnterdeckung"), "1000");
    meldungen.clear();
    Klick("cmdSchichtenPlanen");
    seite.Warten();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("\n").toStdString();
    ASSERT_EQ(seite.Ergebnisse()->unterdeckung, std::optional<double>(1000));
    EXPECT_NE(seite.Ergebnisse()->plan.status, schichten::Status::unloesbar);
    EXPECT_EQ(seite.Ergebnisse()->plan.geplant[0], 0);
    EXPECT_EQ(Pruefe(), std::vector<std::string>{});
}

// The chart saved as a picture and the printout as PDF, from the buttons.
TEST_F(SchichtenSeiteTest, BildUndPdf) {
    Laden(Beispiel("schichtregeln.csv"));
    BedarfSetzen(BeispielBedarf("bedarf_tag.csv"));
    Teil<QLineEdit>("txtZeitlimit")->setText("600");  // proven optimal also on a slow machine
    EXPECT_FALSE(Teil<QPushButton>("cmdSchichtenPdf")->isEnabled());
    Klick("cmdSchichtenPlanen");
    seite.Warten();
    naechsteDatei = Datei("schichten");
    Klick("cmdSchichtenBild");
    QImage bild(Datei("schichten.png"));
    EXPECT_GE(bild.width(), 800);
    EXPECT_GE(bild.height(), 450);
    naechsteDatei = Datei("schichten.pdf");
    Klick("cmdSchichtenPdf");
    QFile pdf(naechsteDatei);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {  // the chart in the printout names what it shows
        QProcess p;
        p.start(pdftotext, {naechsteDatei, "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* wort : {"Bedarf", "Geplant", "Ergebnis", "Summe", "Status: optimal"})
            EXPECT_TRUE(text.contains(wort)) << wort;
        for (const char* wort : {"TSR", "Angebotene Anrufe"}) EXPECT_FALSE(text.contains(wort)) << wort;
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("\n").toStdString();

    const TagesplanDruck d = seite.DruckDaten();
    EXPECT_EQ(d.art, DiagrammArt::Schichtplan);
    EXPECT_EQ(d.titel, "Schichten – schichtregeln.csv");
    ASSERT_EQ(d.zeilen.size(), static_cast<std::size_t>(Teil<QTableWidget>("tblSchichten")->rowCount() + 1));
    long long summe = 0;
    for (const auto& s : seite.Ergebnisse()->plan.schichten) summe += s.anzahl;
    EXPECT_EQ(d.zeilen.back(), (QStringList{"Summe", "", "", "", QString::number(summe)}));
    EXPECT_TRUE(d.ziel.contains("Status: optimal"));
}

}  // namespace
}  // namespace telidor::ui
