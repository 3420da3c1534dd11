// The table of the day-planning window: the forecast's cells, which the user
// edits, pastes into or loads, beside the plan of every interval and the
// totals row. A row that cannot be planned keeps its cells, marked, with the
// reason as the tooltip; results of inputs changed since are shown greyed.
// Below the plan the totals row and the row of the busiest interval.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "ui/tagesplanung/planeingabe.h"

namespace telidor::ui::tagesplan {

class TagesplanModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TagesplanModell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // --- The forecast ------------------------------------------------------
    void Laden(Prognose p);
    const std::vector<Prognosezeile>& Zeilen() const { return m_zeilen; }
    char Trenner() const { return m_trenner; }
    // Cells written from (row, column) on, rows added as needed.
    void Einfuegen(int zeile, int spalte, const std::vector<std::vector<std::string>>& zellen);
    void ZellenLeeren(const QModelIndexList& zellen);
    void ZeilenLoeschen(std::vector<int> zeilen);
    // The table as before its last change by the user (typed, pasted,
    // cleared, rows removed, loaded); false when there is none to take back.
    bool Zuruecknehmen();
    bool KannZuruecknehmen() const { return !m_vorher.empty(); }
    // Nothing left to take back (after Reset).
    void Vergessen();
    // The chosen cells as a spreadsheet takes them: the header of the chosen
    // columns, then one line per chosen row, cells by tabs, as shown.
    QString Kopie(const QModelIndexList& zellen) const;
    // The main window's inputs, shown greyed in the cells a row leaves empty.
    void SetzeVorgabe(const GrundparameterTexte& t);

    // --- The plan ----------------------------------------------------------
    struct Fehler {
        int zeile;   // index into Zeilen()
        int spalte;  // -1: the whole row
        QString text;
    };
    // A finished plan: the planned rows (by index into Zeilen()) in order,
    // the refused rows, the target it was planned for.
    void SetzePlan(std::vector<std::pair<int, Planzeile>> geplant, std::vector<Fehler> fehler,
                   const calc::PlanVorgabe& v, const calc::ZahlFormat& f);
    void PlanVerwerfen();
    void SetzeVeraltet(bool veraltet);
    bool Veraltet() const { return m_veraltet; }
    bool HatPlan() const { return m_plan.has_value(); }
    const std::vector<Fehler>& FehlerListe() const { return m_fehler; }
    // The rows below the plan: the totals and the busiest interval; -1
    // without a plan.
    int SummenZeile() const;
    int SpitzenZeile() const;
    // The plan as the command line writes it; empty without a plan.
    std::string Csv() const;
    std::vector<Planzeile> Planzeilen() const;
    const calc::PlanVorgabe* Vorgabe() const { return m_plan ? &m_plan->vorgabe : nullptr; }

signals:
    // A cell's text changed by the user (typed, pasted, cleared, row removed).
    void eingabeGeaendert();

private:
    struct Plan {
        calc::PlanVorgabe vorgabe;
        calc::ZahlFormat format;
        std::vector<std::optional<Planzeile>> zeilen;  // by input row
        // Each planned row's fields as shown, formatted when first asked for
        // (empty until then): the table asks for every cell of a row, and
        // fitting the columns after a plan for those of a thousand rows.
        mutable std::vector<std::vector<std::string>> felder;  // by input row
        std::vector<std::string> kopf;                  // the result columns' captions
        std::vector<std::string> summenKopf, summenFelder;
    };
    int ErgebnisSpalten() const;
    int SummenIndex(int spalte) const;  // into the totals row's fields; -1: none
    int SpitzenIndex(int spalte) const;  // the same for the busiest interval's row
    const Fehler* FehlerIn(int zeile) const;
    QVariant Anzeige(int zeile, int spalte) const;
    void Renummerieren();
    // Keeps the table as it is, for Zuruecknehmen.
    void Merken();

    std::vector<Prognosezeile> m_zeilen;
    char m_trenner = '\t';
    bool m_bom = false;
    GrundparameterTexte m_vorgabe;
    std::optional<Plan> m_plan;
    std::vector<Fehler> m_fehler;
    bool m_veraltet = false;
    struct Stand {
        std::vector<Prognosezeile> zeilen;
        char trenner;
        bool bom;
    };
    std::vector<Stand> m_vorher;  // the latest last
};

}  // namespace telidor::ui::tagesplan
