// frmCalcTSR, "Plane Personalbedarf": the user states a target for one metric
// (service level, lost calls, occupancy, trunk load, mean wait or probability
// of waiting) and gets the number of TSRs needed and all metrics of that
// staff. From here the count is set beside plain Erlang C and marked in the
// performance graph.
#pragma once

#include <optional>

#include "params/zielarten.h"
#include "ui/app/rechenansicht.h"

class QComboBox;
class QLabel;

namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class CalcTSR;

class FrmCalcTSR final : public Rechenansicht {
    Q_OBJECT
public:
    // Loading: with "Standard Eingabewerte anzeigen" the kind "Service
    // Level" and the target 80 (the calculation disabled until the target is
    // typed or the main window enables it); the comparison disabled;
    // "Berechne" the default button.
    FrmCalcTSR(CalcTSR& stand, QWidget* parent);

    platform::TextFeld* txtInZielSLLC() const { return m_txtInZielSLLC; }
    QString ZielArtText() const;

    // Selects the kind in the list and runs what choosing it does.
    void ZielArtWaehlen(const QString& art);

private:
    void Aufbauen();
    // "Berechne": the staffing search for the target.
    void Berechnen() override;
    // "Vergleich mit Erlang C": the count plain Erlang C asks for the bounds
    // of the last search, in the Erlang C results below this window.
    void Vergleichen() override;
    // "Performance Grafik": the count found handed to the graph to mark.
    void GrafikZeigen() override;
    void cmbZielSLLC_Click();
    void txtInZielSLLC_KeyUp();
    void ErlangCSchliessenWennEigene();
    std::optional<ZielArt> GewaehlteArt() const;

    CalcTSR& m_stand;

    QComboBox* m_cmbZielSLLC = nullptr;
    QLabel* m_lblVariableBeschriftung = nullptr;
    QLabel* m_lblEinheit = nullptr;
    platform::TextFeld* m_txtInZielSLLC = nullptr;
    QLabel* m_lblOutTSRKap = nullptr;
};

}  // namespace telidor::ui
