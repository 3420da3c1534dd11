/*
 * Saves the graph windows' report drawing as a picture, and prints it or writes it as PDF. The
 * file and print dialogs are reached only through the function-local statics Wahl() and Dialog(),
 * which start as the standard Qt dialogs and are swapped by SetzeBilddateiWahl and
 * SetzeDruckdialog. Every file written here goes through Ersetzen as one whole byte block.
 * GroesseFuerGrafik turns a wanted graph-part size into a whole-picture size, and both the save
 * path and the print path use it. Printing draws in 96-dpi units and scales them to the device's
 * resolution.
 */
#include "ui/grafik/bildausgabe.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "params/datei_felder.h"
#include "platform/meldung.h"

namespace telidor::ui::grafik {

namespace {

// The dialog reports the chosen filter back as one of these strings, and the comparison with
// kSvgFilter decides which ending a bare name gets.
const QString kPngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString kSvgFilter = QStringLiteral("SVG-Grafik (*.svg)");

// The folder of the last picture saved in this session.
QString& LetzterOrdner() {
    // Empty until the first save in the process, and then the suggestion starts in the current
    // working directory; it is kept only in this static.
    static QString ordner;
    return ordner;
}

QString StandardDateiwahl(QWidget* eltern, const QString& vorschlag) {
    // PNG is preselected, and getSaveFileName writes the filter the user picked back into
    // `filter`; for example "Bericht" with the SVG filter becomes "Bericht.svg".
    QString filter = kPngFilter;
    QString datei = QFileDialog::getSaveFileName(eltern, QStringLiteral("Bild speichern"), vorschlag,
                                                 kPngFilter + QStringLiteral(";;") + kSvgFilter, &filter);
    // A name without an ending takes the one of the chosen type.
    if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty())
        datei += filter == kSvgFilter ? QStringLiteral(".svg") : QStringLiteral(".png");
    return datei;
}

// The dialog writes its choices (device, file, page) into `drucker`; only Accepted counts as going
// ahead.
bool StandardDruckdialog(QWidget* eltern, QPrinter& drucker) {
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

BilddateiWahl& Wahl() {
    // Initialised once on first call; SetzeBilddateiWahl assigns through this reference.
    static BilddateiWahl wahl = StandardDateiwahl;
    return wahl;
}

Druckdialog& Dialog() {
    static Druckdialog dialog = StandardDruckdialog;
    return dialog;
}

// QFile::encodeName gives the name in the local file-system encoding; the bytes are passed as a
// view of the array.
bool Ersetzen(const QString& datei, const QByteArray& daten) {
    return datafiles::DateiInhaltErsetzen(QFile::encodeName(datei).constData(),
                                          std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
}

// The picture on a page: across the paint rectangle's width, the graph part
// in the drawing area's proportions, the whole no higher than the page; in
// pixels at 96 dots per inch, and the factor to the device's pixels.
struct Seitenbild {
    QSize groesse;
    double massstab;
};

// Example: 1200 dpi gives massstab 12.5, so a paint rectangle 13000 px wide becomes breite 1040; a
// graph part of 640×480 then gets grafikHoehe 1040·480/640 = 780. The std::max(1, …) guards keep
// every size positive and stop a division by a zero width.
Seitenbild AufSeite(const graph::Bericht& b, QSize grafik, const QRect& seite, int aufloesung) {
    const double massstab = aufloesung / 96.0;
    const int breite = std::max(1, static_cast<int>(seite.width() / massstab));
    const int hoehe = std::max(1, static_cast<int>(seite.height() / massstab));
    const int grafikHoehe = std::max(1, breite * grafik.height() / std::max(1, grafik.width()));
    QSize s = GroesseFuerGrafik(b, QSize(breite, grafikHoehe));
    // When title, graph and legend together exceed the page, the picture is drawn into the capped
    // height.
    s.setHeight(std::min(s.height(), hoehe));
    return {s, massstab};
}

void Malen(QPaintDevice& geraet, const graph::Bericht& b, const Seitenbild& s) {
    // The scale lets the report be drawn in 96-dpi units across the device's pixels; the painter
    // ends when it leaves scope, which finishes the page.
    QPainter p(&geraet);
    p.scale(s.massstab, s.massstab);
    graph::BerichtMalen(p, b, s.groesse);
}

void Fehler(QWidget* eltern, const QString& datei, const char* was) {
    platform::Fehlermeldung(eltern, QStringLiteral("Dateifehler"),
                            QStringLiteral("%1 konnte nicht als \"%2\" gespeichert werden.")
                                .arg(QString::fromUtf8(was), QDir::toNativeSeparators(datei)));
}

}  // namespace

// Returning the old function lets a test put it back afterwards.
BilddateiWahl SetzeBilddateiWahl(BilddateiWahl wahl) {
    BilddateiWahl alt = Wahl();
    Wahl() = wahl ? std::move(wahl) : BilddateiWahl(StandardDateiwahl);
    return alt;
}

Druckdialog SetzeDruckdialog(Druckdialog dialog) {
    Druckdialog alt = Dialog();
    Dialog() = dialog ? std::move(dialog) : Druckdialog(StandardDruckdialog);
    return alt;
}

// Aufteilen splits the whole size into title, graph part and legend; example: wanting 400 high, a
// first split giving a graph part of 340 raises s to 460, and a second split of 400 stops the
// loop. After four rounds s is returned as it stands.
QSize GroesseFuerGrafik(const graph::Bericht& b, QSize grafik) {
    // Title and legend grow with the picture: a few rounds settle the height.
    QSize s = grafik;
    for (int runde = 0; runde < 4; ++runde) {
        const QSize teil = graph::Aufteilen(b, s).grafik.size();
        if (teil.height() == grafik.height()) break;
        s.setHeight(s.height() + grafik.height() - teil.height());
    }
    return s;
}

bool BildSchreiben(const graph::Bericht& b, QSize groesse, const QString& datei) {
    // Case-insensitive, so "A.SVG" is SVG; any other ending, or none, gives PNG.
    if (QFileInfo(datei).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return Ersetzen(datei, graph::BerichtSvg(b, groesse));
    // When no PNG data comes back, Ersetzen is never called and the old file stays.
    const std::optional<QByteArray> png = graph::BerichtPng(b, groesse);
    return png && Ersetzen(datei, *png);
}

void BildSpeichernDialog(QWidget* eltern, const graph::Bericht& b, QSize grafik) {
    const QString vorschlag =
        QDir(LetzterOrdner().isEmpty() ? QDir::currentPath() : LetzterOrdner()).filePath(QStringLiteral("Grafik.png"));
    const QString datei = Wahl()(eltern, vorschlag);
    if (datei.isEmpty()) return;
    // The folder is remembered even if the write that follows fails.
    LetzterOrdner() = QFileInfo(datei).absolutePath();
    if (!BildSchreiben(b, GroesseFuerGrafik(b, grafik), datei)) Fehler(eltern, datei, "Die Grafik");
}

void DruckenDialog(QWidget* eltern, const graph::Bericht& b, QSize grafik) {
    // Landscape is set before the dialog, so the dialog shows it as the preset.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageOrientation(QPageLayout::Landscape);
    drucker.setDocName(b.titel);
    if (!Dialog()(eltern, drucker)) return;

    const QString datei = drucker.outputFileName();
    // Print-to-file shows up as the PDF format with a file name; anything else goes to the device.
    if (drucker.outputFormat() != QPrinter::PdfFormat || datei.isEmpty()) {
        // A printer: the page goes to its queue.
        Malen(drucker, b, AufSeite(b, grafik, drucker.pageLayout().paintRectPixels(drucker.resolution()),
                                   drucker.resolution()));
        return;
    }
    // A PDF file: made in memory with the dialog's page, then written whole.
    QByteArray pdf;
    {
        // The buffer and writer live in this block so that the writer is destroyed, finishing the
        // PDF bytes, before they are written out below.
        QBuffer puffer(&pdf);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(b.titel);
        schreiber.setCreator(QStringLiteral("Telidor"));
        schreiber.setResolution(drucker.resolution());
        // Takes over the page size, orientation and margins chosen in the dialog.
        schreiber.setPageLayout(drucker.pageLayout());
        Malen(schreiber, b, AufSeite(b, grafik, schreiber.pageLayout().paintRectPixels(schreiber.resolution()),
                                     schreiber.resolution()));
    }
    if (!Ersetzen(datei, pdf)) Fehler(eltern, datei, "Der Ausdruck");
}

}  // namespace telidor::ui::grafik
