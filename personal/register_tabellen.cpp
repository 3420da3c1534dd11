// The register's tables: staff, shift types, wishes and published rosters.
#include <QDateTime>
#include <QStringList>
#include <map>

#include "dienstplandateien.h"
#include "register.h"
#include "register_intern.h"

namespace telidor::personal {

namespace dp = dienstplan;
using intern::Fuehre;

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Runs the query and copies the first `spalten` columns of every result row as UTF-8 text, in the
// order the query returns them; `spalten` must not exceed the number of selected columns.
Zeilen Lies(const intern::Ort& ort, const QString& sql, int spalten, const QVariantList& werte = {}) {
    QSqlQuery q = Fuehre(ort, sql, werte);
    Zeilen zeilen;
    while (q.next()) {
        Zeile& z = zeilen.emplace_back();
        for (int i = 0; i < spalten; ++i) z.push_back(q.value(i).toString().toStdString());
    }
    return zeilen;
}

// Replaces a table's rows within the caller's transaction, each row of `spalten` cells.
void Schreibe(const intern::Ort& ort, const QString& tabelle, const QStringList& spalten, const Zeilen& zeilen) {
    QSqlQuery q(intern::Datenbank(ort));
    // One placeholder per column, each wrapped in coalesce so a null value is stored as empty
    // text. Example: kWunsch gives "INSERT INTO wuensche (mitarbeiter,tag,schicht,art,gewicht)
    // VALUES" with five "coalesce(?, '')". The statement is prepared once and executed for each
    // row.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabelle, spalten.join(QLatin1Char(',')),
                                 QStringList(spalten.size(), QStringLiteral("coalesce(?, '')")).join(QLatin1Char(',')));
    if (!q.prepare(sql)) throw intern::Fehler(ort, q.lastError(), QStringLiteral("Schreiben in %1").arg(tabelle));
    for (const Zeile& z : zeilen) {
        // A row of the wrong width throws before the caller reaches Abschliessen, even when
        // earlier rows are already inserted.
        if (z.size() != static_cast<std::size_t>(spalten.size()))
            throw RegisterFehler{QStringLiteral("\"%1\": eine Zeile für %2 hat %3 statt %4 Zellen")
                                     .arg(ort.pfad, tabelle)
                                     .arg(z.size())
                                     .arg(spalten.size())};
        for (int i = 0; i < spalten.size(); ++i) q.bindValue(i, Text(z[static_cast<std::size_t>(i)]));
        if (!q.exec()) throw intern::Fehler(ort, q.lastError(), QStringLiteral("Schreiben in %1").arg(tabelle));
    }
}

// The cells of each staff row follow this order, and its nine names match the 9 that Personal
// passes to Lies.
const QStringList kPersonal = {"mitarbeiter",   "max_schichten", "min_zeit",        "max_zeit",    "max_folgetage",
                               "min_folgetage", "min_folgefrei", "max_wochenenden", "faehigkeiten"};
// Five columns, matching the 5 in Schichtarten.
const QStringList kArten = {"schicht", "beginn", "dauer", "nicht_danach", "faehigkeit"};
// Five columns, matching the 5 in Wuensche; cell 1 is the day SetzeWuensche checks.
const QStringList kWunsch = {"mitarbeiter", "tag", "schicht", "art", "gewicht"};

QString Auswahl(const QStringList& spalten, const QString& tabelle) {
    // Example: kArten and "schichtarten" give "SELECT schicht,beginn,dauer,nicht_danach,faehigkeit
    // FROM schichtarten".
    return QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(QLatin1Char(',')), tabelle);
}

}  // namespace

Zeilen Register::Personal() const {
    return Lies(m_ort, Auswahl(kPersonal, QStringLiteral("personal")) + QStringLiteral(" ORDER BY reihe"), 9);
}

// Deletes every row and inserts the given ones in one transaction, so afterwards the table holds
// exactly `zeilen`.
void Register::SetzePersonal(const Zeilen& zeilen) {
    intern::Transaktion t(m_ort);
    Fuehre(m_ort, QStringLiteral("DELETE FROM personal"));
    Schreibe(m_ort, QStringLiteral("personal"), kPersonal, zeilen);
    t.Abschliessen();
}

Zeilen Register::Schichtarten() const {
    return Lies(m_ort, Auswahl(kArten, QStringLiteral("schichtarten")) + QStringLiteral(" ORDER BY reihe"), 5);
}

// Like SetzePersonal: the whole table is replaced by `zeilen`.
void Register::SetzeSchichtarten(const Zeilen& zeilen) {
    intern::Transaktion t(m_ort);
    Fuehre(m_ort, QStringLiteral("DELETE FROM schichtarten"));
    Schreibe(m_ort, QStringLiteral("schichtarten"), kArten, zeilen);
    t.Abschliessen();
}

Zeilen Register::Wuensche(int von, int bis) const {
    // The bounds are compared as the text DatumText writes, the same form SetzeWuensche stores,
    // and both ends are inclusive.
    return Lies(m_ort,
                Auswahl(kWunsch, QStringLiteral("wuensche")) + QStringLiteral(" WHERE tag >= ? AND tag <= ? ORDER BY reihe"),
                5, {Text(dp::DatumText(von)), Text(dp::DatumText(bis))});
}

// Every row is checked and its day rewritten in the form DatumText writes before the transaction
// starts, so a bad row changes nothing. Only wishes in [von, bis] are replaced; those outside the
// range stay.
void Register::SetzeWuensche(int von, int bis, const Zeilen& zeilen) {
    Zeilen iso = zeilen;
    for (Zeile& z : iso) {
        // A row with fewer than two cells counts as having no day and is refused.
        const auto tag = z.size() > 1 ? dp::LiesDatum(z[1]) : std::nullopt;
        if (!tag || *tag < von || *tag > bis)
            throw RegisterFehler{QStringLiteral("\"%1\": der Wunsch für den Tag \"%2\" liegt nicht von %3 bis %4")
                                     .arg(m_ort.pfad, z.size() > 1 ? Text(z[1]) : QString(), Text(dp::DatumText(von)),
                                          Text(dp::DatumText(bis)))};
        // Stored in the same form the range queries compare against.
        z[1] = dp::DatumText(*tag);
    }
    intern::Transaktion t(m_ort);
    Fuehre(m_ort, QStringLiteral("DELETE FROM wuensche WHERE tag >= ? AND tag <= ?"),
           {Text(dp::DatumText(von)), Text(dp::DatumText(bis))});
    Schreibe(m_ort, QStringLiteral("wuensche"), kWunsch, iso);
    t.Abschliessen();
}

// zuteilung[p][d] is the index of person p's shift on day beginn + d in `artnamen`, or -1 for a
// day off. A roster already published for the same first day is replaced: its rows are deleted and
// its header overwritten with the current UTC time.
void Register::Veroeffentliche(int beginn, int tage, const std::vector<std::string>& personen,
                               const std::vector<std::string>& artnamen, const dp::Zuteilung& zuteilung) {
    const auto falsch = [&] {
        return RegisterFehler{QStringLiteral("\"%1\": der Dienstplan passt nicht zu %2 Personen und %3 Tagen")
                                  .arg(m_ort.pfad)
                                  .arg(personen.size())
                                  .arg(tage)};
    };
    // Only the day count and the number of rows are checked before writing; a row of the wrong
    // length or a bad index throws midway, before Abschliessen.
    if (tage < 1 || zuteilung.size() != personen.size()) throw falsch();
    intern::Transaktion t(m_ort);
    Fuehre(m_ort, QStringLiteral("DELETE FROM dienste WHERE beginn = ?"), {beginn});
    Fuehre(m_ort, QStringLiteral("INSERT OR REPLACE INTO veroeffentlichungen (beginn, tage, zeitpunkt) VALUES (?, ?, ?)"),
           {beginn, tage, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)});
    QSqlQuery q(intern::Datenbank(m_ort));
    if (!q.prepare(QStringLiteral("INSERT INTO dienste (beginn, reihe, person, tag, schicht) VALUES (?, ?, ?, ?, coalesce(?, ''))")))
        throw intern::Fehler(m_ort, q.lastError(), QStringLiteral("Veröffentlichen"));
    for (std::size_t p = 0; p < personen.size(); ++p) {
        if (zuteilung[p].size() != static_cast<std::size_t>(tage)) throw falsch();
        for (int d = 0; d < tage; ++d) {
            const int a = zuteilung[p][static_cast<std::size_t>(d)];
            // Example: with three shift names, 0 to 2 and -1 pass; 3 or -2 throw.
            if (a >= static_cast<int>(artnamen.size()) || a < -1) throw falsch();
            q.bindValue(0, beginn);
            // The person's position in `personen` is kept as `reihe`, so Veroeffentlichung returns
            // the people in this order.
            q.bindValue(1, static_cast<int>(p));
            q.bindValue(2, Text(personen[p]));
            q.bindValue(3, beginn + d);
            // A day off is stored as empty text.
            q.bindValue(4, a < 0 ? QString(QLatin1String("")) : Text(artnamen[static_cast<std::size_t>(a)]));
            if (!q.exec()) throw intern::Fehler(m_ort, q.lastError(), QStringLiteral("Veröffentlichen"));
        }
    }
    t.Abschliessen();
}

// Returns nullopt when no roster was published with exactly this first day.
std::optional<VeroeffentlichterPlan> Register::Veroeffentlichung(int beginn) const {
    QSqlQuery kopf = Fuehre(m_ort, QStringLiteral("SELECT tage, zeitpunkt FROM veroeffentlichungen WHERE beginn = ?"), {beginn});
    if (!kopf.next()) return std::nullopt;
    VeroeffentlichterPlan v;
    v.beginn = beginn;
    v.tage = kopf.value(0).toInt();
    v.zeitpunkt = kopf.value(1).toString();
    // Ends the header query before the row query runs.
    kopf.finish();
    QSqlQuery q = Fuehre(m_ort, QStringLiteral("SELECT reihe, person, tag, schicht FROM dienste WHERE beginn = ? "
                                               "ORDER BY reihe, tag"),
                         {beginn});
    // Starts at -1, below any `reihe` Veroeffentliche writes, so the first row always opens a
    // person.
    int reihe = -1;
    while (q.next()) {
        if (q.value(0).toInt() != reihe) {
            reihe = q.value(0).toInt();
            v.personen.push_back(q.value(1).toString().toStdString());
            // Each person gets `tage` empty cells; days without a row stay empty, and rows outside
            // [0, tage) are ignored.
            v.schichten.emplace_back(static_cast<std::size_t>(v.tage));
        }
        const int d = q.value(2).toInt() - beginn;
        if (d >= 0 && d < v.tage) v.schichten.back()[static_cast<std::size_t>(d)] = q.value(3).toString().toStdString();
    }
    return v;
}

// Writes the `tage` days before `beginn` as published; day d of that window is beginn - tage + d.
// Example: beginn 100, tage 7 gives days 93 to 99. With publications from day 90 for 7 days and
// from day 95 for 7 days, days 93 and 94 come from the first and 95 to 99 from the second.
std::string Register::VorherCsv(int beginn, int tage) const {
    // Per day the period that covers it with the latest first day.
    std::vector<int> periode(static_cast<std::size_t>(std::max(tage, 0)), 0);
    std::vector<bool> bekannt(periode.size(), false);
    // Selects publications that overlap the window: starting before `beginn` and ending after
    // beginn - tage. Ordered by `beginn`, so a later publication overwrites an earlier one on a
    // shared day.
    QSqlQuery q = Fuehre(m_ort, QStringLiteral("SELECT beginn, tage FROM veroeffentlichungen WHERE beginn < ? AND "
                                               "beginn + tage > ? ORDER BY beginn"),
                         {beginn, beginn - tage});
    while (q.next())
        for (int d = 0; d < tage; ++d) {
            const int tag = beginn - tage + d, b = q.value(0).toInt();
            if (tag >= b && tag < b + q.value(1).toInt()) periode[static_cast<std::size_t>(d)] = b, bekannt[static_cast<std::size_t>(d)] = true;
        }
    q.finish();
    // Example: if only days 97 to 99 are known (d = 4 to 6), erster is 4 and three days are
    // written. If the day before `beginn` is unknown, the result is empty.
    int erster = tage;  // the first of the days published back from the day before
    while (erster > 0 && bekannt[static_cast<std::size_t>(erster - 1)]) --erster;
    if (erster == tage) return {};
    std::vector<std::string> personen;
    std::map<std::string, std::size_t> stelle;
    std::vector<std::vector<std::string>> schichten;
    q = Fuehre(m_ort, QStringLiteral("SELECT beginn, person, tag, schicht FROM dienste WHERE tag >= ? AND tag < ? "
                                     "ORDER BY beginn, reihe, tag"),
               {beginn - tage + erster, beginn});
    while (q.next()) {
        const int d = q.value(2).toInt() - (beginn - tage);
        // Rows of an older publication on a day that a later one covers are skipped.
        if (q.value(0).toInt() != periode[static_cast<std::size_t>(d)]) continue;
        const std::string name = q.value(1).toString().toStdString();
        // People are matched by name across publications and listed in the order they first
        // appear, by publication and then by row.
        auto [it, neu] = stelle.emplace(name, personen.size());
        if (neu) {
            personen.push_back(name);
            schichten.emplace_back(static_cast<std::size_t>(tage - erster));
        }
        schichten[it->second][static_cast<std::size_t>(d - erster)] = q.value(3).toString().toStdString();
    }
    return RasterCsv(beginn - tage + erster, tage - erster, personen, schichten, false);
}

}  // namespace telidor::personal
