/*
 * Turns the roster into output. Csv uses the personnel export, while Schreiben and Drucken draw
 * one picture from the problem's rule set and the assignment, adding the publication date and the
 * fixed person-day pairs.
 */
#include "ui/dienstplan/dienstplanausgabe.h"

#include <QFileInfo>

#include "graph/dienstplanbild.h"
#include "params/datei_ersetzen.h"
#include "personal/dienstplandateien.h"

namespace telidor::ui::dienstplanung {

namespace {

graph::Dienstplanbild Bild(const Ausgabe& a) {
    const dienstplan::Regelwerk r(a.problem);
    graph::Dienstplanbild b = graph::AusDienstplan(r, a.zuteilung);
    b.veroeffentlicht = a.veroeffentlicht;
    for (const auto& [person, tag] : a.festgelegt) b.festgelegt.insert({person, tag});
    return b;
}

}  // namespace

std::string Csv(const Ausgabe& a) { return personal::DienstplanCsv(a.problem, a.zuteilung, true); }

bool Schreiben(const std::string& pfad, const Ausgabe& a, std::string* grund) {
    // The suffix is compared ignoring case, so plan.CSV gets CSV; any other suffix, or none, goes
    // to the picture writer with a week per page.
    if (QFileInfo(QString::fromStdString(pfad)).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return datafiles::DateiErsetzen(pfad, Csv(a), grund);
    return graph::DienstplanSchreiben(pfad, Bild(a), graph::Seitenart::woche, grund);
}

bool Drucken(QPagedPaintDevice& geraet, const Ausgabe& a) {
    return graph::SeitenDrucken(geraet, Bild(a), graph::Seitenart::woche);
}

}  // namespace telidor::ui::dienstplanung
