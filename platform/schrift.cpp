#include "platform/schrift.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

namespace telidor::platform {

QFont Dialogschrift() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(7.5);
    return f;
}

QFont ArialOderLiberation(double punkte, bool fett) {
    // The font database lists real families only, so an alias that maps Arial
    // to another face does not count as Arial here.
    const bool arial = QFontDatabase::families().contains(QStringLiteral("Arial"));
    QFont f(arial ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QFont Listenschrift() {
    const QString familie = QStringLiteral("DejaVu Sans Mono");
    QFont f = QFontDatabase::families().contains(familie) ? QFont(familie)
                                                          : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(9);
    return f;
}

void OberflaecheEinrichten() {
    // One style everywhere, so that the control sizes the layout relies on do
    // not change with the desktop's theme.
    if (QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(stil);
    QApplication::setFont(Dialogschrift());
}

}  // namespace telidor::platform
