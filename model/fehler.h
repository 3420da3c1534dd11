// The one type every refusal and failure of the program derives from, from a
// forecast cell that is no number to a shift rule that does not fit the
// intervals: a German text ready to show the planner and, where the fault lies
// in a file, the file, line and column. The command line and the threads that
// plan in the background catch this one type, so that an error no command or
// window turned into its own message still reaches the user as text instead of
// ending the program. Standard library only, so that every layer can throw it.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace telidor {

class Fehler : public std::exception {
public:
    std::string text;     // German, for the planner
    long long zeile = 0;  // the line of the input from 1; 0: the input as a whole or none
    std::string spalte;   // the column's name or number; empty: none meant
    std::string datei;    // the file; empty: none, or named in the text already

    Fehler() = default;
    explicit Fehler(std::string t, long long z = 0, std::string s = {})
        : text(std::move(t)), zeile(z), spalte(std::move(s)) {}
    Fehler(const Fehler&) = default;
    Fehler(Fehler&&) = default;
    Fehler& operator=(const Fehler&) = default;
    Fehler& operator=(Fehler&&) = default;
    ~Fehler() override = default;

    const char* what() const noexcept override { return text.c_str(); }

    // The whole message as a reader sees it. The text alone unless a type
    // keeps the place apart from it (a forecast's "Zeile N, Spalte X: …").
    virtual std::string Meldung() const { return text; }

protected:
    // "Zeile N, Spalte X: text", "Zeile N: text" or the text alone, after
    // "DATEI: " when the file is known.
    std::string MitOrt() const {
        std::string m = zeile <= 0 ? text
                                   : "Zeile " + std::to_string(zeile) + (spalte.empty() ? "" : ", Spalte " + spalte) +
                                         ": " + text;
        return datei.empty() ? m : datei + ": " + m;
    }
};

}  // namespace telidor
