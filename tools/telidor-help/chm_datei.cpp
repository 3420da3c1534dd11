/*
 * Wraps one chmlib handle, opened in the constructor and closed in the destructor; every member
 * checks it, so a file that failed to open gives nullopt and empty lists. Lesen resolves a path to
 * a unit and copies its whole length into a byte array. Dateien enumerates the stored files
 * through a callback that appends to a list, and Inhaltsdatei takes the first .hhc from that list.
 * InhaltsverzeichnisLesen decodes a sitemap through HtmlText, then walks its ul, object and param
 * tags in document order, building a tree of entries whose Local targets go through ThemaZuPfad.
 */
#include "tools/telidor-help/chm_datei.h"

#include <chm_lib.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>

namespace telidor::hilfe {

// The path goes through QFile::encodeName so it matches the local file system's encoding; m_datei
// stays null when chm_open fails, which IstOffen reports.
ChmDatei::ChmDatei(const QString& pfad) { m_datei = chm_open(QFile::encodeName(pfad).constData()); }

ChmDatei::~ChmDatei() {
    if (m_datei) chm_close(m_datei);
}

std::optional<QByteArray> ChmDatei::Lesen(const QString& pfad) const {
    if (!m_datei) return std::nullopt;
    chmUnitInfo info{};
    const QByteArray name = pfad.toUtf8();
    // The lookup uses the path's UTF-8 bytes; a name the file does not hold ends here with
    // nullopt.
    if (chm_resolve_object(m_datei, name.constData(), &info) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    QByteArray inhalt(static_cast<qsizetype>(info.length), Qt::Uninitialized);
    const LONGINT64 gelesen = chm_retrieve_object(m_datei, &info, reinterpret_cast<unsigned char*>(inhalt.data()), 0,
                                                   static_cast<LONGINT64>(info.length));
    // The buffer was allocated uninitialised, so a failed or short read is reported as absent
    // rather than handing back partly filled bytes.
    if (gelesen < 0 || static_cast<LONGUINT64>(gelesen) != info.length) return std::nullopt;
    return inhalt;
}

namespace {

// The chm_enumerate callback: kontext is the QStringList that Dateien passes in, and CONTINUE
// keeps the walk going over every unit.
int Sammeln(chmFile*, chmUnitInfo* info, void* kontext) {
    static_cast<QStringList*>(kontext)->append(QString::fromUtf8(info->path));
    return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

QStringList ChmDatei::Dateien() const {
    QStringList pfade;
    if (m_datei) chm_enumerate(m_datei, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, Sammeln, &pfade);
    return pfade;
}

QString ChmDatei::Inhaltsdatei() const {
    for (const QString& p : Dateien())
        if (p.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) return p;
    return {};
}

QString ThemaZuPfad(const QString& thema) {
    QString pfad = thema;
    // Example: "::fenster\Eingabe.htm" loses "::" to give "fenster\Eingabe.htm", its backslashes
    // become slashes, and it gains a leading slash: "/fenster/Eingabe.htm". A path that already
    // starts with "/" keeps it.
    if (pfad.startsWith(QLatin1String("::"))) pfad.remove(0, 2);
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!pfad.startsWith(QLatin1Char('/'))) pfad.prepend(QLatin1Char('/'));
    return pfad;
}

namespace {

// Takes the first name=value in the tag text, with the value in double quotes, in single quotes or
// bare up to whitespace or '>', and returns whichever of the three groups matched; empty when the
// attribute is absent.
QString Attribut(const QString& tag, const QString& name) {
    const QRegularExpression re(name + QStringLiteral(R"re(\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(tag);
    if (!m.hasMatch()) return {};
    for (int i = 1; i <= 3; ++i)
        if (m.capturedStart(i) >= 0) return m.captured(i);
    return {};
}

// Entity references (&auml; and the like) in a parameter value as text.
QString OhneEntities(const QString& wert) {
    // Without an '&' there is nothing to convert, so the HTML parse is skipped.
    if (!wert.contains(QLatin1Char('&'))) return wert;
    return QTextDocumentFragment::fromHtml(wert).toPlainText();
}

}  // namespace

std::vector<Inhaltseintrag> InhaltsverzeichnisLesen(const QByteArray& hhc) {
    const QString text = HtmlText(hhc);
    static const QRegularExpression tags(QStringLiteral(R"(<\s*(/?)\s*(ul|object|param)\b([^>]*)>)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The top-level entries, which are also the result.
    std::vector<Inhaltseintrag> wurzel;
    // The lists being filled, outermost first; entries are appended to the
    // innermost one, and a nested list belongs to the entry before it.
    std::vector<std::vector<Inhaltseintrag>*> listen;
    // The entry between an <object type="text/sitemap"> and its </object>; param tags outside such
    // an object are ignored.
    std::optional<Inhaltseintrag> offen;
    auto Ablegen = [&] {
        if (!offen) return;
        std::vector<Inhaltseintrag>* ziel = listen.empty() ? &wurzel : listen.back();
        ziel->push_back(std::move(*offen));
        offen.reset();
    };
    for (auto it = tags.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const bool ende = !m.captured(1).isEmpty();
        const QString art = m.captured(2).toLower();
        if (art == QLatin1String("ul")) {
            // An entry still open is filed before the list changes, so it lands in the list it was
            // written in.
            Ablegen();
            if (!ende) {
                std::vector<Inhaltseintrag>* aussen = listen.empty() ? &wurzel : listen.back();
                // The first <ul>, and a <ul> with no entry before it, fill the outer list itself;
                // otherwise it becomes the children of the outer list's last entry. Example:
                // <ul><li>A<ul><li>B</ul></ul> puts B into A's kinder.
                if (listen.empty() || aussen->empty())
                    listen.push_back(aussen);
                else
                    listen.push_back(&aussen->back().kinder);
            } else if (!listen.empty()) {
                // A </ul> with no list open is ignored.
                listen.pop_back();
            }
        } else if (art == QLatin1String("object")) {
            if (!ende) {
                // Only sitemap objects start an entry; any other object leaves offen as it is.
                if (Attribut(m.captured(3), QStringLiteral("type")).compare(QLatin1String("text/sitemap"),
                                                                             Qt::CaseInsensitive) == 0)
                    offen = Inhaltseintrag{};
            } else {
                Ablegen();
            }
        } else if (offen) {
            const QString name = Attribut(m.captured(3), QStringLiteral("name"));
            const QString wert = OhneEntities(Attribut(m.captured(3), QStringLiteral("value")));
            if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
                offen->name = wert;
            else if (name.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0)
                offen->ziel = ThemaZuPfad(wert);
        }
    }
    // Files an entry whose </object> never came.
    Ablegen();
    return wurzel;
}

QString HtmlText(const QByteArray& seite) {
    static const QRegularExpression zeichensatz(QStringLiteral(R"(charset\s*=\s*["']?([A-Za-z0-9_\-]+))"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Only the first 1024 bytes are searched, read as Latin-1 so that every byte becomes a
    // character; the first charset= found, such as in a meta tag, names the decoder.
    const auto m = zeichensatz.match(QString::fromLatin1(seite.left(1024)));
    QStringDecoder dekoder(m.hasMatch() ? m.captured(1).toLatin1().constData() : "windows-1252");
    // A charset name the decoder does not know makes it invalid; Latin-1 then decodes every byte.
    if (!dekoder.isValid()) dekoder = QStringDecoder(QStringConverter::Latin1);
    return dekoder.decode(seite);
}

}  // namespace telidor::hilfe
