// The further targets of the day-planning window: rows of a kind and a value
// below the first target, each met together with it by the smallest count
// ("Service Level" at least 80 % and "Max. Auslastung" at most 85 %).
// "Weiteres Ziel" adds a row, each row's "Entfernen" removes it; the rows are
// numbered from 2 in their objectNames (cmbZiel2, txtZielWert2, …) and
// accessible names, the first target being the window's own row.
#pragma once

#include <QWidget>
#include <vector>

#include "params/tagesplanungpar_file.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace telidor::ui::tagesplan {

class ZielListe : public QWidget {
    Q_OBJECT
public:
    explicit ZielListe(QWidget* parent);

    void Setzen(const std::vector<datafiles::TagesplanungZiel>& ziele);
    std::vector<datafiles::TagesplanungZiel> Ziele() const;

signals:
    // A row added, removed or changed by the user.
    void geaendert();
    // Enter in a value box.
    void planen();

private:
    struct Zeile {
        QComboBox* art;
        QLabel* bedingung;
        QLineEdit* wert;
        QLabel* einheit;
        QPushButton* entfernen;
    };
    void Hinzufuegen(const datafiles::TagesplanungZiel& z);
    void Entfernen(QPushButton* knopf);
    // Names, captions and grid places of the rows after one was removed.
    void Ordnen();
    static void ArtGewaehlt(const Zeile& z);

    QGridLayout* m_raster = nullptr;
    QPushButton* m_cmdHinzufuegen = nullptr;
    std::vector<Zeile> m_zeilen;
};

}  // namespace telidor::ui::tagesplan
