/*
 * Four Qt table models for the roster window, all over the same scheme of names and day numbers,
 * where a grid column is an offset from a first day. TextModell keeps string rows under a fixed
 * header and tests each edit on a copy of the whole table before taking it. WunschModell keeps one
 * wish per (name, date) in a map and holds every row that does not fit the grid aside, so
 * exporting gives the file rows back. PlanModell shows an assignment with pins keyed by name and
 * date and the broken wishes found by the rule check. AbdeckungModell shows needed and planned
 * counts from flat vectors.
 */
#include "ui/dienstplan/tabellen.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

#include "graph/dienstplanbild.h"

namespace telidor::ui::dienstplanung {

namespace dp = dienstplan;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QColor Artfarbe(int s) { return graph::Schichtfarbe(s); }

QString TagKopf(int tag) {
    // Indexed by Wochentag, which must give 0 to 6 with 0 for "Mo"; characters 8–9 and 5–6 of the
    // date text become the day and month parts of the header.
    static const char* kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const std::string d = dp::DatumText(tag);
    return QStringLiteral("%1 %2.%3.").arg(QLatin1String(kTage[dp::Wochentag(tag)]), Q(d.substr(8, 2)), Q(d.substr(5, 2)));
}

// --- TextModell ------------------------------------------------------------

TextModell::TextModell(Zeile kopf, QObject* eltern) : QAbstractTableModel(eltern), m_kopf(std::move(kopf)) {}

void TextModell::SetzeZeilen(Zeilen z) {
    beginResetModel();
    // Each row is padded or cut to the header's width, so data and setData can index any column
    // without a bounds check.
    for (auto& r : z) r.resize(m_kopf.size());
    m_zeilen = std::move(z);
    endResetModel();
    emit geaendert();
}

void TextModell::Anfuegen() {
    // Finds the lowest free number: with rows "Neu 1" and "Neu 3" the new row is "Neu 2". Reading
    // r[0] needs a header of at least one column.
    int n = 1;
    const auto vergeben = [&](const std::string& name) {
        return std::any_of(m_zeilen.begin(), m_zeilen.end(), [&](const Zeile& r) { return r[0] == name; });
    };
    while (vergeben("Neu " + std::to_string(n))) ++n;
    Zeile r(m_kopf.size());
    r[0] = "Neu " + std::to_string(n);
    const int z = rowCount();
    beginInsertRows({}, z, z);
    m_zeilen.push_back(std::move(r));
    endInsertRows();
    emit geaendert();
}

void TextModell::Entfernen(std::vector<int> zeilen) {
    // Removing from the highest index down keeps the lower indexes valid; unique then drops
    // repeats, e.g. {1, 3, 1} becomes {3, 1}, so no row goes twice.
    std::sort(zeilen.rbegin(), zeilen.rend());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    for (const int z : zeilen) {
        // rowCount shrinks as rows go, so each index is checked against the current size.
        if (z < 0 || z >= rowCount()) continue;
        beginRemoveRows({}, z, z);
        m_zeilen.erase(m_zeilen.begin() + z);
        endRemoveRows();
    }
    if (!zeilen.empty()) emit geaendert();
}

int TextModell::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : static_cast<int>(m_zeilen.size()); }
int TextModell::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : static_cast<int>(m_kopf.size()); }

QVariant TextModell::data(const QModelIndex& i, int rolle) const {
    if (!i.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole)) return {};
    return Q(m_zeilen[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())]);
}

QVariant TextModell::headerData(int abschnitt, Qt::Orientation o, int rolle) const {
    if (rolle != Qt::DisplayRole) return {};
    // Row headers count from 1.
    if (o == Qt::Vertical) return abschnitt + 1;
    return Q(m_kopf[static_cast<std::size_t>(abschnitt)]);
}

Qt::ItemFlags TextModell::flags(const QModelIndex& i) const {
    // Cells can be edited only once a check has been set with SetzePruefung.
    return QAbstractTableModel::flags(i) | (i.isValid() && m_pruefung ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool TextModell::setData(const QModelIndex& i, const QVariant& wert, int rolle) {
    if (!i.isValid() || rolle != Qt::EditRole) return false;
    // The check sees the whole table as it would be; on refusal m_zeilen stays as it was, so a
    // refused edit changes nothing.
    Zeilen neu = m_zeilen;
    std::string& zelle = neu[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
    zelle = wert.toString().trimmed().toStdString();
    // A text that is the same after trimming counts as accepted without running the check or
    // sending any signal.
    if (zelle == m_zeilen[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())]) return true;
    if (m_pruefung) {
        // A non-empty string is the reason for refusing; an empty one lets the edit through.
        if (const std::string grund = m_pruefung(neu); !grund.empty()) {
            emit abgelehnt(Q(grund));
            return false;
        }
    }
    m_zeilen = std::move(neu);
    emit dataChanged(i, i);
    emit geaendert();
    return true;
}

// --- WunschModell ------------------------------------------------------------

WunschModell::WunschModell(QObject* eltern) : QAbstractTableModel(eltern) {}

void WunschModell::SetzeRahmen(std::vector<std::string> personen, std::vector<std::string> arten, int beginn, int tage) {
    // The wishes are taken out as rows before the frame changes, because the new persons, types or
    // period decide afresh which rows fit the grid; re-reading them sorts each one again.
    const Zeilen alle = Zeilen_();
    beginResetModel();
    m_personen = std::move(personen);
    m_arten = std::move(arten);
    m_beginn = beginn;
    m_tage = tage;
    endResetModel();
    // SetzeZeilen runs its own reset and sends geaendert.
    SetzeZeilen(alle);
}

void WunschModell::SetzeZeilen(const Zeilen& z) {
    beginResetModel();
    m_zellen.clear();
    m_ausserhalb.clear();
    for (Zeile r : z) {
        // Columns by position: 0 name, 1 date, 2 shift, 3 kind, 4 weight; missing columns are
        // filled with empty text.
        r.resize(kWunschKopf.size());
        const auto tag = Datum(r[1]);
        const bool bekannt = std::find(m_personen.begin(), m_personen.end(), r[0]) != m_personen.end();
        Wunschzelle w;
        const std::string art = r[3];
        // A kind text other than "frei", "an" or "aus" gives keine, and such a row is kept aside
        // unchanged.
        w.art = art == "frei" ? Wunschzelle::Art::frei : art == "an" ? Wunschzelle::Art::an : art == "aus" ? Wunschzelle::Art::aus
                                                                                                        : Wunschzelle::Art::keine;
        w.schicht = r[2];
        try {
            // An empty weight counts as 1; a weight std::stoll cannot read makes the row keine, so
            // it is kept aside as it came.
            w.gewicht = r[4].empty() ? 1 : std::stoll(r[4]);
        } catch (...) {
            w.art = Wunschzelle::Art::keine;
        }
        // The grid shows one wish per cell; more of one day stay as rows.
        if (!tag || !bekannt || *tag < m_beginn || *tag >= m_beginn + m_tage || w.art == Wunschzelle::Art::keine ||
            m_zellen.count({r[0], *tag}))
            m_ausserhalb.push_back(r);
        else
            m_zellen[{r[0], *tag}] = w;
    }
    endResetModel();
    emit geaendert();
}

// Grid cells come first, in map order (by name, then date), followed by the kept-aside rows; a
// frei cell is written with empty shift and weight.
Zeilen WunschModell::Zeilen_() const {
    Zeilen z;
    for (const auto& [wo, w] : m_zellen) {
        const char* art = w.art == Wunschzelle::Art::frei ? "frei" : w.art == Wunschzelle::Art::an ? "an" : "aus";
        z.push_back({wo.first, Datum(wo.second), w.art == Wunschzelle::Art::frei ? std::string() : w.schicht, art,
                     w.art == Wunschzelle::Art::frei ? std::string() : std::to_string(w.gewicht)});
    }
    z.insert(z.end(), m_ausserhalb.begin(), m_ausserhalb.end());
    return z;
}

// `tag` is the column offset, so the key's date is m_beginn + tag; a person outside the list gives
// an empty cell.
Wunschzelle WunschModell::Zelle(int person, int tag) const {
    if (person < 0 || person >= static_cast<int>(m_personen.size())) return {};
    const auto it = m_zellen.find({m_personen[static_cast<std::size_t>(person)], m_beginn + tag});
    return it == m_zellen.end() ? Wunschzelle{} : it->second;
}

void WunschModell::Weiter(const QModelIndex& i) {
    if (!i.isValid()) return;
    const std::pair<std::string, int> wo{m_personen[static_cast<std::size_t>(i.row())], m_beginn + i.column()};
    Wunschzelle w = Zelle(i.row(), i.column());
    // The cycle: nothing, frei, then an and aus of each type in turn. A wish
    // for any shift (from a file) stands at its end.
    using A = Wunschzelle::Art;
    // With types {F, S} there are 6 states: 0 nothing, 1 frei, 2 an F, 3 aus F, 4 an S, 5 aus S.
    // With no types the cycle is only nothing and frei.
    const int zustaende = 2 + 2 * static_cast<int>(m_arten.size());
    const auto art = std::find(m_arten.begin(), m_arten.end(), w.schicht);
    // The last state is the default; it stands for an an/aus wish whose shift is empty or not
    // among the types, so its next step wraps round to nothing.
    int stelle = zustaende - 1;
    if (w.art == A::keine) stelle = 0;
    if (w.art == A::frei) stelle = 1;
    if ((w.art == A::an || w.art == A::aus) && art != m_arten.end() && !w.schicht.empty())
        stelle = 2 + 2 * static_cast<int>(art - m_arten.begin()) + (w.art == A::aus ? 1 : 0);
    // Example with types {F, S}: an S (4) goes to 5, aus S; aus S (5) goes to 0, nothing.
    const int neu = (stelle + 1) % zustaende;
    w.art = neu == 0 ? A::keine : neu == 1 ? A::frei : neu % 2 == 0 ? A::an : A::aus;
    // (neu − 2) / 2 is the type's index, e.g. state 5 gives 1, which is S.
    if (neu >= 2) w.schicht = m_arten[static_cast<std::size_t>((neu - 2) / 2)];
    if (w.art == A::keine)
        m_zellen.erase(wo);
    else
        m_zellen[wo] = w;
    emit dataChanged(i, i);
    emit geaendert();
}

void WunschModell::SetzeGewicht(const QModelIndex& i, long long gewicht) {
    if (!i.isValid()) return;
    const auto it = m_zellen.find({m_personen[static_cast<std::size_t>(i.row())], m_beginn + i.column()});
    // Only an and aus wishes carry a weight; an empty cell or frei is left as it is.
    if (it == m_zellen.end() || it->second.art == Wunschzelle::Art::frei) return;
    it->second.gewicht = std::clamp<long long>(gewicht, 0, dp::kGroesstesGewicht);
    emit dataChanged(i, i);
    emit geaendert();
}

int WunschModell::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : static_cast<int>(m_personen.size()); }
int WunschModell::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : m_tage; }

QVariant WunschModell::data(const QModelIndex& i, int rolle) const {
    if (!i.isValid()) return {};
    const Wunschzelle w = Zelle(i.row(), i.column());
    using A = Wunschzelle::Art;
    if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole) {
        // An empty cell shows no text but is read out by assistive tools as "kein Wunsch".
        if (w.art == A::keine) return rolle == Qt::DisplayRole ? QString() : QStringLiteral("kein Wunsch");
        if (w.art == A::frei) return QStringLiteral("frei");
        // Example: "an F (3)"; an empty shift shows as "alle".
        return QStringLiteral("%1 %2 (%3)").arg(w.art == A::an ? QStringLiteral("an") : QStringLiteral("aus"),
                                                w.schicht.empty() ? QStringLiteral("alle") : Q(w.schicht))
            .arg(w.gewicht);
    }
    if (rolle == Qt::BackgroundRole && w.art != A::keine) {
        if (w.art == A::frei) return QBrush(QColor(220, 220, 220));
        const auto art = std::find(m_arten.begin(), m_arten.end(), w.schicht);
        // Only an wishes for a known type take that type's colour; aus wishes get red text
        // instead.
        if (art != m_arten.end() && w.art == A::an) return QBrush(Artfarbe(static_cast<int>(art - m_arten.begin())));
    }
    if (rolle == Qt::ForegroundRole && w.art == A::aus) return QBrush(QColor(160, 0, 0));
    if (rolle == Qt::TextAlignmentRole) return Qt::AlignCenter;
    return {};
}

QVariant WunschModell::headerData(int abschnitt, Qt::Orientation o, int rolle) const {
    if (rolle != Qt::DisplayRole) return {};
    return o == Qt::Horizontal ? TagKopf(m_beginn + abschnitt) : Q(m_personen[static_cast<std::size_t>(abschnitt)]);
}

// --- PlanModell --------------------------------------------------------------

PlanModell::PlanModell(QObject* eltern) : QAbstractTableModel(eltern) {}

void PlanModell::SetzePlan(const dp::Problem& p, const dp::Zuteilung& z) {
    beginResetModel();
    m_personen.clear();
    for (const auto& person : p.personal) m_personen.push_back(person.name);
    m_arten.clear();
    for (const auto& a : p.arten) m_arten.push_back(a.name);
    m_beginn = p.beginn;
    m_tage = p.tage;
    m_zuteilung = z;
    m_wunsch.clear();
    m_nichtErfuellt.clear();
    const dp::Regelwerk r(p);
    // Of all broken rules only the wish rules are kept; their person and day are grid positions,
    // so they index m_personen and offset m_beginn directly.
    for (const dp::Verletzung& v : dp::Verletzungen(r, z)) {
        if (v.art != dp::Verstoss::wunschAn && v.art != dp::Verstoss::wunschAus) continue;
        const QString text = QStringLiteral("%1, %2: %3 %4 (Gewicht %5)")
                                 .arg(Q(m_personen[static_cast<std::size_t>(v.person)]), TagKopf(m_beginn + v.tag),
                                      v.art == dp::Verstoss::wunschAn ? QStringLiteral("an") : QStringLiteral("aus"),
                                      v.schicht < 0 ? QStringLiteral("alle Schichten") : Q(m_arten[static_cast<std::size_t>(v.schicht)]))
                                 .arg(v.kosten);
        // When two wishes of one cell are broken, the cell keeps the last text while the list
        // under the grid keeps both.
        m_wunsch[{v.person, v.tag}] = text;
        m_nichtErfuellt << text;
    }
    endResetModel();
}

void PlanModell::Leeren() {
    beginResetModel();
    // Only the assignment and its wish results are cleared; the pins stay, and rowCount then gives
    // 0.
    m_zuteilung.clear();
    m_wunsch.clear();
    m_nichtErfuellt.clear();
    endResetModel();
}

void PlanModell::SetzeFestlegungen(std::map<std::pair<std::string, int>, std::string> f) {
    beginResetModel();
    m_fest = std::move(f);
    endResetModel();
    emit festlegungenGeaendert();
}

void PlanModell::Festlegen(const QModelIndex& i, const std::optional<std::string>& schicht) {
    if (!i.isValid()) return;
    // Pins are keyed by name and absolute date, so they keep their place when a new plan changes
    // the period or the order of persons.
    const std::pair<std::string, int> wo{m_personen[static_cast<std::size_t>(i.row())], m_beginn + i.column()};
    if (schicht)
        m_fest[wo] = *schicht;
    else
        m_fest.erase(wo);
    emit dataChanged(i, i);
    emit festlegungenGeaendert();
}

Zeilen PlanModell::FestZeilen() const {
    Zeilen z;
    for (const auto& [wo, s] : m_fest)
        if (wo.second >= m_beginn && wo.second < m_beginn + m_tage &&
            std::find(m_personen.begin(), m_personen.end(), wo.first) != m_personen.end())
            z.push_back({wo.first, Datum(wo.second), s});
    return z;
}

// With no assignment the grid has no rows or columns, so data is never asked to index an empty
// assignment.
int PlanModell::rowCount(const QModelIndex& p) const { return p.isValid() || m_zuteilung.empty() ? 0 : static_cast<int>(m_personen.size()); }
int PlanModell::columnCount(const QModelIndex& p) const { return p.isValid() || m_zuteilung.empty() ? 0 : m_tage; }

QVariant PlanModell::data(const QModelIndex& i, int rolle) const {
    if (!i.isValid()) return {};
    const int s = m_zuteilung[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
    const auto fest = m_fest.find({m_personen[static_cast<std::size_t>(i.row())], m_beginn + i.column()});
    const bool festgelegt = fest != m_fest.end();
    const auto wunsch = m_wunsch.find({i.row(), i.column()});
    // A negative type means no shift and shows as "-".
    const QString name = s < 0 ? QStringLiteral("-") : Q(m_arten[static_cast<std::size_t>(s)]);
    switch (rolle) {
        // A pinned cell shows its name in brackets, e.g. "[F]".
        case Qt::DisplayRole: return festgelegt ? QStringLiteral("[%1]").arg(name) : name;
        case Qt::AccessibleTextRole:
            return name + (festgelegt ? QStringLiteral(", festgelegt") : QString()) +
                   (wunsch != m_wunsch.end() ? QStringLiteral(", Wunsch nicht erfüllt") : QString());
        case Qt::BackgroundRole:
            if (s >= 0) return QBrush(Artfarbe(s));
            return {};
        case Qt::ForegroundRole:
            if (wunsch != m_wunsch.end()) return QBrush(QColor(200, 0, 0));
            return {};
        case Qt::FontRole: {
            QFont f;
            f.setBold(festgelegt);
            f.setUnderline(wunsch != m_wunsch.end());
            return f;
        }
        case Qt::ToolTipRole: {
            QStringList t;
            // A pin with an empty type means a day off and is shown as "frei".
            if (festgelegt) t << QStringLiteral("Festgelegt: %1").arg(fest->second.empty() ? QStringLiteral("frei") : Q(fest->second));
            if (wunsch != m_wunsch.end()) t << QStringLiteral("Nicht erfüllt: ") + wunsch->second;
            return t.isEmpty() ? QVariant() : QVariant(t.join(QLatin1Char('\n')));
        }
        case Qt::TextAlignmentRole: return Qt::AlignCenter;
        default: return {};
    }
}

QVariant PlanModell::headerData(int abschnitt, Qt::Orientation o, int rolle) const {
    if (rolle != Qt::DisplayRole) return {};
    return o == Qt::Horizontal ? TagKopf(m_beginn + abschnitt) : Q(m_personen[static_cast<std::size_t>(abschnitt)]);
}

// --- AbdeckungModell --------------------------------------------------------

AbdeckungModell::AbdeckungModell(QObject* eltern) : QAbstractTableModel(eltern) {}

void AbdeckungModell::SetzeAbdeckung(const std::vector<std::string>& arten, int beginn, int tage,
                                     const std::vector<dp::Abdeckung>& a) {
    beginResetModel();
    m_arten = arten;
    m_beginn = beginn;
    m_tage = tage;
    // Both vectors are zero-filled to types × days, so a type and day with no entry shows 0 needed
    // and 0 planned.
    m_bedarf.assign(arten.size() * static_cast<std::size_t>(tage), 0);
    m_geplant = m_bedarf;
    for (const dp::Abdeckung& x : a) {
        // Example with 7 days: type 1, day 3 gives index 1·7 + 3 = 10.
        const std::size_t k = static_cast<std::size_t>(x.schicht) * static_cast<std::size_t>(tage) + static_cast<std::size_t>(x.tag);
        m_bedarf[k] = x.bedarf;
        m_geplant[k] = x.geplant;
    }
    endResetModel();
}

int AbdeckungModell::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : 2 * static_cast<int>(m_arten.size()); }
int AbdeckungModell::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : m_tage; }

QVariant AbdeckungModell::data(const QModelIndex& i, int rolle) const {
    if (!i.isValid()) return {};
    // Each type has two rows: row / 2 is the type, and an odd row is the planned one, e.g. row 3
    // shows type 1 planned.
    const std::size_t k = static_cast<std::size_t>(i.row() / 2) * static_cast<std::size_t>(m_tage) + static_cast<std::size_t>(i.column());
    const bool geplant = i.row() % 2 == 1;
    const bool kurz = m_geplant[k] < m_bedarf[k];
    if (rolle == Qt::DisplayRole) return geplant ? m_geplant[k] : m_bedarf[k];
    if (rolle == Qt::ForegroundRole && geplant && kurz) return QBrush(QColor(200, 0, 0));
    if (rolle == Qt::FontRole && geplant && kurz) {
        QFont f;
        f.setBold(true);
        return f;
    }
    // Rows of needed counts take the type's colour, somewhat lightened.
    if (rolle == Qt::BackgroundRole && !geplant) return QBrush(Artfarbe(i.row() / 2).lighter(115));
    if (rolle == Qt::TextAlignmentRole) return Qt::AlignCenter;
    return {};
}

QVariant AbdeckungModell::headerData(int abschnitt, Qt::Orientation o, int rolle) const {
    if (rolle != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return TagKopf(m_beginn + abschnitt);
    // Row headers are the type's name followed by "Bedarf" for even rows and "geplant" for odd
    // rows.
    return QStringLiteral("%1 %2").arg(Q(m_arten[static_cast<std::size_t>(abschnitt / 2)]),
                                       abschnitt % 2 ? QStringLiteral("geplant") : QStringLiteral("Bedarf"));
}

}  // namespace telidor::ui::dienstplanung
