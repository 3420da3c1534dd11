/*
 * Reads the staff-planning CSV files (";"-separated) and a JSON shift list, and writes a plan as a
 * person-by-day CSV grid. Reading happens in two steps. LiesDienstplanCsv or DienstplanCsvText
 * splits a file into records with line numbers, and Schichtarten, Bedarf, Personal, Wuensche and
 * Vorher hand those records to dienstplan's readers. Each refusal leaves as a Dateifehler whose
 * text names the file. The shift kinds must be read first, because the other readers take them;
 * Wuensche and Vorher also need the staff.
 */
#include "dienstplandateien.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

#include "plan/csv_leser.h"

namespace telidor::personal {

namespace dp = dienstplan;

namespace {

CsvInhalt Zerlege(QIODevice& quelle, const std::string& name) {
    // Each record keeps its line number z.zeile for later messages. A CsvFehler becomes a
    // Dateifehler naming the file and that line.
    plan::CsvLeser csv(quelle, ';');
    CsvInhalt d;
    try {
        for (plan::CsvDatensatz z; csv.naechster(z);) d.zeilen.push_back({std::move(z.felder), z.zeile});
    } catch (const plan::CsvFehler& e) {
        throw Dateifehler{name + ": Zeile " + std::to_string(e.zeile) + ": " + e.text};
    }
    d.bom = csv.bom();
    return d;
}

// Runs one of dienstplan's readers, naming the file in a refusal.
template <typename F>
auto Mit(const std::string& name, F lies) {
    // Only dp::Eingabefehler is rewrapped; any other exception passes through unchanged. The
    // lambda runs before Mit returns, so the references it captures stay valid.
    try {
        return lies();
    } catch (const dp::Eingabefehler& f) {
        throw Dateifehler{name + ": " + f.text};
    }
}

}  // namespace

CsvInhalt LiesDienstplanCsv(const std::string& pfad) {
    const QString name = QString::fromStdString(pfad);
    // A directory gets its own message before any open is tried.
    if (QFileInfo(name).isDir()) throw Dateifehler{"\"" + pfad + "\" ist ein Verzeichnis, keine CSV-Datei"};
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        throw Dateifehler{"\"" + pfad + "\" lässt sich nicht lesen: " + f.errorString().toStdString()};
    return Zerlege(f, pfad);
}

CsvInhalt DienstplanCsvText(const std::string& inhalt, const std::string& name) {
    QByteArray bytes = QByteArray::fromStdString(inhalt);
    QBuffer puffer(&bytes);
    // The buffer reads the local copy bytes, which lives until Zerlege returns; name is used only
    // in messages.
    puffer.open(QIODevice::ReadOnly);
    return Zerlege(puffer, name);
}

std::vector<dp::Schichtart> Schichtarten(const CsvInhalt& c, const std::string& name) {
    return Mit(name, [&] { return dp::LiesSchichtarten(c.zeilen); });
}

std::vector<dp::Deckung> Bedarf(const CsvInhalt& c, const std::string& name, const std::vector<dp::Schichtart>& arten) {
    return Mit(name, [&] { return dp::LiesBedarf(c.zeilen, arten); });
}

std::vector<dp::Person> Personal(const CsvInhalt& c, const std::string& name, const std::vector<dp::Schichtart>& arten) {
    return Mit(name, [&] { return dp::LiesPersonal(c.zeilen, arten); });
}

std::vector<dp::Wunsch> Wuensche(const CsvInhalt& c, const std::string& name, const std::vector<dp::Person>& personal,
                                 const std::vector<dp::Schichtart>& arten) {
    return Mit(name, [&] { return dp::LiesWuensche(c.zeilen, personal, arten); });
}

dp::Vorher Vorher(const CsvInhalt& c, const std::string& name, const std::vector<dp::Person>& personal,
                  const std::vector<dp::Schichtart>& arten, int beginn) {
    return Mit(name, [&] { return dp::LiesVorher(c.zeilen, personal, arten, beginn); });
}

std::vector<dp::Schichtart> LiesSchichtarten(const std::string& pfad) {
    return Schichtarten(LiesDienstplanCsv(pfad), pfad);
}

std::vector<dp::Deckung> LiesBedarf(const std::string& pfad, const std::vector<dp::Schichtart>& arten) {
    return Bedarf(LiesDienstplanCsv(pfad), pfad, arten);
}

std::vector<dp::Person> LiesPersonal(const std::string& pfad, const std::vector<dp::Schichtart>& arten, bool* bom) {
    const CsvInhalt c = LiesDienstplanCsv(pfad);
    // bom may be null when the caller does not want the flag.
    if (bom) *bom = c.bom;
    return Personal(c, pfad, arten);
}

std::vector<dp::Wunsch> LiesWuensche(const std::string& pfad, const std::vector<dp::Person>& personal,
                                     const std::vector<dp::Schichtart>& arten) {
    return Wuensche(LiesDienstplanCsv(pfad), pfad, personal, arten);
}

dp::Vorher LiesVorher(const std::string& pfad, const std::vector<dp::Person>& personal,
                      const std::vector<dp::Schichtart>& arten, int beginn) {
    return Vorher(LiesDienstplanCsv(pfad), pfad, personal, arten, beginn);
}

std::string RasterCsv(int beginn, int tage, const std::vector<std::string>& personen,
                      const std::vector<std::vector<std::string>>& schichten, bool bom) {
    // With bom set, the text starts with the UTF-8 byte order mark. The header is "Mitarbeiter"
    // plus one DatumText per day from beginn, so tage 3 gives four fields.
    std::string s = bom ? "\xEF\xBB\xBFMitarbeiter" : "Mitarbeiter";
    for (int d = 0; d < tage; ++d) s += ";" + dp::DatumText(beginn + d);
    s += "\n";
    for (std::size_t q = 0; q < personen.size(); ++q) {
        s += plan::CsvFeld(personen[q], ';');
        // schichten needs a row for each person with at least tage cells; neither size is checked.
        // Names and cells pass through plan::CsvFeld with the same ";" as the header.
        for (int d = 0; d < tage; ++d) s += ";" + plan::CsvFeld(schichten[q][static_cast<std::size_t>(d)], ';');
        s += "\n";
    }
    return s;
}

std::string DienstplanCsv(const dp::Problem& p, const dp::Zuteilung& z, bool bom) {
    std::vector<std::string> personen;
    std::vector<std::vector<std::string>> schichten;
    for (std::size_t q = 0; q < p.personal.size(); ++q) {
        personen.push_back(p.personal[q].name);
        auto& zeile = schichten.emplace_back();
        for (int d = 0; d < p.tage; ++d) {
            // z holds, per person and day, an index into p.arten, or a negative value for no
            // shift, which becomes an empty cell.
            const int a = z[q][static_cast<std::size_t>(d)];
            zeile.push_back(a < 0 ? std::string() : p.arten[static_cast<std::size_t>(a)].name);
        }
    }
    return RasterCsv(p.beginn, p.tage, personen, schichten, bom);
}

std::vector<dp::GeplanteSchicht> LiesSchichtplan(const std::string& pfad) {
    QFile f(QString::fromStdString(pfad));
    // A directory is refused with the same message as a file that will not open.
    if (QFileInfo(f.fileName()).isDir() || !f.open(QIODevice::ReadOnly))
        throw Dateifehler{"\"" + pfad + "\" lässt sich nicht lesen: " + f.errorString().toStdString()};
    QJsonParseError fehler;
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &fehler);
    const auto falsch = [&](const std::string& was) {
        return Dateifehler{pfad + ": " + was + " (erwartet: die Ausgabe von telidor-calc --json schichten für einen Bedarf)"};
    };
    if (fehler.error != QJsonParseError::NoError)
        throw falsch("kein JSON, Byte " + std::to_string(fehler.offset) + ": " + fehler.errorString().toStdString());
    // The top level must be an object whose "schichten" is an array. Entries that are not objects
    // are read as empty objects.
    if (!d.isObject() || !d.object().value(QStringLiteral("schichten")).isArray()) throw falsch("kein Objekt mit \"schichten\"");
    static const char* kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    // "Mo hh:mm" as the weekday and minute, "hh:mm" as -1 and the minute.
    const auto zeit = [&](const QJsonValue& v, int nr, int& tag) {
        const std::string t = v.toString().toStdString();
        std::string uhr = t;
        tag = -1;
        // With a blank, the text before it must be one of kTage. An unknown day leaves tag at -1
        // and empties the time handed to LiesUhrzeit. Without a blank, the whole text is the time
        // and tag stays -1.
        if (const auto blank = t.find(' '); blank != std::string::npos) {
            for (int i = 0; i < 7; ++i)
                if (t.substr(0, blank) == kTage[i]) tag = i;
            uhr = t.substr(blank + 1);
            if (tag < 0) uhr.clear();
        }
        const auto m = dp::LiesUhrzeit(uhr, true);
        if (!m) throw falsch("Schicht " + std::to_string(nr) + ": \"" + dp::Echo(t) + "\" ist keine Zeit");
        return *m;
    };
    std::vector<dp::GeplanteSchicht> plan;
    int nr = 0;
    for (const auto& v : d.object().value(QStringLiteral("schichten")).toArray()) {
        ++nr;
        const QJsonObject o = v.toObject();
        int tagBeginn = -1, tagEnde = -1;
        dp::GeplanteSchicht g;
        g.beginn = zeit(o.value(QStringLiteral("beginn")), nr, tagBeginn);
        const int ende = zeit(o.value(QStringLiteral("ende")), nr, tagEnde);
        const double anzahl = o.value(QStringLiteral("anzahl")).toDouble(-1);
        if (anzahl < 0 || anzahl > 1e6 || anzahl != std::floor(anzahl)) throw falsch("Schicht " + std::to_string(nr) + ": keine Anzahl");
        // Either both ends name a day or neither does.
        if ((tagBeginn < 0) != (tagEnde < 0)) throw falsch("Schicht " + std::to_string(nr) + ": Tag und Uhrzeit gemischt");
        g.wochentag = tagBeginn;
        // Plain times wrap over one day, times with days over a week.
        const int periode = tagBeginn < 0 ? dp::kMinutenTag : 7 * dp::kMinutenTag;
        const int von = std::max(tagBeginn, 0) * dp::kMinutenTag + g.beginn, bis = std::max(tagEnde, 0) * dp::kMinutenTag + ende;
        // C++ % keeps the sign of bis - von, so the period is added and % taken again. With no
        // days, 22:00 to 06:00 gives 8 hours minus a day, which becomes 8 hours. Equal ends give
        // 0, which counts as a whole day.
        g.dauer = ((bis - von) % periode + periode) % periode;
        if (g.dauer == 0) g.dauer = dp::kMinutenTag;
        // Only a shift with days can exceed a day, for example Mo 08:00 to Mi 08:00.
        if (g.dauer > dp::kMinutenTag) throw falsch("Schicht " + std::to_string(nr) + ": länger als 24 Stunden");
        g.anzahl = static_cast<int>(anzahl);
        // Every entry must match the first one in using days or plain times.
        if (!plan.empty() && (plan.front().wochentag < 0) != (g.wochentag < 0)) throw falsch("Tage und Wochen gemischt");
        plan.push_back(g);
    }
    return plan;
}

}  // namespace telidor::personal
