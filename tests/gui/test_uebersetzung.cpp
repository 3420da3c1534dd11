// Qt's own texts in German under German regional settings: key names in the
// menus, the input boxes' context menu, standard buttons.
#include <QAction>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "platform/schrift.h"
#include "platform/textfeld.h"
#include "platform/uebersetzung.h"
#include "tests/gui/attrappe.h"
#include "ui/main/frmhaupt.h"

using namespace telidor;
using namespace telidor::testhilfe;

namespace {

// An item's text without its mnemonic and without the key shown beside it.
QString OhneKuerzel(QString text) { return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0); }

}  // namespace

class TestUebersetzung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::OberflaecheEinrichten(); }

    // Other languages keep Qt's English texts; the program's own texts are
    // German in any case.
    void andereSprache() {
        QVERIFY(!platform::QtTexteUebersetzen(QLocale(QStringLiteral("en_US"))));
        QCOMPARE(QKeySequence(QStringLiteral("Ctrl+F")).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+F"));
    }

    void deutsch() {
        QVERIFY(platform::QtTexteUebersetzen(QLocale(QStringLiteral("de_DE"))));
        QVERIFY(platform::QtTexteUebersetzen(QLocale(QStringLiteral("de_AT"))));  // once is enough

        // The shortcuts as the main window's menus show them.
        FrischesVerzeichnis dir;
        Anwendung app;
        AlleAttrappen alle(app);
        ui::FrmHaupt& haupt = HauptErzeugen(app);
        const struct {
            const char* name;
            const char* text;
        } kuerzel[] = {{"mnuCalcPerf", "Strg+F"}, {"mnuAbout", "Strg+U"}, {"mnuHelpTopics", "F1"}};
        for (const auto& k : kuerzel)
            QCOMPARE(Finde<QAction*>(&haupt, QLatin1String(k.name))->shortcut().toString(QKeySequence::NativeText),
                     QString::fromUtf8(k.text));

        // The input box's context menu offers "Einfügen".
        auto* box = Finde<platform::TextFeld*>(&haupt, QStringLiteral("txtInAnzahl"));
        std::unique_ptr<QMenu> menue(box->createStandardContextMenu());
        QStringList texte;
        for (QAction* a : menue->actions()) texte << OhneKuerzel(a->text());
        QVERIFY2(texte.contains(QStringLiteral("Einfügen")), qPrintable(texte.join(QLatin1Char('|'))));
        QVERIFY2(texte.contains(QStringLiteral("Alles auswählen")), qPrintable(texte.join(QLatin1Char('|'))));

        QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
        QCOMPARE(OhneKuerzel(knoepfe.button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Abbrechen"));
        QCOMPARE(OhneKuerzel(knoepfe.button(QDialogButtonBox::Close)->text()), QStringLiteral("Schließen"));
    }
};

QTEST_MAIN(TestUebersetzung)
#include "test_uebersetzung.moc"
