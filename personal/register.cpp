#include "personal/register.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <atomic>

#include "personal/register_intern.h"
#include "personal/register_schema.h"

namespace telidor::personal {

namespace intern {

QSqlDatabase Datenbank(const Ort& ort) { return QSqlDatabase::database(ort.verbindung, false); }

RegisterFehler Fehler(const Ort& ort, const QSqlError& e, const QString& was) {
    const QString datei = QStringLiteral("\"%1\"").arg(ort.pfad);
    // SQLite's primary result code is the low byte of the extended one.
    switch (e.nativeErrorCode().toInt() & 0xff) {
        case 5:   // SQLITE_BUSY
        case 6:   // SQLITE_LOCKED
            return {QStringLiteral("%1 ist von einem anderen Programm gesperrt und war auch nach %2 s Warten nicht "
                                   "frei. Bitte das andere Programm schließen und es noch einmal versuchen.")
                        .arg(datei, QString::number(ort.wartezeitMs / 1000.0).replace(QLatin1Char('.'), QLatin1Char(',')))};
        case 11:  // SQLITE_CORRUPT
        case 26:  // SQLITE_NOTADB
            return {QStringLiteral("%1 ist beschädigt oder keine Telidor-Personaldatenbank (%2). Die Datei bleibt "
                                   "unverändert; bitte eine Sicherung zurückholen oder eine neue Datei anlegen.")
                        .arg(datei, e.databaseText())};
        case 8:   // SQLITE_READONLY
        case 14:  // SQLITE_CANTOPEN
            return {QStringLiteral("%1 lässt sich nicht schreiben: %2").arg(datei, e.databaseText())};
        default: break;
    }
    return {QStringLiteral("%1: %2 ging nicht: %3").arg(datei, was, e.text())};
}

QSqlQuery Fuehre(const Ort& ort, const QString& sql, const QVariantList& werte) {
    QSqlQuery q(Datenbank(ort));
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw Fehler(ort, q.lastError(), sql.section(QLatin1Char(' '), 0, 1));
    for (const QVariant& w : werte) q.addBindValue(w);
    if (!q.exec()) throw Fehler(ort, q.lastError(), sql.section(QLatin1Char(' '), 0, 1));
    return q;
}

Transaktion::Transaktion(const Ort& ort) : m_ort(ort) { Fuehre(ort, QStringLiteral("BEGIN IMMEDIATE")); }

Transaktion::~Transaktion() {
    if (!m_offen) return;
    QSqlQuery q(Datenbank(m_ort));
    q.exec(QStringLiteral("ROLLBACK"));
}

void Transaktion::Abschliessen() {
    Fuehre(m_ort, QStringLiteral("COMMIT"));
    m_offen = false;
}

}  // namespace intern

namespace {

using intern::Fuehre;

RegisterFehler Meldung(const QString& pfad, const QString& text) {
    return {QStringLiteral("\"%1\" %2").arg(pfad, text)};
}

RegisterFehler Beschaedigt(const QString& pfad, const QString& grund) {
    return Meldung(pfad, QStringLiteral("ist beschädigt oder keine Telidor-Personaldatenbank (%1). Die Datei bleibt "
                                        "unverändert; bitte eine Sicherung zurückholen oder eine neue Datei anlegen.")
                             .arg(grund));
}

unsigned Gross(const QByteArray& b, int stelle, int bytes) {
    unsigned n = 0;
    for (int i = 0; i < bytes; ++i) n = n << 8 | static_cast<unsigned char>(b[stelle + i]);
    return n;
}

// What can be told before SQLite opens the file: its kind, rights, and the
// header of a SQLite file, whose page count shows a file cut short.
void PruefeDatei(const QString& pfad) {
    const QFileInfo info(pfad);
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir()) throw Meldung(pfad, QStringLiteral("lässt sich nicht anlegen: den Ordner gibt es nicht"));
    if (!ordner.isWritable())
        throw Meldung(pfad, QStringLiteral("lässt sich nicht schreiben: der Ordner ist schreibgeschützt"));
    if (!info.exists()) return;
    if (info.isDir()) throw Meldung(pfad, QStringLiteral("ist ein Verzeichnis, keine Datenbank"));
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw Meldung(pfad, QStringLiteral("lässt sich nicht lesen: %1").arg(f.errorString()));
    if (!info.isWritable()) throw Meldung(pfad, QStringLiteral("lässt sich nicht schreiben: die Datei ist schreibgeschützt"));
    const QByteArray kopf = f.read(100);
    if (kopf.isEmpty()) return;  // an empty file becomes a new register
    if (!kopf.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        throw Beschaedigt(pfad, QStringLiteral("keine SQLite-Datei"));
    if (kopf.size() < 100) throw Beschaedigt(pfad, QStringLiteral("abgeschnitten nach %1 Bytes").arg(kopf.size()));
    const unsigned seite = Gross(kopf, 16, 2) == 1 ? 65536 : Gross(kopf, 16, 2);
    const unsigned seiten = Gross(kopf, 28, 4);
    // The page count is valid when written by the same change as the counter.
    // A writer that ended in the middle of a transaction leaves its journal
    // beside the file and may have written the new header before the pages
    // that lengthen the file: SQLite rolls that back when it opens the file,
    // and the integrity check after opening still judges what is left.
    const QFileInfo journal(pfad + QStringLiteral("-journal"));
    const bool offeneTransaktion = journal.exists() && journal.size() > 0;
    if (!offeneTransaktion && Gross(kopf, 92, 4) == Gross(kopf, 24, 4) && static_cast<qint64>(seite) * seiten > f.size())
        throw Beschaedigt(pfad, QStringLiteral("abgeschnitten: %1 von %2 Bytes")
                                    .arg(f.size())
                                    .arg(static_cast<qint64>(seite) * seiten));
}

int Zahl(const intern::Ort& ort, const QString& sql) {
    QSqlQuery q = Fuehre(ort, sql);
    return q.next() ? q.value(0).toInt() : 0;
}

// Brings the file to the current schema within one transaction; refuses a
// file of a newer program or of another application.
void Migriere(const intern::Ort& ort) {
    intern::Transaktion t(ort);
    const int version = Zahl(ort, QStringLiteral("PRAGMA user_version"));
    if (version > schema::Version())
        throw Meldung(ort.pfad, QStringLiteral("stammt von einer neueren Telidor-Version (Datenbankversion %1, dieses "
                                               "Programm kennt bis %2) und bleibt unverändert")
                                    .arg(version)
                                    .arg(schema::Version()));
    if (version == 0 && Zahl(ort, QStringLiteral("SELECT count(*) FROM sqlite_master")) > 0)
        throw Beschaedigt(ort.pfad, QStringLiteral("Tabellen ohne Versionsnummer"));
    if (version == schema::Version()) return;
    for (int v = version; v < schema::Version(); ++v)
        for (const auto& sql : schema::Schritte()[static_cast<std::size_t>(v)]) Fuehre(ort, QString::fromStdString(sql));
    Fuehre(ort, QStringLiteral("PRAGMA user_version = %1").arg(schema::Version()));
    t.Abschliessen();
}

void PruefeSchema(const intern::Ort& ort) {
    {
        QSqlQuery q = Fuehre(ort, QStringLiteral("PRAGMA quick_check"));
        if (q.next() && q.value(0).toString() != QLatin1String("ok")) throw Beschaedigt(ort.pfad, q.value(0).toString());
    }
    for (const auto& tabelle : schema::Tabellen()) {
        QSqlQuery q = Fuehre(ort, QStringLiteral("PRAGMA table_info(%1)").arg(QString::fromStdString(tabelle.name)));
        QStringList da;
        while (q.next()) da << q.value(1).toString();
        for (const auto& spalte : tabelle.spalten)
            if (!da.contains(QString::fromStdString(spalte)))
                throw Beschaedigt(ort.pfad, QStringLiteral("in der Tabelle %1 fehlt die Spalte %2")
                                                .arg(QString::fromStdString(tabelle.name), QString::fromStdString(spalte)));
    }
}

}  // namespace

Register Register::Oeffnen(const QString& pfad, int wartezeitMs) {
    static std::atomic<int> nummer{0};
    if (!QCoreApplication::instance())
        throw Meldung(pfad, QStringLiteral("lässt sich nicht öffnen: ohne Anwendungsobjekt lädt Qt den SQLite-Treiber nicht"));
    PruefeDatei(pfad);
    intern::Ort ort{pfad, QStringLiteral("telidor_register_%1").arg(++nummer), wartezeitMs};
    // The register owns the connection from here: a refusal below removes it again.
    Register r(ort);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ort.verbindung);
        if (!db.isValid())
            throw Meldung(pfad, QStringLiteral("lässt sich nicht öffnen: Qt fehlt der SQLite-Treiber (Paket libqt6sql6-sqlite)"));
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wartezeitMs));
        if (!db.open()) throw intern::Fehler(ort, db.lastError(), QStringLiteral("Öffnen"));
    }
    // A change is on the disk when its transaction ends; a killed program
    // leaves a journal that the next opening rolls back.
    Fuehre(ort, QStringLiteral("PRAGMA synchronous = FULL"));
    Migriere(ort);
    PruefeSchema(ort);
    return r;
}

Register::Register(Register&& r) noexcept : m_ort(std::move(r.m_ort)) { r.m_ort.verbindung.clear(); }

Register& Register::operator=(Register&& r) noexcept {
    if (this != &r) {
        Register alt(std::move(*this));
        m_ort = std::move(r.m_ort);
        r.m_ort.verbindung.clear();
    }
    return *this;
}

Register::~Register() {
    if (m_ort.verbindung.isEmpty()) return;
    QSqlDatabase::database(m_ort.verbindung, false).close();
    QSqlDatabase::removeDatabase(m_ort.verbindung);
}

}  // namespace telidor::personal
