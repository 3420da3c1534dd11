// The cost/benefit optimisation: frmOptimize, "Kosten/Nutzen Optimierung",
// and frmGrenzwert, "Grenzwerte im Optimum".
//
// What outlives the two widgets lives here: the state of the last search
// (which the marginal values and the cost/benefit graph read), the two input
// texts while the window is closed, and the currency its captions were last
// built with. The main window opens, clears, resets and closes both windows
// through the roles registered here; the widgets tell what the user does by
// their signals.
#pragma once

#include <QPointer>
#include <QString>

#include "calc/optimum.h"
#include "params/optpar_file.h"
#include "ui/app/rollen.h"

namespace telidor::ui {

class Anwendung;
class FrmGrenzwert;
class FrmOptimize;

class Optimierung final : public Rechenfenster {
public:
    explicit Optimierung(Anwendung& app);
    // The program is going: the widgets go without their closing handling.
    ~Optimierung();
    Optimierung(const Optimierung&) = delete;
    Optimierung& operator=(const Optimierung&) = delete;

    // --- frmOptimize's role ----------------------------------------------
    // Opening, before the base parameters are checked: the captions in the
    // currency chosen now.
    void VorOeffnen() override;
    void Platzieren(int links, int oben) override;
    // Opening, last: "Berechne" as the two texts allow, then shown.
    void Anzeigen() override;
    // OptPar.dat into the two inputs. Setting them is no key release: the
    // results and the commands stay as they are.
    void DateiLesen() override;
    // OptPar.dat from the two inputs, while the main window counts the window
    // as opened (or when Reset asks for it).
    void DateiSchreiben(bool erzwingen) override;
    void InitializeData() override;
    // A base parameter changed: the seven results go.
    void ErgebnisseLeeren() override;
    // A base parameter changed: the two follow-on buttons (not their menu
    // items) are disabled.
    void FolgebefehleSperren() override;
    // Whether every base parameter is a number: "Berechne" follows; while
    // one is not, the follow-on menu items are disabled too.
    void RechnenFreigeben(bool numerisch) override;
    void Schliessen() override;

    // --- frmGrenzwert's role ----------------------------------------------
    class Grenzwert final : public GrenzwertRolle {
    public:
        explicit Grenzwert(Optimierung& o) : m_o(o) {}
        // Empties the marginal values; the window stays open.
        void ErgebnisseLeeren() override;
        void Schliessen() override;

    private:
        Optimierung& m_o;
    };
    Grenzwert& GrenzwertRolle() { return m_grenzwertRolle; }

private:
    FrmOptimize& Widget();
    FrmGrenzwert& GrenzwertWidget();

    // The two input texts: those in the boxes while the window is open,
    // those kept from it while it is closed.
    datafiles::OptParDaten Texte() const;
    void TexteSetzen(const datafiles::OptParDaten& texte);

    void CheckEntryOptimize();
    void TasteLosgelassen();
    void Berechne();
    void Grenzwerte();
    void GrafikOpt();
    void Entladen();

    Anwendung& m_app;
    // The public members: the state of the last completed search.
    calc::Optimierung m_stand;
    datafiles::OptParDaten m_texte;
    QString m_waehrung = QStringLiteral("€");
    QPointer<FrmOptimize> m_optimize;
    QPointer<FrmGrenzwert> m_grenzwert;
    Grenzwert m_grenzwertRolle{*this};
};

// Registers frmOptimize and frmGrenzwert with the application object.
void OptimierungAnschliessen(Anwendung& app);

}  // namespace telidor::ui
