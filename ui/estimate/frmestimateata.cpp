#include "ui/estimate/frmestimateata.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "calc/schaetzung.h"
#include "params/zahlen.h"
#include "platform/meldung.h"
#include "platform/qtext.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/textfeld.h"
#include "platform/twips.h"
#include "ui/app/fensterbausteine.h"
#include "ui/app/hilfethemen.h"
#include "ui/estimate/estimateata.h"

namespace telidor::ui {

namespace {

// Geometry in twips: three rows of a two-line caption, a value and its unit,
// the three commands below them.
constexpr int kBreite = 4215;
constexpr int kHoehe = 1935;
constexpr int kAbstandZumHauptLinks = 4700;
constexpr int kAbstandZumHauptOben = 1200;

// The rows and buttons fit below a title bar and frame of up to 30 pixels.
// The captions run over two lines; their width breaks the estimate's caption
// after "Warte-".
constexpr int kCaptionLinks = 120;
constexpr int kCaptionBreite = 2300;
constexpr int kCaptionHoehe = 330;
constexpr int kWertLinks = 2520;
constexpr int kWertBreite = 735;
constexpr int kWertHoehe = 285;
constexpr int kEinheitLinks = 3330;
constexpr int kEinheitBreite = 700;
constexpr int kEinheitHoehe = 210;
constexpr int kZeilenMitte[3] = {240, 615, 990};
constexpr int kKnopfOben = 1185;
constexpr int kKnopfHoehe = 300;
constexpr int kKnopfBreite = 1155;
constexpr int kKnopfLinks[3] = {120, 1470, 2820};

constexpr int kMaxZeichen = 6;

QRect Caption(int zeile) {
    return {kCaptionLinks, kZeilenMitte[zeile] - kCaptionHoehe / 2, kCaptionBreite, kCaptionHoehe};
}
QRect Wert(int zeile) { return {kWertLinks, kZeilenMitte[zeile] - kWertHoehe / 2, kWertBreite, kWertHoehe}; }
QRect Einheit(int zeile) {
    return {kEinheitLinks, kZeilenMitte[zeile] - kEinheitHoehe / 2, kEinheitBreite, kEinheitHoehe};
}

bool Numerisch(const QLineEdit* box) { return IstZahlText(box->text().toStdString(), platform::Zahlleser()); }

using platform::Q;

}  // namespace

FrmEstimateATA::FrmEstimateATA(QWidget* haupt) : QWidget(haupt, Qt::Dialog) {
    setObjectName(QStringLiteral("frmEstimateATA"));
    setWindowTitle(QStringLiteral("Schätze Durchschn. Wartezeit b. Abbruch"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    // Fixed single border, no minimise or maximise button.
    FensterRahmen(this, true);
    platform::SetzeFenstergroesse(this, kBreite, kHoehe);

    // Creation order is the tab order: the two inputs, then the commands.
    QLabel* lc =
        platform::Beschriftung(this, "lblLCMeasure", QStringLiteral("Tatsächlich registrierte Lost Calls (ohne Sofortaufleger):"),
                               Caption(0), Qt::AlignLeft | Qt::AlignVCenter, true);
    m_txtLCMeasure = platform::Eingabefeld(this, "txtLCMeasure", Wert(0), kMaxZeichen);
    platform::Benennen(m_txtLCMeasure, lc);
    platform::Beschriftung(this, "lblEinheitLCMeasure", QStringLiteral("Prozent"), Einheit(0));

    QLabel* ata =
        platform::Beschriftung(this, "lblATAMeasure", QStringLiteral("Durchschnittl. Wartezeit bis Abbruch bei diesen Lost Calls:"),
                               Caption(1), Qt::AlignLeft | Qt::AlignVCenter, true);
    m_txtATAMeasure = platform::Eingabefeld(this, "txtATAMeasure", Wert(1), kMaxZeichen);
    platform::Benennen(m_txtATAMeasure, ata);
    platform::Beschriftung(this, "lblEinheitATAMeasure", QStringLiteral("Sekunden"), Einheit(1));

    QLabel* schaetzung =
        platform::Beschriftung(this, "lblATAEstimateCaption",
                               QStringLiteral("Geschätzte durchschnittl. Warte- zeit bis Abbruch aller Anrufer:"),
                               Caption(2), Qt::AlignLeft | Qt::AlignVCenter, true);
    // The estimate: a bordered label the size of an input.
    m_lblATAEstimate = platform::Ausgabefeld(this, "lblATAEstimate", Wert(2));
    platform::Benennen(m_lblATAEstimate, schaetzung);
    platform::Beschriftung(this, "lblEinheitATAEstimate", QStringLiteral("Sekunden"), Einheit(2));

    auto Knopf = [&](const char* name, const QString& text, int i) {
        return platform::Knopf(this, name, text, QRect(kKnopfLinks[i], kKnopfOben, kKnopfBreite, kKnopfHoehe));
    };
    m_cmdClose = Knopf("cmdClose", QStringLiteral("Schließen"), 0);
    m_cmdCalculate = Knopf("cmdCalculate", QStringLiteral("Berechne"), 1);
    m_cmdHelp = Knopf("cmdHelp", QStringLiteral("Hilfe"), 2);
    // Enter in an input runs "Berechne" while it is enabled.
    m_cmdCalculate->setDefault(true);
    m_cmdCalculate->setEnabled(false);

    connect(m_txtLCMeasure, &QLineEdit::textChanged, this, &FrmEstimateATA::CheckNumeric);
    connect(m_txtATAMeasure, &QLineEdit::textChanged, this, &FrmEstimateATA::CheckNumeric);
    connect(m_cmdCalculate, &QPushButton::clicked, this, &FrmEstimateATA::cmdCalculate_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] { ShowHelp(this, QLatin1String(hilfethema::SchaetzeATA)); });
}

void FrmEstimateATA::Platzieren(const QWidget* haupt) {
    if (!haupt) return;
    // The distance in pixels from the main window's frame as it stands, so
    // that no rounding of its position to twips moves the window.
    move(haupt->frameGeometry().topLeft() +
         QPoint(platform::TwipsZuPixelX(kAbstandZumHauptLinks), platform::TwipsZuPixelY(kAbstandZumHauptOben)));
}

FrmEstimateATA::~FrmEstimateATA() { platform::SteuerelementeTrennen(this); }

datafiles::EstimateParDaten FrmEstimateATA::Texte() const {
    return {m_txtLCMeasure->text().toStdString(), m_txtATAMeasure->text().toStdString()};
}

void FrmEstimateATA::SetzeTexte(const datafiles::EstimateParDaten& texte) {
    m_txtLCMeasure->setText(Q(texte.txtLCMeasure));
    m_txtATAMeasure->setText(Q(texte.txtATAMeasure));
    CheckNumeric();  // also when a text was already as set
}

void FrmEstimateATA::CheckNumeric() { m_cmdCalculate->setEnabled(Numerisch(m_txtLCMeasure) && Numerisch(m_txtATAMeasure)); }

void FrmEstimateATA::cmdCalculate_Click() {
    const auto prozent = platform::LiesZahl(m_txtLCMeasure->text().toStdString());
    const auto wartezeit = platform::LiesZahl(m_txtATAMeasure->text().toStdString());
    if (!prozent || !wartezeit) return;  // "Berechne" is enabled only while both are numbers
    const calc::Schaetzung s = calc::SchaetzeATA(*prozent, *wartezeit, platform::Zahlformat());
    // Both measurements are taken once they passed their checks, even when
    // the estimate they give is then refused as too high.
    if (!s.meldung || s.meldung->text == calc::kVerhaeltnisZuHoch) emit gemessen(s.LCMeasure, s.ATAMeasure);
    if (s.meldung) {
        // The estimate accepted before, if any, stays shown and pending.
        platform::Fehlermeldung(this, Q(s.meldung->titel), Q(s.meldung->text));
        (s.meldung->fokus == calc::Eingabe::WartezeitGemessen ? m_txtATAMeasure : m_txtLCMeasure)
            ->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_lblATAEstimate->setText(Q(s.text));
    emit geschaetzt(s.ATAEstimate);
    m_cmdClose->setFocus(Qt::OtherFocusReason);
}

void FrmEstimateATA::keyPressEvent(QKeyEvent* event) {
    // Enter on a focused button presses that button, as in a dialog: after an
    // accepted estimate the focus is on "Schließen", and Enter closes.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == 0)
        if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()); knopf && knopf->isEnabled()) {
            knopf->click();
            return;
        }
    QWidget::keyPressEvent(event);
}

void FrmEstimateATA::closeEvent(QCloseEvent* event) {
    event->accept();
    emit geschlossen();
}

}  // namespace telidor::ui
