// The windows' registrations with the application object: the program
// registers every window (what each must do is checked by the compiler
// against its role), and a window that is asked for a duty before it is
// registered stops the program with its name instead of being skipped.
#include <QTest>

#include "platform/schrift.h"
#include "tests/gui/attrappe.h"
#include "ui/app/fenster_haken.h"

using namespace telidor;
using namespace telidor::testhilfe;

class TestAnschluesse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    void alleFensterSindAngeschlossen() {
        FrischesVerzeichnis dir;
        Anwendung app;
        ui::FensterAnschliessen(app);
        for (Fenster f : kAlleFenster) QVERIFY2(app.Angeschlossen(f), qPrintable(FensterText(f)));
        // The further windows, the day plan and the roster, with their commands.
        const std::vector<ui::Menuebefehl> weitere = app.WeitereBefehle();
        QCOMPARE(weitere.size(), std::size_t{2});
        QCOMPARE(QByteArray(weitere[0].name), QByteArray("mnuTagesplanung"));
        QCOMPARE(QByteArray(weitere[1].name), QByteArray("mnuDienstplan"));
    }

    // A later registration replaces the earlier one, as the tests' stand-ins
    // do; the sequences then reach the stand-in.
    void ersetztWirdDieRegistrierung() {
        FrischesVerzeichnis dir;
        Anwendung app;
        ui::FensterAnschliessen(app);
        auto log = std::make_shared<QStringList>();
        AlleAttrappen alle(app, log);
        app.Ablauf(ui::kBeendenSchaetzungUebergeben);
        app.Ablauf(ui::kResetEingabenLeeren);
        QCOMPARE(*log, QStringList({"EstimateATA.Schliessen", "EstimateATA.InitializeData"}));
    }

    // Opening takes the lowest free slot; closing releases flag and slot in
    // one place, and a window the main window never opened frees nothing.
    void oeffnenUndSchliessen() {
        Anwendung app;
        QCOMPARE(app.RechenfensterOeffnen(Fenster::CalcPerf), 300);
        QCOMPARE(app.RechenfensterOeffnen(Fenster::CalcTSR), 5100);
        QVERIFY(app.Geoeffnet(Fenster::CalcPerf) && app.CalcPerfSlot == 1 && app.CalcTSRSlot == 2);
        app.RechenfensterGeschlossen(Fenster::CalcPerf);
        QVERIFY(!app.Geoeffnet(Fenster::CalcPerf) && !app.Slots[0].belegt && app.Slots[1].belegt);
        // Closed again (its number was 1): slot 1, now taken by another
        // window, stays taken.
        QCOMPARE(app.RechenfensterOeffnen(Fenster::Optimize), 300);
        app.RechenfensterGeschlossen(Fenster::CalcPerf);
        QVERIFY(app.Slots[0].belegt && app.Geoeffnet(Fenster::Optimize));
        // Windows without an opened flag are left alone.
        QCOMPARE(app.RechenfensterOeffnen(Fenster::Grafik), 0);
        QVERIFY(!app.Geoeffnet(Fenster::Grafik));
        // All three slots taken: left 0 and slot number 0.
        QCOMPARE(app.RechenfensterOeffnen(Fenster::CalcPerf), 9900);
        app.RechenfensterGeschlossen(Fenster::CalcTSR);
        app.Slots[1].belegt = true;
        QCOMPARE(app.RechenfensterOeffnen(Fenster::CalcTSR), 0);
        QCOMPARE(app.CalcTSRSlot, std::int16_t{0});
        app.RechenfensterGeschlossen(Fenster::CalcTSR);
        QVERIFY(app.Slots[0].belegt && app.Slots[1].belegt && app.Slots[2].belegt);
    }
};

QTEST_MAIN(TestAnschluesse)
#include "test_anschluesse.moc"
