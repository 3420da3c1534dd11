// The help viewer's window: the help file's contents list on the left, the
// chosen page on the right. Pages, pictures and style sheets come straight out
// of the compiled file; links to other pages stay inside it, web links open in
// the browser. "Zurück" and "Vorwärts" (Alt+Left, Alt+Right, and two buttons
// of the tool bar) go through the pages shown, as in a web browser.
#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <memory>

#include "tools/telidor-help/chm_datei.h"

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

namespace telidor::hilfe {

// Addresses of pages inside the file: chm:///fenster/Seite.htm
inline constexpr char kSchema[] = "chm";

class Seitenansicht : public QTextBrowser {
    Q_OBJECT
public:
    explicit Seitenansicht(QWidget* parent = nullptr);
    void SetzeDatei(const ChmDatei* datei) { m_datei = datei; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ChmDatei* m_datei = nullptr;
};

class HilfeFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit HilfeFenster(QWidget* parent = nullptr);
    ~HilfeFenster() override;

    // Opens the help file; false when it cannot be read.
    bool DateiOeffnen(const QString& pfad);

    // Shows the topic's page ("::fenster\Name.htm"); an empty topic shows the
    // first page of the contents list. False when the file has no such page.
    bool ThemaZeigen(const QString& thema);

    QUrl AktuelleSeite() const;

private:
    void SeiteZeigen(const QUrl& adresse);
    // Title and contents list follow the page shown, however it was reached.
    void SeiteGewechselt(const QUrl& adresse);
    void InhaltMarkieren(const QString& pfad);
    void Verknuepfung(const QUrl& adresse);

    std::unique_ptr<ChmDatei> m_datei;
    QTreeWidget* m_inhalt = nullptr;
    Seitenansicht* m_seite = nullptr;
    QAction* m_zurueck = nullptr;
    QAction* m_vorwaerts = nullptr;
};

QUrl SeitenAdresse(const QString& pfad);

}  // namespace telidor::hilfe
