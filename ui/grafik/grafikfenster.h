// What both graph windows share: the menu bar, the curve rows with their
// option panels, the button "Löschen", the drawing area below the rows and
// the resize rule that keeps it filling the window, the redraw cycle, colour
// requests to the picker, the drawing-mode menu, and the closing that writes
// the settings file even while a colour request still waits.
//
// A graph window derives from GrafikFenster, creates its curve rows, then
// calls Verbinden; it supplies its coordinate system, its curves, the members
// behind each row and the request codes of its colours.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <span>
#include <vector>

#include "graph/bericht.h"
#include "graph/kurvendarstellung.h"
#include "ui/grafik/grafikmenues.h"
#include "ui/grafik/kurvenzeile.h"

class QPushButton;

namespace telidor::graph {

class Zeichenflaeche;

// The appearance members every graph window has: the area colours and the
// drawing mode. They belong to the window's public object, which outlives the
// widget.
struct Bereichseinstellungen {
    std::int32_t& ColorHintergrund;
    std::int32_t& ColorKS;
    std::int32_t& ColorRaster;
    std::int32_t& ColorSchrift;
    std::int16_t& DrawModeIndex;
};

// A graph window's request codes of the colour picker: those of the four area
// colours, and the range of all its codes.
struct Anfragecodes {
    std::int16_t Hintergrund, KS, Raster, Schrift;
    std::int16_t von, bis;
};

// How a graph window presents itself.
struct Grafikfensterart {
    const char* objektname;
    const char* titel;
    const char* hilfethema;
};

class GrafikFenster : public QMainWindow {
    Q_OBJECT
public:
    ~GrafikFenster() override;

    // --- The redraw cycle ----------------------------------------------------
    // The coordinate system: the axes recomputed, the area in the background
    // colour, grid, axes and labels.
    virtual void ZeichneKS() = 0;
    // The window's curve procedures, drawn over the coordinate system.
    virtual void PlotGraphsAlle() = 0;
    // Hides every panel, empties the area, draws the coordinate system.
    void RefreshPicture();
    // RefreshPicture, then the curves: the full redraw every change ends in.
    void RefreshGraphs();
    virtual void HideOptionPanels();

    // --- Commands ------------------------------------------------------------
    // "Löschen": the area emptied, every check box cleared in order (each
    // change runs the box's handler), then the bare coordinate system.
    void cmdLoeschen_Click();
    // "Standardeinstellungen".
    virtual void mnuReset_Click() = 0;
    // "Drucken" and "Bild speichern…": the drawing as the area shows it,
    // with the window's title and the legend of the ticked curves.
    void mnuPrint_Click();
    void mnuBildSpeichern_Click();
    // The picture for a report: the window's title, the legend of the ticked
    // curves, and the graph drawn anew at the size it is given.
    virtual Bericht BerichtZeichnung() = 0;
    // Sets each curve's check box to its Zeichne member; a change runs the
    // box's handler.
    void KontrollkaestchenSetzen();

    Kurvenzeile& ZeileNr(std::size_t i) const { return *m_zeilen[i]; }
    Zeichenflaeche& Flaeche() const { return *m_picGrafikAusgabe; }

protected:
    // Loading: the menu bar, the client area at the design size (and a
    // smallest size at which no control and no label is cut off), the
    // drawing area and "Löschen"; drawing mode 13.
    GrafikFenster(QWidget* parent, const Grafikfensterart& art, Bereichseinstellungen einstellungen,
                  Anfragecodes codes);

    // A curve row, in the order of the window's curves.
    Kurvenzeile& ZeileAnlegen(const QString& schluessel, const QString& beschriftung, const KurvenzeilenLage& lage);
    // Connects rows, menus and events; called once the rows exist.
    void Verbinden();

    // The appearance members of the curve in row i, and its request code.
    virtual KurvenMitglieder Mitglieder(std::size_t zeile) = 0;
    virtual std::int16_t Anfragecode(std::size_t zeile) const = 0;
    // A curve's check box ticked or cleared: its Zeichne member takes the
    // state, and the graph is redrawn.
    virtual void ZeichneGeaendert(std::size_t zeile, bool angehakt);
    // Before a "Style" or "Breite" button toggles its panel.
    virtual void FeldWirdGeoeffnet() {}
    // Unload: the settings file written, the window detached from its public
    // object.
    virtual void Entladen() = 0;

    // The captions' colours after a drawing pass, indexed like the rows.
    void LegendeZeigen(std::span<const Legendenfarbe> legende);

    QWidget* Client() const { return m_client; }

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // The geometry rule of a new client size, then the full redraw.
    void GroesseAnpassen();
    // A colour request with its code; the picker's top-left corner at (links,
    // oben) in twips. After OK the member takes the colour; then, also after
    // "Abbrechen", the graph is redrawn: in full (a curve's "Farbe"), or the
    // coordinate system and the curves over it (the "Farbe" menu).
    void FarbeWaehlen(std::int16_t code, std::int32_t& ziel, int links, int oben, bool vollstaendig);
    void FarbeKurve(std::size_t zeile);
    void FarbeBereich(std::int16_t code, std::int32_t& ziel);

    const Grafikfensterart m_art;
    Bereichseinstellungen m_e;
    const Anfragecodes m_codes;
    GrafikMenues m_menues;
    QWidget* m_client = nullptr;
    std::vector<Kurvenzeile*> m_zeilen;
    QPushButton* m_cmdLoeschen = nullptr;
    Zeichenflaeche* m_picGrafikAusgabe = nullptr;
    // Colour requests of this window still waiting for the picker; a window
    // closed meanwhile is destroyed once the last of them has returned.
    int m_wartend = 0;
    bool m_geschlossen = false;
};

// Shows a graph window without blocking: centred on the screen when it is new,
// restored when minimised, brought to the front.
void GrafikfensterZeigen(QWidget* fenster, bool neu);

}  // namespace telidor::graph
