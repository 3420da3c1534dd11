// A graph as a picture for a report: an optional title line on top, the
// drawing area, and below it a legend of the ticked curves (a short stroke
// in each curve's colour, width and line style, and its caption in its
// colour). The same layout serves the command line's pictures, the windows'
// "Bild speichern…" and their printout.
//
// The graph itself is drawn on a canvas, in its drawing mode, so the
// picture's graph part shows exactly the pixels the window shows. Title and
// legend are text and strokes drawn by any painter: on an image, into an SVG
// document (where they stay text, with the graph embedded as an image), or
// on a printer's page.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "graph/kurvendarstellung.h"
#include "graph/leinwand.h"
#include "params/grafikoptpar_file.h"
#include "params/grafikpar_file.h"

class QPainter;

namespace telidor::graph {

struct Legendeneintrag {
    QString text;
    KurvenDarstellung darstellung;
};

// The ticked curves of each graph, in the order of their check boxes.
std::vector<Legendeneintrag> Legendeneintraege(const datafiles::GrafikParDaten& d);
std::vector<Legendeneintrag> Legendeneintraege(const datafiles::GrafikOptParDaten& d);

struct Bericht {
    QString titel;  // empty: no title line
    std::vector<Legendeneintrag> legende;
    std::int32_t hintergrund = 0xFFFFFF;  // behind title and legend
    std::int32_t schriftfarbe = 0;        // of the title
    // Draws the graph on a canvas of the size it gets.
    std::function<void(Leinwand&)> zeichnen;
};

// Where the parts lie in a picture of the given size (pixels at 96 dots per
// inch): the title line (empty without a title), the graph, the legend
// (empty without entries). The text grows with the picture as the axis
// labels do; the graph keeps at least one pixel.
struct Berichtsaufteilung {
    QRect titel, grafik, legende;
    std::vector<QRectF> eintraege;  // each legend entry, stroke and caption
};
Berichtsaufteilung Aufteilen(const Bericht& b, QSize groesse);

// Paints the whole picture with p into the rectangle (0, 0, groesse), in
// pixels at 96 dots per inch; a caller that paints on a finer device scales
// the painter first.
void BerichtMalen(QPainter& p, const Bericht& b, QSize groesse);

// The picture as an image, as PNG bytes, and as an SVG document.
QImage BerichtBild(const Bericht& b, QSize groesse);
std::optional<QByteArray> BerichtPng(const Bericht& b, QSize groesse);
QByteArray BerichtSvg(const Bericht& b, QSize groesse);

}  // namespace telidor::graph
