// The input box of every planning window: whenever it gains the focus by Tab,
// a click or the program's own move of the focus, its whole text is selected
// so that typing replaces it; not when the focus merely comes back from a
// menu or another window. It reports gaining and losing the focus and each released key, which the
// windows use to show helper buttons and to empty stale results.
//
// Its maximum length limits what the user types, never a text the program
// sets (a data file's text or a handed-over estimate stays whole).
//
// Enter in the box presses the window's default button (the enabled, visible
// push button marked with setDefault), as in a dialog. The release of that
// Enter key is not reported: the calculation it started would otherwise be
// emptied at once by the window's handling of released keys.
//
// A shortcut of an enabled menu item of the box's window wins over the box's
// own binding of the same key: Ctrl+U shows the about box instead of deleting
// the line, Ctrl+V runs "Erlang C Vergleich" instead of pasting. Pasting stays
// possible by Shift+Insert and the context menu, and by Ctrl+V where no
// enabled menu item carries it; the context menu shows no key beside an item
// where a menu item takes that key. As with Enter, the keys of such a
// shortcut are not reported as released in the box.
#pragma once

#include <QLineEdit>
#include <QList>

namespace telidor::platform {

// Selects the whole text of the box (selection from 0 over every character).
void HighlightTextfeld(QLineEdit* box);

// Moves the focus into a box whose text the user is to correct (after a
// message that refused it): brings the box's window to the front, gives the
// box the focus and selects its whole text, whichever window was active.
void FokusZurKorrektur(QLineEdit* box);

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
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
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
    // The keys of the menu shortcut last run from the box (the key and the
    // modifiers held with it) that have not been released yet.
    QList<int> m_kuerzelTasten;
};

}  // namespace telidor::platform
