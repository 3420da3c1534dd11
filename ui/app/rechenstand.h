// The part of a calculation window that outlives its widget (Rechenansicht),
// for the windows that work on one count of TSRs: the widget created when the
// window is placed and gone once it closes, the duties that reach it only
// while it exists, its data file, and the closing handling.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/app/rechenansicht.h"

namespace telidor::ui {

// `Ansicht` is the window's widget (a Rechenansicht), `F` its name, `Rolle`
// the role it fills (Rechenfenster or one that adds services to it).
template <class Ansicht, Fenster F, class Rolle>
class Rechenstand : public Rolle {
    static_assert(std::is_base_of_v<Rechenansicht, Ansicht>);
    static_assert(std::is_base_of_v<Rechenfenster, Rolle>);

public:
    // Creates the widget when closed (its loading) and moves it to (left,
    // top) in twips.
    void Platzieren(int links, int oben) override {
        if (!m_fenster) {
            m_fenster = Erzeugen();
            QObject::connect(m_fenster, &Rechenansicht::geschlossen, m_fenster, [this] { Entladen(); });
        }
        platform::PlatziereFenster(m_fenster, links, oben);
    }
    // Shows the window (an open one comes to the front), first placed in the
    // first slot when it has no widget yet.
    void Anzeigen() override {
        if (!m_fenster) Platzieren(0, Anwendung::kSlotOben);
        VorAnzeigen(*m_fenster);
        m_fenster->show();
        m_fenster->raise();
        m_fenster->activateWindow();
    }
    // The inputs into the data file, while the main window counts the window
    // as opened or when `erzwingen` asks for it; a failed write is told.
    void DateiSchreiben(bool erzwingen) override {
        if (!erzwingen && !m_app.Geoeffnet(F)) return;
        if (!DateiSpeichern()) m_app.NichtGespeichert(QLatin1String(Dateiname()), m_fenster);
    }
    void ErgebnisseLeeren() override {
        if (m_fenster) m_fenster->ErgebnisseLeeren();
    }
    void FolgebefehleSperren() override {
        if (m_fenster) m_fenster->VergleichKnopfSperren();
    }
    void RechnenFreigeben(bool numerisch) override {
        if (m_fenster) m_fenster->RechnenFreigeben(numerisch);
    }
    // Closes the window as its title bar does.
    void Schliessen() override {
        if (m_fenster) m_fenster->close();
    }

    Ansicht* Widget() const { return m_fenster; }
    Anwendung& App() const { return m_app; }

protected:
    explicit Rechenstand(Anwendung& app) : m_app(app) {}
    ~Rechenstand() = default;

    // The widget of a window being placed, its inputs filled from what was
    // kept.
    virtual Ansicht* Erzeugen() = 0;
    // Run each time the window is shown.
    virtual void VorAnzeigen(Ansicht&) {}
    // The widget's inputs kept while it is gone.
    virtual void EingabenMerken() = 0;
    // The data file's name and its writing from the inputs.
    virtual const char* Dateiname() const = 0;
    [[nodiscard]] virtual bool DateiSpeichern() = 0;

    Anwendung& m_app;
    QPointer<Ansicht> m_fenster;

private:
    // The closing handling: the inputs kept, the data file written, the
    // opened flag and the slot released, the Erlang C results closed. From
    // here on the window counts as closed, though its widget is deleted only
    // once the closing event has been handled.
    void Entladen() {
        EingabenMerken();
        m_fenster = nullptr;
        DateiSchreiben(false);
        m_app.RechenfensterGeschlossen(F);
        m_app.Schliessen(Fenster::ErgebnisseErlang);
    }
};

}  // namespace telidor::ui
