// What the register's source files share: statements that throw a
// RegisterFehler naming the file, and a write transaction.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "register.h"

namespace telidor::personal::intern {

QSqlDatabase Datenbank(const Ort& ort);
// The message for a failed statement: a lock held past the wait, a damaged
// file, or SQLite's own text; `was` says what was being done.
RegisterFehler Fehler(const Ort& ort, const QSqlError& e, const QString& was);
// Prepares and runs `sql` with `werte` bound in order.
QSqlQuery Fuehre(const Ort& ort, const QString& sql, const QVariantList& werte = {});

// BEGIN IMMEDIATE: the write lock is taken (or waited for) at the start, so
// that a transaction never fails half-way for another program's lock. Without
// Abschliessen the transaction is rolled back.
class Transaktion {
public:
    explicit Transaktion(const Ort& ort);
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;
    void Abschliessen();

private:
    const Ort& m_ort;
    bool m_offen = true;
};

}  // namespace telidor::personal::intern
