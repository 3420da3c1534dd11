#include "platform/meldung.h"

#include <QMessageBox>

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
    Anzeige() = anzeige ? std::move(anzeige) : MeldungsAnzeige(Meldungsfenster);
    return alt;
}

void ZeigeMeldung(QWidget* eltern, const Meldung& meldung) { Anzeige()(eltern, meldung); }

void Fehlermeldung(QWidget* eltern, const QString& titel, const QString& text) {
    ZeigeMeldung(eltern, Meldung{titel, text, MeldungsSymbol::Fehler});
}

}  // namespace telidor::platform
