#include "ui/perf/calcperf.h"

#include "calc/leistung.h"
#include "params/calcperfpar_file.h"
#include "platform/regional.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmhaupt.h"
#include "ui/perf/frmcalcperf.h"

namespace telidor::ui {

void CalcPerf::Platzieren(int links, int oben) {
    if (!m_fenster) {
        m_fenster = new FrmCalcPerf(*this, m_app.Haupt());
        m_fenster->txtInTSR()->setText(m_eingabe);
    }
    platform::PlatziereFenster(m_fenster, links, oben);
}

void CalcPerf::Anzeigen() {
    if (!m_fenster) Platzieren(0, Anwendung::kSlotOben);
    m_fenster->VergleichKnopfSperren();
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}

void CalcPerf::DateiLesen() { SetzeEingabe(QString::fromStdString(datafiles::CalcPerfParLesen().txtInTSR)); }

void CalcPerf::DateiSchreiben(bool erzwingen) {
    if (!erzwingen && !m_app.Geoeffnet(Fenster::CalcPerf)) return;
    if (!datafiles::CalcPerfParSchreiben({Eingabe().toStdString()}))
        m_app.NichtGespeichert(QStringLiteral("CalcPerfPar.dat"), m_fenster);
}

void CalcPerf::InitializeData() {
    const FrmHaupt* haupt = m_app.Haupt();
    SetzeEingabe(haupt && haupt->StandardEingabewerteAnzeigen() ? QStringLiteral("beliebig") : QString());
}

void CalcPerf::ErgebnisseLeeren() {
    if (m_fenster) m_fenster->ErgebnisseLeeren();
}

void CalcPerf::FolgebefehleSperren() {
    if (m_fenster) m_fenster->VergleichKnopfSperren();
}

void CalcPerf::RechnenFreigeben(bool numerisch) {
    if (m_fenster) m_fenster->RechnenFreigeben(numerisch);
}

void CalcPerf::Schliessen() {
    if (m_fenster) m_fenster->close();
}

void CalcPerf::cmdGrafik_Click() {
    FrmHaupt* haupt = m_app.Haupt();
    if (!haupt || !haupt->Prolog()) return;
    const std::int32_t punkt = calc::TSRPunktAus(platform::LiesZahl(Eingabe().toStdString()));
    m_app.LeistungsGrafik().GrafikOeffnen(punkt);
}

FrmCalcPerf* CalcPerf::Widget() const { return m_fenster; }

QString CalcPerf::Eingabe() const { return m_fenster ? m_fenster->txtInTSR()->text() : m_eingabe; }

void CalcPerf::SetzeEingabe(const QString& text) {
    m_eingabe = text;
    if (m_fenster) m_fenster->txtInTSR()->setText(text);
}

void CalcPerf::Entladen() {
    // From here on the window counts as closed, though its widget is deleted
    // only once the closing event has been handled.
    m_eingabe = Eingabe();
    m_fenster = nullptr;
    DateiSchreiben(false);
    m_app.RechenfensterGeschlossen(Fenster::CalcPerf);
    m_app.Schliessen(Fenster::ErgebnisseErlang);
}

}  // namespace telidor::ui
