// Reading a CSV file as spreadsheets write it, record by record, without
// holding more than the record at hand: separator ";", tab or ",", optional quotes
// (libcsv), UTF-8 or Windows-1252. Empty lines, lines of empty fields and
// lines starting with "#" are skipped. Lines end with LF, CR LF or a lone CR
// and are counted so for the line numbers. A first line "sep=X" names the
// separator; a UTF-16 file is refused by its byte order mark. The source is
// read in blocks until it reports its end, so pipes and standard input work.
#pragma once

#include <QIODevice>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/fehler.h"

namespace telidor::plan {

// The longest line read; a longer one is refused rather than held in memory.
inline constexpr qsizetype kLaengsteZeile = 1 << 20;

struct CsvDatensatz {
    std::vector<std::string> felder;  // UTF-8, surrounding blanks removed
    long long zeile = 0;              // the line it starts on, from 1
};

// A record that cannot be read (a quote left open or misplaced), on line `zeile`.
struct CsvFehler : telidor::Fehler {
    CsvFehler(long long z, std::string t) : telidor::Fehler(std::move(t), z) {}
    std::string Meldung() const override { return MitOrt(); }
};

class CsvLeser {
public:
    // `ersatzTrenner`: the separator when the first line has neither ";" nor ",".
    CsvLeser(QIODevice& quelle, char ersatzTrenner);
    ~CsvLeser();
    CsvLeser(const CsvLeser&) = delete;
    CsvLeser& operator=(const CsvLeser&) = delete;

    // The next record; false at the end of the file. Throws CsvFehler.
    // The separator is taken from the first record read (the header row).
    bool naechster(CsvDatensatz& d);
    char trenner() const { return m_trenner; }
    // The input began with a UTF-8 byte order mark (known once a record was read).
    bool bom() const { return m_bom; }
    // Bytes taken from the source so far.
    long long gelesen() const { return m_gelesen; }

private:
    struct Zustand;
    void zeileEinspeisen(const QByteArray& zeile);
    bool nachladen();
    bool naechsteZeile(QByteArray& zeile);
    static void Feld(void* s, std::size_t n, void* selbst);
    static void Ende(int c, void* selbst);

    QIODevice& m_quelle;
    char m_trenner = 0;
    char m_ersatzTrenner;
    long long m_zeile = 0;       // lines read so far
    long long m_beginn = 0;      // the line the record in progress starts on
    bool m_ersteZeile = true;    // no line read yet
    bool m_bom = false;
    QByteArray m_puffer;
    qsizetype m_pos = 0;
    long long m_gelesen = 0;
    std::unique_ptr<Zustand> m_zustand;
    std::vector<std::string> m_felder;
    std::deque<CsvDatensatz> m_fertig;
};

// A field as written into a CSV file with separator `trenner`: in quotes
// (inner quotes doubled) when it holds the separator, a quote, a line break,
// blanks at either end, or starts with "#"; as it is otherwise.
std::string CsvFeld(const std::string& text, char trenner);

}  // namespace telidor::plan
