/*
 * Builds the menu bar shared by the graph windows and keeps the drawing-mode check marks in step
 * with the mode in force. GrafikMenuesAufbauen fills a GrafikMenues with every menu and action it
 * creates, in menu-bar order, so the window can connect them afterwards. DrawModeHaken reads only
 * the sixteen drawing-mode actions that struct holds.
 */
#include "ui/grafik/grafikmenues.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/steuerelemente.h"

namespace telidor::ui::grafik {

namespace {

// Entry k - 1 is the caption of drawing mode k, and its number prefix matches k; the loop below
// and DrawModeHaken both rely on this ordering.
const char* const kDrawModeNamen[16] = {
    "1-Schwarzintensität",
    "2-Stift mischen invers",
    "3-Inversen Stift maskieren",
    "4-Stift kopieren invers",
    "5-Stift und inverse Anzeige maskieren",
    "6-Invers",
    "7-Stift XOR",
    "8-Stift maskieren invers",
    "9-Stift maskieren",
    "10-Stift OR invers",
    "11-Keine Operation",
    "12-Inversen Stift mischen",
    "13-Stift kopieren",
    "14-Stift und inverse Anzeige mischen",
    "15-Stift mischen",
    "16-Weißintensität",
};

// Ctrl plus the given key, the shortcut most entries here use.
QKeySequence Strg(Qt::Key taste) { return QKeySequence(Qt::CTRL | taste); }

}  // namespace

GrafikMenues GrafikMenuesAufbauen(QMenuBar* leiste) {
    using platform::Eintrag;
    GrafikMenues m;
    m.mnuFenster = platform::Menue(leiste, "mnuFenster", QStringLiteral("Fenster"));
    m.mnuReset = Eintrag(m.mnuFenster, "mnuReset", QStringLiteral("Standardeinstellungen"), Strg(Qt::Key_R));
    m.mnuPrint = Eintrag(m.mnuFenster, "mnuPrint", QStringLiteral("Drucken"), Strg(Qt::Key_D));
    m.mnuBildSpeichern = Eintrag(m.mnuFenster, "mnuBildSpeichern", QStringLiteral("Bild speichern…"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m.mnuCloseWindow = Eintrag(m.mnuFenster, "mnuCloseWindow", QStringLiteral("Schließen"), Strg(Qt::Key_S));

    m.mnuFarbe = platform::Menue(leiste, "mnuFarbe", QStringLiteral("Farbe"));
    m.mnuHGFarbe = Eintrag(m.mnuFarbe, "mnuHGFarbe", QStringLiteral("Hintergrund"), Strg(Qt::Key_H));
    m.mnuKSFarbe = Eintrag(m.mnuFarbe, "mnuKSFarbe", QStringLiteral("Koordinatenkreuz"), Strg(Qt::Key_K));
    m.mnuRasterFarbe = Eintrag(m.mnuFarbe, "mnuRasterFarbe", QStringLiteral("Raster"), Strg(Qt::Key_G));
    m.mnuSchriftFarbe = Eintrag(m.mnuFarbe, "mnuSchriftFarbe", QStringLiteral("Beschriftung"), Strg(Qt::Key_B));

    m.mnuDrawMode = platform::Menue(leiste, "mnuDrawMode", QStringLiteral("Zeichenmodus"));
    for (int k = 1; k <= 16; ++k) {
        // The object names run mnuDrawModeValue(1) to mnuDrawModeValue(16); the QByteArray
        // outlives the Eintrag call, so the constData pointer it passes stays valid.
        const QByteArray name = QStringLiteral("mnuDrawModeValue(%1)").arg(k).toLatin1();
        m.mnuDrawModeValue[static_cast<std::size_t>(k - 1)] =
            Eintrag(m.mnuDrawMode, name.constData(), QString::fromUtf8(kDrawModeNamen[k - 1]), {}, true);
    }

    m.mnuHelp = platform::Menue(leiste, "mnuHelp", QStringLiteral("Hilfe"));
    m.mnuHelpTopics = Eintrag(m.mnuHelp, "mnuHelpTopics", QStringLiteral("Hilfe Themen"), QKeySequence(Qt::Key_F1));
    m.mnuAbout = Eintrag(m.mnuHelp, "mnuAbout", QStringLiteral("Über Telidor"), Strg(Qt::Key_U));
    return m;
}

void DrawModeHaken(const GrafikMenues& m, std::int16_t modus) {
    // Exactly one item is checked only when modus is 1 to 16; modus 7 checks slot 6, and 0 or 17
    // leaves every item unchecked.
    for (int k = 1; k <= 16; ++k) m.mnuDrawModeValue[static_cast<std::size_t>(k - 1)]->setChecked(k == modus);
}

}  // namespace telidor::ui::grafik
