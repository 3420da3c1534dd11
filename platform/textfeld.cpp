#include "platform/textfeld.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>

namespace telidor::platform {

void HighlightTextfeld(QLineEdit* box) { box->setSelection(0, static_cast<int>(box->text().size())); }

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

void TextFeld::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_fokusDurchKlick = event->reason() == Qt::MouseFocusReason;
    HighlightTextfeld(this);
    emit fokusErhalten();
}

void TextFeld::focusOutEvent(QFocusEvent* event) {
    m_fokusDurchKlick = false;
    m_enterFuerStandardknopf = false;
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
    for (QPushButton* k : fenster->findChildren<QPushButton*>())
        if (k->isDefault() && k->isEnabled() && k->isVisible()) return k;
    return nullptr;
}

}  // namespace

void TextFeld::keyPressEvent(QKeyEvent* event) {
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
    emit tasteLosgelassen(event->key());
}

}  // namespace telidor::platform
