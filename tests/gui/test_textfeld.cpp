// The input box shared by every window: its text is selected when the focus
// moves into it, not when the focus comes back from a menu or another window;
// Enter presses the window's default button, and the release of that Enter is
// not reported as a key released in the box (which would empty the results
// the button just produced).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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

    void markierenBeimFokus() {
        QMainWindow fenster;
        QMenu* menue = fenster.menuBar()->addMenu(QStringLiteral("Programm"));
        menue->addAction(QStringLiteral("Reset"));
        auto* flaeche = new QWidget;
        auto* layout = new QVBoxLayout(flaeche);
        auto* a = new TextFeld;
        auto* b = new TextFeld;
        layout->addWidget(a);
        layout->addWidget(b);
        fenster.setCentralWidget(flaeche);
        a->setText(QStringLiteral("12,5"));
        b->setText(QStringLiteral("80"));
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QWidget anderes;
        anderes.resize(120, 80);
        auto Aktivieren = [](QWidget* w) {
            w->show();
            w->activateWindow();
            return QTest::qWaitForWindowActive(w);
        };
        // The user edits in the middle of a's text.
        auto Bearbeiten = [&] {
            a->setText(QStringLiteral("12,5"));
            a->setFocus();
            a->deselect();
            a->setCursorPosition(2);
        };

        // Tab and a click select the whole text.
        Bearbeiten();
        QTest::keyClick(a, Qt::Key_Tab);
        QVERIFY(b->hasFocus());
        QCOMPARE(b->selectedText(), QStringLiteral("80"));
        QTest::mouseClick(a, Qt::LeftButton);
        QCOMPARE(a->selectedText(), QStringLiteral("12,5"));

        // A menu opened and closed: the cursor stays, the next key is typed
        // where it was.
        Bearbeiten();
        menue->popup(fenster.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menue->isVisible());
        QTest::keyClick(menue, Qt::Key_Escape);
        QTRY_VERIFY(a->hasFocus());
        QVERIFY(!a->hasSelectedText());
        QTest::keyClick(a, Qt::Key_7);
        QCOMPARE(a->text(), QStringLiteral("127,5"));

        // Another window and back: the same.
        Bearbeiten();
        QVERIFY(Aktivieren(&anderes));
        QVERIFY(Aktivieren(&fenster));
        QTRY_VERIFY(a->hasFocus());
        QVERIFY(!a->hasSelectedText());
        QCOMPARE(a->cursorPosition(), 2);

        // Back from a modal message (a refusal of the input): selected, even
        // in the box that had the focus all along.
        Bearbeiten();
        {
            QDialog meldung(&fenster);
            meldung.setModal(true);
            (new QPushButton(QStringLiteral("OK"), &meldung))->setFocus();
            meldung.show();
            meldung.activateWindow();
            // (A dialog counts as active with its parent window; wait for its own activation.)
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&meldung));
            meldung.close();
        }
        fenster.activateWindow();  // as the window manager gives the focus back
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&fenster));
        QTRY_VERIFY(a->hasFocus());
        QCOMPARE(a->selectedText(), QStringLiteral("12,5"));

        // The program moves the focus: selected, also when it chose the box
        // while the window was inactive.
        Bearbeiten();
        b->setFocus(Qt::OtherFocusReason);
        QCOMPARE(b->selectedText(), QStringLiteral("80"));
        Bearbeiten();
        QVERIFY(Aktivieren(&anderes));
        b->setFocus(Qt::OtherFocusReason);
        QVERIFY(Aktivieren(&fenster));
        QTRY_VERIFY(b->hasFocus());
        QCOMPARE(b->selectedText(), QStringLiteral("80"));
    }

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

    // A window opened from this one is its child; its default button and its
    // menu shortcuts are not this window's: Enter here is an ordinary key and
    // Ctrl+V pastes.
    void nurDesEigenenFensters() {
        QMainWindow haupt;
        auto* feld = new TextFeld(&haupt);
        haupt.setCentralWidget(feld);
        QMainWindow kind(&haupt, Qt::Dialog);
        auto* knopf = new QPushButton(QStringLiteral("Berechne"), &kind);
        knopf->setDefault(true);
        kind.setCentralWidget(knopf);
        QAction* vergleich = kind.menuBar()->addMenu(QStringLiteral("Ausführen"))->addAction(QStringLiteral("Vergleich"));
        vergleich->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
        kind.show();
        haupt.show();
        haupt.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &haupt; }));
        feld->setFocus();
        QSignalSpy geklickt(knopf, &QPushButton::clicked);
        QSignalSpy verglichen(vergleich, &QAction::triggered);
        QSignalSpy losgelassen(feld, &TextFeld::tasteLosgelassen);
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(geklickt.size(), 0);
        QCOMPARE(losgelassen.size(), 1);
        QApplication::clipboard()->setText(QStringLiteral("12"));
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(feld->text(), QStringLiteral("12"));
        QCOMPARE(verglichen.size(), 0);
        QVERIFY(losgelassen.size() > 1);
    }
};

QTEST_MAIN(TestTextfeld)
#include "test_textfeld.moc"
