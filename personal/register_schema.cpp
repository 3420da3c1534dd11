#include "register_schema.h"

namespace telidor::personal::schema {

const std::vector<std::vector<std::string>>& Schritte() {
    static const std::vector<std::vector<std::string>> schritte = {
        // Version 1: the staff, shift types and wishes as the cells of their
        // CSV files (the row number keeps their order), and the rosters
        // published per period, one row per person and day.
        {
            "CREATE TABLE personal (reihe INTEGER PRIMARY KEY, mitarbeiter TEXT NOT NULL, max_schichten TEXT NOT NULL,"
            " min_zeit TEXT NOT NULL, max_zeit TEXT NOT NULL, max_folgetage TEXT NOT NULL, min_folgetage TEXT NOT NULL,"
            " min_folgefrei TEXT NOT NULL, max_wochenenden TEXT NOT NULL, faehigkeiten TEXT NOT NULL)",
            "CREATE TABLE schichtarten (reihe INTEGER PRIMARY KEY, schicht TEXT NOT NULL, beginn TEXT NOT NULL,"
            " dauer TEXT NOT NULL, nicht_danach TEXT NOT NULL, faehigkeit TEXT NOT NULL)",
            "CREATE TABLE wuensche (reihe INTEGER PRIMARY KEY, mitarbeiter TEXT NOT NULL, tag TEXT NOT NULL,"
            " schicht TEXT NOT NULL, art TEXT NOT NULL, gewicht TEXT NOT NULL)",
            "CREATE TABLE veroeffentlichungen (beginn INTEGER PRIMARY KEY, tage INTEGER NOT NULL, zeitpunkt TEXT NOT NULL)",
            "CREATE TABLE dienste (beginn INTEGER NOT NULL, reihe INTEGER NOT NULL, person TEXT NOT NULL,"
            " tag INTEGER NOT NULL, schicht TEXT NOT NULL, PRIMARY KEY (beginn, reihe, tag))",
        },
        // Version 2: the wishes of a period and the roster of the days before
        // it are found by day instead of reading the whole tables.
        {
            "CREATE INDEX wuensche_tag ON wuensche (tag)",
            "CREATE INDEX dienste_tag ON dienste (tag)",
        },
    };
    return schritte;
}

int Version() { return static_cast<int>(Schritte().size()); }

const std::vector<Tabelle>& Tabellen() {
    static const std::vector<Tabelle> tabellen = {
        {"personal",
         {"reihe", "mitarbeiter", "max_schichten", "min_zeit", "max_zeit", "max_folgetage", "min_folgetage",
          "min_folgefrei", "max_wochenenden", "faehigkeiten"}},
        {"schichtarten", {"reihe", "schicht", "beginn", "dauer", "nicht_danach", "faehigkeit"}},
        {"wuensche", {"reihe", "mitarbeiter", "tag", "schicht", "art", "gewicht"}},
        {"veroeffentlichungen", {"beginn", "tage", "zeitpunkt"}},
        {"dienste", {"beginn", "reihe", "person", "tag", "schicht"}},
    };
    return tabellen;
}

}  // namespace telidor::personal::schema
