#include "graph/dienstplanbild.h"

#include <QColor>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "graph/dienstplanbild_intern.h"

namespace telidor::graph {

namespace dp = dienstplan;

int Dienstplanbild::tage() const { return zuteilung.empty() ? 0 : static_cast<int>(zuteilung.front().size()); }

Dienstplanbild AusDienstplan(const dp::Regelwerk& r, const dp::Zuteilung& z) {
    const dp::Problem& p = r.problem();
    Dienstplanbild b;
    b.beginn = QDate(1970, 1, 1).addDays(p.beginn);
    b.arten = p.arten;
    for (const auto& person : p.personal) b.personen.push_back(QString::fromStdString(person.name));
    b.zuteilung = z;
    b.abdeckung = dp::Abdeckungen(r, z);
    for (const auto& v : dp::Verletzungen(r, z))
        if (v.person >= 0 && v.art != dp::Verstoss::aenderung) b.wunschVerfehlt.insert({v.person, v.tag});
    return b;
}

// Twelve colours that print light enough for black text and stay apart on
// paper and for the common colour-vision deficiencies; further types get
// colours of their own around the hue circle.
QColor Schichtfarbe(int art) {
    static const QRgb kFarben[] = {0x8ECAE6, 0xFFB703, 0x90BE6D, 0xF4A6A6, 0xB8A1D9, 0xF9E07F,
                                   0x6FB7A8, 0xE9A16B, 0xC9B28F, 0xE377C2, 0xC5D86D, 0x5B8FD1};
    constexpr int n = static_cast<int>(std::size(kFarben));
    if (art >= 0 && art < n) return QColor(kFarben[art]);
    // The golden angle keeps neighbouring indices far apart in hue; the
    // lightness steps separate indices whose hues come close.
    const int i = std::max(0, art - n);
    const int farbton = static_cast<int>(std::lround(std::fmod(17.0 + i * 137.508, 360.0)));
    static const int kSaettigung[] = {85, 135, 60}, kHelligkeit[] = {245, 230, 215};
    const int stufe = i / 8 % 3;
    return QColor::fromHsv(farbton % 360, kSaettigung[stufe], kHelligkeit[stufe]);
}

// Black or white, whichever stands out more against the colour (the
// contrast of relative luminances, as accessibility guidelines measure it).
QColor Textfarbe(const QColor& h) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double l = 0.2126 * linear(h.redF()) + 0.7152 * linear(h.greenF()) + 0.0722 * linear(h.blueF());
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

int TageJeSeite(Seitenart art) { return art == Seitenart::woche ? 7 : 31; }

QFont Seitenlayout::schrift() const { return intern::Schrift(schriftgroesse, false); }
QFont Seitenlayout::kopfschrift() const { return intern::Schrift(schriftgroesse + 3, true); }

namespace intern {

QFont Schrift(int punkte, bool fett) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Measured once and painted at any scale: no hinting, so that the widths
    // do not depend on the device.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, punkte));
    f.setBold(fett);
    return f;
}

QString Datum(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString Zeitraum(const Dienstplanbild& b) {
    if (!b.beginn.isValid() || b.tage() == 0) return {};
    return Datum(b.beginn) + QStringLiteral(" – ") + Datum(b.beginn.addDays(b.tage() - 1));
}

QString Wochentag(const QDate& d) {
    static const char* kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return QString::fromLatin1(kTage[(d.dayOfWeek() + 6) % 7]);
}

QString KurzesDatum(const QDate& d) { return d.toString(QStringLiteral("dd.MM.")); }

bool Wochenende(const QDate& d) { return d.dayOfWeek() >= 6; }

QString Artname(const Dienstplanbild& b, int art) {
    return QString::fromStdString(b.arten[static_cast<std::size_t>(art)].name);
}

// A long shift name on two lines: split after a dash or blank near its
// middle ("06:00-" "14:15"), else in the middle.
QStringList Zeilen(const QString& text, int zeilen) {
    if (zeilen < 2 || text.size() < 2) return {text};
    int best = static_cast<int>(text.size() / 2);
    int abstand = static_cast<int>(text.size());
    for (int i = 1; i < text.size(); ++i)
        if ((text[i - 1] == QLatin1Char('-') || text[i - 1] == QLatin1Char(' ')) &&
            std::abs(i - static_cast<int>(text.size()) / 2) < abstand) {
            best = i;
            abstand = std::abs(i - static_cast<int>(text.size()) / 2);
        }
    return {text.left(best).trimmed(), text.mid(best).trimmed()};
}

QString AbdeckungText(const dp::Abdeckung& a) { return QString::number(a.geplant) + u'/' + QString::number(a.bedarf); }

// A type named by its times (as the types taken from a plan of shifts are)
// is not named twice.
QString LegendenText(const dp::Schichtart& a) {
    const std::string von = dp::Uhrzeit(a.beginn), bis = dp::Uhrzeit((a.beginn + a.dauer) % dp::kMinutenTag);
    if (a.name == von + "-" + bis) return QString::fromStdString(von + "–" + bis);
    return QString::fromStdString(a.name + " " + von + "–" + bis);
}

std::vector<QString> Legendentexte(const Dienstplanbild& b) {
    std::vector<QString> t;
    for (const auto& a : b.arten) t.push_back(LegendenText(a));
    for (const QString& s : {kMarkeFest, kMarkeWunsch, kMarkeWochenende, kMarkeUnter}) t.push_back(s);
    return t;
}

QString SeitenText(const Dienstplanbild& b, int nummer, int von) {
    QString t;
    if (b.veroeffentlicht) t = QStringLiteral("veröffentlicht am ") + Datum(*b.veroeffentlicht);
    if (von > 0) t += (t.isEmpty() ? QString() : QStringLiteral("   ")) + QStringLiteral("Seite %1/%2").arg(nummer).arg(von);
    return t;
}

}  // namespace intern

}  // namespace telidor::graph
