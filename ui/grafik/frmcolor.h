// frmColor, "Farbe": the colour picker of the graph windows, 48 fixed colours
// in 6 rows of 8 (greys, reds, oranges, yellows, greens, cyans, blues and
// magentas, light to dark going down).
//
// The picker is modeless. A graph window asks for a colour through the
// application object's four protocol variables and waits, processing window
// events, until the pick ends; the windows stay usable meanwhile, and a
// second request may start while the first one waits. Whichever request set
// ColorRequest last receives the colour.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "ui/app/farbanfrage.h"

class QPushButton;

namespace telidor::graph {

// The colours of the buttons cmdColor01 to cmdColor48, red in the lowest byte.
extern const std::array<std::int32_t, 48> kFarbtafel;

class FrmColor : public QDialog {
    Q_OBJECT
public:
    explicit FrmColor(QWidget* parent = nullptr);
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
    // Marks the pick done (and cancelled or not), closes the picker and ends
    // every wait.
    void Beenden(bool abgebrochen);
    // The pick is over: done, cancelled or not, the next request opens a new
    // picker; every waiting request returns.
    void PickEnde(bool abgebrochen);

    std::array<QPushButton*, 48> m_knoepfe{};
    QPushButton* m_cmdOK = nullptr;
    int m_markiert = -1;
    bool m_beendet = false;
};

// A graph window's colour request with its request code: the picker
// opens with its top-left corner at (links, oben) in twips, or, when already
// open, only moves there; then the caller waits, processing events, until
// OK, "Abbrechen" or the picker's close box ends the pick. Returns the chosen
// colour when the pick ended with OK while ColorRequest still held this
// code; nothing otherwise.
std::optional<std::int32_t> FarbeAnfordern(ui::Farbanfrage code, int links, int oben);

// The open picker, or nullptr.
FrmColor* OffenerFarbwaehler();

// Ends an open pick as cancelled, so that every waiting request returns (a
// graph window closing while its request waits).
void FarbwahlAbbrechen();

}  // namespace telidor::graph
