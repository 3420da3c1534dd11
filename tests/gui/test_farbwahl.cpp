// The colour picker: its 48 colours, OK only after a click, the last click
// counts, each pick starts afresh, and the protocol variables.
#include <QPushButton>
#include <QTest>

#include "graph/farbwert.h"
#include "platform/schrift.h"
#include "platform/twips.h"
#include "tests/gui/attrappe.h"
#include "tests/gui/grafikhilfe.h"

using namespace telidor;
using namespace telidor::testhilfe;
using ui::grafik::Farbanfrage;

namespace {

QPushButton* Farbknopf(ui::grafik::FrmColor* p, int nummer) {
    return p->findChild<QPushButton*>(QStringLiteral("cmdColor%1").arg(nummer, 2, 10, QLatin1Char('0')));
}

}  // namespace

class TestFarbwahl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // Each button's face shows its colour; white top left, black bottom
    // left, pure red third in the third row; rows at 360-twip intervals.
    void achtundvierzigFarben() {
        Anwendung app;
        Notbremse notbremse;
        const std::pair<int, std::int32_t> gegeben[] = {{1, 16777215}, {41, 0}, {18, 255}};
        for (auto [nummer, wert] : gegeben)
            QCOMPARE(ui::grafik::kFarbtafel[static_cast<std::size_t>(nummer - 1)], wert);
        bool geprueft = false;
        Waehrend([&](ui::grafik::FrmColor* p) {
            QCOMPARE(p->objectName(), QStringLiteral("frmColor"));
            QCOMPARE(p->windowTitle(), QStringLiteral("Farbe"));
            QCOMPARE(p->size(), QSize(platform::TwipsZuPixelX(3060), platform::TwipsZuPixelY(3015)));
            KIND(beschriftung, QWidget, p, QStringLiteral("Label1"));
            QCOMPARE(beschriftung->property("text").toString(), QStringLiteral("Farbe auswählen:"));
            KIND(abbrechen, QPushButton, p, QStringLiteral("cmdCancel"));
            QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
            for (int i = 1; i <= 48; ++i) {
                QPushButton* k = Farbknopf(p, i);
                QVERIFY2(k, qPrintable(QStringLiteral("missing cmdColor%1").arg(i)));
                QCOMPARE(k->geometry(), platform::TwipsRechteck(120 + 360 * ((i - 1) % 8), 360 + 360 * ((i - 1) / 8),
                                                                300, 300));
                const QImage bild = k->grab().toImage();
                QCOMPARE(graph::Farbwert(bild.pixelColor(bild.width() / 2, bild.height() / 2)),
                         ui::grafik::kFarbtafel[static_cast<std::size_t>(i - 1)]);
            }
            geprueft = true;
            p->cmdCancel_Click();
        });
        QVERIFY(!ui::grafik::FarbeAnfordern(Farbanfrage::GrafikSL, 0, 0));
        QVERIFY(geprueft);
    }

    // OK is disabled until a colour is clicked in this pick; the last click
    // counts; the next pick starts with OK disabled again.
    void okErstNachKlick() {
        Anwendung app;
        Notbremse notbremse;
        for (int durchgang = 0; durchgang < 2; ++durchgang) {
            bool okVorher = true, okNachher = false;
            Waehrend([&](ui::grafik::FrmColor* p) {
                KIND(ok, QPushButton, p, QStringLiteral("cmdOK"));
                okVorher = ok->isEnabled();
                QTest::mouseClick(ok, Qt::LeftButton);  // disabled: nothing happens
                FarbeKlicken(p, 1);
                okNachher = ok->isEnabled();
                FarbeKlicken(p, 41);
                FarbeKlicken(p, 23 + durchgang);
                QTest::mouseClick(ok, Qt::LeftButton);
            });
            const std::optional<std::int32_t> farbe = ui::grafik::FarbeAnfordern(Farbanfrage::GrafikOCC, 100, 100);
            QVERIFY(!okVorher);
            QVERIFY(okNachher);
            QCOMPARE(farbe, std::optional<std::int32_t>(durchgang == 0 ? 16711680 : 16711935));
            QVERIFY(ui::grafik::Farbwahl::Von(app).ColorPickerDone);
            QVERIFY(!ui::grafik::Farbwahl::Von(app).ColorPickerCancelled);
            QCOMPARE(ui::grafik::Farbwahl::Von(app).ColorRequest, Farbanfrage::GrafikOCC);
            Aufraeumen();
            QVERIFY(!ui::grafik::OffenerFarbwaehler());
        }
    }

    // "Abbrechen", Escape and the close box end the pick without a colour;
    // ChosenColor keeps the last confirmed one.
    void abbrechen() {
        Anwendung app;
        Notbremse notbremse;
        ui::grafik::Farbwahl::Von(app).ChosenColor = 4210752;
        for (int art = 0; art < 3; ++art) {
            Waehrend([art](ui::grafik::FrmColor* p) {
                FarbeKlicken(p, 18);
                if (art == 0) PickerKnopf(p, "cmdCancel");
                if (art == 1) QTest::keyClick(p, Qt::Key_Escape);
                if (art == 2) p->close();
            });
            QVERIFY(!ui::grafik::FarbeAnfordern(Farbanfrage::GrafikHintergrund, 0, 0));
            QVERIFY(ui::grafik::Farbwahl::Von(app).ColorPickerDone);
            QVERIFY(ui::grafik::Farbwahl::Von(app).ColorPickerCancelled);
            QCOMPARE(ui::grafik::Farbwahl::Von(app).ChosenColor, 4210752);
            Aufraeumen();
            QVERIFY(!ui::grafik::OffenerFarbwaehler());
        }
    }
};

QTEST_MAIN(TestFarbwahl)
#include "test_farbwahl.moc"
