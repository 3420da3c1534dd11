// The day-planning window as a planner uses it beyond a single plan: typing
// into the table after a plan, random edits, loads, pastes and deletions
// between plans, the shift plan marked outdated with the day plan behind
// it, the tab "Schichten" kept over closing, the keyboard (mnemonics, F10,
// Alt, F5, Tab, accessible names), copying, taking back and the printout.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <random>

#include "platform/regional.h"
#include "platform/schrift.h"
#include "tests/gui/beispiel_aufbau.h"
#include "ui/tagesplanung/schichtenseite.h"
#include "ui/tagesplanung/tagesplandiagramm.h"
#include "ui/tagesplanung/tagesplanmodell.h"

using namespace telidor;
using namespace telidor::testhilfe;
using ui::tagesplan::TagesplanModell;

namespace {

const QString kMontag = QStringLiteral(TELIDOR_QUELLEN "/examples/prognose_montag.csv");
const QString kRegeln = QStringLiteral(TELIDOR_QUELLEN "/examples/schichtregeln.csv");

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

// Answers the next file dialog, once it is shown, with a file name and Enter.
void DateidialogBeantworten(const QString& pfad) {
    auto* uhr = new QTimer;
    uhr->setInterval(10);
    QObject::connect(uhr, &QTimer::timeout, [uhr, pfad] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        uhr->stop();
        uhr->deleteLater();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(pfad);
        QTest::keyClick(name, Qt::Key_Return);
    });
    uhr->start();
}

// The window opened on the main window holding the worked example (quarter hours).
struct TagesAufbau : BeispielAufbau {
    TagesAufbau() {
        Finde<QComboBox*>(haupt, QStringLiteral("cmbZeitintervall"))->setCurrentIndex(3);
        QTest::keySequence(haupt, QKeySequence(QStringLiteral("Ctrl+T")));
        plan = OffenesFenster(QStringLiteral("frmTagesplanung"));
        if (plan) (void)Aktivieren(plan);
        alteFrage = ui::SchichtenSeite::SetzeRueckfrage([this](QWidget*, const QString&, const QString& text) {
            fragen << text;
            return antwort;
        });
    }
    ~TagesAufbau() { ui::SchichtenSeite::SetzeRueckfrage(alteFrage); }

    template <typename T = QWidget>
    T* Element(const char* name, Ort ort = Ort::current()) const {
        return Finde<T*>(plan, QLatin1String(name), ort);
    }
    QTableView* Tabelle() const { return Element<QTableView>("tblPlan"); }
    TagesplanModell* Modell() const { return qobject_cast<TagesplanModell*>(Tabelle()->model()); }
    ui::SchichtenSeite* Seite() const { return Element<ui::SchichtenSeite>("tabSchichten"); }
    QTabWidget* Seiten() const { return Element<QTabWidget>("tabSeiten"); }
    QString Meldung() const { return Element<QLabel>("lblMeldung")->text(); }

    void Laden(const QString& pfad) {
        Tippen(plan, QStringLiteral("txtCsvDatei"), pfad);
        QTest::keyClick(Element("txtCsvDatei"), Qt::Key_Return);
    }
    // A run started by a key or a click, waited for to its end.
    bool Warten() {
        return QTest::qWaitFor([this] { return Element<QPushButton>("cmdPlanen")->isEnabled(); }, 30000);
    }
    bool Planen() {
        QTest::mouseClick(Element<QPushButton>("cmdPlanen"), Qt::LeftButton);
        return Warten();
    }
    // Types into a cell as a user does: F2, the text, Enter.
    void Eintippen(int zeile, int spalte, const QString& text) {
        QTableView* t = Tabelle();
        t->setFocus();
        t->setCurrentIndex(t->model()->index(zeile, spalte));
        QTest::keyClick(t, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(editor && t->isAncestorOf(editor), "no editor in the cell");
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Every cell and header asked for what a view shows of it.
    void AllesLesen() const {
        const QAbstractItemModel* m = Tabelle()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            (void)m->headerData(r, Qt::Vertical, Qt::DisplayRole);
            for (int c = 0; c < m->columnCount(); ++c)
                for (const int rolle : {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::BackgroundRole,
                                        Qt::ForegroundRole, Qt::FontRole, Qt::TextAlignmentRole})
                    (void)m->index(r, c).data(rolle);
        }
        for (int c = 0; c < m->columnCount(); ++c) (void)m->headerData(c, Qt::Horizontal, Qt::DisplayRole);
    }
    // The shift rules loaded from the example and the Monday's shifts planned.
    bool SchichtenPlanen() {
        if (!Aktivieren(plan)) return false;
        Seiten()->setCurrentWidget(Seite());
        if (!Seite()->RegelnLaden(kRegeln)) return false;
        auto* zeitlimit = Element<QLineEdit>("txtZeitlimit");
        zeitlimit->setText(QStringLiteral("5"));
        QTest::keyClick(plan, Qt::Key_F5);
        Seite()->Warten();
        return Seite()->ErgebnisAktuell();
    }
    // The text of a PDF file's pages (pdftotext); empty without it.
    static QString PdfText(const QString& pdf) {
        const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (programm.isEmpty()) return {};
        QProcess p;
        p.start(programm, {pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QMainWindow* plan = nullptr;
    ui::SchichtenSeite::Rueckfrage alteFrage;
    QStringList fragen;
    bool antwort = true;
};

// Texts a planner or a damaged spreadsheet may put into a cell.
QString SeltsamerText(std::mt19937& zufall) {
    static const QStringList texte = {
        "1e300", "-1e300", "-0", "", "abc", "NaN", "inf", "0", "1", "60", "100", "150", "20", "10", "30", "12,5",
        "99999999999999999999999", "\u0661\u0662", "Mo 08:00", "\t", " 7 ", "08:15", "1e-300", "0,0000001"};
    const auto i = std::uniform_int_distribution<int>(0, static_cast<int>(texte.size()) + 2)(zufall);
    if (i == texte.size()) return QString(3000, QLatin1Char('9'));  // huge
    if (i == texte.size() + 1) return QStringLiteral("\u0001\u001b[2J") + QChar(0) + QStringLiteral("5");
    if (i == texte.size() + 2) return QStringLiteral("\"offen;");
    return texte[i];
}

}  // namespace

class TestTagesfenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        platform::OberflaecheEinrichten();
        QVERIFY(platform::SetzeRegion("de_DE"));
    }

    // As the user found it: an empty table, 60 as the target, 1e300 typed
    // into row 1's "Sofortaufleger", "Planen", then 1e300 typed into the new
    // row 2's "Retry". The plan is never read past its rows: row 2 has no
    // results, the plan is marked outdated, the window stays.
    void tippenNachDemPlan() {
        TagesAufbau a;
        QVERIFY(a.plan);
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("60"));
        a.Eintippen(0, ui::tagesplan::kSofortaufleger, QStringLiteral("1e300"));
        QVERIFY(a.Planen());
        QVERIFY(a.Modell()->HatPlan());
        QCOMPARE(a.Modell()->rowCount(), 4);  // the row, the row for typing, totals, busiest interval
        a.Eintippen(1, ui::tagesplan::kRetry, QStringLiteral("1e300"));
        QCOMPARE(a.Modell()->Zeilen().size(), std::size_t{2});
        QCOMPARE(a.Modell()->rowCount(), 5);
        QVERIFY(a.Modell()->Veraltet());
        a.AllesLesen();
        for (int c = ui::tagesplan::kEingabespalten; c < a.Modell()->columnCount(); ++c)
            QVERIFY(a.Modell()->index(1, c).data().toString().isEmpty());
        (void)a.plan->grab();
        QVERIFY(a.Meldung().contains(QStringLiteral("veraltet")));
        // Planned again, both rows are refused with their reasons.
        QVERIFY(a.Planen());
        QCOMPARE(a.Modell()->FehlerListe().size(), std::size_t{2});
    }

    // Random cells edited with odd texts between plans, loads, pastes, row
    // deletions, clearing and taking back (fixed seed, bounded steps, each
    // plan waited for): every cell and header can be read after each step,
    // the rows below the plan are where they belong, and the window paints.
    void zufaelligeBearbeitung() {
        TagesAufbau a;
        QVERIFY(a.plan);
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("60"));
        std::mt19937 zufall(25);
        const auto wuerfel = [&zufall](int bis) { return std::uniform_int_distribution<int>(0, bis)(zufall); };
        const QString datei = a.verzeichnis.Pfad() + QStringLiteral("/zufall.csv");
        constexpr int kSchritte = 160;
        for (int schritt = 0; schritt < kSchritte; ++schritt) {
            TagesplanModell* m = a.Modell();
            const int n = static_cast<int>(m->Zeilen().size());
            const int aktion = wuerfel(11);
            const QString was = QStringLiteral("Schritt %1, Aktion %2").arg(schritt).arg(aktion);
            if (aktion <= 3) {  // a cell typed (into the row for typing too)
                const QModelIndex zelle = m->index(wuerfel(n), wuerfel(ui::tagesplan::kEingabespalten - 1));
                const QString text = SeltsamerText(zufall);
                // Typed where the keys exist, else as a spreadsheet's paste puts it.
                const bool tastbar = std::all_of(text.begin(), text.end(), [](QChar c) {
                    return c.unicode() >= 0x20 && c.unicode() < 0x7f;
                });
                if (aktion == 0 && tastbar)
                    a.Eintippen(zelle.row(), zelle.column(), text.left(200));
                else
                    m->setData(zelle, text, Qt::EditRole);
            } else if (aktion == 4 || aktion == 5) {  // "Planen" or F5, to its end
                if (aktion == 4)
                    QTest::mouseClick(a.Element<QPushButton>("cmdPlanen"), Qt::LeftButton);
                else
                    QTest::keyClick(a.Tabelle(), Qt::Key_F5);
                QVERIFY2(a.Warten(), qPrintable(was));
            } else if (aktion == 6) {  // a file of a few odd rows loaded
                QByteArray csv = "Intervall;Anzahl;Talktime;Sofortaufleger;Retry\n";
                for (int z = wuerfel(6); z > 0; --z) {
                    QStringList zellen{QStringLiteral("Mo %1").arg(z), QString::number(wuerfel(40))};
                    for (int s = 0; s < 3; ++s) zellen << SeltsamerText(zufall).left(50);
                    csv += zellen.join(QLatin1Char(';')).toUtf8() + "\n";
                }
                Schreiben(datei, csv);
                a.Laden(datei);
            } else if (aktion == 7) {  // a block pasted from the chosen cell on
                QStringList zeilen;
                if (wuerfel(3) == 0) zeilen << QStringLiteral("Intervall\tAnzahl\tRetry");
                for (int z = wuerfel(3) + 1; z > 0; --z) {
                    QStringList zellen;
                    for (int s = wuerfel(4); s >= 0; --s) zellen << SeltsamerText(zufall).left(50);
                    zeilen << zellen.join(QLatin1Char('\t'));
                }
                QApplication::clipboard()->setText(zeilen.join(QLatin1Char('\n')));
                a.Tabelle()->setFocus();
                a.Tabelle()->setCurrentIndex(m->index(wuerfel(n), wuerfel(ui::tagesplan::kEingabespalten - 1)));
                QTest::keySequence(a.Tabelle(), QKeySequence::Paste);
            } else if (aktion == 8) {  // rows removed
                a.Tabelle()->clearSelection();
                a.Tabelle()->setCurrentIndex(m->index(wuerfel(n), 0));
                a.Tabelle()->selectRow(wuerfel(n));
                QTest::keySequence(a.Tabelle(), QKeySequence(QStringLiteral("Ctrl+-")));
            } else if (aktion == 9) {  // cells emptied
                a.Tabelle()->setFocus();
                a.Tabelle()->setCurrentIndex(m->index(wuerfel(n), wuerfel(ui::tagesplan::kEingabespalten - 1)));
                QTest::keyClick(a.Tabelle(), Qt::Key_Delete);
            } else if (aktion == 10) {  // the last change taken back
                a.Tabelle()->setFocus();
                QTest::keyClick(a.Tabelle(), Qt::Key_Z, Qt::ControlModifier);
            } else {  // a plan started and interrupted by an edit
                QTest::mouseClick(a.Element<QPushButton>("cmdPlanen"), Qt::LeftButton);
                m->setData(m->index(wuerfel(n), ui::tagesplan::kAnzahl), QString::number(wuerfel(50)), Qt::EditRole);
                QVERIFY2(a.Warten(), qPrintable(was));
            }
            m = a.Modell();
            a.AllesLesen();
            const int zeilen = static_cast<int>(m->Zeilen().size());
            QVERIFY2(m->rowCount() == zeilen + 1 + (m->HatPlan() ? 2 : 0), qPrintable(was));
            if (m->HatPlan()) {
                QCOMPARE(m->headerData(zeilen + 2, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("Spitze"));
                QCOMPARE(m->headerData(zeilen + 1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("Σ"));
            }
            if (schritt % 20 == 0) (void)a.plan->grab();
        }
        // What the odd texts left can still be planned or refused, row by row.
        QVERIFY(a.Planen());
        QVERIFY(a.Modell()->HatPlan());
    }

    // The shift plan rests on the day plan: a changed shrinkage marks it
    // outdated on its tab, its chart, its picture and its printout, "Planen"
    // on the tab waits for the day plan, and planning both again clears it.
    void veralteteSchichten() {
        TagesAufbau a;
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("80"));
        a.Laden(kMontag);
        QVERIFY(a.Planen());
        QVERIFY(a.SchichtenPlanen());
        QCOMPARE(a.Seiten()->tabText(1), QStringLiteral("&Schichten"));
        ui::SchichtenSeite* seite = a.Seite();
        QVERIFY(seite->DruckDaten().hinweis.isEmpty());

        a.Seiten()->setCurrentIndex(0);
        Tippen(a.plan, QStringLiteral("txtShrinkage"), QStringLiteral("30"));
        QVERIFY(!seite->ErgebnisAktuell());
        QCOMPARE(a.Seiten()->tabText(1), QStringLiteral("&Schichten (veraltet)"));
        const ui::TagesplanDruck druck = seite->DruckDaten();
        QVERIFY(druck.titel.endsWith(QStringLiteral("(veraltet)")));
        QVERIFY(druck.hinweis.startsWith(QStringLiteral("Veraltet")));
        QVERIFY(seite->Diagramm()->Diagramm()->Hinweis().startsWith(QStringLiteral("Veraltet")));
        QVERIFY(a.Element<ui::TagesplanAnsicht>("picTagesplan")->Diagramm()->Hinweis().startsWith(
            QStringLiteral("Veraltet")));
        QVERIFY(a.Element<QLabel>("lblSchichtenStand")->text().startsWith(QStringLiteral("Veraltet")));
        // The day plan's PDF says so too.
        const QString pdf = a.verzeichnis.Pfad() + QStringLiteral("/tag.pdf");
        DateidialogBeantworten(pdf);
        QTest::keySequence(a.plan, QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QTRY_VERIFY(QFile::exists(pdf));
        const QString text = TagesAufbau::PdfText(pdf);
        if (!text.isEmpty()) QVERIFY(text.contains(QStringLiteral("Veraltet")));

        // F5 on the tab: the day plan first.
        QVERIFY(Aktivieren(a.plan));
        a.Seiten()->setCurrentWidget(seite);
        a.meldungen.meldungen.clear();
        QTest::keyClick(a.plan, Qt::Key_F5);
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        QVERIFY(a.meldungen.meldungen[0].text.startsWith(QStringLiteral("Der Tagesplan ist veraltet")));
        QVERIFY(!seite->PlanungLaeuft());
        a.Seiten()->setCurrentIndex(0);
        QTest::keyClick(a.plan, Qt::Key_F5);
        QVERIFY(a.Warten());
        QVERIFY(a.Element<ui::TagesplanAnsicht>("picTagesplan")->Diagramm()->Hinweis().isEmpty());
        a.Seiten()->setCurrentWidget(seite);
        QTest::keyClick(a.plan, Qt::Key_Return, Qt::ControlModifier);
        seite->Warten();
        QVERIFY(seite->ErgebnisAktuell());
        QCOMPARE(a.Seiten()->tabText(1), QStringLiteral("&Schichten"));
        QVERIFY(seite->Diagramm()->Diagramm()->Hinweis().isEmpty());
    }

    // Closed and opened again, the tab has its rules (edits included), its
    // options and its plan; the data file holds them. Rules not saved are
    // not discarded by loading others without asking; rules that would not
    // load again are not saved; a name without ending gets ".csv".
    void schichtenBleiben() {
        TagesAufbau a;
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("80"));
        a.Laden(kMontag);
        QVERIFY(a.Planen());
        QVERIFY(a.SchichtenPlanen());
        auto* regeln = a.Element<QTableWidget>("tblRegeln");
        regeln->item(0, 7)->setText(QStringLiteral("23"));  // an edit not saved
        QVERIFY(a.Seite()->RegelnGeaendert());
        QTest::mouseClick(a.Element<QCheckBox>("chkUmlaufend"), Qt::LeftButton);
        a.Element<QLineEdit>("txtZeitlimit")->setText(QStringLiteral("7"));
        QCOMPARE(regeln->verticalHeaderItem(0)->text(), QStringLiteral("2"));  // as its line in the file

        a.plan->close();
        QTRY_VERIFY(!OffenesFenster(QStringLiteral("frmTagesplanung")));
        const QByteArray datei = Dateiinhalt("TagesplanungPar.dat");
        QVERIFY2(datei.contains("\nRegel=Kurz;00:00;23:45;04:00;;;;23;nein\n"), datei.constData());
        QVERIFY(datei.contains("\nUmlaufend=1\n"));
        QVERIFY(datei.contains("\nZeitlimit=7\n"));
        QVERIFY(datei.contains("\nRegelnGeaendert=1\n"));

        QVERIFY(Aktivieren(a.haupt));
        QTest::keySequence(a.haupt, QKeySequence(QStringLiteral("Ctrl+T")));
        a.plan = OffenesFenster(QStringLiteral("frmTagesplanung"));
        QVERIFY(a.plan);
        regeln = a.Element<QTableWidget>("tblRegeln");
        QCOMPARE(regeln->rowCount(), 3);
        QCOMPARE(regeln->item(0, 7)->text(), QStringLiteral("23"));
        QVERIFY(a.Element<QCheckBox>("chkUmlaufend")->isChecked());
        QCOMPARE(a.Element<QLineEdit>("txtZeitlimit")->text(), QStringLiteral("7"));
        QVERIFY(a.Seite()->Ergebnisse().has_value());
        QVERIFY(a.Seite()->RegelnGeaendert());

        // Loading others asks first; "Nein" keeps the table.
        a.Seiten()->setCurrentWidget(a.Seite());
        a.antwort = false;
        QTest::mouseClick(a.Element<QPushButton>("cmdRegelnLaden"), Qt::LeftButton);
        QCOMPARE(a.fragen.size(), 1);
        QCOMPARE(regeln->item(0, 7)->text(), QStringLiteral("23"));

        // A cell that would not load again: not saved, told with its line.
        QString gespeichert = a.verzeichnis.Pfad() + QStringLiteral("/regeln");
        const auto wahl = ui::SchichtenSeite::SetzeDateiWahl(
            [&gespeichert](QWidget*, const QString&, const QString&, bool, QString*) { return gespeichert; });
        regeln->item(1, 1)->setText(QStringLiteral("25:00"));
        a.meldungen.meldungen.clear();
        QTest::mouseClick(a.Element<QPushButton>("cmdRegelnSpeichern"), Qt::LeftButton);
        QCOMPARE(a.meldungen.meldungen.size(), 1);
        QVERIFY2(a.meldungen.meldungen[0].text.contains(QStringLiteral("Zeile 3, Spalte Beginn_ab")),
                 qPrintable(a.meldungen.meldungen[0].text));
        QVERIFY(!QFile::exists(gespeichert + QStringLiteral(".csv")));
        regeln->item(1, 1)->setText(QStringLiteral("00:00"));
        QTest::mouseClick(a.Element<QPushButton>("cmdRegelnSpeichern"), Qt::LeftButton);
        ui::SchichtenSeite::SetzeDateiWahl(wahl);
        QVERIFY(QFile::exists(gespeichert + QStringLiteral(".csv")));
        QVERIFY(!a.Seite()->RegelnGeaendert());
    }

    // Keys: every menu and labelled control has a mnemonic, none twice on a
    // tab; Alt+D opens "Datei", an Alt+letter naming nothing types nothing,
    // F10 and Alt alone open the menu, Tab leaves the table, and every
    // control that takes the focus has a name for a screen reader.
    void tastatur() {
        TagesAufbau a;
        QVERIFY(a.plan);
        for (QAction* m : a.plan->menuBar()->actions())
            QVERIFY2(m->text().contains(QLatin1Char('&')), qPrintable(m->text()));
        for (int seite = 0; seite < 2; ++seite) {
            a.Seiten()->setCurrentIndex(seite);
            QCoreApplication::processEvents();
            QMap<QChar, QString> buchstaben;
            QStringList texte;
            for (QAction* m : a.plan->menuBar()->actions()) texte << m->text();
            for (int t = 0; t < a.Seiten()->count(); ++t) texte << a.Seiten()->tabText(t);
            for (QWidget* w : a.plan->findChildren<QWidget*>()) {
                if (!w->isVisible()) continue;
                if (auto* k = qobject_cast<QAbstractButton*>(w)) texte << k->text();
                if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) texte << l->text();
            }
            for (const QString& t : texte) {
                const qsizetype i = t.indexOf(QLatin1Char('&'));
                if (i < 0 || i + 1 >= t.size()) continue;
                const QChar b = t[i + 1].toLower();
                QVERIFY2(!buchstaben.contains(b), qPrintable(t + QStringLiteral(" / ") + buchstaben.value(b)));
                buchstaben[b] = t;
            }
        }
        a.Seiten()->setCurrentIndex(0);
        QVERIFY(Aktivieren(a.plan));
        auto* pfad = a.Element<QLineEdit>("txtCsvDatei");
        pfad->setFocus();
        pfad->setText(QStringLiteral("/tmp/prognose.csv"));
        pfad->selectAll();
        QTest::keyClick(pfad, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(pfad->text(), QStringLiteral("/tmp/prognose.csv"));
        const auto offenesMenue = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
        QTest::keyClick(pfad, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(offenesMenue());
        QCOMPARE(offenesMenue()->objectName(), QStringLiteral("mnuDatei"));
        offenesMenue()->close();
        QCOMPARE(pfad->text(), QStringLiteral("/tmp/prognose.csv"));
        for (const Qt::Key taste : {Qt::Key_F10, Qt::Key_Alt}) {
            QVERIFY(Aktivieren(a.plan));
            pfad->setFocus();
            QTest::keyClick(pfad, taste);
            QTRY_VERIFY2(offenesMenue(), taste == Qt::Key_F10 ? "F10" : "Alt");
            offenesMenue()->close();
            QTRY_VERIFY(!offenesMenue());
        }
        QVERIFY(Aktivieren(a.plan));
        a.Tabelle()->setFocus();
        QTest::keyClick(a.Tabelle(), Qt::Key_Tab);
        QVERIFY(!a.Tabelle()->hasFocus());

        for (int seite = 0; seite < 2; ++seite) {
            a.Seiten()->setCurrentIndex(seite);
            for (QWidget* w : a.plan->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(a.plan) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
                QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
                QVERIFY(zugang);
                QVERIFY2(!zugang->text(QAccessible::Name).isEmpty(),
                         qPrintable(w->objectName() + QStringLiteral(" ") + w->metaObject()->className()));
            }
        }
    }

    // The table: Ctrl+A, Ctrl+C copies the plan with its header as
    // tab-separated text; the busiest interval's row; headers whole when
    // every row was refused; the paste message counts rows and cells; Ctrl+Z
    // takes a paste back; "Speichern unter" adds ".csv"; the printout lists
    // the optimum's target whole and no number of calls from the main window.
    void tabelle() {
        TagesAufbau a;
        a.Laden(kMontag);
        Tippen(a.plan, QStringLiteral("txtZielWert"), QStringLiteral("80"));
        QVERIFY(a.Planen());
        TagesplanModell* m = a.Modell();
        a.Tabelle()->setFocus();
        QTest::keyClick(a.Tabelle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(a.Tabelle(), Qt::Key_C, Qt::ControlModifier);
        const QStringList zeilen = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1 + 48 + 2);  // header, rows, totals, busiest interval
        QVERIFY(zeilen[0].startsWith(QStringLiteral("Intervall\tAnzahl\tTalktime")));
        QCOMPARE(zeilen[0].split(QLatin1Char('\t')).size(), m->columnCount());
        QVERIFY2(zeilen[1].startsWith(m->index(0, 0).data().toString() + QLatin1Char('\t')), qPrintable(zeilen[1]));

        // The busiest interval: the first row with the most TSRs.
        const int tsr = ui::tagesplan::kEingabespalten;
        int spitze = 0;
        for (int r = 1; r < 48; ++r)
            if (m->index(r, tsr).data().toInt() > m->index(spitze, tsr).data().toInt()) spitze = r;
        QCOMPARE(m->index(m->SpitzenZeile(), 0).data().toString(),
                 QStringLiteral("Spitze: ") + m->index(spitze, 0).data().toString());
        QCOMPARE(m->index(m->SpitzenZeile(), tsr).data().toString(), m->index(spitze, tsr).data().toString());
        QCOMPARE(m->index(m->SpitzenZeile(), tsr).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("TSR in der Spitze"));

        // Pasted: one cell over a row the table has, then two new rows.
        const std::string anzahl = m->Zeilen()[0].zellen[ui::tagesplan::kAnzahl];
        a.Tabelle()->setCurrentIndex(m->index(0, ui::tagesplan::kAnzahl));
        QApplication::clipboard()->setText(QStringLiteral("77"));
        QTest::keySequence(a.Tabelle(), QKeySequence::Paste);
        QVERIFY2(a.Meldung().startsWith(QStringLiteral("1 Zelle in 1 Zeile überschrieben")), qPrintable(a.Meldung()));
        QCOMPARE(m->Zeilen()[0].zellen[ui::tagesplan::kAnzahl], std::string("77"));
        QTest::keyClick(a.Tabelle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->Zeilen()[0].zellen[ui::tagesplan::kAnzahl], anzahl);
        a.Tabelle()->setCurrentIndex(m->index(48, 0));
        QApplication::clipboard()->setText(QStringLiteral("Di 08:00\t10\nDi 08:15\t12\n"));
        QTest::keySequence(a.Tabelle(), QKeySequence::Paste);
        QVERIFY2(a.Meldung().startsWith(QStringLiteral("2 Zeilen eingefügt")), qPrintable(a.Meldung()));
        QCOMPARE(m->Zeilen().size(), std::size_t{50});
        QTest::keyClick(a.Tabelle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->Zeilen().size(), std::size_t{48});

        // Saved under a name without ending.
        QVERIFY(a.Planen());
        QVERIFY(Aktivieren(a.plan));
        DateidialogBeantworten(a.verzeichnis.Pfad() + QStringLiteral("/plan"));
        QTest::keySequence(a.plan, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QTRY_VERIFY(QFile::exists(a.verzeichnis.Pfad() + QStringLiteral("/plan.csv")));

        // The optimum printed: its target whole, no "Anzahl" of the main window.
        auto* liste = a.Element<QComboBox>("cmbZiel");
        liste->setCurrentIndex(liste->count() - 1);
        Q_EMIT liste->activated(liste->currentIndex());
        Tippen(a.plan, QStringLiteral("txtDeckungsbeitrag"), QStringLiteral("5"));
        Tippen(a.plan, QStringLiteral("txtKostenTSR"), QStringLiteral("30"));
        QVERIFY(a.Planen());
        QVERIFY2(a.Meldung().startsWith(QStringLiteral("48 Intervalle geplant")), qPrintable(a.Meldung()));
        QVERIFY(Aktivieren(a.plan));
        const QString pdf = a.verzeichnis.Pfad() + QStringLiteral("/optimum.pdf");
        DateidialogBeantworten(pdf);
        QTest::keySequence(a.plan, QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QTRY_VERIFY(QFile::exists(pdf));
        const QString text = TagesAufbau::PdfText(pdf);
        if (!text.isEmpty()) {
            QVERIFY(text.contains(QStringLiteral("je TSR und Stunde")));
            QVERIFY(!text.contains(QStringLiteral("Anzahl: 100")));
            QVERIFY(!text.contains(QStringLiteral("…")));
            QVERIFY(text.contains(QStringLiteral("Spitze: Mo ")));
        }

        // Every row refused: the result columns still show their headers whole.
        const QString schlecht = a.verzeichnis.Pfad() + QStringLiteral("/schlecht.csv");
        Schreiben(schlecht, "Intervall;Anzahl\nMo 08:00;x\nMo 08:15;y\n");
        a.Laden(schlecht);
        QVERIFY(a.Planen());
        QHeaderView* kopf = a.Tabelle()->horizontalHeader();
        for (int c = ui::tagesplan::kEingabespalten; c < m->columnCount(); ++c)
            QVERIFY2(kopf->sectionSize(c) >= kopf->sectionSizeHint(c),
                     qPrintable(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
    }
};

QTEST_MAIN(TestTagesfenster)
#include "test_tagesfenster.moc"
