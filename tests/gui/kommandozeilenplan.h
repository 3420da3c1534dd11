// The command line's plan of a forecast in quarter hours under the worked
// example's base parameters, which the day-planning window must equal row by
// row and byte for byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <sstream>
#include <string>
#include <vector>

#include "tests/beispielparameter.h"
#include "tools/telidor-calc/cli.h"

namespace telidor::testhilfe {

// The plan as `telidor-calc plan` writes it, with these targets.
inline QByteArray Kommandozeilenplan(const QString& csv, const std::vector<std::string>& ziele) {
    std::vector<std::string> a = {"--locale",    "de_DE",   "plan",     "--csv", csv.toStdString(),
                                  "--intervall", "15 Min.", "--anzahl", testdaten::kAnzahlText};
    for (const std::string& o : testdaten::BeispielOptionen()) a.push_back(o);
    a.insert(a.end(), ziele.begin(), ziele.end());
    std::ostringstream out, err;
    if (tool::TelidorCalc(a, out, err) != 0) qWarning("%s", err.str().c_str());
    return QByteArray::fromStdString(out.str());
}

// The plan rows of such a plan (between the header and the empty line).
inline QStringList ZeilenDesPlans(const QByteArray& csv) {
    QStringList z = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
    const int ende = static_cast<int>(z.indexOf(QString()));
    return z.mid(1, ende - 1);
}

}  // namespace telidor::testhilfe
