// The menu bar of both graph windows: "Fenster", "Farbe", "Zeichenmodus"
// with the sixteen drawing modes, and "Hilfe".
#pragma once

#include <array>
#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;

namespace telidor::ui::grafik {

struct GrafikMenues {
    QMenu* mnuFenster = nullptr;
    QAction* mnuReset = nullptr;        // "Standardeinstellungen", Ctrl+R
    QAction* mnuPrint = nullptr;        // "Drucken", Ctrl+D: printer or PDF file
    QAction* mnuBildSpeichern = nullptr; // "Bild speichern…", Ctrl+Shift+S: PNG or SVG
    QAction* mnuCloseWindow = nullptr;  // "Schließen", Ctrl+S
    QMenu* mnuFarbe = nullptr;
    QAction* mnuHGFarbe = nullptr;      // "Hintergrund", Ctrl+H
    QAction* mnuKSFarbe = nullptr;      // "Koordinatenkreuz", Ctrl+K
    QAction* mnuRasterFarbe = nullptr;  // "Raster", Ctrl+G
    QAction* mnuSchriftFarbe = nullptr; // "Beschriftung", Ctrl+B
    QMenu* mnuDrawMode = nullptr;
    std::array<QAction*, 16> mnuDrawModeValue{};  // [k - 1] sets mode k
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopics = nullptr;   // "Hilfe Themen", F1
    QAction* mnuAbout = nullptr;        // "Über Telidor", Ctrl+U
};

// Builds the menus.
GrafikMenues GrafikMenuesAufbauen(QMenuBar* leiste);

// The check mark of the drawing-mode menu: only on the mode in force.
void DrawModeHaken(const GrafikMenues& m, std::int16_t modus);

}  // namespace telidor::ui::grafik
