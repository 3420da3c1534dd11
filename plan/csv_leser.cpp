#include "plan/csv_leser.h"

#include <csv.h>

#include "params/windows1252.h"

namespace telidor::plan {

struct CsvLeser::Zustand {
    csv_parser p{};
};

namespace {

// The separator of a header line: a tab when it has one outside quotes (cells
// pasted from a spreadsheet, whose labels may hold ";"), else ";", else ",",
// else the fallback.
char TrennerDerKopfzeile(const QByteArray& zeile, char ersatz) {
    bool inAnfuehrung = false, semikolon = false, komma = false;
    for (const char c : zeile) {
        if (c == '"') inAnfuehrung = !inAnfuehrung;
        if (inAnfuehrung) continue;
        if (c == '\t') return '\t';
        semikolon = semikolon || c == ';';
        komma = komma || c == ',';
    }
    return semikolon ? ';' : komma ? ',' : ersatz;
}

bool NurLeerraum(const QByteArray& zeile) {
    for (const char c : zeile)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

}  // namespace

CsvLeser::CsvLeser(QIODevice& quelle, char ersatzTrenner)
    : m_quelle(quelle), m_ersatzTrenner(ersatzTrenner), m_zustand(std::make_unique<Zustand>()) {
    csv_init(&m_zustand->p, CSV_STRICT | CSV_STRICT_FINI);
}

CsvLeser::~CsvLeser() { csv_free(&m_zustand->p); }

void CsvLeser::Feld(void* s, std::size_t n, void* selbst) {
    auto* l = static_cast<CsvLeser*>(selbst);
    l->m_felder.push_back(datafiles::Utf8AusUtf8OderWindows1252(
        std::string_view(s ? static_cast<const char*>(s) : "", s ? n : 0)));
}

void CsvLeser::Ende(int, void* selbst) {
    auto* l = static_cast<CsvLeser*>(selbst);
    bool leer = true;
    for (const auto& f : l->m_felder) leer = leer && f.empty();
    if (!leer) l->m_fertig.push_back({std::move(l->m_felder), l->m_beginn});
    l->m_felder.clear();
    l->m_beginn = l->m_zeile;  // a further record on the same line starts there
}

void CsvLeser::zeileEinspeisen(const QByteArray& zeile) {
    const auto n = static_cast<std::size_t>(zeile.size());
    if (csv_parse(&m_zustand->p, zeile.constData(), n, Feld, Ende, this) != n)
        throw CsvFehler{m_zeile, "Anführungszeichen an falscher Stelle"};
}

bool CsvLeser::nachladen() {
    m_puffer.resize(1 << 16);
    const qint64 n = m_quelle.read(m_puffer.data(), m_puffer.size());
    if (n < 0) throw CsvFehler{m_zeile + 1, "lässt sich nicht lesen: " + m_quelle.errorString().toStdString()};
    m_puffer.resize(n);
    m_pos = 0;
    m_gelesen += n;
    return n > 0;
}

bool CsvLeser::naechsteZeile(QByteArray& zeile) {
    zeile.clear();
    for (;;) {
        if (m_pos == m_puffer.size()) {
            if (!nachladen()) return !zeile.isEmpty();
            if (zeile.endsWith('\r')) {  // a CR at the end of the last block: one LF may belong to it
                if (m_puffer.front() == '\n') {
                    zeile += '\n';
                    m_pos = 1;
                }
                return true;
            }
        }
        const qsizetype n = m_puffer.size();
        qsizetype i = m_pos;
        while (i < n && m_puffer[i] != '\n' && m_puffer[i] != '\r') ++i;
        qsizetype ende = i < n ? i + 1 : n;
        if (i < n && m_puffer[i] == '\r' && ende < n && m_puffer[ende] == '\n') ++ende;
        zeile.append(m_puffer.constData() + m_pos, ende - m_pos);
        m_pos = ende;
        if (zeile.size() > kLaengsteZeile) throw CsvFehler{m_zeile + 1, "die Zeile ist länger als 1 MiB"};
        // Without its end, or a CR at the end of the block: the line goes on in the next block.
        if (i == n || (m_puffer[i] == '\r' && ende == n)) continue;
        return true;
    }
}

bool CsvLeser::naechster(CsvDatensatz& d) {
    QByteArray zeile;
    while (m_fertig.empty()) {
        if (!naechsteZeile(zeile)) {
            if (csv_fini(&m_zustand->p, Feld, Ende, this) != 0)
                throw CsvFehler{m_beginn, "Anführungszeichen nicht geschlossen"};
            if (m_fertig.empty()) return false;
            break;
        }
        ++m_zeile;
        if (m_ersteZeile) {
            m_ersteZeile = false;
            if (zeile.startsWith("\xFF\xFE") || zeile.startsWith("\xFE\xFF"))
                throw CsvFehler{m_zeile, "die Datei ist in UTF-16 gespeichert; bitte als UTF-8 oder Windows-1252 "
                                         "(CSV) speichern"};
            if (zeile.startsWith("\xEF\xBB\xBF")) {  // byte order mark
                zeile.remove(0, 3);
                m_bom = true;
            }
            // A spreadsheet's note of the separator, "sep=;", as a line of its own.
            const QByteArray kern = zeile.trimmed();
            if (kern.size() == 5 && kern.startsWith("sep=")) {
                m_trenner = kern.back();
                csv_set_delim(&m_zustand->p, static_cast<unsigned char>(m_trenner));
                continue;
            }
        }
        // Between records, empty lines and comments are skipped; within a
        // quoted field that spans lines they are part of it.
        const bool zwischen = m_zustand->p.pstate == 0;  // libcsv: no row begun
        if (zwischen && (NurLeerraum(zeile) || zeile.startsWith('#'))) continue;
        if (zwischen) m_beginn = m_zeile;
        if (m_trenner == 0) {
            m_trenner = TrennerDerKopfzeile(zeile, m_ersatzTrenner);
            csv_set_delim(&m_zustand->p, static_cast<unsigned char>(m_trenner));
        }
        zeileEinspeisen(zeile);
    }
    d = std::move(m_fertig.front());
    m_fertig.pop_front();
    return true;
}

std::string CsvFeld(const std::string& text, char trenner) {
    const bool noetig = text.find_first_of(std::string{trenner, '"', '\r', '\n'}) != std::string::npos ||
                        (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '#' ||
                                           text.back() == ' ' || text.back() == '\t'));
    if (!noetig) return text;
    std::string aus(2 * text.size() + 2, '\0');
    aus.resize(csv_write(aus.data(), aus.size(), text.data(), text.size()));
    return aus;
}

}  // namespace telidor::plan
