// frmColor, "Farbe": the colour picker of the graph windows, 48 fixed colours
// in 6 rows of 8 (greys, reds, oranges, yellows, greens, cyans, blues and
// magentas, light to dark going down).
//
// The picker is modeless. A graph window asks for a colour through the
// application's colour protocol (Farbwahl) and waits, processing window
// events, until the pick ends; the windows stay usable meanwhile, and a
// second request may start while the first one waits. Whichever request set
// ColorRequest last receives the colour.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/grafik/farbanfrage.h"

class QEventLoop;
class QPushButton;

namespace telidor::ui {
class Anwendung;
}

namespace telidor::ui::grafik {

class FrmColor;

// The protocol between the graph windows and the colour picker, one per
// application object: the open picker, the requests waiting for the pick to
// end, and the state the picker leaves behind.
class Farbwahl {
public:
    explicit Farbwahl(Anwendung& app);
    // A picker still open without a parent window (no main window yet) goes
    // with the protocol; one with a parent has gone with the main window.
    ~Farbwahl();
    Farbwahl(const Farbwahl&) = delete;
    Farbwahl& operator=(const Farbwahl&) = delete;

    // The protocol of the application object, made on first use.
    static Farbwahl& Von(Anwendung& app);

    // A request with its code: the picker opens with its top-left corner at
    // (links, oben) in twips, or, when already open, only moves there; then
    // the caller waits, processing events, until OK, "Abbrechen" or the
    // picker's close box ends the pick. Returns the chosen colour when the
    // pick ended with OK while ColorRequest still held this code.
    std::optional<std::int32_t> Anfordern(Farbanfrage code, int links, int oben);
    // The open picker, or nullptr.
    FrmColor* Offen() const { return m_waehler; }
    // Ends an open pick as cancelled, so that every waiting request returns.
    void Abbrechen();

    // The request the picker serves: the one made last.
    Farbanfrage ColorRequest = Farbanfrage::Keine;
    // The colour of the last pick ended with OK, red in the lowest byte, then
    // green, blue.
    std::int32_t ChosenColor = 0;
    // Whether the last pick has ended, and whether without a colour.
    bool ColorPickerDone = false;
    bool ColorPickerCancelled = false;

private:
    friend class FrmColor;
    // The pick of `waehler` is over, with OK (`farbe`) or not: the next
    // request opens a new picker; every waiting request returns.
    void PickEnde(const FrmColor* waehler, std::optional<std::int32_t> farbe);
    void WartendeBeenden();

    Anwendung& m_app;
    QPointer<FrmColor> m_waehler;
    // The requests waiting for the pick to end, innermost last.
    std::vector<QEventLoop*> m_wartende;
};

// The colours of the buttons cmdColor01 to cmdColor48, red in the lowest byte.
extern const std::array<std::int32_t, 48> kFarbtafel;

class FrmColor : public QDialog {
    Q_OBJECT
public:
    FrmColor(Farbwahl& protokoll, QWidget* parent);
    ~FrmColor() override;

    // The colour of the button clicked last.
    std::int32_t CurrentColor = 0;

    // "Abbrechen": the pick ends without a colour.
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape: as "Abbrechen".
    void reject() override;

private:
    void FarbeGeklickt(int nummer);
    void cmdOK_Click();
    // Marks the pick done (with the colour, or cancelled), closes the picker
    // and ends every wait.
    void Beenden(std::optional<std::int32_t> farbe);
    // The pick is over, once: the protocol is told.
    void PickEnde(std::optional<std::int32_t> farbe);

    Farbwahl& m_protokoll;
    std::array<QPushButton*, 48> m_knoepfe{};
    QPushButton* m_cmdOK = nullptr;
    int m_markiert = -1;
    bool m_beendet = false;
};

// The same for the one application object (Farbwahl::Von(Instanz())): a
// graph window's colour request, the open picker, and the end of an open
// pick as cancelled (a graph window closing while its request waits).
std::optional<std::int32_t> FarbeAnfordern(Farbanfrage code, int links, int oben);
FrmColor* OffenerFarbwaehler();
void FarbwahlAbbrechen();

}  // namespace telidor::ui::grafik
