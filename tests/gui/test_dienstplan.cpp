// The roster window through its controls: opened from the main window's
// menu, a staff cell refused at once with its rule, wishes cycled by keys,
// a roster planned as the command line plans it (the exported CSV byte for
// byte), pins kept when planned again, a published week carried into the
// next one as --vorher, the exports, and a damaged register told and left.
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <deque>
#include <sstream>

#include "tests/gui/beispiel_aufbau.h"
#include "tools/telidor-calc/cli.h"
#include "platform/schrift.h"
#include "dienstplan/eingabe.h"
#include "personal/register.h"
#include "ui/dienstplan/dienstplanung.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

// The answers of the file dialogs, in the order they are asked.
std::deque<QString> gAntworten;

QString Schreibe(const QString& name, const QByteArray& inhalt) {
    QFile f(name);
    if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
    return QFileInfo(f).absoluteFilePath();
}

QByteArray Lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// Two weeks from Monday 2027-01-04: A wants F each day (weights rising in the
// first week, falling in the second), B wants S, C wants to stay off. A works
// at most six days in a row, so A is off one day each week: the cheapest
// one, unless the days before force another.
const QByteArray kArten = "Schicht;Beginn;Dauer\nF;06:00;08:00\nS;14:00;08:00\n";
const QByteArray kPersonal = "\xEF\xBB\xBFMitarbeiter;Max_Folgetage\nA;6\nB;\nC;\n";

QByteArray Bedarf(int erster, int tage) {
    QByteArray b = "Tag;Schicht;Bedarf;Gewicht_Unter;Gewicht_Ueber\n";
    for (int d = erster; d < erster + tage; ++d)
        for (const char* s : {"F", "S"}) b += QByteArray::fromStdString(dienstplan::DatumText(*dienstplan::LiesDatum("2027-01-04") + d)) + ";" + s + ";1;100;1\n";
    return b;
}

QByteArray Wuensche() {
    QByteArray w = "Mitarbeiter;Tag;Schicht;Art;Gewicht\n";
    for (int d = 0; d < 14; ++d) {
        const QByteArray tag = QByteArray::fromStdString(dienstplan::DatumText(*dienstplan::LiesDatum("2027-01-04") + d));
        w += "A;" + tag + ";F;an;" + QByteArray::number(d < 7 ? 2 + d : 16 - d) + "\n";
        w += "B;" + tag + ";S;an;2\nC;" + tag + ";;aus;1\n";
    }
    return w;
}

// The command line's roster CSV of the same files.
QByteArray Befehl(const QString& ordner, const QString& beginn, std::vector<std::string> mehr = {}) {
    const auto p = [&](const char* n) { return (ordner + QLatin1Char('/') + QLatin1String(n)).toStdString(); };
    std::vector<std::string> a = {"dienstplan",  "--schichtarten", p("arten.csv"), "--bedarf",   p("bedarf.csv"),
                                  "--personal",  p("personal.csv"), "--wuensche",  p("wuensche.csv"), "--beginn",
                                  beginn.toStdString(), "--tage", "7", "--out", p("befehl.csv")};
    a.insert(a.end(), mehr.begin(), mehr.end());
    std::ostringstream out, err;
    if (tool::TelidorCalc(a, out, err) != 0) qWarning("%s", err.str().c_str());
    return Lies(ordner + QStringLiteral("/befehl.csv"));
}

struct Aufbau : BeispielAufbau {
    explicit Aufbau(bool oeffnen = true) {
        ui::dienstplanung::Dienstplanung::SetzeDateiWahl([](QWidget*, const QString&, const QString&, bool) {
            if (gAntworten.empty()) return QString();
            const QString a = gAntworten.front();
            gAntworten.pop_front();
            return a;
        });
        if (oeffnen) Oeffnen();
    }
    void Oeffnen() {
        (void)Aktivieren(haupt);
        QTest::keySequence(haupt, QKeySequence(QStringLiteral("Ctrl+L")));
        fenster = OffenesFenster(QStringLiteral("frmDienstplan"));
        if (fenster) (void)Aktivieren(fenster);
    }
    ~Aufbau() {
        for (const auto& m : meldungen.meldungen) qWarning("Meldung: %s", qPrintable(m.text));
        ui::dienstplanung::Dienstplanung::SetzeDateiWahl({});
    }

    template <typename T = QWidget>
    T* Element(const char* name, Ort ort = Ort::current()) const {
        return Finde<T*>(fenster, QLatin1String(name), ort);
    }
    void Klick(const char* knopf, const QString& datei = {}) {
        if (!datei.isEmpty()) gAntworten.push_back(datei);
        QTest::mouseClick(Element<QPushButton>(knopf), Qt::LeftButton);
    }
    void Befehl(const char* menue, const QString& datei) {
        gAntworten.push_back(datei);
        Element<QAction>(menue)->trigger();
    }
    // The example's files loaded through the window, the period set.
    void Beispiel(int woche = 0) {
        const QString o = verzeichnis.Pfad() + QLatin1Char('/');
        Schreibe(o + "arten.csv", kArten);
        Schreibe(o + "bedarf.csv", Bedarf(0, 14));
        Schreibe(o + "personal.csv", kPersonal);
        Schreibe(o + "wuensche.csv", Wuensche());
        Klick("cmdArtenLaden", o + "arten.csv");
        Klick("cmdBedarfLaden", o + "bedarf.csv");
        Klick("cmdPersonalImport", o + "personal.csv");
        QTRY_COMPARE(Element<QTableView>("tblPersonal")->model()->rowCount(), 3);
        Zeitraum(woche);
        Klick("cmdWuenscheImport", o + "wuensche.csv");
        QTRY_VERIFY(!Element<QTableView>("tblWuensche")->model()->index(0, 0).data().toString().isEmpty());
    }
    void Zeitraum(int woche) {
        Element<QDateEdit>("dtBeginn")->setDate(QDate(2027, 1, 4).addDays(7 * woche));
        Element<QSpinBox>("spnWochen")->setValue(1);
        Element<QSpinBox>("spnZeitlimit")->setValue(20);
    }
    bool Planen() {
        Klick("cmdPlanen");
        return QTest::qWaitFor([this] { return Element<QPushButton>("cmdPlanen")->isEnabled(); }, 60000);
    }
    QString Zelle(int person, int tag) const { return Element<QTableView>("tblPlan")->model()->index(person, tag).data().toString(); }
    QByteArray Export(const QString& name, const char* menue = "mnuCsvExport") {
        const QString pfad = verzeichnis.Pfad() + QLatin1Char('/') + name;
        Befehl(menue, pfad);
        (void)QTest::qWaitFor([&] { return QFile::exists(pfad); }, 20000);
        QTest::qWait(300);  // the background write reports back before the next command
        return Lies(pfad);
    }

    QMainWindow* fenster = nullptr;
};

}  // namespace

class TestDienstplan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }
    void cleanup() { gAntworten.clear(); }

    void ausDemMenueMitVierSeiten() {
        Aufbau a;
        QVERIFY(a.fenster);
        QCOMPARE(Finde<QAction*>(a.haupt, QStringLiteral("mnuDienstplan"))->text(), QStringLiteral("Dienstplan…"));
        auto* seiten = a.Element<QTabWidget>("tabSeiten");
        QStringList titel;
        for (int i = 0; i < seiten->count(); ++i) titel << seiten->tabText(i).remove(QLatin1Char('&'));
        QCOMPARE(titel, QStringList({"Personal", "Wünsche", "Bedarf", "Dienstplan"}));
        // A new register was made here; the window is resizable.
        QVERIFY(QFile::exists(QStringLiteral("Telidor.sqlite")));
        QVERIFY(a.Element<QLabel>("lblRegister")->text().contains(QStringLiteral("Telidor.sqlite")));
        a.fenster->resize(700, 500);
        QCOMPARE(a.fenster->size(), QSize(700, 500));
    }

    // A staff cell typed into: a good one is taken (and stored), a bad one
    // refused at once, naming its column and rule.
    void personalZelle() {
        Aufbau a;
        a.Klick("cmdPersonalNeu");
        auto* tabelle = a.Element<QTableView>("tblPersonal");
        QCOMPARE(tabelle->model()->index(0, 0).data().toString(), QStringLiteral("Neu 1"));
        const struct {
            int spalte;
            const char* text;
            bool genommen;
            const char* grund;
        } faelle[] = {
            {2, "16:00", true, ""},
            {2, "acht", false, "Spalte Min_Zeit: \"acht\""},
            {3, "08:00", false, "Max_Zeit"},  // below Min_Zeit
            {4, "-1", false, "Spalte Max_Folgetage: \"-1\""},
            {4, "5", true, ""},
            {0, "", false, "Mitarbeiter"},
        };
        for (const auto& f : faelle) {
            const QModelIndex i = tabelle->model()->index(0, f.spalte);
            const QString vorher = i.data().toString();
            tabelle->setCurrentIndex(i);
            tabelle->edit(i);
            auto* box = tabelle->viewport()->findChild<QLineEdit*>();
            QVERIFY2(box, f.text);
            box->selectAll();
            QTest::keyClicks(box, QString::fromUtf8(f.text));
            if (QString::fromUtf8(f.text).isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClick(box, Qt::Key_Return);  // taken when the editor closes, after the event
            QTRY_VERIFY(!tabelle->viewport()->findChild<QLineEdit*>());
            const QString meldung = a.Element<QLabel>("lblPersonalMeldung")->text();
            QVERIFY2(i.data().toString() == (f.genommen ? QString::fromUtf8(f.text) : vorher), qPrintable(meldung));
            QVERIFY2(f.genommen ? meldung.isEmpty() : meldung.contains(QString::fromUtf8(f.grund)), qPrintable(meldung));
        }
        personal::Register r = personal::Register::Oeffnen(QStringLiteral("Telidor.sqlite"));
        QCOMPARE(r.Personal().at(0).at(2), std::string("16:00"));
        QCOMPARE(r.Personal().at(0).at(4), std::string("5"));
    }

    // Space cycles a wish cell: nothing, frei, an and aus each shift type,
    // nothing again; a digit sets the weight.
    void wuenscheMitTasten() {
        Aufbau a;
        a.Beispiel();
        auto* tabelle = a.Element<QTableView>("tblWuensche");
        a.Element<QTabWidget>("tabSeiten")->setCurrentIndex(1);
        const QModelIndex i = tabelle->model()->index(2, 1);  // C on Tuesday: "aus" any shift
        tabelle->setCurrentIndex(i);
        tabelle->setFocus();
        QCOMPARE(i.data().toString(), QStringLiteral("aus alle (1)"));
        QStringList gesehen;
        for (int n = 0; n < 6; ++n) {
            QTest::keyClick(tabelle, Qt::Key_Space);
            gesehen << i.data().toString();
        }
        QCOMPARE(gesehen, QStringList({"", "frei", "an F (1)", "aus F (1)", "an S (1)", "aus S (1)"}));
        QTest::keyClick(tabelle, Qt::Key_7);
        QCOMPARE(i.data().toString(), QStringLiteral("aus S (7)"));
        personal::Register r = personal::Register::Oeffnen(QStringLiteral("Telidor.sqlite"));
        const auto w = r.Wuensche(*dienstplan::LiesDatum("2027-01-05"), *dienstplan::LiesDatum("2027-01-05"));
        QVERIFY(std::find(w.begin(), w.end(), personal::Zeile{"C", "2027-01-05", "S", "aus", "7"}) != w.end());
    }

    // The window's roster is the command's: the exported CSV byte for byte;
    // planned again with pins, the pins hold and the rest stays.
    void wieDerBefehlUndFestlegungen() {
        Aufbau a;
        a.Beispiel();
        QVERIFY(a.Planen());
        QCOMPARE(a.Zelle(0, 0), QStringLiteral("-"));  // A off on the cheapest day
        const QByteArray befehl = Befehl(a.verzeichnis.Pfad(), QStringLiteral("2027-01-04"));
        QCOMPARE(a.Export(QStringLiteral("fenster.csv")), befehl);
        QVERIFY(a.Element<QListWidget>("lstWuensche")->count() >= 1);

        // Pin A to work Monday (Space pins a cell as planned, "0" off):
        // A is then off another day, the cheapest left.
        auto* plan = a.Element<QTableView>("tblPlan");
        plan->setFocus();
        plan->setCurrentIndex(plan->model()->index(1, 3));
        QTest::keyClick(plan, Qt::Key_Space);  // B on Thursday as planned: S
        plan->setCurrentIndex(plan->model()->index(2, 5));
        QTest::keyClick(plan, Qt::Key_0);  // C off on Saturday
        QCOMPARE(a.Zelle(1, 3), QStringLiteral("[S]"));
        QVERIFY(a.Planen());
        QCOMPARE(a.Zelle(1, 3), QStringLiteral("[S]"));
        QCOMPARE(a.Zelle(2, 5), QStringLiteral("[-]"));
        QCOMPARE(a.Zelle(0, 0), QStringLiteral("-"));
        plan->setCurrentIndex(plan->model()->index(2, 5));
        QTest::keyClick(plan, Qt::Key_Delete);
        QCOMPARE(a.Zelle(2, 5), QStringLiteral("-"));
    }

    // Published, the week's last days carry into the next: A, who worked
    // its last six days, is off the next Monday, as the command plans with
    // --vorher; without them A would be off on Sunday.
    void veroeffentlichtUndNaechsteWoche() {
        Aufbau a;
        a.Beispiel();
        QVERIFY(a.Planen());
        const QByteArray woche1 = a.Export(QStringLiteral("woche1.csv"));
        a.Klick("cmdVeroeffentlichen");
        personal::Register r = personal::Register::Oeffnen(QStringLiteral("Telidor.sqlite"));
        QVERIFY(r.Veroeffentlichung(*dienstplan::LiesDatum("2027-01-04")).has_value());

        a.Zeitraum(1);
        QVERIFY(a.Planen());
        QCOMPARE(a.Zelle(0, 0), QStringLiteral("-"));
        const QString o = a.verzeichnis.Pfad();
        Schreibe(o + QStringLiteral("/vorher.csv"), woche1);
        const QByteArray mitVorher = Befehl(o, QStringLiteral("2027-01-11"), {"--vorher", (o + QStringLiteral("/vorher.csv")).toStdString()});
        QCOMPARE(a.Export(QStringLiteral("woche2.csv")), mitVorher);
        QVERIFY(Befehl(o, QStringLiteral("2027-01-11")) != mitVorher);
    }

    // The exports write whole files of their kind.
    void exporte() {
        Aufbau a;
        a.Beispiel();
        QVERIFY(a.Planen());
        QVERIFY(a.Export(QStringLiteral("plan.pdf"), "mnuPdfExport").startsWith("%PDF-"));
        QVERIFY(a.Export(QStringLiteral("plan.png"), "mnuBildExport").startsWith("\x89PNG\r\n\x1a\n"));
        const QByteArray svg = a.Export(QStringLiteral("plan.svg"), "mnuBildExport");
        QVERIFY2(svg.contains("<svg") && svg.trimmed().endsWith("</svg>"), svg.left(200).constData());
    }

    // A damaged register is told with its path and left as it is; the
    // window works without it and starts a new one elsewhere.
    void beschaedigtesRegister() {
        Aufbau a(false);
        const QByteArray kaputt = "kein SQLite, nur Text";
        Schreibe(QStringLiteral("Telidor.sqlite"), kaputt);
        a.Oeffnen();
        QVERIFY(a.fenster);
        QVERIFY(!a.meldungen.meldungen.isEmpty());
        QVERIFY2(a.meldungen.meldungen.front().text.contains(QStringLiteral("Telidor.sqlite")),
                 qPrintable(a.meldungen.meldungen.front().text));
        QCOMPARE(Lies(QStringLiteral("Telidor.sqlite")), kaputt);
        QVERIFY(a.Element<QPushButton>("cmdNeuesRegister")->isVisible());
        a.Klick("cmdNeuesRegister", a.verzeichnis.Pfad() + QStringLiteral("/neu.sqlite"));
        QVERIFY(!a.Element<QPushButton>("cmdNeuesRegister")->isVisible());
        QVERIFY(QFile::exists(a.verzeichnis.Pfad() + QStringLiteral("/neu.sqlite")));
    }
};

QTEST_MAIN(TestDienstplan)
#include "test_dienstplan.moc"
