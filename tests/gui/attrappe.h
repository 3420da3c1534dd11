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
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/meldung.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"

namespace telidor::testhilfe {

using ui::Anwendung;
using ui::Fenster;
using ui::FensterAnschluss;

using ui::kAlleFenster;

inline QString FensterText(Fenster f) {
    const std::string_view n = ui::FensterName(f);
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

// A registered window that logs every hook as "Name.Hook" and, for the three
// calculation windows, closes as they do: clears its opened flag and frees its
// slot.
class Attrappe {
public:
    Attrappe(Anwendung& app, Fenster f, std::shared_ptr<QStringList> log) : m_app(app), m_fenster(f), m_log(std::move(log)) {
        const QString n = FensterText(f);
        FensterAnschluss a;
        a.Platzieren = [this](int l, int t) {
            Log(QStringLiteral("Platzieren"));
            if (!widget) widget = new QWidget;
            links = l;
            oben = t;
            platform::PlatziereFenster(widget, l, t);
        };
        a.Anzeigen = [this] {
            Log(QStringLiteral("Anzeigen"));
            if (!widget) widget = new QWidget;
            widget->show();
        };
        a.VorOeffnen = [this] {
            Log(QStringLiteral("VorOeffnen"));
            caption = QStringLiteral("Kosten eines TSR pro Stunde (") + m_app.WaehrungsSymbol + QStringLiteral("):");
        };
        a.DateiLesen = [this] { Log(QStringLiteral("DateiLesen")); };
        a.DateiSchreiben = [this](bool erzwingen) {
            Log(erzwingen ? QStringLiteral("DateiSchreiben(erzwungen)") : QStringLiteral("DateiSchreiben"));
        };
        a.InitializeData = [this] { Log(QStringLiteral("InitializeData")); };
        a.InitializeSettings = [this] { Log(QStringLiteral("InitializeSettings")); };
        a.ErgebnisseLeeren = [this] { Log(QStringLiteral("ErgebnisseLeeren")); };
        a.FolgebefehleSperren = [this] { Log(QStringLiteral("FolgebefehleSperren")); };
        a.RechnenFreigeben = [this](bool ja) {
            freigegeben = ja;
            Log(QStringLiteral("RechnenFreigeben(%1)").arg(ja));
        };
        a.Schliessen = [this] {
            Log(QStringLiteral("Schliessen"));
            m_app.RechenfensterGeschlossen(m_fenster);
            delete widget;
        };
        a.GrafikZeichnen = [this] { Log(QStringLiteral("GrafikZeichnen")); };
        a.GrafikOeffnen = [this](std::int32_t punkt) { Log(QStringLiteral("GrafikOeffnen(%1)").arg(punkt)); };
        a.GrafikOptOeffnen = [this](const ui::OptimumStand& o) {
            Log(QStringLiteral("GrafikOptOeffnen(%1)").arg(o.TSROpt));
        };
        a.ErgebnisseErlangZeigen = [this](std::int32_t n, const QWidget*, ui::ErlangQuelle quelle) {
            Log(QStringLiteral("ErgebnisseErlangZeigen(%1,%2)").arg(n).arg(static_cast<int>(quelle)));
        };
        app.Anschliessen(f, std::move(a));
    }
    ~Attrappe() { delete widget; }

    int Anzahl(const QString& hook) const { return m_eigene.count(hook); }

    QPointer<QWidget> widget;
    int links = -1;
    int oben = -1;
    bool freigegeben = false;
    QString caption;

private:
    void Log(const QString& hook) {
        m_eigene << hook;
        if (m_log) m_log->append(FensterText(m_fenster) + QLatin1Char('.') + hook);
    }

    Anwendung& m_app;
    Fenster m_fenster;
    std::shared_ptr<QStringList> m_log;
    QStringList m_eigene;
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
    FrischesVerzeichnis() : m_alt(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~FrischesVerzeichnis() { QDir::setCurrent(m_alt); }
    QString Pfad() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_alt;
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
    auto* box = fenster->findChild<QLineEdit*>(name);
    QVERIFY2(box, qPrintable(name));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

}  // namespace telidor::testhilfe
