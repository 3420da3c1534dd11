// The result boxes of the optimisation windows: labels with a single-line
// sunken border and right-aligned text, placed in twips.
#pragma once

#include <QLabel>

#include "platform/twips.h"

namespace telidor::ui {

inline QLabel* Ausgabefeld(QWidget* flaeche, const char* name, int links, int oben, int breite = 735,
                           int hoehe = 315) {
    auto* l = new QLabel(flaeche);
    l->setObjectName(QLatin1String(name));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps the text off the border; contents margins would cut the frame.
    l->setIndent(2);
    platform::SetzeGeometrie(l, links, oben, breite, hoehe);
    return l;
}

}  // namespace telidor::ui
