/*
 * Every message goes through one replaceable display kept in a function-local static, by default a
 * modal QMessageBox. FehlerText turns an exception carried over from a background run into a
 * German text for the window.
 */
#include "platform/meldung.h"

#include <QException>
#include <QMessageBox>
#include <new>

#include "model/fehler.h"

namespace telidor::platform {

namespace {

void Meldungsfenster(QWidget* eltern, const Meldung& m) {
    QMessageBox box(m.symbol == MeldungsSymbol::Fehler ? QMessageBox::Critical : QMessageBox::Information,
                    m.titel, m.text, QMessageBox::Ok, eltern);
    box.setObjectName(QStringLiteral("Meldung"));
    box.exec();
}

MeldungsAnzeige& Anzeige() {
    static MeldungsAnzeige anzeige = Meldungsfenster;
    return anzeige;
}

}  // namespace

MeldungsAnzeige SetzeMeldungsAnzeige(MeldungsAnzeige anzeige) {
    MeldungsAnzeige alt = Anzeige();
    // An empty function restores Meldungsfenster, rather than leaving a display that would throw
    // when called.
    Anzeige() = anzeige ? std::move(anzeige) : MeldungsAnzeige(Meldungsfenster);
    return alt;
}

void ZeigeMeldung(QWidget* eltern, const Meldung& meldung) { Anzeige()(eltern, meldung); }

void Fehlermeldung(QWidget* eltern, const QString& titel, const QString& text) {
    ZeigeMeldung(eltern, Meldung{titel, text, MeldungsSymbol::Fehler});
}

QString FehlerText(const std::exception_ptr& fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const telidor::Fehler& e) {
        return QString::fromStdString(e.Meldung());
    } catch (const QUnhandledException& e) {
        // A QUnhandledException that wraps an error is unwrapped recursively. One without a
        // wrapped error falls through to the catch-all text at the end.
        if (e.exception()) return FehlerText(e.exception());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Programmfehler: nicht genug Arbeitsspeicher");
    } catch (const std::exception& e) {
        return QStringLiteral("Programmfehler: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QStringLiteral("Programmfehler: ein unbekannter Fehler");
}

}  // namespace telidor::platform
