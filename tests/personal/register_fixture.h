// A temporary folder for register files, and a plain SQLite connection beside
// the register's to look into a file or to hold it locked as another program would.
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "personal/register.h"
#include "tests/tool/dateiordner.h"

namespace telidor::personal::test {

class RegisterOrdner : public tool::test::DateiOrdner {
protected:
    QString Datenbank(const std::string& name = "Telidor.sqlite") { return QString::fromStdString(Pfad(name)); }

    // A connection of its own to `pfad`, closed and removed with the test.
    QSqlDatabase Fremd(const QString& pfad) {
        const QString name = QStringLiteral("fremd_%1").arg(m_fremde.size());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        EXPECT_TRUE(db.open());
        m_fremde.push_back(name);
        return db;
    }
    static QVariant Wert(QSqlDatabase db, const QString& sql) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0) : QVariant();
    }
    static QByteArray Bytes(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void TearDown() override {
        for (const auto& name : m_fremde) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }

private:
    std::vector<QString> m_fremde;
};

}  // namespace telidor::personal::test
