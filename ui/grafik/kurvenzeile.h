// A curve row of a graph window: the curve's check box, whose caption doubles
// as the legend, the buttons "Farbe", "Style" and "Breite", and the two option
// panels of line style and width, hidden until their button opens them below
// the row (partly over the drawing area). The controls are named after the
// curve key: chkSL, cmdColorSL, cmdStyleSL, cmdBreiteSL, picStyleSL with
// optStyleSL(0) to optStyleSL(6), picBreiteSL with optBreiteSL(1) to
// optBreiteSL(5).
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>
#include <span>

class QCheckBox;
class QColor;
class QFrame;
class QPushButton;
class QRadioButton;
class QWidget;

namespace telidor::ui::grafik {

// Where a row's controls lie in the window, in twips.
struct KurvenzeilenLage {
    QRect chk;                // the check box
    int knopfOben = 0;        // top of the three buttons
    int farbeLinks = 0;       // left edges of "Farbe", "Style", "Breite"
    int styleLinks = 0;
    int breiteLinks = 0;
    int farbeBreite = 525;    // width of "Farbe"; "Style" and "Breite" are 520 wide
    QPoint styleFeld;         // top-left corners of the two panels
    QPoint breiteFeld;
};
inline constexpr int kKurvenknopfHoehe = 195;
inline constexpr int kKurvenknopfBreite = 520;

// The captions of the line styles 0..6, as the style panel shows them.
extern const std::array<const char*, 7> kStyleNamen;

class Kurvenzeile : public QObject {
    Q_OBJECT
public:
    Kurvenzeile(QWidget* flaeche, const QString& schluessel, const QString& beschriftung,
                const KurvenzeilenLage& lage);

    const KurvenzeilenLage lage;

    // Ticks or clears the check box; a change emits zeichneGeaendert.
    void Anhaken(bool angehakt);

    // Selects the option of the value without running its handler (the
    // setting stays as it is).
    void StyleAuswaehlen(int style);
    void BreiteAuswaehlen(int breite);

    // The caption colour of the check box: the curve's colour, or the normal
    // button-text colour without one.
    void Legende(const std::optional<QColor>& farbe);

    void FelderVerbergen();

    // What "Style" and "Breite" do: select the option of the curve's current
    // value, hide every other panel of the window's rows, then show this
    // row's panel if it was hidden or hide it if it was shown.
    void StyleFeldUmschalten(std::span<Kurvenzeile* const> zeilen, int style);
    void BreiteFeldUmschalten(std::span<Kurvenzeile* const> zeilen, int breite);

signals:
    // The check box was ticked or cleared, by the user or by code.
    void zeichneGeaendert(bool angehakt);
    void farbeGeklickt();
    void styleGeklickt();
    void breiteGeklickt();
    // An option of a panel was chosen.
    void styleGewaehlt(int style);
    void breiteGewaehlt(int breite);

private:
    QCheckBox* m_chk = nullptr;
    QFrame* m_picStyle = nullptr;
    QFrame* m_picBreite = nullptr;
    std::array<QRadioButton*, 7> m_optStyle{};   // m_optStyle[k] is style k
    std::array<QRadioButton*, 5> m_optBreite{};  // m_optBreite[k - 1] is width k
};

}  // namespace telidor::ui::grafik
