#include "ui/estimate/estimateata.h"

#include <memory>
#include <optional>

#include "calc/schaetzung.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "ui/app/anwendung.h"
#include "ui/estimate/frmestimateata.h"

namespace telidor::ui {

namespace {

using platform::Q;

}  // namespace

EstimateATA::EstimateATA(Anwendung& app) : m_app(app) {}

// The widget is a child of the main window and normally gone with it; one
// without a parent goes here, without its closing handling.
EstimateATA::~EstimateATA() { delete m_widget.data(); }

FrmEstimateATA* EstimateATA::Widget() const { return m_widget; }

void EstimateATA::Laden() {
    if (m_geladen) return;
    m_geladen = true;
    TakeOver = false;
    DateiLesen();
}

void EstimateATA::Anzeigen() {
    Laden();
    if (!m_widget) {
        m_widget = new FrmEstimateATA(m_app.HauptWidget());
        // Beside the main window, over its right half.
        m_widget->Platzieren(m_app.HauptWidget());
        m_widget->SetzeTexte(m_texte);
        QObject::connect(m_widget, &FrmEstimateATA::gemessen, m_widget, [this](double lc, double ata) {
            LCMeasure = lc;
            ATAMeasure = ata;
        });
        QObject::connect(m_widget, &FrmEstimateATA::geschaetzt, m_widget, [this](double ata) {
            ATAEstimate = ata;
            TakeOver = true;
        });
        QObject::connect(m_widget, &FrmEstimateATA::geschlossen, m_widget, [this] { Geschlossen(); });
    }
    m_widget->show();
    m_widget->raise();
    m_widget->activateWindow();
}

void EstimateATA::Schliessen() {
    if (m_widget)
        m_widget->close();  // its closeEvent runs Geschlossen
    else if (m_geladen)
        Geschlossen();
}

void EstimateATA::Geschlossen() {
    if (!m_geladen || m_schliesst) return;
    m_schliesst = true;
    // The hand-over. Setting the text is a change of a base parameter: the
    // main window's change handling runs (commands enabled, results emptied).
    if (HauptRolle* haupt = m_app.Haupt())
        haupt->SchaetzungUebernehmen(TakeOver ? std::optional<QString>(Q(calc::SchaetzungText(
                                                    ATAEstimate, platform::Zahlformat())))
                                              : std::nullopt);
    DateiSchreiben();
    m_widget = nullptr;
    m_geladen = false;
    m_schliesst = false;
}

datafiles::EstimateParDaten EstimateATA::Texte() const {
    return m_widget ? m_widget->Texte() : m_texte;
}

void EstimateATA::SetzeTexte(const datafiles::EstimateParDaten& texte) {
    m_texte = texte;
    if (m_widget) m_widget->SetzeTexte(texte);
}

void EstimateATA::DateiLesen() { SetzeTexte(datafiles::EstimateParLesen()); }

void EstimateATA::DateiSchreiben() {
    Laden();
    if (!datafiles::EstimateParSchreiben(Texte())) m_app.NichtGespeichert(QStringLiteral("EstimatePar.dat"), m_widget);
}

void EstimateATA::InitializeData() {
    Laden();
    SetzeTexte({});
}

void EstimateATAAnschliessen(Anwendung& app) {
    auto fenster = std::make_shared<EstimateATA>(app);
    app.Anschliessen<Fenster::EstimateATA>(*fenster, fenster);
}

}  // namespace telidor::ui
