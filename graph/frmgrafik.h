// frmGrafik, "Performance Grafik": service level, lost calls, occupancy and
// P(0) over the number of TSRs, under the abandonment model and under plain
// Erlang C, with dots at the count the opening window marks. The user ticks
// the curves and sets each one's colour, line style and width, the colours of
// the area and the drawing mode; GrafikPar.dat keeps these settings from one
// closing of the window to its next opening.
//
// The window's public members and its data file live in a Grafik object that
// exists from the registration on; the widget FrmGrafik exists while the
// window is open.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "graph/grafikmenues.h"
#include "graph/leistungsgrafik.h"
#include "graph/leistungskurven.h"
#include "params/grafikpar_file.h"

class QPlainTextEdit;
class QPushButton;

namespace telidor::ui {
class Anwendung;
}

namespace telidor::graph {

class FrmGrafik;
class Kurvenzeile;
class Zeichenflaeche;

// The public members (the appearance members Color…, Breite…, Style…,
// Zeichne… of the eight curves, the four area colours and DrawModeIndex come
// from the settings record) and the procedures that work with or without the
// widget.
class Grafik : public datafiles::GrafikParDaten {
public:
    explicit Grafik(ui::Anwendung& app);
    ~Grafik();
    Grafik(const Grafik&) = delete;
    Grafik& operator=(const Grafik&) = delete;

    std::int32_t TSR = 0;        // count of the running curve loop
    std::int32_t TSRPunkt = -1;  // count marked with dots; negative: none
    double Lost = 0;             // lost fraction of the count evaluated last
    std::int16_t TSRMax = 1;     // axis state of the last coordinate system
    std::int16_t StepLenX = 1;

    // GrafikPar.dat into the members; with the window open, each panel then
    // selects the option of its curve's width or style.
    void DateiLesen();
    void DateiSchreiben();
    // Every appearance member back to its default; touches no control.
    void InitializeSettings();

    // The graph's part of being opened by a window that has checked the base
    // parameters: mark the count, read the settings, set the check boxes,
    // draw, and show the window or bring it to the front.
    void Oeffnen(std::int32_t tsrPunkt);
    // Closes the window (which writes its settings); nothing when closed.
    void Schliessen();

    // The open window, or nullptr.
    FrmGrafik* Fenster() const;
    ui::Anwendung& App() const { return m_app; }

    // The curve values of the base parameters as they stand in the
    // application's record, and of TSRPunkt. They are kept while both stay
    // the same, so that a redraw for a new size or colour draws at once.
    const LeistungsKurven& Werte();

private:
    friend class FrmGrafik;
    ui::Anwendung& m_app;
    QPointer<FrmGrafik> m_fenster;
    std::optional<LeistungsKurven> m_werte;
    Grundparameter m_werteFuer;
};

class FrmGrafik : public QMainWindow {
    Q_OBJECT
public:
    // Loading the window: "Drucken" disabled, drawing mode 13.
    FrmGrafik(Grafik& grafik, QWidget* parent = nullptr);
    ~FrmGrafik() override;

    // --- Drawing ---------------------------------------------------------
    void ZeichneKS();
    void RefreshPicture();
    void RefreshGraphs();
    void PlotGraphsErlang();
    void PlotGraphsErlost();
    void HideOptionPanels();

    // --- Commands ----------------------------------------------------------
    void cmdLoeschen_Click();
    void mnuReset_Click();

    // Sets each curve's check box to its Zeichne member; a change runs the
    // box's handler.
    void KontrollkaestchenSetzen();
    // Each panel selects the option of its curve's width or style.
    void OptionenAuswaehlen();

    Kurvenzeile& Zeile(Kurve k) const { return *m_zeilen[static_cast<std::size_t>(k)]; }
    Zeichenflaeche& Flaeche() const { return *m_picGrafikAusgabe; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Aufbauen();
    void Verbinden();
    // The geometry rule of a new client size, then the full redraw.
    void GroesseAnpassen();
    void ZeichneGeaendert(Kurve k, bool angehakt);
    void LegendeZeigen(const Legende& legende);
    // A colour request with its code; the picker's top-left corner at (links,
    // oben) in twips. After OK the member takes the colour; then, also after
    // "Abbrechen", the graph is redrawn by `neuZeichnen`.
    void FarbeWaehlen(std::int16_t code, std::int32_t Grafik::*member, int links, int oben,
                      void (FrmGrafik::*neuZeichnen)());
    void FarbeKurve(Kurve k);
    void FarbeBereich(std::int16_t code, std::int32_t Grafik::*member);
    // The full redraw of the "Farbe" menu: coordinate system and curves.
    void KSUndKurven();

    Grafik& m_g;
    GrafikMenues m_menues;
    QWidget* m_client = nullptr;
    std::array<Kurvenzeile*, 8> m_zeilen{};
    QPushButton* m_cmdLoeschen = nullptr;
    QPlainTextEdit* m_txtHinweisErlangC = nullptr;
    Zeichenflaeche* m_picGrafikAusgabe = nullptr;
    // Colour requests of this window still waiting for the picker; a window
    // closed meanwhile is destroyed once the last of them has returned.
    int m_wartend = 0;
    bool m_geschlossen = false;
};

// Registers the performance graph with the application object; the returned
// object is the window's, reachable through the registration's hooks.
std::shared_ptr<Grafik> GrafikAnschliessen(ui::Anwendung& app);

}  // namespace telidor::graph
