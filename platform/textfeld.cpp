#include "platform/textfeld.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QValidator>

namespace telidor::platform {

void HighlightTextfeld(QLineEdit* box) { box->setSelection(0, static_cast<int>(box->text().size())); }

void FokusZurKorrektur(QLineEdit* box) {
    QWidget* fenster = box->window();
    if (fenster->isMinimized()) fenster->showNormal();
    fenster->raise();
    fenster->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    // Selected here, not only by the box gaining the focus: the window may
    // become active only later, and the box may have had the focus already.
    HighlightTextfeld(box);
}

namespace {

// Refuses an edit that makes the text longer than the limit. A longer text
// the program has set may still be shortened by the user.
class LaengenGrenze : public QValidator {
public:
    explicit LaengenGrenze(TextFeld* feld) : QValidator(feld), m_feld(feld) {}
    State validate(QString& text, int&) const override {
        const qsizetype n = text.size();
        return n <= m_feld->MaxLaenge() || n < m_feld->text().size() ? Acceptable : Invalid;
    }

private:
    TextFeld* m_feld;
};

}  // namespace

TextFeld::TextFeld(QWidget* parent) : QLineEdit(parent) { setValidator(new LaengenGrenze(this)); }

namespace {

// The window a menu item belongs to: the first window among its parents that
// is not a menu (a menu is a window of its own while it is open).
const QWidget* FensterVon(const QObject* aktion) {
    for (const QObject* p = aktion->parent(); p; p = p->parent())
        if (auto* w = qobject_cast<const QWidget*>(p); w && w->isWindow() && !qobject_cast<const QMenu*>(w)) return w;
    return nullptr;
}

// Whether an enabled, visible menu item of the window would take the key as
// its shortcut. Windows opened from this one are its children too; their
// menu items are not this window's.
bool IstMenuekuerzel(QWidget* fenster, const QKeySequence& taste) {
    auto Traegt = [&](const QAction* a) {
        return a->isEnabled() && a->isVisible() &&
               (a->shortcutContext() == Qt::WindowShortcut || a->shortcutContext() == Qt::ApplicationShortcut) &&
               a->shortcuts().contains(taste);
    };
    for (const QAction* a : fenster->actions())
        if (Traegt(a)) return true;
    for (const QAction* a : fenster->findChildren<QAction*>())
        if (Traegt(a) && FensterVon(a) == fenster) return true;
    return false;
}

}  // namespace

bool TextFeld::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* taste = static_cast<QKeyEvent*>(event);
        const QKeySequence folge(QKeyCombination(taste->modifiers() & ~Qt::KeypadModifier, Qt::Key(taste->key())));
        if (IstMenuekuerzel(window(), folge)) {
            // Not claimed by the box: the key goes to the menu item.
            taste->ignore();
            m_kuerzelTasten = {taste->key()};
            const Qt::KeyboardModifiers m = taste->modifiers();
            if (m & Qt::ControlModifier) m_kuerzelTasten << Qt::Key_Control;
            if (m & Qt::ShiftModifier) m_kuerzelTasten << Qt::Key_Shift;
            if (m & Qt::AltModifier) m_kuerzelTasten << Qt::Key_Alt;
            if (m & Qt::MetaModifier) m_kuerzelTasten << Qt::Key_Meta;
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TextFeld::contextMenuEvent(QContextMenuEvent* event) {
    // The standard menu, without the key beside an item (such as "Strg+V"
    // beside "Einfügen") where a menu item of the window takes that key.
    QMenu* menue = createStandardContextMenu();
    for (QAction* a : menue->actions()) {
        const QString text = a->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0 && IstMenuekuerzel(window(), QKeySequence(text.mid(tab + 1), QKeySequence::NativeText)))
            a->setText(text.left(tab));
    }
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(event->globalPos());
}

namespace {

// The window's record of the box that had the focus when the focus left for
// the window's menu, a popup or another window.
constexpr char kFokusBehalten[] = "telidorFokusBehalten";

bool FokusNurUnterbrochen(Qt::FocusReason grund) {
    return grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason ||
           grund == Qt::MenuBarFocusReason;
}

}  // namespace

void TextFeld::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_fokusDurchKlick = event->reason() == Qt::MouseFocusReason;
    // The whole text is selected when the user moves into the box (Tab, a
    // click, a buddy's shortcut) or the program puts the focus there, but not
    // when the focus merely comes back from a menu or another window: the
    // next key must not replace the text the user was editing. A box that
    // the program chose while the window was inactive is selected all the
    // same.
    QWidget* fenster = window();
    const bool zurueck = FokusNurUnterbrochen(event->reason()) &&
                         fenster->property(kFokusBehalten).value<QPointer<QObject>>().data() == this;
    fenster->setProperty(kFokusBehalten, QVariant());
    if (!zurueck) HighlightTextfeld(this);
    emit fokusErhalten();
}

void TextFeld::focusOutEvent(QFocusEvent* event) {
    // A modal message box does not count: the refusals of an input report in
    // one and then put the focus back into the box to correct, whose text is
    // to be selected then, even where the box had the focus all along.
    if (FokusNurUnterbrochen(event->reason())) {
        const QWidget* jetzt = QApplication::activeWindow();
        const bool modal = jetzt && jetzt != window() && jetzt->isModal();
        window()->setProperty(kFokusBehalten, modal ? QVariant() : QVariant::fromValue(QPointer<QObject>(this)));
    }
    m_fokusDurchKlick = false;
    m_enterFuerStandardknopf = false;
    m_kuerzelTasten.clear();
    QLineEdit::focusOutEvent(event);
    emit fokusVerloren();
}

void TextFeld::mousePressEvent(QMouseEvent* event) {
    if (m_fokusDurchKlick && event->button() == Qt::LeftButton) {
        m_fokusDurchKlick = false;
        event->accept();
        return;
    }
    m_fokusDurchKlick = false;
    QLineEdit::mousePressEvent(event);
}

namespace {

bool IstEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

QPushButton* Standardknopf(QWidget* fenster) {
    // Windows opened from this one are its children too; their buttons are
    // not this window's.
    for (QPushButton* k : fenster->findChildren<QPushButton*>())
        if (k->window() == fenster && k->isDefault() && k->isEnabled() && k->isVisible()) return k;
    return nullptr;
}

}  // namespace

void TextFeld::keyPressEvent(QKeyEvent* event) {
    // A key typed after a shortcut: its keys are ordinary keys again.
    if (!event->isAutoRepeat()) m_kuerzelTasten.clear();
    if (IstEnter(event) && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
        if (QPushButton* knopf = Standardknopf(window())) {
            m_enterFuerStandardknopf = true;
            event->accept();
            knopf->click();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextFeld::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    if (IstEnter(event) && m_enterFuerStandardknopf) {
        m_enterFuerStandardknopf = false;
        return;
    }
    if (m_kuerzelTasten.removeOne(event->key())) return;
    emit tasteLosgelassen(event->key());
}

}  // namespace telidor::platform
