// Reading pages out of a compiled HTML help file with chmlib, and its
// contents list (the sitemap file .hhc inside it).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct chmFile;

namespace telidor::hilfe {

class ChmDatei {
public:
    explicit ChmDatei(const QString& pfad);
    ~ChmDatei();
    ChmDatei(const ChmDatei&) = delete;
    ChmDatei& operator=(const ChmDatei&) = delete;

    bool IstOffen() const { return m_datei != nullptr; }

    // The content of the file stored under the path (such as
    // "/fenster/Eingabe Grundparameter.htm"); nullopt when there is none.
    std::optional<QByteArray> Lesen(const QString& pfad) const;

    // Every stored file's path.
    QStringList Dateien() const;

    // The path of the contents list (the first .hhc file); empty without one.
    QString Inhaltsdatei() const;

private:
    chmFile* m_datei = nullptr;
};

// A help topic as the program names it ("::fenster\Eingabe Grundparameter.htm",
// with or without the leading "::") as a path inside the file
// ("/fenster/Eingabe Grundparameter.htm").
QString ThemaZuPfad(const QString& thema);

struct Inhaltseintrag {
    QString name;
    QString ziel;  // path inside the file, "/" first; empty for a pure heading
    std::vector<Inhaltseintrag> kinder;
};

// The entries of a sitemap file, nested as its lists are.
std::vector<Inhaltseintrag> InhaltsverzeichnisLesen(const QByteArray& hhc);

// An HTML page's bytes as text, in the character set the page declares
// (Windows-1252 when it declares none, as compiled help pages usually are).
QString HtmlText(const QByteArray& seite);

}  // namespace telidor::hilfe
