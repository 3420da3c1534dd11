// The input box shared by every window: Enter presses the window's default
// button, and the release of that Enter is not reported as a key released in
// the box (which would empty the results the button just produced).
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/schrift.h"
#include "platform/textfeld.h"

using telidor::platform::TextFeld;

class TestTextfeld : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { telidor::platform::OberflaecheEinrichten(); }

    void enterDrueckt() {
        QWidget fenster;
        auto* layout = new QVBoxLayout(&fenster);
        auto* feld = new TextFeld;
        auto* knopf = new QPushButton(QStringLiteral("Berechne"));
        auto* anderer = new QPushButton(QStringLiteral("Schließen"));
        layout->addWidget(feld);
        layout->addWidget(knopf);
        layout->addWidget(anderer);
        knopf->setDefault(true);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        feld->setFocus();
        QSignalSpy geklickt(knopf, &QPushButton::clicked);
        QSignalSpy anderGeklickt(anderer, &QPushButton::clicked);
        QSignalSpy losgelassen(feld, &TextFeld::tasteLosgelassen);

        // Enter: the default button runs once, the release is swallowed.
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(geklickt.size(), 1);
        QCOMPARE(losgelassen.size(), 0);
        QTest::keyClick(feld, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(geklickt.size(), 2);
        QCOMPARE(losgelassen.size(), 0);
        // Ctrl+Enter is not Enter.
        QTest::keyClick(feld, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(geklickt.size(), 2);
        losgelassen.clear();

        // Any other key is reported as before.
        QTest::keyClick(feld, Qt::Key_5);
        QCOMPARE(losgelassen.size(), 1);
        QCOMPARE(losgelassen[0][0].toInt(), int(Qt::Key_5));

        // A disabled default button: Enter is an ordinary key.
        knopf->setEnabled(false);
        losgelassen.clear();
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(geklickt.size(), 2);
        QCOMPARE(anderGeklickt.size(), 0);
        QCOMPARE(losgelassen.size(), 1);
    }
};

QTEST_MAIN(TestTextfeld)
#include "test_textfeld.moc"
