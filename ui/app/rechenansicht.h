// The widget of a calculation window that works on one count of TSRs
// ("Berechne Performance", "Plane Personalbedarf"): its frame, its menus
// "Fenster", "Ausführen" and "Hilfe", its three commands (the calculation,
// "Vergleich mit Erlang C" and "Performance Grafik", each a button with a menu
// entry) and the rules they follow, the result boxes that clearing empties,
// and the closing handling, run once.
#pragma once

#include <QMainWindow>
#include <initializer_list>
#include <vector>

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

    // Run by the window once its controls are built: the menus, the three
    // command buttons with their menu entries, the result boxes, the size of
    // the area below the menu in twips. "Berechne" becomes the default button.
    void Einrichten(QPushButton* berechnen, QPushButton* vergleich, QPushButton* grafik,
                    std::initializer_list<QLabel*> ergebnisse, int breite, int hoehe);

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
    std::vector<QLabel*> m_ergebnisse;
    QAction* m_mnuCloseWindow = nullptr;
    QAction* m_mnuBerechnen = nullptr;
    QAction* m_mnuGrafik = nullptr;
    QAction* m_mnuVglErlangC = nullptr;
};

}  // namespace telidor::ui
