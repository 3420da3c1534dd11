// The picture program's day-planning steps: a week timed from the click on
// "Planen" to the painted table and chart, the Monday for several targets and
// for the optimum, its shifts, and a file with faults.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <cstdio>

#include "tests/wochenprognose.h"
#include "tools/bildschirmfotos/lauf.h"
#include "ui/tagesplanung/schichtenseite.h"
#include "ui/tagesplanung/tagesplandiagramm.h"
#include "ui/tagesplanung/tagesplandruck.h"

namespace telidor::fotos {

namespace {

// Notes when a finished plan has been painted in the table and in the chart.
class PlanGemalt : public QObject {
public:
    PlanGemalt(QWidget* tabelle, QWidget* diagramm, QLabel* meldung)
        : m_tabelle(tabelle), m_diagramm(diagramm), m_meldung(meldung) {}
    bool Fertig() const { return m_tabelleGemalt && (m_diagrammGemalt || !m_diagramm); }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_meldung->text().contains(QStringLiteral("Intervalle geplant"))) {
            if (objekt == m_tabelle) m_tabelleGemalt = true;
            if (objekt == m_diagramm) m_diagrammGemalt = true;
        }
        return false;
    }

private:
    QWidget* m_tabelle;
    QWidget* m_diagramm;
    QLabel* m_meldung;
    bool m_tabelleGemalt = false, m_diagrammGemalt = false;
};

// The day-planning window and what its steps type and click in it.
struct Tagesplan {
    const Lauf& l;
    QWidget* plan;
    QTableView* tabelle;
    QLabel* meldung;
    QWidget* diagramm;

    explicit Tagesplan(const Lauf& lauf, QWidget* fenster)
        : l(lauf),
          plan(fenster),
          tabelle(fenster->findChild<QTableView*>(QStringLiteral("tblPlan"))),
          meldung(fenster->findChild<QLabel*>(QStringLiteral("lblMeldung"))),
          diagramm(fenster->findChild<QWidget*>(QStringLiteral("picTagesplan"))) {}

    void Feld(const char* name, const QString& text) const {
        plan->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
        Q_EMIT plan->findChild<QLineEdit*>(QLatin1String(name))->textEdited(text);
    }
    void Ziel(const char* art) const {
        auto* liste = plan->findChild<QComboBox*>(QStringLiteral("cmbZiel"));
        liste->setCurrentText(QString::fromUtf8(art));
        Q_EMIT liste->activated(liste->currentIndex());
    }
    void Laden(const QString& datei) const {
        Feld("txtCsvDatei", datei);
        Q_EMIT plan->findChild<QLineEdit*>(QStringLiteral("txtCsvDatei"))->returnPressed();
    }
    QPushButton* Planen() const { return plan->findChild<QPushButton*>(QStringLiteral("cmdPlanen")); }
    // Plans and waits for the message that starts with `fertig`.
    void PlanenBis(const char* fertig) const {
        QTest::mouseClick(Planen(), Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return meldung->text().startsWith(QString::fromUtf8(fertig)); }, 20000);
    }
    void Menue(const char* name, QPoint wo, const char* datei) const {
        if (auto* menue = plan->findChild<QMenu*>(QLatin1String(name))) {
            menue->popup(plan->mapToGlobal(wo));
            l.Foto(menue, datei);
            menue->hide();
        }
    }
};

// The day plan of a week of quarter hours (672 rows, loads up to 706
// Erlangs) for a service level of 80 % and 30 % shrinkage: from the click on
// "Planen" to the painted table and chart, median of five runs; the sum row;
// pointing at the busiest interval of Monday shows its values.
void TagesplanWoche(const Tagesplan& t) {
    const QString woche = QDir::current().filePath(QStringLiteral("woche.csv"));
    {
        QFile f(woche);
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(testdaten::Wochenprognose()));
    }
    t.Laden(woche);
    t.Ziel("Service Level");
    t.Feld("txtZielWert", QStringLiteral("80"));
    t.Feld("txtShrinkage", QStringLiteral("30"));
    t.l.Foto(t.plan, "frmTagesplanung_geladen.png");
    Zeiten z;
    for (int lauf = 0; lauf < 5; ++lauf) {
        t.Feld("txtZielWert", QStringLiteral("80"));  // the last plan is old now
        QTest::qWait(50);
        auto* flaeche = qobject_cast<QAbstractScrollArea*>(t.diagramm);
        PlanGemalt gemalt(t.tabelle->viewport(), flaeche ? flaeche->viewport() : nullptr, t.meldung);
        z.Messe(t.l.qapp, gemalt, t.Planen(), [&] { return gemalt.Fertig(); }, 30000);
    }
    std::printf("Tagesplanung einer Woche: %s Klick bis gemalte Tabelle und Diagramm %.1f ms (CPU aller Kerne "
                "%.1f ms), Median aus %zu Läufen\n",
                qPrintable(t.meldung->text()), Median(z.wand), Median(z.cpu), z.wand.size());
    t.l.Foto(t.plan, "frmTagesplanung_Woche.png");
    t.tabelle->scrollToBottom();
    t.l.Foto(t.plan, "frmTagesplanung_Summe.png");
    if (auto* ansicht = qobject_cast<ui::TagesplanAnsicht*>(t.diagramm)) {
        ansicht->setFocus();
        QTest::keyClick(ansicht, Qt::Key_Home);
        for (int i = 0; i < 42; ++i) QTest::keyClick(ansicht, Qt::Key_Right);
        t.l.Foto(t.plan, "frmTagesplanung_Hinweis.png");
    }
}

// The Monday for three targets at once: "Weiteres Ziel" twice, an occupancy
// maximum and a lost-calls limit beside the service level; the two removed
// again after.
void TagesplanZiele(const Tagesplan& t) {
    t.Laden(QStringLiteral(TELIDOR_QUELLEN "/examples/prognose_montag.csv"));
    auto* weiteres = t.plan->findChild<QPushButton*>(QStringLiteral("cmdZielHinzufuegen"));
    if (!weiteres) return;
    for (int i = 0; i < 2; ++i) QTest::mouseClick(weiteres, Qt::LeftButton);
    if (auto* art = t.plan->findChild<QComboBox*>(QStringLiteral("cmbZiel3")))
        art->setCurrentText(QStringLiteral("Lost Calls"));
    t.Feld("txtZielWert2", QStringLiteral("85"));
    t.Feld("txtZielWert3", QStringLiteral("5"));
    t.PlanenBis("48 Intervalle geplant");
    t.l.Foto(t.plan, "frmTagesplanung_Ziele.png");
    for (const char* name : {"cmdZielEntfernen3", "cmdZielEntfernen2"})
        if (auto* entfernen = t.plan->findChild<QPushButton*>(QString::fromLatin1(name)))
            QTest::mouseClick(entfernen, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The shifts that cover the Monday's heads, on the tab "Schichten"; another
// shrinkage outdates the day plan and the shifts, each marked, and the
// printout of the outdated shifts; the menus "Bearbeiten" and "Datei".
void TagesplanSchichten(const Tagesplan& t) {
    auto* seiten = t.plan->findChild<QTabWidget*>(QStringLiteral("tabSeiten"));
    if (!seiten) return;
    auto* seite = t.plan->findChild<ui::SchichtenSeite*>(QStringLiteral("tabSchichten"));
    seiten->setCurrentWidget(seite);
    seite->RegelnLaden(QStringLiteral(TELIDOR_QUELLEN "/examples/schichtregeln.csv"));
    QTest::mouseClick(t.plan->findChild<QPushButton*>(QStringLiteral("cmdSchichtenPlanen")), Qt::LeftButton);
    (void)QTest::qWaitFor([&] { return seite->ErgebnisAktuell(); }, 60000);
    t.l.Foto(t.plan, "frmTagesplanung_Schichten.png");
    seiten->setCurrentIndex(0);
    t.Feld("txtShrinkage", QStringLiteral("20"));
    t.l.Foto(t.plan, "frmTagesplanung_veraltet.png");
    seiten->setCurrentWidget(seite);
    t.l.Foto(t.plan, "frmTagesplanung_Schichten_veraltet.png");
    const QString pdf = t.l.Pfad(QStringLiteral("frmTagesplanung_Schichten_veraltet_Druck.pdf"));
    QString fehler;
    if (ui::PdfSpeichern(pdf, seite->DruckDaten(), &fehler))
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                           t.l.Pfad(QStringLiteral("frmTagesplanung_Schichten_veraltet_Druck"))});
    t.Menue("mnuBearbeiten", QPoint(60, 20), "frmTagesplanung_mnuBearbeiten.png");
    t.Menue("mnuDatei", QPoint(30, 20), "frmTagesplanung_mnuDatei.png");
    seiten->setCurrentIndex(0);
    t.Feld("txtShrinkage", QStringLiteral("30"));
}

// A file with refused rows: the cells at fault marked.
void TagesplanFehler(const Tagesplan& t) {
    {
        QFile f(QStringLiteral("fehler.csv"));
        if (f.open(QIODevice::WriteOnly))
            f.write("Intervall;Anzahl;Talktime;Retry\nMo 08:00;20;;\nMo 08:15;12x;;\nMo 08:30;30;;150\n"
                    "Mo 08:45;40;0;\nMo 09:00;45;;\n");
    }
    t.Laden(QDir::current().filePath(QStringLiteral("fehler.csv")));
    t.Ziel("Service Level");
    t.Feld("txtZielWert", QStringLiteral("80"));
    t.PlanenBis("2 Intervalle geplant");
    t.tabelle->setCurrentIndex(t.tabelle->model()->index(1, 1));
    t.l.Foto(t.plan, "frmTagesplanung_Fehler.png");
}

}  // namespace

// The day-planning window with the worked example in quarter hours: a week,
// the Monday for three targets, for the optimum, its shifts, and a file with
// faults.
void Tagesplanung(const Lauf& l) {
    l.Beispiel();
    l.haupt->findChild<QComboBox*>(QStringLiteral("cmbZeitintervall"))->setCurrentIndex(3);
    l.haupt->findChild<QAction*>(QStringLiteral("mnuEuro"))->trigger();
    l.haupt->findChild<QAction*>(QStringLiteral("mnuTagesplanung"))->trigger();
    const Tagesplan t(l, OffenesFenster("frmTagesplanung"));
    TagesplanWoche(t);
    TagesplanZiele(t);
    // The Monday for the optimum.
    t.Ziel("Kosten/Nutzen Optimum");
    t.Feld("txtDeckungsbeitrag", QStringLiteral("5"));
    t.Feld("txtKostenTSR", QStringLiteral("30"));
    t.PlanenBis("48 Intervalle geplant");
    t.l.Foto(t.plan, "frmTagesplanung_Optimum.png");
    TagesplanSchichten(t);
    TagesplanFehler(t);
    t.plan->close();
}

}  // namespace telidor::fotos
