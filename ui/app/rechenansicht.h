// The widget of a calculation window that works on one count of TSRs
// ("Berechne Performance", "Plane Personalbedarf"): its frame, its menus
// "Fenster", "Ausführen" and "Hilfe", its three commands (the calculation,
// "Vergleich mit Erlang C" and "Performance Grafik", each a button with a menu
// entry) and the rules they follow, the result boxes that clearing empties,
// and the closing handling, run once.
#pragma once

#include <QMainWindow>
#include <array>
#include <initializer_list>
#include <vector>

#include "calc/leistung.h"

class QAction;
class QLabel;
class QPushButton;

namespace telidor::ui {

class Rechenansicht : public QMainWindow {
    Q_OBJECT
public:
    // The results emptied.
    void ErgebnisseLeeren();
    // The comparison command (not its menu entry) disabled.
    void VergleichKnopfSperren();
    // The calculation command and its menu entry.
    void BerechnenFreigeben(bool frei);
    // The calculation and graph commands follow the main window's inputs;
    // while they are not numbers, the comparison's menu entry is disabled too.
    void RechnenFreigeben(bool numerisch);

signals:
    // The window closes, by its close box, its menu or its owner; sent once.
    void geschlossen();

protected:
    // What names the window: its objectName, title, the objectName of its
    // calculation's menu entry and its help topic.
    struct Art {
        const char* name;
        const char* titel;
        const char* berechnungsEintrag;
        const char* hilfethema;
    };
    Rechenansicht(QWidget* parent, const Art& art);
    // Input boxes lose the focus while the window is taken down; their
    // handlers belong to the part of the window that is gone by then.
    ~Rechenansicht() override;

    // Geometry in twips that both windows share: the area below the menu, and
    // the frame "Ergebnisse" across it with two columns of captions and
    // outputs (left edges inside the frame).
    static constexpr int kBreite = 4710;
    static constexpr int kHoehe = 3495;
    static constexpr int kRahmenLinks = 120;
    static constexpr int kRahmenBreite = 4395;
    static constexpr int kLinksCaption = 30;
    static constexpr int kLinksAusgabe = 1080;
    static constexpr int kRechtsCaption = 1890;
    static constexpr int kRechtsAusgabe = 3540;
    static constexpr int kAusgabeBreite = 735;

    // The output boxes of the six metrics.
    struct Kennzahlfelder {
        QLabel* SL;
        QLabel* LC;
        QLabel* OCC;
        QLabel* TKLD;
        QLabel* ASA;
        QLabel* P0;
    };

    // The frame "Ergebnisse", named `name`, from `oben` down `hoehe` twips.
    QWidget* Ergebnisrahmen(QWidget* flaeche, const char* name, int oben, int hoehe);

    // Where the six metrics lie in the frame: the tops of its four rows and
    // the outputs' height; service level and lost calls in the left column
    // from row `linksAb`, occupancy and trunk load in the right column, the
    // mean wait in the right column's third row with its caption from
    // `asaCaptionLinks`, the probability of waiting across the bottom row.
    struct Kennzahllage {
        std::array<int, 4> zeilenOben;
        int ausgabeHoehe;
        int linksAb;
        int asaCaptionLinks;
    };
    // One result row in row `zeile`: its caption `caption` from
    // `captionLinks`, its output `ausgabe` at `ausgabeLinks`.
    QLabel* Ergebniszeile(QWidget* rahmen, const Kennzahllage& lage, int zeile, int captionLinks, int ausgabeLinks,
                          const char* caption, const QString& text, const char* ausgabe);
    // The six metrics' rows, their controls named "conOut<metric><suffix>"
    // and "lblOut<metric><suffix>" (such as conOutSLPerf, lblOutSLPerf).
    Kennzahlfelder Kennzahlzeilen(QWidget* rahmen, const Kennzahllage& lage, const char* suffix,
                                  const calc::KennzahlBeschriftungen& texte);

    // Run by the window once its controls are built: the menus, the three
    // command buttons with their menu entries, the metrics' boxes and any
    // `weitere` result box that clearing empties, the size. "Berechne"
    // becomes the default button.
    void Einrichten(QPushButton* berechnen, QPushButton* vergleich, QPushButton* grafik, const Kennzahlfelder& felder,
                    std::initializer_list<QLabel*> weitere = {});

    // The six metrics into their boxes.
    void KennzahlenZeigen(const calc::KennzahlTexte& texte);

    // The commands, by button or menu entry.
    virtual void Berechnen() = 0;
    virtual void Vergleichen() = 0;
    virtual void GrafikZeigen() = 0;
    // "Schließen" of the menu "Fenster": this window.
    virtual void MenueSchliessen();

    // The comparison, button and menu entry.
    void VergleichFreigeben(bool frei);

    void closeEvent(QCloseEvent* event) override;

private:
    Art m_art;
    bool m_geschlossen = false;
    QPushButton* m_cmdBerechnen = nullptr;
    QPushButton* m_cmdVergleich = nullptr;
    QPushButton* m_cmdGrafik = nullptr;
    Kennzahlfelder m_kennzahlen{};
    std::vector<QLabel*> m_ergebnisse;
    QAction* m_mnuCloseWindow = nullptr;
    QAction* m_mnuBerechnen = nullptr;
    QAction* m_mnuGrafik = nullptr;
    QAction* m_mnuVglErlangC = nullptr;
};

}  // namespace telidor::ui
