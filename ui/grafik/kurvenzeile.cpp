/*
 * Builds one curve row of a graph window and reports what the user does with it as signals. The
 * constructor lays out the check box, the three buttons and the two hidden option panels from a
 * KurvenzeilenLage in twips, and connects every control to a signal of the row. The window passes
 * the curve's values back through StyleAuswaehlen, BreiteAuswaehlen and Legende. The panel toggles
 * take the list of all rows, so that at most one panel of the window is open at a time.
 */
#include "ui/grafik/kurvenzeile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "platform/steuerelemente.h"
#include "platform/twips.h"

namespace telidor::ui::grafik {

// Index k is the caption of style k, and also the button-group id of its option.
const std::array<const char*, 7> kStyleNamen = {"Ausgefüllt",         "Strich",      "Punkt",
                                                "Strich-Punkt",       "Strich-Punkt-Punkt",
                                                "Transparent",        "Innen ausgefüllt"};

namespace {

constexpr int kOptionAbstand = 240;  // options stacked at this interval

// Creates a raised panel over the drawing surface, placed in twips and hidden until Umschalten
// shows it.
QFrame* Feld(QWidget* flaeche, const QString& name, QPoint ecke, int breite, int hoehe) {
    auto* f = new QFrame(flaeche);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    // A click on the panel beside its options is no click on the window.
    f->setAttribute(Qt::WA_NoMousePropagation);
    platform::SetzeGeometrie(f, ecke.x(), ecke.y(), breite, hoehe);
    f->hide();
    return f;
}

// Each option's group id is its value, so idClicked passes it straight on. Its top is 60 + 240 ×
// zeile; for example, width 3 sits on row 2 at top 540.
QRadioButton* Option(QFrame* feld, QButtonGroup* gruppe, const QString& name, const QString& text, int index,
                     int zeile, int breite) {
    auto* o = new QRadioButton(text, feld);
    o->setObjectName(name + QStringLiteral("(%1)").arg(index));
    platform::SetzeGeometrie(o, 60, 60 + kOptionAbstand * zeile, breite, kOptionAbstand);
    gruppe->addButton(o, index);
    return o;
}

// setChecked emits no clicked, so the group's idClicked, and with it styleGewaehlt or
// breiteGewaehlt, stays silent. The blocker also mutes the button's own signals while it changes.
void Auswaehlen(QRadioButton* o) {
    const QSignalBlocker still(o);
    o->setChecked(true);
}

// Shows the panel if it was hidden, hides it if it was shown; a shown panel
// lies over the drawing area.
void Umschalten(QFrame* feld) {
    if (feld->isVisible()) {
        feld->hide();
    } else {
        feld->show();
        feld->raise();
    }
}

// The caption broken at blanks into lines of at most `breite` pixels (a word
// wider than that keeps a line of its own).
QString Umbrochen(const QString& text, const QFontMetrics& fm, int breite) {
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(QLatin1Char(' '))) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        // The first word of a line is always taken, however wide. Example: with room for "Anzahl
        // Agenten" but not "Anzahl Agenten gesamt", the result is "Anzahl Agenten\ngesamt".
        if (!zeile.isEmpty() && fm.horizontalAdvance(laenger) > breite) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    zeilen << zeile;
    return zeilen.join(QLatin1Char('\n'));
}

// A check box as high as two lines or more takes a caption that does not fit
// its width on several lines, up to the row's "Farbe" button.
void BeschriftungEinpassen(QCheckBox* chk, const KurvenzeilenLage& l) {
    const QFontMetrics fm(chk->font());
    // A box less than two lines high keeps its caption on one line.
    if (platform::TwipsZuPixelY(l.chk.height()) < 2 * fm.lineSpacing()) return;
    // The text may run only to the check box's right edge or to the "Farbe" button's left edge,
    // whichever comes first.
    const int rechts = std::min(l.chk.x() + l.chk.width(), l.farbeLinks);
    const QStyle* stil = chk->style();
    // Pixels left for the text after the indicator, the label spacing and one average character of
    // slack. For example, 120 − 13 − 4 − 7 = 96 pixels.
    const int text = platform::TwipsZuPixelX(rechts - l.chk.x()) -
                     stil->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, chk) -
                     stil->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, chk) - fm.averageCharWidth();
    // Captions that fit stay unwrapped.
    if (fm.horizontalAdvance(chk->text()) > text) chk->setText(Umbrochen(chk->text(), fm, text));
}

}  // namespace

Kurvenzeile::Kurvenzeile(QWidget* flaeche, const QString& schluessel, const QString& beschriftung,
                         const KurvenzeilenLage& l)
    : QObject(flaeche), lage(l) {
    m_chk = new QCheckBox(beschriftung, flaeche);
    m_chk->setObjectName(QStringLiteral("chk") + schluessel);
    platform::SetzeGeometrie(m_chk, l.chk.x(), l.chk.y(), l.chk.width(), l.chk.height());
    BeschriftungEinpassen(m_chk, l);

    // The name's QByteArray lives until the call returns, so the pointer it lends stays valid.
    auto Knopf = [&](const QString& name, const char* text, int links, int breite) {
        const QByteArray n = name.toLatin1();
        QPushButton* k = platform::Knopf(flaeche, n.constData(), QString::fromUtf8(text),
                                         QRect(links, l.knopfOben, breite, kKurvenknopfHoehe));
        // Keeps the button from becoming the default button when it takes focus.
        k->setAutoDefault(false);
        return k;
    };
    QPushButton* cmdColor = Knopf(QStringLiteral("cmdColor") + schluessel, "Farbe", l.farbeLinks, l.farbeBreite);
    QPushButton* cmdStyle = Knopf(QStringLiteral("cmdStyle") + schluessel, "Style", l.styleLinks, kKurvenknopfBreite);
    QPushButton* cmdBreite =
        Knopf(QStringLiteral("cmdBreite") + schluessel, "Breite", l.breiteLinks, kKurvenknopfBreite);

    // Both panels keep a margin of 60 twips. Seven style options end at 60 + 7 × 240 = 1740,
    // inside a height of 1935. Five width options end at 1260, inside 1455.
    m_picStyle = Feld(flaeche, QStringLiteral("picStyle") + schluessel, l.styleFeld, 1695, 1935);
    // The group is a child of its panel and so lives as long as the panel does.
    auto* styles = new QButtonGroup(m_picStyle);
    for (int k = 0; k < 7; ++k)
        m_optStyle[static_cast<std::size_t>(k)] = Option(m_picStyle, styles, QStringLiteral("optStyle") + schluessel,
                                                       QString::fromUtf8(kStyleNamen[static_cast<std::size_t>(k)]),
                                                       k, k, 1575);
    m_picBreite = Feld(flaeche, QStringLiteral("picBreite") + schluessel, l.breiteFeld, 495, 1455);
    auto* breiten = new QButtonGroup(m_picBreite);
    for (int k = 1; k <= 5; ++k)
        m_optBreite[static_cast<std::size_t>(k - 1)] =
            Option(m_picBreite, breiten, QStringLiteral("optBreite") + schluessel, QString::number(k), k, k - 1, 375);

    // The row's signals are forwarded straight from the controls; the row adds no logic of its
    // own.
    connect(m_chk, &QCheckBox::toggled, this, &Kurvenzeile::zeichneGeaendert);
    connect(cmdColor, &QPushButton::clicked, this, &Kurvenzeile::farbeGeklickt);
    connect(cmdStyle, &QPushButton::clicked, this, &Kurvenzeile::styleGeklickt);
    connect(cmdBreite, &QPushButton::clicked, this, &Kurvenzeile::breiteGeklickt);
    // A click on an option, also on the one already selected, chooses it.
    connect(styles, &QButtonGroup::idClicked, this, &Kurvenzeile::styleGewaehlt);
    connect(breiten, &QButtonGroup::idClicked, this, &Kurvenzeile::breiteGewaehlt);
}

void Kurvenzeile::StyleAuswaehlen(int style) {
    // A style outside 0 to 6 leaves the selection as it was.
    if (style >= 0 && style <= 6) Auswaehlen(m_optStyle[static_cast<std::size_t>(style)]);
}

void Kurvenzeile::BreiteAuswaehlen(int breite) {
    // A width outside 1 to 5 leaves the selection as it was.
    if (breite >= 1 && breite <= 5) Auswaehlen(m_optBreite[static_cast<std::size_t>(breite - 1)]);
}

void Kurvenzeile::Legende(const std::optional<QColor>& farbe) {
    const QColor c = farbe ? *farbe : QApplication::palette().color(QPalette::ButtonText);
    QPalette p = m_chk->palette();
    // If both roles already have the colour, the palette is left untouched.
    if (p.color(QPalette::WindowText) == c && p.color(QPalette::ButtonText) == c) return;
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    m_chk->setPalette(p);
}

void Kurvenzeile::FelderVerbergen() {
    m_picStyle->hide();
    m_picBreite->hide();
}

void Kurvenzeile::Anhaken(bool angehakt) { m_chk->setChecked(angehakt); }

void Kurvenzeile::StyleFeldUmschalten(std::span<Kurvenzeile* const> zeilen, int style) {
    StyleAuswaehlen(style);
    for (Kurvenzeile* z : zeilen) {
        // Every width panel, this row's included, is hidden. Only this row's style panel keeps its
        // state, so Umschalten can tell whether it was open.
        z->m_picBreite->hide();
        if (z != this) z->m_picStyle->hide();
    }
    Umschalten(m_picStyle);
}

void Kurvenzeile::BreiteFeldUmschalten(std::span<Kurvenzeile* const> zeilen, int breite) {
    BreiteAuswaehlen(breite);
    for (Kurvenzeile* z : zeilen) {
        // The same rule as StyleFeldUmschalten, with the two panel kinds swapped.
        z->m_picStyle->hide();
        if (z != this) z->m_picBreite->hide();
    }
    Umschalten(m_picBreite);
}

}  // namespace telidor::ui::grafik
