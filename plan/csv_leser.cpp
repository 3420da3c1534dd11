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

bool CsvLeser::nachladen() {
    puffer_.resize(1 << 16);
    const qint64 n = quelle_.read(puffer_.data(), puffer_.size());
    if (n < 0) throw CsvFehler{zeile_ + 1, "lässt sich nicht lesen: " + quelle_.errorString().toStdString()};
    puffer_.resize(n);
    pos_ = 0;
    gelesen_ += n;
    return n > 0;
}

bool CsvLeser::naechsteZeile(QByteArray& zeile) {
    zeile.clear();
    for (;;) {
        if (pos_ == puffer_.size()) {
            if (!nachladen()) return !zeile.isEmpty();
            if (zeile.endsWith('\r')) {  // a CR at the end of the last block: one LF may belong to it
                if (puffer_.front() == '\n') {
                    zeile += '\n';
                    pos_ = 1;
                }
                return true;
            }
        }
        const qsizetype n = puffer_.size();
        qsizetype i = pos_;
        while (i < n && puffer_[i] != '\n' && puffer_[i] != '\r') ++i;
        qsizetype ende = i < n ? i + 1 : n;
        if (i < n && puffer_[i] == '\r' && ende < n && puffer_[ende] == '\n') ++ende;
        zeile.append(puffer_.constData() + pos_, ende - pos_);
        pos_ = ende;
        if (zeile.size() > kLaengsteZeile) throw CsvFehler{zeile_ + 1, "die Zeile ist länger als 1 MiB"};
        // Without its end, or a CR at the end of the block: the line goes on in the next block.
        if (i == n || (puffer_[i] == '\r' && ende == n)) continue;
        return true;
    }
}

bool CsvLeser::naechster(CsvDatensatz& d) {
    QByteArray zeile;
    while (fertig_.empty()) {
        if (!naechsteZeile(zeile)) {
            if (csv_fini(&z_->p, Feld, Ende, this) != 0)
                throw CsvFehler{beginn_, "Anführungszeichen nicht geschlossen"};
            if (fertig_.empty()) return false;
            break;
        }
        ++zeile_;
        if (erste_) {
            erste_ = false;
            if (zeile.startsWith("\xFF\xFE") || zeile.startsWith("\xFE\xFF"))
                throw CsvFehler{zeile_, "die Datei ist in UTF-16 gespeichert; bitte als UTF-8 oder Windows-1252 "
                                        "(CSV) speichern"};
            if (zeile.startsWith("\xEF\xBB\xBF")) {  // byte order mark
                zeile.remove(0, 3);
                bom_ = true;
            }
            // A spreadsheet's note of the separator, "sep=;", as a line of its own.
            const QByteArray kern = zeile.trimmed();
            if (kern.size() == 5 && kern.startsWith("sep=")) {
                trenner_ = kern.back();
                csv_set_delim(&z_->p, static_cast<unsigned char>(trenner_));
                continue;
            }
        }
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
