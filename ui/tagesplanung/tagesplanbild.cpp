/*
 * Draws the chart outside any window and saves it as a PNG or SVG picture. ZeichneTagesplan builds
 * a throwaway graphics scene holding one chart, fills it with the points, kind and hint, and
 * renders it into whatever painter it gets. BildSpeichern picks the format from the file suffix,
 * has ZeichneTagesplan paint into an image or an SVG generator that writes into memory, and only
 * then hands the bytes to DateiSchreiben. Each failure comes back as false with a German message
 * in `fehler` when that is given.
 */
#include "ui/tagesplanung/tagesplandiagramm.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <string>
#include <string_view>

#include "params/datei_ersetzen.h"

// The chart outside its window: drawn into any painter, saved as a picture.
namespace telidor::ui {

void ZeichneTagesplan(QPainter& maler, const QRectF& ziel, const std::vector<PlanPunkt>& punkte, QSizeF szene,
                      DiagrammArt art, const QString& hinweis) {
    // An empty scene size lays the chart out at the target's size; any other size is stretched
    // onto the target, since the aspect ratio is ignored.
    if (szene.isEmpty()) szene = ziel.size();
    QGraphicsScene bild;
    auto* diagramm = new TagesplanDiagramm;
    bild.addItem(diagramm);  // the scene owns the chart
    diagramm->setGeometry(QRectF(QPointF(0, 0), szene));
    diagramm->ArtSetzen(art);
    diagramm->HinweisSetzen(hinweis);
    diagramm->DatenSetzen(punkte);
    diagramm->Anordnen();
    bild.setSceneRect(QRectF(QPointF(0, 0), szene));
    // Saving and restoring leaves the caller's painter without the antialiasing switched on here.
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    bild.render(&maler, ziel, bild.sceneRect(), Qt::IgnoreAspectRatio);
    maler.restore();
}

QString BildDateifilter() {
    return QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)");
}

QString BildPfadMitEndung(const QString& pfad, const QString& gewaehlterFilter) {
    const QString endung = QFileInfo(pfad).suffix().toLower();
    // The suffix is compared in lower case, so "plan.PNG" stays as it is. "plan" becomes
    // "plan.svg" only when the SVG filter was chosen, otherwise "plan.png"; "plan.jpg" becomes
    // "plan.jpg.png".
    if (endung == QLatin1String("png") || endung == QLatin1String("svg")) return pfad;
    return pfad + (gewaehlterFilter.contains(QLatin1String("*.svg")) ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    std::string grund;
    // The path is turned into the file system's encoding, and the whole content is handed over in
    // one call.
    if (datafiles::DateiErsetzen(QFile::encodeName(pfad).toStdString(),
                                 std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())), &grund))
        return true;
    // As the command line says it: the file and the system's reason.
    if (fehler)
        *fehler = QStringLiteral("\"%1\" lässt sich nicht schreiben: %2")
                      .arg(QDir::toNativeSeparators(pfad), QString::fromLocal8Bit(grund));
    return false;
}

bool BildSpeichern(const QString& pfad, const std::vector<PlanPunkt>& punkte, QSize groesse, QString* fehler,
                   DiagrammArt art, const QString& hinweis) {
    const auto fehlschlag = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    // A width or height of zero or less becomes 1, so the image and the view box are never empty.
    groesse = groesse.expandedTo(QSize(1, 1));
    const QString endung = QFileInfo(pfad).suffix().toLower();
    const QRectF ziel(QPointF(0, 0), QSizeF(groesse));
    // Both formats encode into memory first, so a failed encoding writes no file at all.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (endung == QLatin1String("png")) {
        QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
        // A new image holds undefined pixels, so it starts white.
        bild.fill(Qt::white);
        QPainter maler(&bild);
        ZeichneTagesplan(maler, ziel, punkte, {}, art, hinweis);
        maler.end();
        if (!bild.save(&puffer, "PNG"))
            return fehlschlag(QStringLiteral("Das Bild ließ sich nicht als PNG umwandeln."));
    } else if (endung == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(groesse);
        svg.setViewBox(ziel);
        svg.setTitle(art == DiagrammArt::Tagesplan ? QStringLiteral("Tagesplanung") : QStringLiteral("Schichten"));
        QPainter maler;
        if (!maler.begin(&svg)) return fehlschlag(QStringLiteral("Das Bild ließ sich nicht als SVG umwandeln."));
        ZeichneTagesplan(maler, ziel, punkte, {}, art, hinweis);
        maler.end();
    } else {
        // Any other suffix, none included, is refused; no suffix is added here.
        return fehlschlag(QStringLiteral("\"%1\" ist weder ein PNG- noch ein SVG-Bild: bitte die Endung .png oder "
                                         ".svg wählen.")
                              .arg(QDir::toNativeSeparators(pfad)));
    }
    return DateiSchreiben(pfad, bytes, fehler);
}

}  // namespace telidor::ui
