// The roster window with the example's week: each tab, a pinned cell, and
// the printout's pages.
#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <deque>

#include "tools/bildschirmfotos/lauf.h"
#include "ui/dienstplan/dienstplanung.h"

namespace telidor::fotos {

// Every file dialog of the roster window is answered from the queue `antworten`, front first. Each
// load or export must therefore push its path before the click that opens the dialog.
void Dienstplan(const Lauf& l) {
    std::deque<QString> antworten;
    ui::dienstplanung::Dienstplanung::SetzeDateiWahl([&](QWidget*, const QString&, const QString&, bool) {
        QString a;
        if (!antworten.empty()) {
            a = antworten.front();
            antworten.pop_front();
        }
        return a;
    });
    l.haupt->activateWindow();
    l.haupt->findChild<QAction*>(QStringLiteral("mnuDienstplan"))->trigger();
    QWidget* dp = OffenesFenster("frmDienstplan");
    auto* seiten = dp->findChild<QTabWidget*>(QStringLiteral("tabSeiten"));
    const auto laden = [&](const char* knopf, const char* datei) {
        antworten.push_back(QStringLiteral(TELIDOR_QUELLEN "/examples/") + QLatin1String(datei));
        QTest::mouseClick(Knopf(dp, knopf), Qt::LeftButton);
    };
    laden("cmdArtenLaden", "schichtarten.csv");
    laden("cmdBedarfLaden", "dienstplan_bedarf.csv");
    laden("cmdPersonalImport", "personal.csv");
    auto* personal = dp->findChild<QTableView*>(QStringLiteral("tblPersonal"));
    (void)QTest::qWaitFor([&] { return personal->model()->rowCount() > 0; }, 10000);
    laden("cmdWuenscheImport", "wuensche.csv");
    QTest::qWait(500);
    dp->findChild<QDateEdit*>(QStringLiteral("dtBeginn"))->setDate(QDate(2027, 1, 4));
    dp->findChild<QSpinBox*>(QStringLiteral("spnWochen"))->setValue(1);
    dp->findChild<QSpinBox*>(QStringLiteral("spnZeitlimit"))->setValue(20);
    static const char* kNamen[] = {"frmDienstplan_Personal.png", "frmDienstplan_Wuensche.png",
                                   "frmDienstplan_Bedarf.png"};
    // Tabs 0 to 2 are photographed in turn; tab 3, chosen next, is where planning runs.
    for (int i = 0; i < 3; ++i) {
        seiten->setCurrentIndex(i);
        l.Foto(dp, kNamen[i]);
    }
    seiten->setCurrentIndex(3);
    QTest::mouseClick(Knopf(dp, "cmdPlanen"), Qt::LeftButton);
    (void)QTest::qWaitFor([&] { return Knopf(dp, "cmdPlanen")->isEnabled(); }, 60000);
    auto* raster = dp->findChild<QTableView*>(QStringLiteral("tblPlan"));
    raster->setFocus();
    // Row 1, column 2 gets the focus and a Space key press before the photo, giving the pinned
    // cell shown in it.
    raster->setCurrentIndex(raster->model()->index(1, 2));
    QTest::keyClick(raster, Qt::Key_Space);
    l.Foto(dp, "frmDienstplan_Dienstplan.png");
    const QString pdf = l.Pfad(QStringLiteral("frmDienstplan_Druck.pdf"));
    // This path answers the file dialog the PDF export opens.
    antworten.push_back(pdf);
    dp->findChild<QAction*>(QStringLiteral("mnuPdfExport"))->trigger();
    (void)QTest::qWaitFor([&] { return QFile::exists(pdf); }, 20000);
    QTest::qWait(200);
    // pdftoppm renders each page at 60 dpi into PNG files named from frmDienstplan_Druck, after
    // the file exists or 20 s have passed.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   pdf, l.Pfad(QStringLiteral("frmDienstplan_Druck"))});
    dp->close();
    // The replaced file choice is cleared with an empty function before the next step.
    ui::dienstplanung::Dienstplanung::SetzeDateiWahl({});
}

}  // namespace telidor::fotos
