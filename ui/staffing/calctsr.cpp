#include "ui/staffing/calctsr.h"

#include "params/calctsrpar_file.h"
#include "platform/regional.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmhaupt.h"
#include "ui/staffing/frmcalctsr.h"

namespace telidor::ui {

namespace {

QString ServiceLevel() {
    const std::string_view art = ZielArtText(ZielArt::ServiceLevel);
    return QString::fromLatin1(art.data(), static_cast<qsizetype>(art.size()));
}

bool StandardWerte(const Anwendung& app) {
    const FrmHaupt* haupt = app.Haupt();
    return haupt && haupt->StandardEingabewerteAnzeigen();
}

}  // namespace

void CalcTSR::Platzieren(int links, int oben) {
    if (!m_fenster) m_fenster = new FrmCalcTSR(*this, m_app.Haupt());
    platform::PlatziereFenster(m_fenster, links, oben);
}

void CalcTSR::Anzeigen() {
    if (!m_fenster) Platzieren(0, Anwendung::kSlotOben);
    m_fenster->BerechnenFreigeben(platform::LiesZahl(Ziel().toStdString()).has_value());
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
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

void CalcTSR::DateiSchreiben(bool erzwingen) {
    if (!erzwingen && !m_app.Geoeffnet(Fenster::CalcTSR)) return;
    if (!datafiles::CalcTSRParSchreiben({Ziel().toStdString(), Art().toStdString()}))
        m_app.NichtGespeichert(QStringLiteral("CalcTSRPar.dat"), m_fenster);
}

void CalcTSR::InitializeData() {
    const QString ziel = StandardWerte(m_app) ? QStringLiteral("80") : QString();
    if (m_fenster) {
        m_fenster->ZielArtWaehlen(ServiceLevel());
        m_fenster->txtInZielSLLC()->setText(ziel);
    } else {
        m_art = ServiceLevel();
        m_ziel = ziel;
    }
}

void CalcTSR::ErgebnisseLeeren() {
    if (m_fenster) m_fenster->ErgebnisseLeeren();
}

void CalcTSR::FolgebefehleSperren() {
    if (m_fenster) m_fenster->VergleichKnopfSperren();
}

void CalcTSR::RechnenFreigeben(bool numerisch) {
    if (m_fenster) m_fenster->RechnenFreigeben(numerisch);
}

void CalcTSR::Schliessen() {
    if (m_fenster) m_fenster->close();
}

FrmCalcTSR* CalcTSR::Widget() const { return m_fenster; }

QString CalcTSR::Ziel() const { return m_fenster ? m_fenster->txtInZielSLLC()->text() : m_ziel; }

QString CalcTSR::Art() const { return m_fenster ? m_fenster->ZielArtText() : m_art; }

void CalcTSR::Entladen() {
    // From here on the window counts as closed, though its widget is deleted
    // only once the closing event has been handled.
    m_ziel = Ziel();
    m_art = Art();
    m_fenster = nullptr;
    DateiSchreiben(false);
    m_app.RechenfensterGeschlossen(Fenster::CalcTSR);
    m_app.Schliessen(Fenster::ErgebnisseErlang);
}

}  // namespace telidor::ui
