// The tables of the roster window: an editable table of cell texts (the
// staff), the wishes as a grid person × day, and the roster as a grid with
// one colour per shift type, its pins and the wishes it does not keep, and
// the cover per day and shift below it.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dienstplan/bewertung.h"
#include "ui/dienstplan/dienstplaneingaben.h"

namespace telidor::ui::dienstplanung {

// The colour of shift type `s` in the grid and the legend, as the printout has it.
QColor Artfarbe(int s);

// Rows of cell texts under a fixed header. A change is checked with the
// whole table as it would be; a refused one is not taken and told by
// `abgelehnt` with the reason.
class TextModell : public QAbstractTableModel {
    Q_OBJECT
public:
    using Pruefung = std::function<std::string(const Zeilen&)>;
    TextModell(Zeile kopf, QObject* eltern);

    void SetzePruefung(Pruefung p) { m_pruefung = std::move(p); }
    const Zeilen& Zeilen_() const { return m_zeilen; }
    void SetzeZeilen(Zeilen z);
    // A new row with a name not yet in the first column ("Neu 1", …).
    void Anfuegen();
    void Entfernen(std::vector<int> zeilen);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& wert, int rolle) override;

signals:
    void abgelehnt(const QString& grund);
    void geaendert();

private:
    Zeile m_kopf;
    Zeilen m_zeilen;
    Pruefung m_pruefung;
};

// One wish cell: nothing, a fixed day off, or a shift wanted or not wanted.
struct Wunschzelle {
    enum class Art { keine, frei, an, aus } art = Art::keine;
    std::string schicht;  // an/aus: the shift type; empty: any shift
    long long gewicht = 1;
};

// The wishes of the period as a grid person × day. A cell cycles through
// nothing, frei, then an and aus for each shift type; its weight is set on
// its own. Wishes outside the period are kept as they came.
class WunschModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit WunschModell(QObject* eltern);

    void SetzeRahmen(std::vector<std::string> personen, std::vector<std::string> arten, int beginn, int tage);
    // The rows of the wish file (kWunschKopf), and back.
    void SetzeZeilen(const Zeilen& z);
    Zeilen Zeilen_() const;
    void Weiter(const QModelIndex& i);  // the next state of the cycle
    void SetzeGewicht(const QModelIndex& i, long long gewicht);
    Wunschzelle Zelle(int person, int tag) const;

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override;

signals:
    void geaendert();

private:
    std::vector<std::string> m_personen, m_arten;
    int m_beginn = 0, m_tage = 0;
    std::map<std::pair<std::string, int>, Wunschzelle> m_zellen;  // (name, date)
    Zeilen m_ausserhalb;  // wishes of other dates or unknown names, kept as rows
};

// The roster: a grid person × day with the shift type's name and colour, the
// pins in bold with a frame mark, and the cells whose wish is not kept in red.
class PlanModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PlanModell(QObject* eltern);

    void SetzePlan(const dienstplan::Problem& p, const dienstplan::Zuteilung& z);
    void Leeren();
    bool HatPlan() const { return !m_zuteilung.empty(); }
    const dienstplan::Zuteilung& Zuteilung() const { return m_zuteilung; }
    const std::vector<std::string>& Personen() const { return m_personen; }
    const std::vector<std::string>& ArtNamen() const { return m_arten; }
    int Beginn() const { return m_beginn; }
    int Tage() const { return m_tage; }
    // The pins by (person's name, date): the type's name, empty for off.
    const std::map<std::pair<std::string, int>, std::string>& Festlegungen() const { return m_fest; }
    void SetzeFestlegungen(std::map<std::pair<std::string, int>, std::string> f);
    // Pins the cell to `schicht` (empty: off); `std::nullopt` releases it.
    void Festlegen(const QModelIndex& i, const std::optional<std::string>& schicht);
    // The pins as rows of the pin file (kFestKopf), within the period.
    Zeilen FestZeilen() const;
    // The wishes not kept, as lines for the list under the grid.
    QStringList NichtErfuellt() const { return m_nichtErfuellt; }

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override;

signals:
    void festlegungenGeaendert();

private:
    std::vector<std::string> m_personen, m_arten;
    int m_beginn = 0, m_tage = 0;
    dienstplan::Zuteilung m_zuteilung;
    std::map<std::pair<int, int>, QString> m_wunsch;  // (person, day) → the wish not kept
    std::map<std::pair<std::string, int>, std::string> m_fest;
    QStringList m_nichtErfuellt;
};

// The cover under the roster: per shift type a row "Bedarf" and a row
// "Geplant", one column per day; a day short in red.
class AbdeckungModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AbdeckungModell(QObject* eltern);
    void SetzeAbdeckung(const std::vector<std::string>& arten, int beginn, int tage,
                        const std::vector<dienstplan::Abdeckung>& a);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override;

private:
    std::vector<std::string> m_arten;
    int m_beginn = 0, m_tage = 0;
    std::vector<int> m_bedarf, m_geplant;  // [type * tage + day]
};

// "Mo 04.01." for a date.
QString TagKopf(int tag);

}  // namespace telidor::ui::dienstplanung
