/*
 * Keeps the chosen QLocale in one function-local static, set to the system locale on first use.
 * Numbers are read and display separators derived from it.
 */
#include "platform/regional.h"

#include <QLocale>
#include <QString>
#include <cmath>

namespace telidor::platform {

namespace {

QLocale& Region() {
    static QLocale region = QLocale::system();
    return region;
}

}  // namespace

bool SetzeRegion(const std::string& name) {
    const QLocale l(QString::fromStdString(name));
    // QLocale falls back to "C" for names it does not know.
    if (l.name() == QLatin1String("C") && name != "C" && name != "POSIX") return false;
    Region() = l;
    return true;
}

std::optional<double> LiesZahl(const std::string& text) {
    bool ok = false;
    const double v = Region().toDouble(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), &ok);
    // A text QLocale cannot parse, or one it parses to an infinity or NaN, yields nullopt.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

ZahlLeser Zahlleser() { return [](const std::string& t) { return LiesZahl(t); }; }

calc::ZahlFormat Zahlformat() {
    const QLocale& l = Region();
    calc::ZahlFormat f;
    f.dezimal = l.decimalPoint().toStdString();
    // The C locale writes numbers without grouping.
    f.gruppe = (l.numberOptions() & QLocale::OmitGroupSeparator) ? std::string() : l.groupSeparator().toStdString();
    f.minus = l.negativeSign().toStdString();
    return f;
}

}  // namespace telidor::platform
