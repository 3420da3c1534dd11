// Menu shortcuts typed in input boxes: a window's menu command wins over the
// box's own binding of the same key (Ctrl+U deletes the line and Ctrl+V pastes
// in a plain line edit under X11). Every window with menu shortcuts and input
// boxes checks itself with MenuekuerzelAusEingaben, offscreen and under xcb.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/textfeld.h"

namespace telidor::testhilfe {

// Records which action a shortcut reaches and swallows it, so that probing a
// shortcut runs none of the window's commands (no Reset, no closing).
class KuerzelFaenger : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        getroffen << qobject_cast<QAction*>(objekt);
        return true;
    }
    QList<QPointer<QAction>> getroffen;
};

// The enabled, visible menu items of the window that carry a shortcut.
inline QList<QAction*> KuerzelAktionen(QWidget* fenster) {
    QList<QAction*> aktionen;
    for (QAction* a : fenster->findChildren<QAction*>())
        if (a->isEnabled() && a->isVisible() && !a->shortcut().isEmpty() && !aktionen.contains(a)) aktionen << a;
    return aktionen;
}

// In every enabled input box of the window, each shortcut in `erwartet`
// (portable text such as "Ctrl+V") reaches the enabled menu item that carries
// it, leaves the box's text as it was and is not reported as a key released in
// the box. The window is made active first, as shortcuts reach only the active
// window.
inline void MenuekuerzelAusEingaben(QWidget* fenster, const QStringList& erwartet) {
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(fenster), qPrintable(fenster->objectName()));

    const QList<QAction*> aktionen = KuerzelAktionen(fenster);
    KuerzelFaenger faenger;
    for (QAction* a : aktionen) a->installEventFilter(&faenger);
    // Something to paste, so that a paste would show in the box.
    QApplication::clipboard()->setText(QStringLiteral("777"));

    QList<QLineEdit*> boxen;
    for (QLineEdit* b : fenster->findChildren<QLineEdit*>())
        if (b->isVisible() && b->isEnabled() && !b->isReadOnly()) boxen << b;
    QVERIFY2(!boxen.isEmpty(), "the window has no input box");

    for (const QString& text : erwartet) {
        const QKeySequence taste = QKeySequence::fromString(text, QKeySequence::PortableText);
        QAction* ziel = nullptr;
        for (QAction* a : aktionen)
            if (a->shortcuts().contains(taste)) ziel = a;
        QVERIFY2(ziel, qPrintable(QStringLiteral("no enabled menu item with ") + text));

        for (QLineEdit* box : boxen) {
            const QString was = QStringLiteral("%1 in %2").arg(text, box->objectName());
            box->setFocus(Qt::TabFocusReason);
            QVERIFY2(box->hasFocus(), qPrintable(was));
            box->setText(QStringLiteral("12,5"));
            box->deselect();
            box->setCursorPosition(2);
            std::unique_ptr<QSignalSpy> losgelassen;
            if (auto* feld = qobject_cast<platform::TextFeld*>(box))
                losgelassen = std::make_unique<QSignalSpy>(feld, &platform::TextFeld::tasteLosgelassen);
            faenger.getroffen.clear();

            QTest::keyClick(box, taste[0].key(), taste[0].keyboardModifiers());

            QVERIFY2(faenger.getroffen.size() == 1 && faenger.getroffen[0] == ziel, qPrintable(was));
            QVERIFY2(box->text() == QStringLiteral("12,5"), qPrintable(was + QStringLiteral(": ") + box->text()));
            if (losgelassen) QVERIFY2(losgelassen->isEmpty(), qPrintable(was + QStringLiteral(" reported as released")));
        }
    }
    for (QAction* a : aktionen) a->removeEventFilter(&faenger);
}

}  // namespace telidor::testhilfe
