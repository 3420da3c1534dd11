/*
 * Turns calculator values into QJsonValue: absent or non-finite numbers and absent texts become
 * JSON null, texts are read as UTF-8, and JsonKompakt prints an object as one compact line.
 */
#include "tools/telidor-calc/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace telidor::tool {

// NaN and infinity have no JSON number form, hence null instead.
QJsonValue JsonZahl(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null); }

QJsonValue JsonZahl(const std::optional<double>& v) { return v ? JsonZahl(*v) : QJsonValue(QJsonValue::Null); }

QJsonValue JsonGanz(std::int64_t v) { return QJsonValue(static_cast<qint64>(v)); }

QJsonValue JsonText(const std::string& s) {
    return QJsonValue(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
}

QJsonValue JsonText(const std::optional<std::string>& s) { return s ? JsonText(*s) : QJsonValue(QJsonValue::Null); }

QJsonValue JsonTexte(const std::vector<std::string>& v) {
    QJsonArray a;
    for (const auto& s : v) a.append(JsonText(s));
    return a;
}

std::string JsonKompakt(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace telidor::tool
