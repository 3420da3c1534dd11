// What both graph windows share: the menu bar, the curve rows with their
// option panels, the button "Löschen", the drawing area below the rows and
// the resize rule that keeps it filling the window, the redraw cycle, colour
// requests to the picker, the drawing-mode menu, "Standardeinstellungen",
// printing and saving the picture, and the closing that tells the window's
// public object (which writes the settings file) even while a colour request
// still waits.
//
// A graph window derives from GrafikFenster, creates its curve rows, then
// calls Verbinden; it supplies its coordinate system, its curves and its
// report picture. Its public object derives from Grafikobjekt, which holds
// the settings record, reads and writes its file and keeps the open window.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "graph/bericht.h"
#include "graph/kostenkurven.h"
#include "graph/kurvendarstellung.h"
#include "graph/leistungsgrafik.h"
#include "graph/leistungskurven.h"
#include "model/grundparameter.h"
#include "params/grafik_darstellung.h"
#include "ui/app/anwendung.h"
#include "ui/app/rollen.h"
#include "ui/grafik/farbanfrage.h"
#include "ui/grafik/grafikmenues.h"
#include "ui/grafik/kurvenzeile.h"

class QPushButton;

namespace telidor::ui::grafik {

class Zeichenflaeche;

// How a graph window presents itself, and the request codes of its four area
// colours.
struct Grafikfensterart {
    const char* objektname;
    const char* titel;
    const char* hilfethema;
    Farbanfrage Hintergrund, KS, Raster, Schrift;
};

// What a graph window works on: the settings of its public object, which
// outlives the widget. `kurven` is indexed like the rows; `aussehen` puts
// every setting back to its default.
struct Grafikeinstellungen {
    datafiles::GrafikBereich& bereich;
    std::span<graph::KurvenDarstellung> kurven;
    MitAussehen& aussehen;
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

    // The picture for a report: the window's title, the legend of the ticked
    // curves, and the graph drawn anew at the size it is given.
    virtual graph::Bericht BerichtZeichnung() = 0;
    // Sets each curve's check box to its Zeichne member; a change runs the
    // box's handler.
    void KontrollkaestchenSetzen();
    // Each panel selects the option of its curve's width or style.
    void OptionenAuswaehlen();

    Zeichenflaeche& Flaeche() const { return *m_picGrafikAusgabe; }

signals:
    // The window is being closed: its settings are to be written, and it is
    // no longer its public object's open window.
    void geschlossen();

protected:
    // Loading: the menu bar, the client area at the design size (and a
    // smallest size at which no control and no label is cut off), the
    // drawing area and "Löschen"; drawing mode 13.
    GrafikFenster(QWidget* parent, const Grafikfensterart& art, Grafikeinstellungen einstellungen);

    // The curve rows, in the order of the window's curves: each named after
    // its curve key, captioned, placed by `lage(k)`, asking for its colour
    // with the code `codes[k]`.
    template <typename Kurve, std::size_t N, typename Lage>
    void ZeilenAnlegen(const std::array<Kurve, N>& kurven, Lage lage, const std::array<Farbanfrage, N>& codes) {
        for (std::size_t i = 0; i < N; ++i)
            ZeileAnlegen(QLatin1String(graph::KurvenSchluessel(kurven[i])),
                         QString::fromUtf8(graph::KurvenBeschriftung(kurven[i])), lage(kurven[i]), codes[i]);
    }
    // Connects rows, menus and events; called once the rows exist.
    void Verbinden();

    // Hides every option panel (and whatever else the window shows over the
    // drawing area).
    virtual void HideOptionPanels();
    // A curve's check box ticked or cleared: its Zeichne member takes the
    // state, and the graph is redrawn.
    virtual void ZeichneGeaendert(std::size_t zeile, bool angehakt);
    // Before a "Style" or "Breite" button toggles its panel.
    virtual void FeldWirdGeoeffnet() {}

    // The captions' colours after a drawing pass, indexed like the rows.
    void LegendeZeigen(std::span<const graph::Legendenfarbe> legende);

    QWidget* Client() const { return m_client; }

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void ZeileAnlegen(const QString& schluessel, const QString& beschriftung, const KurvenzeilenLage& lage,
                      Farbanfrage code);

    // "Löschen": the area emptied, every check box cleared in order (each
    // change runs the box's handler), then the bare coordinate system.
    void cmdLoeschen_Click();
    // "Standardeinstellungen": every setting back to its default, the check
    // boxes set, the graph redrawn.
    void mnuReset_Click();
    // "Drucken" and "Bild speichern…": the drawing as the area shows it,
    // with the window's title and the legend of the ticked curves.
    void mnuPrint_Click();
    void mnuBildSpeichern_Click();

    // The geometry rule of a new client size, then the full redraw.
    void GroesseAnpassen();
    // A colour request with its code; the picker's top-left corner at (links,
    // oben) in twips. After OK the member takes the colour; then, also after
    // "Abbrechen", the graph is redrawn: in full (a curve's "Farbe"), or the
    // coordinate system and the curves over it (the "Farbe" menu).
    void FarbeWaehlen(Farbanfrage code, std::int32_t& ziel, int links, int oben, bool vollstaendig);
    void FarbeKurve(std::size_t zeile);
    void FarbeBereich(Farbanfrage code, std::int32_t& ziel);
    // Whether the code is one of this window's requests.
    bool EigeneAnfrage(Farbanfrage code) const;

    const Grafikfensterart m_art;
    Grafikeinstellungen m_e;
    GrafikMenues m_menues;
    QWidget* m_client = nullptr;
    std::vector<Kurvenzeile*> m_zeilen;
    std::vector<Farbanfrage> m_kurvencodes;  // indexed like the rows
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

// A graph's curve values, kept while the base parameters and the graph's own
// inputs stay the same, so that a redraw for a new size or colour draws at
// once.
template <typename Werte>
class GemerkteWerte {
public:
    // The values kept, or those `berechnen()` gives when `gleicheEingaben`
    // rejects the kept ones or the base parameters have changed.
    template <typename Gleich, typename Berechnen>
    const Werte& Holen(const Grundparameter& gp, Gleich gleicheEingaben, Berechnen berechnen) {
        if (!m_werte || !gleicheEingaben(*m_werte) || !graph::GleicheGrundparameter(m_fuer, gp)) {
            m_werte = berechnen();
            m_fuer = gp;
        }
        return *m_werte;
    }

private:
    std::optional<Werte> m_werte;
    Grundparameter m_fuer;
};

// The public object of a graph window: its settings record (`Daten`) with the
// file behind it, its role with the application, and the open window, if any.
// The settings outlive the window; the window is created on opening and tells
// the object when it closes.
template <typename Daten, typename Rolle, typename Frm>
class Grafikobjekt : public Daten, public Rolle {
public:
    // The settings file: its name, the defaults, reading and writing.
    struct Datei {
        const char* name;
        Daten (*standard)();
        Daten (*lesen)();
        bool (*schreiben)(const Daten&);
    };

    Grafikobjekt(const Grafikobjekt&) = delete;
    Grafikobjekt& operator=(const Grafikobjekt&) = delete;

    // The settings file into the members; touches no control.
    void DateiLesen() { Einstellungen() = m_datei.lesen(); }
    void DateiSchreiben() {
        if (!m_datei.schreiben(*this)) m_app.NichtGespeichert(QString::fromLatin1(m_datei.name), m_fenster);
    }
    // Written whenever asked: a graph window has no opened flag of the main
    // window.
    void DateiSchreiben(bool) override { DateiSchreiben(); }
    // Every appearance member back to its default; touches no control.
    void InitializeSettings() override { Einstellungen() = m_datei.standard(); }
    // Closes the window (which writes its settings); nothing when closed.
    void Schliessen() override {
        if (m_fenster) m_fenster->close();
    }

    // The open window, or nullptr.
    Frm* Fenster() const { return static_cast<Frm*>(m_fenster.data()); }
    Anwendung& App() const { return m_app; }

    // What the window works on.
    Grafikeinstellungen FensterEinstellungen() { return {*this, this->Kurven, *this}; }

protected:
    Grafikobjekt(Anwendung& app, const Datei& datei) : Daten(datei.standard()), m_app(app), m_datei(datei) {}
    // The open window goes with the object. Protected, as the roles' are:
    // the object is destroyed as what it is (Grafik, GrafikOpt), never
    // through this base.
    ~Grafikobjekt() { delete m_fenster.data(); }

    // A new window becomes the open one; once it closes, the settings are
    // written and it is the open one no more.
    void FensterMerken(GrafikFenster* f) {
        m_fenster = f;
        QObject::connect(f, &GrafikFenster::geschlossen, f, [this, f] {
            DateiSchreiben();
            if (m_fenster == f) m_fenster = nullptr;
        });
    }

private:
    Daten& Einstellungen() { return *this; }

    Anwendung& m_app;
    const Datei m_datei;
    QPointer<GrafikFenster> m_fenster;
};

}  // namespace telidor::ui::grafik
