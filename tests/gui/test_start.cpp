// Start-up window and its timers, and the about box.
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/schrift.h"
#include "platform/weblink.h"
#include "tests/gui/attrappe.h"
#include "ui/main/frmabout.h"
#include "ui/main/frmhaupt.h"
#include "ui/main/frmsplash.h"

using namespace telidor;
using namespace telidor::testhilfe;
using telidor::ui::FrmHaupt;

namespace {

// Emitting the timer's timeout signal through the meta-object runs the connected slots at once, so
// the test never waits out the interval; the timer keeps running with its interval unchanged.
void Ablaufen(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

}  // namespace

class TestStart : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test function, so both tests share the same interface setup.
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // The start-up window comes first; one second later its timer loads and
    // shows the main window, whose timer closes the start-up window five
    // seconds after that. The timers are driven here, not waited for.
    void startfensterZeiten() {
        FrischesVerzeichnis dir;
        Anwendung app;
        ui::FensterAnschliessen(app);
        // A QPointer turns null when the window is deleted, which is what the check after the last
        // timer tick relies on.
        QPointer<ui::FrmSplash> splash = ui::StartfensterZeigen(app);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->windowFlags() & Qt::SplashScreen, Qt::SplashScreen);
        QCOMPARE(platform::PixelZuTwipsX(splash->width()), 7155);
        QCOMPARE(platform::PixelZuTwipsY(splash->height()), 4680);
        const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The Manhattan tolerance of 2 covers rounding when an odd size is centred, for example
        // one pixel off in x and one in y.
        QVERIFY((splash->geometry().center() - mitte).manhattanLength() <= 2);
        for (const char* zeile : {"lblZeile1", "lblZeile2"}) {
            auto* l = Finde<QLabel*>(splash, QLatin1String(zeile));
            QVERIFY(l->font().bold());
            QCOMPARE(l->font().pointSizeF(), 12.0);
            QVERIFY(l->alignment() & Qt::AlignRight);
        }
        QCOMPARE(Finde<QLabel*>(splash, QStringLiteral("lblZeile1"))->text(), QStringLiteral("Call Center Planung"));
        QCOMPARE(Finde<QLabel*>(splash, QStringLiteral("lblZeile2"))->text(), QStringLiteral("und Optimierung"));

        auto* timerHaupt = Finde<QTimer*>(splash, QStringLiteral("TimerHaupt"));
        QVERIFY(timerHaupt->isActive());
        QCOMPARE(timerHaupt->interval(), 1000);
        // Before the first tick, no main window exists yet.
        QVERIFY(!app.Haupt());

        // One tick creates and shows the main window, while the start-up window stays alive until
        // the second timer fires.
        Ablaufen(timerHaupt);
        FrmHaupt* haupt = Hauptfenster(app);
        QVERIFY(haupt && haupt->isVisible());
        QVERIFY(splash);
        auto* timerSplash = Finde<QTimer*>(haupt, QStringLiteral("TimerSplash"));
        QVERIFY(timerSplash->isActive());
        QCOMPARE(timerSplash->interval(), 5000);

        // Later ticks only bring the same main window to the front.
        Ablaufen(timerHaupt);
        QCOMPARE(Hauptfenster(app), haupt);

        Ablaufen(timerSplash);
        // QTRY_VERIFY keeps the event loop running while it polls, so a deletion that happens
        // after this call returns still turns the pointer null.
        QTRY_VERIFY(!splash);  // closed and deleted, its timer with it
        QVERIFY(haupt->isVisible());
        Ablaufen(timerSplash);  // finds nothing left to close
        QVERIFY(haupt->isVisible());
    }

    // Ctrl+U shows the one about box without blocking; the link opens the
    // home page; Reset closes the box.
    void ueberTelidor() {
        FrischesVerzeichnis dir;
        QUrl geoeffnet;
        // A recorder replaces the web page opener, so a click stores the URL instead of opening a
        // browser; the previous opener is returned and restored at the end.
        const auto alt = platform::SetzeWebseitenOeffner([&](const QUrl& u) { geoeffnet = u; });
        Anwendung app;
        ui::FensterAnschliessen(app);
        FrmHaupt& haupt = HauptErzeugen(app);
        haupt.show();
        haupt.activateWindow();
        // The window must be active before the shortcut is sent, or Ctrl+U may not reach it.
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        QTest::keySequence(&haupt, QKeySequence("Ctrl+U"));
        auto* box = haupt.findChild<ui::FrmAbout*>(QStringLiteral("frmAbout"));
        QVERIFY(box && box->isVisible());
        // A box that is not modal leaves the main window usable while it is open.
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("Über Telidor"));
        QCOMPARE(platform::PixelZuTwipsX(box->frameGeometry().width()), 5895);
        QCOMPARE(platform::PixelZuTwipsY(box->frameGeometry().height()), 3975);
        QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(Finde<QLabel*>(box, QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 2.5"));
        QCOMPARE(Finde<QGroupBox*>(box, QStringLiteral("fraKontakt"))->title(), QStringLiteral("Kontaktinformation"));

        auto* link = Finde<QLabel*>(box, QStringLiteral("lblWebPage"));
        QCOMPARE(link->text(), QStringLiteral(TELIDOR_HOMEPAGE));
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(geoeffnet, QUrl(QStringLiteral(TELIDOR_HOMEPAGE)));

        QTest::keySequence(&haupt, QKeySequence("Ctrl+U"));
        // A second Ctrl+U must reuse the open box rather than add another child.
        QCOMPARE(haupt.findChildren<ui::FrmAbout*>().size(), 1);

        // Guarded, so the box's deletion can be seen as the pointer becoming null.
        QPointer<ui::FrmAbout> weg = box;
        Finde<QAction*>(&haupt, QStringLiteral("mnuReset"))->trigger();
        QTRY_VERIFY(!weg);
        platform::SetzeWebseitenOeffner(alt);
    }
};

// QTEST_MAIN supplies main(), creating the application and running each private slot; the moc
// include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestStart)
#include "test_start.moc"
