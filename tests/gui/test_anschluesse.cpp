// The windows' registrations with the application object: every window the
// program registers fills in the hooks the main window and the other windows
// call, and every sequence of the main window names only such hooks.
#include <QTest>

#include "attrappe.h"
#include "platform/schrift.h"
#include "ui/app/fenster_haken.h"

using namespace telidor;
using namespace telidor::testhilfe;
using ui::Haken;
using ui::Schritt;

namespace {

// The windows built so far; each window group adds its windows here when it
// registers them.
const Fenster kGebaut[] = {Fenster::About,         Fenster::Grafik,              Fenster::GrafikOpt,
                           Fenster::Optimize,      Fenster::Grenzwert,           Fenster::EstimateATA,
                           Fenster::CalcPerf,      Fenster::ErgebnisListe,       Fenster::ErgebnisListeErlang,
                           Fenster::ErgebnisseErlang, Fenster::CalcTSR,          Fenster::Tagesplanung};

QString Liste(const std::vector<std::string>& namen) {
    QStringList l;
    for (const std::string& n : namen) l << QString::fromStdString(n);
    return l.join(QLatin1String(", "));
}

}  // namespace

class TestAnschluesse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // A window that forgets a hook it must have fails here, by name.
    void registrierteFensterHabenIhreHaken() {
        FrischesVerzeichnis dir;
        Anwendung app;
        ui::FensterAnschliessen(app);
        for (Fenster f : kGebaut) QVERIFY2(app.Anschluss(f), qPrintable(FensterText(f) + " is not registered"));
        for (Fenster f : kAlleFenster) {
            const FensterAnschluss* a = app.Anschluss(f);
            if (!a) continue;
            const std::vector<std::string> fehlend = ui::FehlendeHaken(f, *a);
            QVERIFY2(fehlend.empty(), qPrintable(FensterText(f) + " lacks " + Liste(fehlend)));
        }
    }

    // The check itself: a registration without its closing and data-file
    // hooks is caught with both names.
    void fehlendeHakenWerdenGenannt() {
        FensterAnschluss a;
        a.Anzeigen = [] {};
        a.InitializeData = [] {};
        const std::vector<std::string> fehlend = ui::FehlendeHaken(Fenster::EstimateATA, a);
        QCOMPARE(Liste(fehlend), QStringLiteral("DateiSchreiben, Schliessen"));
        // Hooks a window need not have do not count.
        a.DateiSchreiben = [](bool) {};
        a.Schliessen = [] {};
        QVERIFY(ui::FehlendeHaken(Fenster::EstimateATA, a).empty());
    }

    // A step of the main window's sequences on a window that need not have
    // that hook would be skipped without a word.
    void ablaeufeRufenNurPflichtHaken() {
        const struct {
            const char* name;
            std::span<const Schritt> schritte;
        } ablaeufe[] = {{"kClearFields", ui::kClearFields},           {"kResetSchliessen", ui::kResetSchliessen},
                        {"kResetEingabenLeeren", ui::kResetEingabenLeeren}, {"kResetDaten", ui::kResetDaten},
                        {"kBeendenSchaetzungUebergeben", ui::kBeendenSchaetzungUebergeben},
                        {"kBeendenSchliessen", ui::kBeendenSchliessen}, {"kNotSaveSettings", ui::kNotSaveSettings},
                        {"kNotSaveData", ui::kNotSaveData}};
        for (const auto& ablauf : ablaeufe)
            for (const Schritt& s : ablauf.schritte)
                QVERIFY2(ui::PflichtHaken(s.fenster) & static_cast<std::uint32_t>(s.haken),
                         qPrintable(QString::fromLatin1(ablauf.name) + ": " + FensterText(s.fenster) + "." +
                                    QString::fromLatin1(ui::HakenName(s.haken))));
        for (Fenster f : ui::kRechenfenster) QVERIFY(ui::PflichtHaken(f) & static_cast<std::uint32_t>(Haken::RechnenFreigeben));
        // Every window with a data file is closed, and so writes it, at shut-down.
        for (Fenster f : kAlleFenster) {
            if (!(ui::PflichtHaken(f) & static_cast<std::uint32_t>(Haken::DateiSchreiben))) continue;
            bool geschlossen = false;
            for (std::span<const Schritt> ablauf : {std::span<const Schritt>(ui::kBeendenSchaetzungUebergeben),
                                                    std::span<const Schritt>(ui::kBeendenSchliessen)})
                for (const Schritt& s : ablauf) geschlossen |= s.fenster == f && s.haken == Haken::Schliessen;
            QVERIFY2(geschlossen, qPrintable(FensterText(f)));
        }
    }

    // The stand-ins of the other tests register every hook.
    void attrappenSindVollstaendig() {
        Anwendung app;
        std::vector<std::unique_ptr<Attrappe>> fenster;
        for (Fenster f : kAlleFenster) fenster.push_back(std::make_unique<Attrappe>(app, f, nullptr));
        for (Fenster f : kAlleFenster) QVERIFY(ui::FehlendeHaken(f, *app.Anschluss(f)).empty());
    }

    // Opening takes the lowest free slot; closing releases flag and slot in
    // one place, and a window the main window never opened frees nothing.
    void oeffnenUndSchliessen() {
        Anwendung app;
        QCOMPARE(app.RechenfensterOeffnen(Fenster::CalcPerf), 300);
        QCOMPARE(app.RechenfensterOeffnen(Fenster::CalcTSR), 5100);
        QVERIFY(app.Geoeffnet(Fenster::CalcPerf) && app.CalcPerfSlot == 1 && app.CalcTSRSlot == 2);
        app.RechenfensterGeschlossen(Fenster::CalcPerf);
        QVERIFY(!app.Geoeffnet(Fenster::CalcPerf) && !app.Slot1Used && app.Slot2Used);
        // Closed again (its number was 1): slot 1, now taken by another
        // window, stays taken.
        QCOMPARE(app.RechenfensterOeffnen(Fenster::Optimize), 300);
        app.RechenfensterGeschlossen(Fenster::CalcPerf);
        QVERIFY(app.Slot1Used && app.Geoeffnet(Fenster::Optimize));
        // Windows without an opened flag are left alone.
        QCOMPARE(app.RechenfensterOeffnen(Fenster::Grafik), 0);
        QVERIFY(!app.Geoeffnet(Fenster::Grafik));
        // All three slots taken: left 0 and slot number 0.
        QCOMPARE(app.RechenfensterOeffnen(Fenster::CalcPerf), 9900);
        app.RechenfensterGeschlossen(Fenster::CalcTSR);
        app.Slot2Used = true;
        QCOMPARE(app.RechenfensterOeffnen(Fenster::CalcTSR), 0);
        QCOMPARE(app.CalcTSRSlot, std::int16_t{0});
        app.RechenfensterGeschlossen(Fenster::CalcTSR);
        QVERIFY(app.Slot1Used && app.Slot2Used && app.Slot3Used);
    }
};

QTEST_MAIN(TestAnschluesse)
#include "test_anschluesse.moc"
