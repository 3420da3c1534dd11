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
    : quelle_(quelle), ersatz_(ersatzTrenner), z_(std::make_unique<Zustand>()) {
    csv_init(&z_->p, CSV_STRICT | CSV_STRICT_FINI);
}

CsvLeser::~CsvLeser() { csv_free(&z_->p); }

void CsvLeser::Feld(void* s, std::size_t n, void* selbst) {
    auto* l = static_cast<CsvLeser*>(selbst);
    l->felder_.push_back(datafiles::Utf8AusUtf8OderWindows1252(
        std::string_view(s ? static_cast<const char*>(s) : "", s ? n : 0)));
}

void CsvLeser::Ende(int, void* selbst) {
    auto* l = static_cast<CsvLeser*>(selbst);
    bool leer = true;
    for (const auto& f : l->felder_) leer = leer && f.empty();
    if (!leer) l->fertig_.push_back({std::move(l->felder_), l->beginn_});
    l->felder_.clear();
    l->beginn_ = l->zeile_;  // a further record on the same line starts there
}

void CsvLeser::zeileEinspeisen(const QByteArray& zeile) {
    const auto n = static_cast<std::size_t>(zeile.size());
    if (csv_parse(&z_->p, zeile.constData(), n, Feld, Ende, this) != n)
        throw CsvFehler{zeile_, "Anführungszeichen an falscher Stelle"};
}

bool CsvLeser::naechster(CsvDatensatz& d) {
    while (fertig_.empty()) {
        if (quelle_.atEnd()) {
            if (csv_fini(&z_->p, Feld, Ende, this) != 0)
                throw CsvFehler{beginn_, "Anführungszeichen nicht geschlossen"};
            if (fertig_.empty()) return false;
            break;
        }
        QByteArray zeile = quelle_.readLine();
        ++zeile_;
        if (erste_ && zeile.startsWith("\xEF\xBB\xBF")) {  // byte order mark
            zeile.remove(0, 3);
            bom_ = true;
        }
        erste_ = false;
        // Between records, empty lines and comments are skipped; within a
        // quoted field that spans lines they are part of it.
        const bool zwischen = z_->p.pstate == 0;  // libcsv: no row begun
        if (zwischen && (NurLeerraum(zeile) || zeile.startsWith('#'))) continue;
        if (zwischen) beginn_ = zeile_;
        if (trenner_ == 0) {
            trenner_ = TrennerDerKopfzeile(zeile, ersatz_);
            csv_set_delim(&z_->p, static_cast<unsigned char>(trenner_));
        }
        zeileEinspeisen(zeile);
    }
    d = std::move(fertig_.front());
    fertig_.pop_front();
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
