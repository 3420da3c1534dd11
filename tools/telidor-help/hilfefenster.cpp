/*
 * Seitenansicht serves each chm: resource out of the ChmDatei the window gives it: HTML pages are
 * decoded through HtmlText, style sheets as UTF-8, and any other type is returned as raw bytes.
 * HilfeFenster owns the file, fills the tree from its contents list with each item's target path
 * under kZielRolle, and keeps the tree, the title and the back and forward buttons in step through
 * the browser's sourceChanged, backwardAvailable and forwardAvailable signals. Tree selections and
 * link clicks both end in SeiteZeigen, which sets the browser's source; SeiteGewechselt then marks
 * the matching tree item with signals blocked, so marking it does not navigate again.
 */
#include "tools/telidor-help/hilfefenster.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace telidor::hilfe {

namespace {

// The item data role that holds an entry's path inside the file; it is empty for a heading.
constexpr int kZielRolle = Qt::UserRole;

}  // namespace

QUrl SeitenAdresse(const QString& pfad) {
    QUrl url;
    url.setScheme(QLatin1String(kSchema));
    // "fenster/Seite.htm" and "/fenster/Seite.htm" give the same address with path
    // "/fenster/Seite.htm", so path comparisons against the tree and the current page match.
    url.setPath(pfad.startsWith(QLatin1Char('/')) ? pfad : QLatin1Char('/') + pfad);
    return url;
}

Seitenansicht::Seitenansicht(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("Seite"));
    // The browser does not follow links itself; anchorClicked goes to Verknuepfung, which keeps
    // chm links inside the file and hands the rest on.
    setOpenLinks(false);
}

QVariant Seitenansicht::loadResource(int type, const QUrl& name) {
    // With no file set, or for any other scheme, an empty QVariant is returned, and the browser
    // treats the resource as missing.
    if (!m_datei || name.scheme() != QLatin1String(kSchema)) return {};
    const auto inhalt = m_datei->Lesen(name.path());
    if (!inhalt) return {};
    if (type == QTextDocument::HtmlResource) return HtmlText(*inhalt);
    if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(*inhalt);
    // Pictures and every other resource type get the stored bytes unchanged.
    return *inhalt;
}

HilfeFenster::HilfeFenster(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(QStringLiteral("Telidor Hilfe"));
    auto* teiler = new QSplitter(this);
    m_inhalt = new QTreeWidget(teiler);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    m_inhalt->setHeaderHidden(true);
    m_seite = new Seitenansicht(teiler);
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({220, 560});
    setCentralWidget(teiler);
    resize(800, 560);

    QToolBar* leiste = addToolBar(QStringLiteral("Navigation"));
    leiste->setObjectName(QStringLiteral("Navigation"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto Knopf = [&](const char* name, const QString& text, QStyle::StandardPixmap bild, Qt::Key pfeil,
                     Qt::Key medientaste) {
        QAction* a = leiste->addAction(style()->standardIcon(bild), text);
        a->setObjectName(QLatin1String(name));
        // Two shortcuts per button, Alt plus an arrow and the keyboard's Back or Forward key; the
        // tooltip shows only the first.
        a->setShortcuts({QKeySequence(Qt::ALT | pfeil), QKeySequence(medientaste)});
        a->setToolTip(text + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) +
                      QLatin1Char(')'));
        // Disabled until the browser reports history in that direction through backwardAvailable
        // or forwardAvailable.
        a->setEnabled(false);
        return a;
    };
    m_zurueck = Knopf("aktZurueck", QStringLiteral("Zurück"), QStyle::SP_ArrowBack, Qt::Key_Left, Qt::Key_Back);
    m_vorwaerts =
        Knopf("aktVorwaerts", QStringLiteral("Vorwärts"), QStyle::SP_ArrowForward, Qt::Key_Right, Qt::Key_Forward);
    connect(m_zurueck, &QAction::triggered, m_seite, &QTextBrowser::backward);
    connect(m_vorwaerts, &QAction::triggered, m_seite, &QTextBrowser::forward);
    connect(m_seite, &QTextBrowser::backwardAvailable, m_zurueck, &QAction::setEnabled);
    connect(m_seite, &QTextBrowser::forwardAvailable, m_vorwaerts, &QAction::setEnabled);
    connect(m_seite, &QTextBrowser::sourceChanged, this, &HilfeFenster::SeiteGewechselt);

    connect(m_inhalt, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        const QString ziel = item->data(0, kZielRolle).toString();
        // Headings, whose target is empty, do not navigate, and selecting the item of the page
        // already shown leaves that page and its scroll position alone.
        if (!ziel.isEmpty() && SeitenAdresse(ziel).path() != m_seite->source().path())
            SeiteZeigen(SeitenAdresse(ziel));
    });
    connect(m_seite, &QTextBrowser::anchorClicked, this, &HilfeFenster::Verknuepfung);
}

HilfeFenster::~HilfeFenster() {
    // The page view reads from the file while it is torn down.
    m_seite->SetzeDatei(nullptr);
}

bool HilfeFenster::DateiOeffnen(const QString& pfad) {
    auto datei = std::make_unique<ChmDatei>(pfad);
    // On failure the file, tree and page opened before stay as they were.
    if (!datei->IstOffen()) return false;
    m_datei = std::move(datei);
    m_seite->SetzeDatei(m_datei.get());
    setWindowTitle(QStringLiteral("Telidor Hilfe – ") + QFileInfo(pfad).fileName());

    m_inhalt->clear();
    const QString hhc = m_datei->Inhaltsdatei();
    // Without a .hhc, or when it cannot be read, the tree stays empty, and ThemaZeigen with an
    // empty topic then finds no page.
    if (const auto bytes = hhc.isEmpty() ? std::nullopt : m_datei->Lesen(hhc)) {
        // Held in a std::function so the lambda can call itself for each entry's children,
        // building the tree in the nesting of the contents list.
        std::function<void(const std::vector<Inhaltseintrag>&, QTreeWidgetItem*)> Einfuegen =
            [&](const std::vector<Inhaltseintrag>& eintraege, QTreeWidgetItem* oben) {
                for (const Inhaltseintrag& e : eintraege) {
                    auto* item = oben ? new QTreeWidgetItem(oben) : new QTreeWidgetItem(m_inhalt);
                    item->setText(0, e.name);
                    item->setData(0, kZielRolle, e.ziel);
                    Einfuegen(e.kinder, item);
                }
            };
        Einfuegen(InhaltsverzeichnisLesen(*bytes), nullptr);
        m_inhalt->expandAll();
    }
    return true;
}

bool HilfeFenster::ThemaZeigen(const QString& thema) {
    if (!m_datei) return false;
    QString pfad;
    if (!thema.isEmpty()) {
        pfad = ThemaZuPfad(thema);
    } else {
        // For an empty topic, a preorder walk over the tree takes the first item with a target,
        // passing over headings.
        for (QTreeWidgetItemIterator it(m_inhalt); *it && pfad.isEmpty(); ++it)
            pfad = (*it)->data(0, kZielRolle).toString();
    }
    // The page is read once to check that it exists, so an unknown topic returns false and leaves
    // the current page shown.
    if (pfad.isEmpty() || !m_datei->Lesen(pfad)) return false;
    SeiteZeigen(SeitenAdresse(pfad));
    return true;
}

QUrl HilfeFenster::AktuelleSeite() const { return m_seite->source(); }

void HilfeFenster::SeiteZeigen(const QUrl& adresse) { m_seite->setSource(adresse); }

void HilfeFenster::SeiteGewechselt(const QUrl& adresse) {
    const QString titel = m_seite->documentTitle();
    // A page without a title keeps the window title it had.
    if (!titel.isEmpty()) setWindowTitle(QStringLiteral("Telidor Hilfe – ") + titel);
    InhaltMarkieren(adresse.path());
}

void HilfeFenster::InhaltMarkieren(const QString& pfad) {
    for (QTreeWidgetItemIterator it(m_inhalt); *it; ++it) {
        if ((*it)->data(0, kZielRolle).toString() == pfad) {
            // Blocks currentItemChanged so marking the item does not trigger navigation; the first
            // item with this path is marked, and with no match the selection stays unchanged.
            const QSignalBlocker still(m_inhalt);
            m_inhalt->setCurrentItem(*it);
            return;
        }
    }
}

void HilfeFenster::Verknuepfung(const QUrl& adresse) {
    // Relative links are resolved against the current page: "andere.htm" on "/fenster/a.htm"
    // becomes "/fenster/andere.htm" in the chm scheme.
    const QUrl ziel = m_seite->source().resolved(adresse);
    if (ziel.scheme() == QLatin1String(kSchema)) {
        // A link to an anchor on the page already shown only scrolls, without loading the page
        // again.
        if (ziel.path() == m_seite->source().path() && ziel.hasFragment())
            m_seite->scrollToAnchor(ziel.fragment());
        else
            SeiteZeigen(ziel);
    } else {
        // Any other scheme is handed to the desktop's default handler.
        QDesktopServices::openUrl(ziel);
    }
}

}  // namespace telidor::hilfe
