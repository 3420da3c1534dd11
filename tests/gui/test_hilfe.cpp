// The help file beside the program, its topics, and opening it from the
// main window.
#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QTreeWidget>

#include "platform/hilfe.h"
#include "platform/schrift.h"
#include "tests/gui/attrappe.h"
#include "tools/telidor-help/chm_datei.h"
#include "tools/telidor-help/hilfefenster.h"
#include "ui/app/hilfethemen.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

// The twelve topics that the windows pass to help; themen_data makes one test row from each of
// them.
const char* const kThemen[] = {
    ui::hilfethema::EingabeGrundparameter, ui::hilfethema::BerechnePerformance,
    ui::hilfethema::PlanePersonalbedarf,   ui::hilfethema::KostenNutzenOptimierung,
    ui::hilfethema::GrenzwerteImOptimum,   ui::hilfethema::ErgebnisseErlangC,
    ui::hilfethema::Ergebnisliste,         ui::hilfethema::ErgebnislisteErlangC,
    ui::hilfethema::GrafikPerformance,     ui::hilfethema::GrafikOptimierung,
    ui::hilfethema::SchaetzeATA,           ui::hilfethema::Tagesplanung,
};

// This is the directory of the running executable. hilfeAusDemProgrammordner expects both the
// viewer and the help file to be found there.
QString Programmordner() { return QCoreApplication::applicationDirPath(); }

// Where the page shows the link to `ziel`, scrolled into view.
QPoint LinkStelle(QTextBrowser* seite, const QString& ziel) {
    // Walks every fragment of every block and stops at the first fragment whose anchor target
    // equals ziel exactly, so the caller must pass the href as the document stores it. If there is
    // no such link, it returns a null point, which the caller checks with isNull.
    QTextDocument* doc = seite->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() != ziel) continue;
            QTextCursor c(doc);
            // The cursor is placed one character past the fragment's start so that it sits inside
            // the link text rather than on its left edge. A fragment always holds at least one
            // character.
            c.setPosition(f.position() + 1);
            seite->setTextCursor(c);
            // Scrolling first keeps the returned point inside the visible viewport, so a click
            // there reaches the link.
            seite->ensureCursorVisible();
            // The rectangle is in viewport coordinates, which is what a mouse click on
            // seite->viewport() expects.
            return seite->cursorRect(c).center();
        }
    }
    return {};
}

// Records the help viewer's start instead of starting it.
struct StartRekorder {
    StartRekorder() {
        // SetzeHilfeStarter hands back the previous starter, which is kept in alt. Returning true
        // reports a successful start; fehlendeHilfe shows that a false return produces a message
        // instead.
        alt = platform::SetzeHilfeStarter([this](const QString& p, const QStringList& a) {
            programm = p;
            argumente = a;
            ++starts;
            return true;
        });
    }
    // Restoring alt also undoes any starter a test installs afterwards, such as the failing one in
    // fehlendeHilfe, so it cannot leak into later tests.
    ~StartRekorder() { platform::SetzeHilfeStarter(alt); }
    QString programm;
    QStringList argumente;
    int starts = 0;
    platform::ProzessStarter alt;
};

}  // namespace

class TestHilfe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }
    // Each test gets a new FrischesVerzeichnis, which cleanup releases again.
    void init() { m_verzeichnis = std::make_unique<FrischesVerzeichnis>(); }
    void cleanup() { m_verzeichnis.reset(); }

    // F1 and "Hilfe Themen" start the viewer beside the program on the help
    // file beside the program, whatever the current directory is.
    void hilfeAusDemProgrammordner() {
        // If the current directory were the program directory, a file found relative to it would
        // look the same as one found beside the program, and the test would prove nothing.
        QVERIFY(QDir::currentPath() != Programmordner());
        StartRekorder start;
        MeldungsRekorder meldungen;
        Anwendung app;
        AlleAttrappen alle(app);
        ui::FrmHaupt& haupt = HauptErzeugen(app);
        haupt.show();
        haupt.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        QTest::keyClick(&haupt, Qt::Key_F1);
        Finde<QAction*>(&haupt, QStringLiteral("mnuHelpTopics"))->trigger();
        // There are two starts, one from F1 and one from the menu item. Program and arguments are
        // those of the last start: the help file first, then the main window's topic.
        QCOMPARE(start.starts, 2);
        QCOMPARE(start.programm, Programmordner() + QStringLiteral("/telidor-help"));
        QCOMPARE(start.argumente, QStringList({Programmordner() + QStringLiteral("/telidor01help.chm"),
                                               QStringLiteral("::fenster\\Eingabe Grundparameter.htm")}));
        QVERIFY(meldungen.meldungen.isEmpty());
    }

    // A missing help file or viewer never stops the program: one short
    // message, nothing started.
    void fehlendeHilfe() {
        StartRekorder start;
        MeldungsRekorder meldungen;
        Anwendung app;
        // This names the help file in the current directory, which the test expects to be absent;
        // the call must neither start the viewer nor fail silently.
        app.HilfeDatei = QDir::currentPath() + QStringLiteral("/telidor01help.chm");
        ui::ShowHelp(nullptr, QLatin1String(ui::hilfethema::BerechnePerformance));
        QCOMPARE(start.starts, 0);
        QCOMPARE(meldungen.meldungen.size(), 1);
        QCOMPARE(meldungen.meldungen[0].titel, QStringLiteral("Hilfe"));

        // The help file now exists but the start reports failure, which must produce a second
        // message.
        platform::SetzeHilfeStarter([](const QString&, const QStringList&) { return false; });
        app.HilfeDatei = platform::HilfedateiImProgrammordner();
        ui::ShowHelp(nullptr);
        QCOMPARE(meldungen.meldungen.size(), 2);
    }

    void themen_data() {
        QTest::addColumn<QString>("thema");
        // Each row is named after its own topic text, so a failing topic shows up by name.
        for (const char* t : kThemen) QTest::newRow(t) << QString::fromUtf8(t);
    }

    // Every window's topic is a page of the compiled file, listed in its
    // contents, and the viewer opens it with the entry marked.
    void themen() {
        QFETCH(QString, thema);
        hilfe::ChmDatei datei(platform::HilfedateiImProgrammordner());
        QVERIFY(datei.IstOffen());
        // ThemaZuPfad maps a window topic to its path inside the compiled file. The same path is
        // compared below against the shown page and the marked contents entry.
        const auto seite = datei.Lesen(hilfe::ThemaZuPfad(thema));
        QVERIFY(seite);
        QVERIFY(hilfe::HtmlText(*seite).contains(QStringLiteral("<h1>")));

        hilfe::HilfeFenster viewer;
        QVERIFY(viewer.DateiOeffnen(platform::HilfedateiImProgrammordner()));
        QVERIFY(viewer.ThemaZeigen(thema));
        QCOMPARE(viewer.AktuelleSeite().path(), hilfe::ThemaZuPfad(thema));
        auto* inhalt = Finde<QTreeWidget*>(&viewer, QStringLiteral("Inhalt"));
        QVERIFY(inhalt->currentItem());
        // Contents entries keep their page path in Qt::UserRole.
        QCOMPARE(inhalt->currentItem()->data(0, Qt::UserRole).toString(), hilfe::ThemaZuPfad(thema));
        auto* text = Finde<QTextBrowser*>(&viewer, QStringLiteral("Seite"));
        QVERIFY(!text->toPlainText().trimmed().isEmpty());
        QVERIFY(!text->toPlainText().contains(QChar(0xFFFD)));  // umlauts decoded
    }

    // The contents list nests as the file says; a topic that is no page is
    // refused, no topic opens the first page.
    void inhaltUndStartseite() {
        hilfe::HilfeFenster viewer;
        QVERIFY(viewer.DateiOeffnen(platform::HilfedateiImProgrammordner()));
        auto* inhalt = Finde<QTreeWidget*>(&viewer, QStringLiteral("Inhalt"));
        int eintraege = 0;
        // The iterator visits items at every depth, so eintraege counts nested entries as well.
        for (QTreeWidgetItemIterator it(inhalt); *it; ++it) ++eintraege;
        QCOMPARE(eintraege, 14);  // with the roster window's page
        // Fewer top-level items than total items shows that at least one entry is nested.
        QVERIFY(inhalt->topLevelItemCount() < eintraege);
        QVERIFY(!viewer.ThemaZeigen(QStringLiteral("::fenster\\Gibt es nicht.htm")));
        // An empty topic is accepted and falls back to the first page, unlike an unknown topic,
        // which is refused.
        QVERIFY(viewer.ThemaZeigen(QString()));
        QCOMPARE(viewer.AktuelleSeite().path(), QStringLiteral("/willkommen.htm"));

        QVERIFY(!viewer.DateiOeffnen(QStringLiteral("/nirgends/telidor01help.chm")));
    }

    // After following a link the viewer goes back and forward, by Alt+Left
    // and Alt+Right and by the two buttons of its tool bar; title and
    // contents list follow.
    void zurueckUndVorwaerts() {
        hilfe::HilfeFenster viewer;
        QVERIFY(viewer.DateiOeffnen(platform::HilfedateiImProgrammordner()));
        QVERIFY(viewer.ThemaZeigen(QLatin1String(ui::hilfethema::EingabeGrundparameter)));
        viewer.show();
        viewer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        auto* seite = Finde<QTextBrowser*>(&viewer, QStringLiteral("Seite"));
        auto* inhalt = Finde<QTreeWidget*>(&viewer, QStringLiteral("Inhalt"));
        auto* zurueck = Finde<QAction*>(&viewer, QStringLiteral("aktZurueck"));
        auto* vorwaerts = Finde<QAction*>(&viewer, QStringLiteral("aktVorwaerts"));
        QVERIFY(zurueck && vorwaerts);
        QCOMPARE(zurueck->text(), QStringLiteral("Zurück"));
        QCOMPARE(vorwaerts->text(), QStringLiteral("Vorwärts"));
        // With no page followed yet, the history is empty in both directions.
        QVERIFY(!zurueck->isEnabled() && !vorwaerts->isEnabled());

        const QString start = hilfe::ThemaZuPfad(QLatin1String(ui::hilfethema::EingabeGrundparameter));
        const QString ziel = hilfe::ThemaZuPfad(QLatin1String(ui::hilfethema::BerechnePerformance));
        // Gezeigt requires three things: the current page, the marked contents entry and the title
        // all agree. For a path ending "/x.htm", the title must end in "x", since chopped(4) drops
        // ".htm".
        auto Gezeigt = [&](const QString& pfad) {
            return viewer.AktuelleSeite().path() == pfad &&
                   inhalt->currentItem()->data(0, Qt::UserRole).toString() == pfad &&
                   viewer.windowTitle().endsWith(pfad.section(QLatin1Char('/'), -1).chopped(4));
        };

        seite->setFocus();
        // The href is written as stored in the page, with the space encoded as %20.
        const QPoint link = LinkStelle(seite, QStringLiteral("Berechne%20Performance.htm"));
        QVERIFY(!link.isNull());
        QTest::mouseClick(seite->viewport(), Qt::LeftButton, {}, link);
        QVERIFY(Gezeigt(ziel));
        QVERIFY(zurueck->isEnabled() && !vorwaerts->isEnabled());

        // Alt+Left is sent to the page and Alt+Right later to the contents tree, so the keys are
        // checked from both widgets.
        QTest::keyClick(seite, Qt::Key_Left, Qt::AltModifier);
        QVERIFY(Gezeigt(start));
        QVERIFY(!zurueck->isEnabled() && vorwaerts->isEnabled());
        inhalt->setFocus();
        QTest::keyClick(inhalt, Qt::Key_Right, Qt::AltModifier);
        QVERIFY(Gezeigt(ziel));

        auto* leiste = Finde<QToolBar*>(&viewer, QStringLiteral("Navigation"));
        // Clicking the tool bar's own button, rather than triggering the action, checks that the
        // button exists and is wired to the action.
        QTest::mouseClick(leiste->widgetForAction(zurueck), Qt::LeftButton);
        QVERIFY(Gezeigt(start));
        QTest::mouseClick(leiste->widgetForAction(vorwaerts), Qt::LeftButton);
        QVERIFY(Gezeigt(ziel));
    }

private:
    std::unique_ptr<FrischesVerzeichnis> m_verzeichnis;
};

// QTEST_MAIN supplies main() for this test class, and the .moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestHilfe)
#include "test_hilfe.moc"
