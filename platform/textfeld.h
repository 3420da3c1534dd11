// The input box of every planning window: whenever it gains the focus, by the
// keyboard or by a click, its whole text is selected so that typing replaces
// it. It reports gaining and losing the focus and each released key, which the
// windows use to show helper buttons and to empty stale results.
//
// Its maximum length limits what the user types, never a text the program
// sets (a data file's text or a handed-over estimate stays whole).
//
// Enter in the box presses the window's default button (the enabled, visible
// push button marked with setDefault), as in a dialog. The release of that
// Enter key is not reported: the calculation it started would otherwise be
// emptied at once by the window's handling of released keys.
#pragma once

#include <QLineEdit>

namespace telidor::platform {

// Selects the whole text of the box (selection from 0 over every character).
void HighlightTextfeld(QLineEdit* box);

class TextFeld : public QLineEdit {
    Q_OBJECT
public:
    explicit TextFeld(QWidget* parent = nullptr);

    // The most characters the user can type; may change at any time.
    void SetzeMaxLaenge(int zeichen) { m_maxLaenge = zeichen; }
    int MaxLaenge() const { return m_maxLaenge; }

signals:
    void fokusErhalten();
    void fokusVerloren();
    void tasteLosgelassen(int taste);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Set while the click that brought the focus has not reached the box yet;
    // that click must not put the cursor where it landed.
    bool m_fokusDurchKlick = false;
    int m_maxLaenge = 32767;
    // Set while the Enter key that pressed the default button is down.
    bool m_enterFuerStandardknopf = false;
};

}  // namespace telidor::platform
