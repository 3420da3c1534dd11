// One run of the calculator in this process, and its JSON output read back.
#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>
#include <string>
#include <vector>

#include "tools/telidor-calc/cli.h"

namespace telidor::tool::test {

struct Lauf {
    int code;
    std::string out, err;
};

inline Lauf Starte(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = TelidorCalc(args, out, err);
    return {code, out.str(), err.str()};
}

// In German notation ("--locale de_DE" before the arguments).
inline Lauf StarteAufDeutsch(std::vector<std::string> args) {
    args.insert(args.begin(), {"--locale", "de_DE"});
    return Starte(args);
}

inline QJsonObject Json(const std::string& text) {
    QJsonParseError fehler{};
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << text.substr(0, 300);
    return doc.object();
}

}  // namespace telidor::tool::test
