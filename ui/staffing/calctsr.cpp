/*
 * Keeps the staffing target text and kind in one of two places: in the controls while the window
 * exists, and in m_ziel and m_art while it does not. Ziel and Art read from whichever side is
 * live, and EingabenMerken copies the controls into the members so that the values outlive the
 * widget. Reading the data file and resetting to the defaults also write to whichever side is
 * live.
 */
#include "ui/staffing/calctsr.h"

#include "params/calctsrpar_file.h"
#include "platform/regional.h"
#include "platform/textfeld.h"

namespace telidor::ui {

namespace {

QString ServiceLevel() {
    const std::string_view art = ZielArtText(ZielArt::ServiceLevel);
    // The explicit size is passed because a string_view need not end in a null.
    return QString::fromLatin1(art.data(), static_cast<qsizetype>(art.size()));
}

bool StandardWerte(const Anwendung& app) {
    const HauptRolle* haupt = app.Haupt();
    return haupt && haupt->StandardEingabewerteAnzeigen();
}

}  // namespace

FrmCalcTSR* CalcTSR::Erzeugen() { return new FrmCalcTSR(*this, m_app.HauptWidget()); }

void CalcTSR::VorAnzeigen(FrmCalcTSR& fenster) {
    // An empty or non-numeric target disables the calculation.
    fenster.BerechnenFreigeben(platform::LiesZahl(Ziel().toStdString()).has_value());
}

void CalcTSR::DateiLesen() {
    const datafiles::CalcTSRParDaten d = datafiles::CalcTSRParLesen();
    const QString ziel = QString::fromStdString(d.txtInZielSLLC);
    const QString art = QString::fromStdString(d.cmbZielSLLC);
    if (!m_fenster) {
        m_ziel = ziel;
        m_art = art;
        return;
    }
    // The kind read after the text must not empty the text just read.
    DoNotChangeZielSLLC = true;
    m_fenster->txtInZielSLLC()->setText(ziel);
    m_fenster->ZielArtWaehlen(art);
    DoNotChangeZielSLLC = false;
}

bool CalcTSR::DateiSpeichern() {
    return datafiles::CalcTSRParSchreiben({Ziel().toStdString(), Art().toStdString()});
}

void CalcTSR::InitializeData() {
    const QString ziel = StandardWerte(m_app) ? QStringLiteral("80") : QString();
    if (m_fenster) {
        // The kind is set before the text, because choosing a kind clears the target box while
        // DoNotChangeZielSLLC is false.
        m_fenster->ZielArtWaehlen(ServiceLevel());
        m_fenster->txtInZielSLLC()->setText(ziel);
    } else {
        m_art = ServiceLevel();
        m_ziel = ziel;
    }
}

QString CalcTSR::Ziel() const { return m_fenster ? m_fenster->txtInZielSLLC()->text() : m_ziel; }

QString CalcTSR::Art() const { return m_fenster ? m_fenster->ZielArtText() : m_art; }

void CalcTSR::EingabenMerken() {
    m_ziel = Ziel();
    m_art = Art();
}

}  // namespace telidor::ui
