#include "platform/qtext.h"
#include "ui/tagesplanung/tagesplanmodell.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <set>

namespace telidor::ui::tagesplan {

namespace {

using platform::Q;

// Pale red behind a refused row, stronger behind the cell at fault.
const QColor kZeileFehler(255, 228, 228);
const QColor kZelleFehler(255, 170, 170);
const QColor kErgebnis(244, 247, 252);

// Changes of the table that Zuruecknehmen can take back, the latest last.
constexpr std::size_t kRueckgaengigTiefe = 50;

// The main window's input standing in for an empty cell of column s.
const std::string* VorgabeText(const GrundparameterTexte& t, int s) {
    switch (s) {
        case kAnzahl: return &t.Anzahl;
        case kTalktime: return &t.Talktime;
        case kWrapup: return &t.Wrapup;
        case kSLO: return &t.SLO;
        case kATA: return &t.ATA;
        case kSofortaufleger: return &t.Sofortaufleger;
        case kRetry: return &t.RetryProb;
        default: return nullptr;
    }
}

}  // namespace

TagesplanModell::TagesplanModell(QObject* parent) : QAbstractTableModel(parent) {}

int TagesplanModell::ErgebnisSpalten() const {
    // Without a plan the columns of a staffing target with an Erlang C count.
    return m_plan ? static_cast<int>(m_plan->kopf.size()) : 10;
}

int TagesplanModell::SummenZeile() const { return m_plan ? static_cast<int>(m_zeilen.size()) + 1 : -1; }
int TagesplanModell::SpitzenZeile() const { return m_plan ? static_cast<int>(m_zeilen.size()) + 2 : -1; }

int TagesplanModell::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // The rows, an empty row to type a new one into, the totals and the
    // busiest interval.
    return static_cast<int>(m_zeilen.size()) + 1 + (m_plan ? 2 : 0);
}

int TagesplanModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kEingabespalten + ErgebnisSpalten();
}

int TagesplanModell::SummenIndex(int spalte) const {
    // The totals under the columns they add up: the calls under Anzahl, TSR
    // and head hours under TSR and Köpfe, the lost calls under Lost Calls,
    // the service level under its column, the net contribution under the
    // optimum's last column.
    if (spalte == kIntervall) return 0;
    if (spalte == kAnzahl) return 1;
    const int e = spalte - kEingabespalten;
    if (e < 0) return -1;
    const int erlang = calc::MitErlangC(m_plan->vorgabe) ? 1 : 0;
    if (e == 0) return 4;
    if (e == 1 + erlang) return 3;
    if (e == 2 + erlang) return 2;
    if (e == 7 + erlang) return 5;
    if (e == 8 + erlang && m_plan->summenFelder.size() > 8) return 8;
    return -1;
}

int TagesplanModell::SpitzenIndex(int spalte) const {
    // The busiest interval's label under the labels, its TSRs under TSR.
    if (spalte == kIntervall) return 6;
    if (spalte == kEingabespalten) return 7;
    return -1;
}

const TagesplanModell::Fehler* TagesplanModell::FehlerIn(int zeile) const {
    for (const Fehler& f : m_fehler)
        if (f.zeile == zeile) return &f;
    return nullptr;
}

QVariant TagesplanModell::Anzeige(int zeile, int spalte) const {
    const int n = static_cast<int>(m_zeilen.size());
    if (zeile == SummenZeile() || zeile == SpitzenZeile()) {
        const int i = zeile == SummenZeile() ? SummenIndex(spalte) : SpitzenIndex(spalte);
        if (i < 0 || static_cast<std::size_t>(i) >= m_plan->summenFelder.size()) return {};
        const QString t = Q(m_plan->summenFelder[static_cast<std::size_t>(i)]);
        // The busiest interval named as such, so that a copy or a printout
        // does not show it as one more row of the plan.
        if (i == 6) return t.isEmpty() ? t : QStringLiteral("Spitze: ") + t;
        return i == 4 || i == 5 ? t + QStringLiteral(" h") : t;
    }
    if (zeile >= n) return {};
    const Prognosezeile& z = m_zeilen[static_cast<std::size_t>(zeile)];
    if (spalte < kEingabespalten) {
        const std::string& text = z.zellen[static_cast<std::size_t>(spalte)];
        if (!text.empty()) return Q(text);
        if (const std::string* v = VorgabeText(m_vorgabe, spalte)) return Q(*v);
        return {};
    }
    // A row typed or pasted after the plan has no result (the plan is
    // outdated then): the plan is never read past its own rows.
    if (!m_plan || static_cast<std::size_t>(zeile) >= m_plan->zeilen.size()) return {};
    const std::optional<Planzeile>& p = m_plan->zeilen[static_cast<std::size_t>(zeile)];
    if (!p) return {};
    std::vector<std::string>& felder = m_plan->felder[static_cast<std::size_t>(zeile)];
    if (felder.empty()) felder = PlanFelder(*p, m_plan->vorgabe, m_plan->format);
    const auto f = static_cast<std::size_t>(spalte - kEingabespalten + 2);
    return f < felder.size() ? Q(felder[f]) : QVariant();
}

QVariant TagesplanModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int zeile = index.row(), spalte = index.column();
    const int n = static_cast<int>(m_zeilen.size());
    switch (role) {
        case Qt::DisplayRole: return Anzeige(zeile, spalte);
        case Qt::EditRole:
            if (zeile < n && spalte < kEingabespalten)
                return Q(m_zeilen[static_cast<std::size_t>(zeile)].zellen[static_cast<std::size_t>(spalte)]);
            return QString();
        case Qt::TextAlignmentRole:
            return spalte == kIntervall ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            // The main window's value in an empty cell, and results of inputs changed since.
            if (zeile < n && spalte < kEingabespalten &&
                m_zeilen[static_cast<std::size_t>(zeile)].zellen[static_cast<std::size_t>(spalte)].empty())
                return QBrush(QColor(140, 140, 140));
            if (m_veraltet && spalte >= kEingabespalten) return QBrush(QColor(150, 150, 150));
            return {};
        case Qt::BackgroundRole:
            if (zeile < n) {
                if (const Fehler* f = FehlerIn(zeile)) return QBrush(f->spalte == spalte ? kZelleFehler : kZeileFehler);
            }
            if (spalte >= kEingabespalten && zeile != n) return QBrush(kErgebnis);
            return {};
        case Qt::ToolTipRole:
            if (zeile < n) {
                if (const Fehler* f = FehlerIn(zeile)) return f->text;
            }
            if (zeile == SummenZeile() && SummenIndex(spalte) > 0)
                return Q(m_plan->summenKopf[static_cast<std::size_t>(SummenIndex(spalte))]);
            if (zeile == SpitzenZeile() && SpitzenIndex(spalte) > 0)
                return Q(m_plan->summenKopf[static_cast<std::size_t>(SpitzenIndex(spalte))]);
            return {};
        case Qt::FontRole:
            if (zeile >= 0 && (zeile == SummenZeile() || zeile == SpitzenZeile())) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        default: return {};
    }
}

QVariant TagesplanModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        if (section < kEingabespalten) return QString::fromUtf8(SpaltenName(section));
        if (m_plan) return Q(m_plan->kopf[static_cast<std::size_t>(section - kEingabespalten)]);
        static const char* const kOhnePlan[] = {"TSR", "TSR Erlang C", "Service Level", "Lost Calls", "Auslastung",
                                                 "Trunk Load", "ASA", "P(0)", "Köpfe", "Erreichter Wert"};
        return QString::fromUtf8(kOhnePlan[section - kEingabespalten]);
    }
    const int n = static_cast<int>(m_zeilen.size());
    if (section < n) return QString::number(m_zeilen[static_cast<std::size_t>(section)].zeile);
    if (section == n) return QStringLiteral("*");
    if (section == SpitzenZeile()) return QStringLiteral("Spitze");
    return QStringLiteral("Σ");
}

Qt::ItemFlags TagesplanModell::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() < kEingabespalten && index.row() <= static_cast<int>(m_zeilen.size())) f |= Qt::ItemIsEditable;
    return f;
}

bool TagesplanModell::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const std::string text = value.toString().trimmed().toStdString();
    Einfuegen(index.row(), index.column(), {{text}});
    return true;
}

void TagesplanModell::Renummerieren() {
    // Rows typed or pasted: numbered as the lines of the file the table would
    // be saved as, after its header line.
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) m_zeilen[i].zeile = static_cast<long long>(i) + 2;
}

void TagesplanModell::Merken() {
    m_vorher.push_back({m_zeilen, m_trenner, m_bom});
    if (m_vorher.size() > kRueckgaengigTiefe) m_vorher.erase(m_vorher.begin());
}

bool TagesplanModell::Zuruecknehmen() {
    if (m_vorher.empty()) return false;
    Stand s = std::move(m_vorher.back());
    m_vorher.pop_back();
    beginResetModel();
    // The plan stays, outdated (the owner hears of the change); a plan of
    // more rows than the table has is read only as far as the table goes.
    if (m_plan && s.zeilen.size() != m_zeilen.size()) m_fehler.clear();
    m_zeilen = std::move(s.zeilen);
    m_trenner = s.trenner;
    m_bom = s.bom;
    endResetModel();
    emit eingabeGeaendert();
    return true;
}

void TagesplanModell::Vergessen() { m_vorher.clear(); }

QString TagesplanModell::Kopie(const QModelIndexList& zellen) const {
    std::set<int> zeilen, spalten;
    std::set<std::pair<int, int>> gewaehlt;
    const int n = static_cast<int>(m_zeilen.size());
    for (const QModelIndex& i : zellen) {
        if (!i.isValid() || i.row() == n) continue;  // the row for typing holds nothing
        zeilen.insert(i.row());
        spalten.insert(i.column());
        gewaehlt.insert({i.row(), i.column()});
    }
    if (zeilen.empty()) return {};
    // A tab or line break inside a cell would split it: a space instead.
    const auto zelle = [](QString t) {
        for (QChar& c : t)
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
        return t;
    };
    QStringList kopf;
    for (const int c : spalten) kopf << zelle(headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    QString text = kopf.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const int r : zeilen) {
        QStringList z;
        for (const int c : spalten)
            z << (gewaehlt.count({r, c}) ? zelle(Anzeige(r, c).toString()) : QString());
        text += z.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void TagesplanModell::Laden(Prognose p) {
    Merken();
    beginResetModel();
    m_zeilen = std::move(p.zeilen);
    m_trenner = p.trenner;
    m_bom = p.bom;
    m_plan.reset();
    m_fehler.clear();
    m_veraltet = false;
    endResetModel();
}

void TagesplanModell::Einfuegen(int zeile, int spalte, const std::vector<std::vector<std::string>>& zellen) {
    if (zeile < 0 || spalte < 0 || spalte >= kEingabespalten) return;
    Merken();
    // Rows added before the row for typing, the cells changed in place: a
    // cell's editor that handed its text in is not torn down under it.
    const std::size_t alt = m_zeilen.size();
    const std::size_t neu = std::max(alt, static_cast<std::size_t>(zeile) + zellen.size());
    if (neu > alt) {
        beginInsertRows({}, static_cast<int>(alt), static_cast<int>(neu) - 1);
        m_zeilen.resize(neu);
        Renummerieren();
        endInsertRows();
    }
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        const std::size_t r = static_cast<std::size_t>(zeile) + i;
        for (std::size_t j = 0; j < zellen[i].size() && spalte + static_cast<int>(j) < kEingabespalten; ++j)
            m_zeilen[r].zellen[static_cast<std::size_t>(spalte) + j] = zellen[i][j];
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (neu > alt) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    emit eingabeGeaendert();
}

void TagesplanModell::ZellenLeeren(const QModelIndexList& zellen) {
    bool geaendert = false;
    Merken();
    for (const QModelIndex& i : zellen) {
        if (i.row() >= static_cast<int>(m_zeilen.size()) || i.column() >= kEingabespalten) continue;
        std::string& z = m_zeilen[static_cast<std::size_t>(i.row())].zellen[static_cast<std::size_t>(i.column())];
        geaendert = geaendert || !z.empty();
        z.clear();
    }
    if (!geaendert) {
        m_vorher.pop_back();  // nothing to take back
        return;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit eingabeGeaendert();
}

void TagesplanModell::ZeilenLoeschen(std::vector<int> zeilen) {
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    zeilen.erase(std::remove_if(zeilen.begin(), zeilen.end(),
                                [this](int z) { return z < 0 || z >= static_cast<int>(m_zeilen.size()); }),
                 zeilen.end());
    if (zeilen.empty()) return;
    Merken();
    beginResetModel();
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) m_zeilen.erase(m_zeilen.begin() + *it);
    Renummerieren();
    m_plan.reset();
    m_fehler.clear();
    endResetModel();
    emit eingabeGeaendert();
}

void TagesplanModell::SetzeVorgabe(const GrundparameterTexte& t) {
    m_vorgabe = t;
    if (!m_zeilen.empty()) emit dataChanged(index(0, 0), index(static_cast<int>(m_zeilen.size()) - 1, kEingabespalten - 1));
}

void TagesplanModell::SetzePlan(std::vector<std::pair<int, Planzeile>> geplant, std::vector<Fehler> fehler,
                                const calc::PlanVorgabe& v, const calc::ZahlFormat& f) {
    beginResetModel();
    Plan p;
    p.vorgabe = v;
    p.format = f;
    p.zeilen.resize(m_zeilen.size());
    p.felder.resize(m_zeilen.size());
    const auto kopf = PlanKopf(v);
    p.kopf.assign(kopf.begin() + 2, kopf.end());
    for (auto& [i, z] : geplant) p.zeilen[static_cast<std::size_t>(i)] = std::move(z);
    m_plan = std::move(p);
    calc::PlanSumme summe;
    const Planzeile* spitze = nullptr;
    for (const auto& z : m_plan->zeilen) {
        if (!z) continue;
        if (summe.Hinzu(z->gp, z->ergebnis)) spitze = &*z;
    }
    m_plan->summenKopf = SummenKopf(v);
    m_plan->summenFelder = SummenFelder(summe, spitze, v, f);
    m_fehler = std::move(fehler);
    m_veraltet = false;
    endResetModel();
}

void TagesplanModell::PlanVerwerfen() {
    beginResetModel();
    m_plan.reset();
    m_fehler.clear();
    m_veraltet = false;
    endResetModel();
}

void TagesplanModell::SetzeVeraltet(bool veraltet) {
    if (m_veraltet == veraltet) return;
    m_veraltet = veraltet;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::vector<Planzeile> TagesplanModell::Planzeilen() const {
    std::vector<Planzeile> z;
    if (!m_plan) return z;
    for (const auto& p : m_plan->zeilen)
        if (p) z.push_back(*p);
    return z;
}

std::string TagesplanModell::Csv() const {
    if (!m_plan) return {};
    return PlanCsv(Planzeilen(), AusgabeTrenner(m_trenner), m_plan->vorgabe, m_plan->format, m_bom);
}

}  // namespace telidor::ui::tagesplan
