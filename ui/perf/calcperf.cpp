/*
 * Keeps the TSR input text in m_eingabe while the window is closed and uses the text box itself
 * while m_fenster is set. The file functions, InitializeData and GrafikZeichnen all go through
 * Eingabe and SetzeEingabe, so they behave the same with the window open or closed.
 */
#include "ui/perf/calcperf.h"

#include "calc/leistung.h"
#include "params/calcperfpar_file.h"
#include "platform/regional.h"
#include "platform/textfeld.h"

namespace telidor::ui {

FrmCalcPerf* CalcPerf::Erzeugen() {
    auto* fenster = new FrmCalcPerf(*this, m_app.HauptWidget());
    fenster->txtInTSR()->setText(m_eingabe);
    return fenster;
}

void CalcPerf::DateiLesen() { SetzeEingabe(QString::fromStdString(datafiles::CalcPerfParLesen().txtInTSR)); }

bool CalcPerf::DateiSpeichern() { return datafiles::CalcPerfParSchreiben({Eingabe().toStdString()}); }

void CalcPerf::InitializeData() {
    const HauptRolle* haupt = m_app.Haupt();
    // With no main role the input is emptied, as when default input values are not wanted.
    SetzeEingabe(haupt && haupt->StandardEingabewerteAnzeigen() ? QStringLiteral("beliebig") : QString());
}

void CalcPerf::GrafikZeichnen() {
    HauptRolle* haupt = m_app.Haupt();
    if (!haupt || !haupt->Prolog()) return;
    // An unreadable text does not stop here: it reaches TSRPunktAus as an empty optional, and the
    // graph is opened with whatever point that returns.
    const std::int32_t punkt = calc::TSRPunktAus(platform::LiesZahl(Eingabe().toStdString()));
    m_app.LeistungsGrafik().GrafikOeffnen(punkt);
}

QString CalcPerf::Eingabe() const { return m_fenster ? m_fenster->txtInTSR()->text() : m_eingabe; }

void CalcPerf::SetzeEingabe(const QString& text) {
    m_eingabe = text;
    if (m_fenster) m_fenster->txtInTSR()->setText(text);
}

}  // namespace telidor::ui
