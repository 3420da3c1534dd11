// The calculator's JSON: values for QJsonObject, and one object per line.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <string>
#include <vector>

namespace telidor::tool {

// A number at full precision (it reads back as the same double); null when
// it is not finite or not there.
QJsonValue JsonZahl(double v);
QJsonValue JsonZahl(const std::optional<double>& v);
// A whole number.
QJsonValue JsonGanz(std::int64_t v);
// A UTF-8 text; null when not there.
QJsonValue JsonText(const std::string& s);
QJsonValue JsonText(const std::optional<std::string>& s);
QJsonValue JsonTexte(const std::vector<std::string>& v);

// The object as compact UTF-8 text, without a line end.
std::string JsonKompakt(const QJsonObject& o);

}  // namespace telidor::tool
