// What the graph windows make of their drawing for a report: "Bild
// speichern…" writes it as a PNG or SVG picture, "Drucken" prints it or
// writes it as a PDF file, each with a title line and the legend of the
// ticked curves (graph/bericht.h).
//
// The file and print dialogs are shown through replaceable functions, so
// that tests can answer them at once. Files are written whole or not at all
// (a temporary file beside the target, renamed once it is complete); a
// failed write is told in a message box.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

#include "graph/bericht.h"

class QPrinter;
class QWidget;

namespace telidor::ui::grafik {

// Asks which file "Bild speichern…" writes, starting from the suggestion;
// an empty name cancels.
using BilddateiWahl = std::function<QString(QWidget* eltern, const QString& vorschlag)>;
// Sets up the printer (device, or PDF file) and says whether to print.
using Druckdialog = std::function<bool(QWidget* eltern, QPrinter& drucker)>;

// Replace the dialogs; an empty function restores the standard dialog.
// Each returns the function that was in place.
BilddateiWahl SetzeBilddateiWahl(BilddateiWahl wahl);
Druckdialog SetzeDruckdialog(Druckdialog dialog);

// The whole picture's size for a graph part of the given size, below the
// title line and above the legend.
QSize GroesseFuerGrafik(const graph::Bericht& b, QSize grafik);

// Writes the picture of the given size: SVG when the name ends in ".svg"
// (any case), PNG otherwise. False when the file could not be written; the
// old file is then left as it was.
bool BildSchreiben(const graph::Bericht& b, QSize groesse, const QString& datei);

// "Bild speichern…": asks for the file, writes the picture with its graph
// part at the size `grafik`, and tells a failure in a message box.
void BildSpeichernDialog(QWidget* eltern, const graph::Bericht& b, QSize grafik);

// "Drucken": the print dialog, then one page in landscape with the picture
// across the page's width, its graph part in the proportions of `grafik`.
// A PDF file is written whole or not at all; a failure is told.
void DruckenDialog(QWidget* eltern, const graph::Bericht& b, QSize grafik);

}  // namespace telidor::ui::grafik
