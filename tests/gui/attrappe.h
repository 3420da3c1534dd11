// Stand-ins for the windows that plug into the main window, and recorders for
// message boxes: the GUI tests watch through them what the main window asks of
// the other windows, in which order.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/meldung.h"
#include "platform/twips.h"
#include "tests/gui/finde.h"
#include "tests/stuetze/frischer_ordner.h"
#include "ui/app/anwendung.h"
#include "ui/tagesplanung/anschluss.h"

namespace telidor::testhilfe {

using ui::Anwendung;
using ui::Fenster;

using ui::kAlleFenster;

inline QString FensterText(Fenster f) {
    const std::string_view n = ui::FensterName(f);
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

// A registered window that fills every role, logs each duty asked of it as
// "Name.Duty" and, for the three calculation windows, closes as they do:
// clears its opened flag and frees its slot.
class Attrappe : public ui::LeistungsRolle,
                 public ui::GrenzwertRolle,
                 public ui::ErlangRolle,
                 public ui::GrafikRolle,
                 public ui::GrafikOptRolle,
                 public ui::SchaetzRolle,
                 public ui::AboutRolle,
                 public ui::WeiteresFenster {
public:
    Attrappe(Anwendung& app, Fenster f, std::shared_ptr<QStringList> log)
        : m_app(app), m_fenster(f), m_name(FensterText(f)), m_log(std::move(log)) {
        Anschliessen(app, f);
    }
    // A further window named `name`, shown by the menu command `befehl`; the
    // caller keeps it.
    Attrappe(Anwendung& app, const ui::Menuebefehl& befehl, QString name, std::shared_ptr<QStringList> log)
        : m_app(app), m_fenster(Fenster::Weitere), m_name(std::move(name)), m_log(std::move(log)) {
        app.Hinzufuegen(std::shared_ptr<Attrappe>(this, [](Attrappe*) {}), befehl);
    }
    virtual ~Attrappe() { delete widget; }
    Attrappe(const Attrappe&) = delete;
    Attrappe& operator=(const Attrappe&) = delete;

    void Platzieren(int l, int t) override {
        Log(QStringLiteral("Platzieren"));
        if (!widget) widget = new QWidget;
        links = l;
        oben = t;
        platform::PlatziereFenster(widget, l, t);
    }
    void Anzeigen() override {
        Log(QStringLiteral("Anzeigen"));
        if (!widget) widget = new QWidget;
        widget->show();
    }
    void VorOeffnen() override {
        Log(QStringLiteral("VorOeffnen"));
        caption = QStringLiteral("Kosten eines TSR pro Stunde (") + m_app.WaehrungsSymbol + QStringLiteral("):");
    }
    void DateiLesen() override { Log(QStringLiteral("DateiLesen")); }
    void DateiSchreiben(bool erzwingen) override {
        Log(erzwingen ? QStringLiteral("DateiSchreiben(erzwungen)") : QStringLiteral("DateiSchreiben"));
    }
    void InitializeData() override { Log(QStringLiteral("InitializeData")); }
    void InitializeSettings() override { Log(QStringLiteral("InitializeSettings")); }
    void ErgebnisseLeeren() override { Log(QStringLiteral("ErgebnisseLeeren")); }
    void FolgebefehleSperren() override { Log(QStringLiteral("FolgebefehleSperren")); }
    void RechnenFreigeben(bool ja) override {
        freigegeben = ja;
        Log(QStringLiteral("RechnenFreigeben(%1)").arg(ja));
    }
    void Schliessen() override {
        if (beimSchliessen) beimSchliessen();
        Log(QStringLiteral("Schliessen"));
        if (m_fenster != Fenster::Weitere) m_app.RechenfensterGeschlossen(m_fenster);
        delete widget;
    }
    void GrafikZeichnen() override { Log(QStringLiteral("GrafikZeichnen")); }
    void GrafikOeffnen(std::int32_t punkt) override { Log(QStringLiteral("GrafikOeffnen(%1)").arg(punkt)); }
    void GrafikOptOeffnen(const ui::OptimumStand& o) override {
        Log(QStringLiteral("GrafikOptOeffnen(%1)").arg(o.TSROpt));
    }
    void ErgebnisseErlangZeigen(std::int32_t n, const QWidget*, ui::ErlangQuelle quelle) override {
        Log(QStringLiteral("ErgebnisseErlangZeigen(%1,%2)").arg(n).arg(static_cast<int>(quelle)));
    }

    int Anzahl(const QString& hook) const { return m_eigene.count(hook); }

    QPointer<QWidget> widget;
    int links = -1;
    int oben = -1;
    bool freigegeben = false;
    QString caption;
    // Run first when the window is asked to close.
    std::function<void()> beimSchliessen;

private:
    // Registers the stand-in under its name, in the role the name asks for.
    void Anschliessen(Anwendung& app, Fenster f) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((f == static_cast<Fenster>(I) ? app.Anschliessen<static_cast<Fenster>(I)>(*this) : void()), ...);
        }(std::make_index_sequence<ui::kFensterAnzahl>{});
    }

    void Log(const QString& hook) {
        m_eigene << hook;
        if (m_log) m_log->append(m_name + QLatin1Char('.') + hook);
    }

    Anwendung& m_app;
    Fenster m_fenster;
    QString m_name;
    std::shared_ptr<QStringList> m_log;
    QStringList m_eigene;
};

// Stand-ins for every window, for tests of the main window alone; the day
// plan's stand-in is the one further window, with the day plan's command.
struct AlleAttrappen {
    AlleAttrappen(Anwendung& app, std::shared_ptr<QStringList> log = nullptr) {
        for (Fenster f : kAlleFenster) fenster.push_back(std::make_unique<Attrappe>(app, f, log));
        tagesplanung = std::make_unique<Attrappe>(app, ui::kTagesplanungBefehl, QStringLiteral("Tagesplanung"), log);
    }
    Attrappe& Von(Fenster f) { return *fenster[static_cast<std::size_t>(f)]; }
    std::vector<std::unique_ptr<Attrappe>> fenster;
    std::unique_ptr<Attrappe> tagesplanung;
};

// Records every message box instead of showing it, and answers OK.
class MeldungsRekorder {
public:
    MeldungsRekorder() {
        m_alt = platform::SetzeMeldungsAnzeige([this](QWidget*, const platform::Meldung& m) { meldungen << m; });
    }
    ~MeldungsRekorder() { platform::SetzeMeldungsAnzeige(m_alt); }
    QList<platform::Meldung> meldungen;

private:
    platform::MeldungsAnzeige m_alt;
};

// A fresh, empty current directory for one test function.
class FrischesVerzeichnis {
public:
    QString Pfad() const { return QString::fromStdString(m_ordner.Ordner().string()); }

private:
    teststuetze::FrischerOrdner m_ordner{teststuetze::FrischerOrdner::Wechsel::hinein};
};

// The bytes of a data file in the current directory; "(fehlt)" when there is
// none, so that a missing file differs from an empty one in a failed compare.
inline QByteArray Dateiinhalt(const char* name) {
    QFile f{QLatin1String(name)};
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// Replaces the text of an input box the way a user does: select all, delete,
// type the new text.
inline void Tippen(QWidget* fenster, const QString& name, const QString& text) {
    auto* box = Finde<QLineEdit*>(fenster, name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

}  // namespace telidor::testhilfe
