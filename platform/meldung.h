// Modal message boxes with an icon, a title and one OK button: how every
// window reports an input the model cannot use. The box is shown through a
// replaceable display so that tests can record what would be shown and answer
// OK at once.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace telidor::platform {

enum class MeldungsSymbol { Fehler, Information };

struct Meldung {
    QString titel;
    QString text;
    MeldungsSymbol symbol = MeldungsSymbol::Fehler;
};

// Shows the message over the window and returns once it is closed with OK.
using MeldungsAnzeige = std::function<void(QWidget* eltern, const Meldung& meldung)>;

// Replaces the display; an empty function restores the message box. Returns
// the display that was in place.
MeldungsAnzeige SetzeMeldungsAnzeige(MeldungsAnzeige anzeige);

void ZeigeMeldung(QWidget* eltern, const Meldung& meldung);

// A message with the error icon, as used for "Überlauf" and "Eingabefehler".
void Fehlermeldung(QWidget* eltern, const QString& titel, const QString& text);

// The text of an error that ended a run in the background (a plan, a shift
// search), for the window to show instead of the result: a telidor::Fehler's
// message, the error a thread pool carried over, or a short German note for
// anything else (no memory left, an error of the solver).
QString FehlerText(const std::exception_ptr& fehler);

}  // namespace telidor::platform
