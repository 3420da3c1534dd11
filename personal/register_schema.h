// The register's tables and how a file of each earlier schema version is
// brought up to the current one. The version stands in the file's
// `PRAGMA user_version`; 0 is a new, empty file.
#pragma once

#include <string>
#include <vector>

namespace telidor::personal::schema {

// The statements that make version n + 1 from version n; step 0 makes
// version 1 in an empty file.
const std::vector<std::vector<std::string>>& Schritte();
// The version this program writes: the number of steps.
int Version();

// A table and the columns this program reads from it.
struct Tabelle {
    std::string name;
    std::vector<std::string> spalten;
};
const std::vector<Tabelle>& Tabellen();

}  // namespace telidor::personal::schema
