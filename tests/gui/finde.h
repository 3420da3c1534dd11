// Looking up a window's control by its objectName. A control that is not
// there (renamed, or the window did not open) fails the running test function
// with the name, the type asked for and the window, instead of a null pointer
// that takes the whole test program down: the lookup records the failure and
// hands back a stand-in of the type, so that the function runs on harmlessly
// to its next check, which returns. An exception would not do: QTest aborts
// the program on one that leaves a test function.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <source_location>
#include <type_traits>

namespace telidor::testhilfe {

namespace finde_detail {

// The window a control is looked for in, by its objectName.
inline QString FensterName(const QObject* eltern) {
    if (!eltern) return QStringLiteral("keinem Fenster");
    if (const auto* w = qobject_cast<const QWidget*>(eltern)) return w->window()->objectName();
    return eltern->objectName();
}

}  // namespace finde_detail

// Where a lookup was asked for; helpers that look up a control for their
// caller take it on, so that a failure names the test's line.
using Ort = std::source_location;

// The child `name` of `eltern` as findChild<Zeiger> finds it; on a miss the
// failure "kein Steuerelement "name" (Typ) in frmX" at the caller's line and
// a stand-in of the type. The stand-ins are made once per type and never
// deleted: they are shown nowhere and outlive every test function.
template <typename Zeiger>
Zeiger Finde(const QObject* eltern, const QString& name, Ort ort = Ort::current()) {
    using T = std::remove_pointer_t<Zeiger>;
    static_assert(std::is_pointer_v<Zeiger> && std::is_default_constructible_v<T>,
                  "Finde<T*> needs a control type that can stand in for a missing one");
    if (eltern) {
        if (Zeiger gefunden = eltern->findChild<Zeiger>(name)) return gefunden;
    }
    const QByteArray text = QStringLiteral("kein Steuerelement \"%1\" (%2) in %3")
                                .arg(name, QLatin1String(T::staticMetaObject.className()),
                                     finde_detail::FensterName(eltern))
                                .toUtf8();
    QTest::qFail(text.constData(), ort.file_name(), static_cast<int>(ort.line()));
    static T* const ersatz = new T;
    return ersatz;
}

}  // namespace telidor::testhilfe
