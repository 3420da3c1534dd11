/*
 * Builds the modeless "Über Telidor" box and connects it to the application object. FrmAbout lays
 * out logo, version panel and contact group in twips, with a LinkLabel that opens the home page.
 * AboutFenster creates the box on first show, beside the main window, and brings the same box
 * forward on later calls while it still exists. AboutAnschliessen hands that role to the
 * application.
 */
#include "ui/main/frmabout.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSvgWidget>
#include <memory>

#include "platform/schrift.h"
#include "platform/twips.h"
#include "platform/weblink.h"
#include "telidor_version.h"
#include "ui/app/anwendung.h"
#include "ui/app/fensterbausteine.h"

namespace telidor::ui {

namespace {

using platform::SetzeGeometrie;

// The box's outer size in twips.
constexpr int kBreite = 5895;
constexpr int kHoehe = 3975;

// The link label: underlined, in the link colour, with a hand cursor; a click
// opens the page in the browser.
class LinkLabel : public QLabel {
public:
    // The address is kept separately, so the label's text and the link target start out the same.
    LinkLabel(const QString& adresse, QWidget* parent) : QLabel(adresse, parent), m_adresse(adresse) {
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Link));
        setPalette(p);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The page opens only when the left button is released inside the label; dragging off before
    // releasing opens nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            platform::WebseiteOeffnen(QUrl(m_adresse));
    }

private:
    QString m_adresse;
};

// The box stays above the main window, so it must not cover it: it opens
// beside the main window's frame, level with its top, on the right where the
// screen has room for it and otherwise on the left.
void NebenHauptfenster(QWidget* box, const QWidget* haupt) {
    // Example: main frame from x 0 to 799, gap 5 px, box 393 px wide, screen right edge 1919. The
    // box goes to 805, and 805 + 393 ≤ 1920 fits. If the frame ended at 1700, it would go left, to
    // 1700 − ... only if the left side has room; otherwise it stays on the right.
    const int abstand = platform::TwipsZuPixelX(75);
    const QRect h = haupt->frameGeometry();
    const int breite = platform::TwipsZuPixelX(kBreite);
    int links = h.right() + 1 + abstand;
    if (const QScreen* s = haupt->screen(); s && links + breite > s->availableGeometry().right() + 1 &&
                                            h.left() - abstand - breite >= s->availableGeometry().left())
        links = h.left() - abstand - breite;
    // For a top-level window, move places its frame, so the box's frame lines up with the main
    // window's top.
    box->move(links, h.top());
}

}  // namespace

// TELIDOR_HOMEPAGE_URL must be a string literal when this file is compiled.
QString Homepage() { return QStringLiteral(TELIDOR_HOMEPAGE_URL); }

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Über Telidor"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/telidor.svg")));
    FensterRahmen(this, true);
    setModal(false);
    platform::SetzeFenstergroesse(this, kBreite, kHoehe);

    auto* bild = new QSvgWidget(QStringLiteral(":/bilder/headset.svg"), this);
    bild->setObjectName(QStringLiteral("picLogo"));
    SetzeGeometrie(bild, 240, 240, 1200, 1200);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("picVersion"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    SetzeGeometrie(panel, 1680, 240, 3975, 1200);
    auto* name = new QLabel(QStringLiteral("Telidor"), panel);
    name->setObjectName(QStringLiteral("lblProgramm"));
    name->setFont(platform::ArialOderLiberation(14, true));
    SetzeGeometrie(name, 180, 90, 3600, 420);
    auto* zweck = new QLabel(QStringLiteral("Call Center Planung und Optimierung"), panel);
    zweck->setObjectName(QStringLiteral("lblZweck"));
    SetzeGeometrie(zweck, 180, 540, 3600, 240);
    // Literal concatenation: TELIDOR_VERSION must expand to a string literal.
    auto* version = new QLabel(QStringLiteral("Version " TELIDOR_VERSION), panel);
    version->setObjectName(QStringLiteral("lblVersion"));
    SetzeGeometrie(version, 180, 810, 3600, 240);

    auto* kontakt = new QGroupBox(QStringLiteral("Kontaktinformation"), this);
    kontakt->setObjectName(QStringLiteral("fraKontakt"));
    SetzeGeometrie(kontakt, 240, 1560, 5415, 1815);
    auto* text = new QLabel(QStringLiteral("Telidor-Projekt\n"
                                           "Personalplanung für Call Center nach Erlang C mit Abbrechern\n\n"
                                           "Fragen, Anregungen und Fehlermeldungen bitte über die Projektseite:"),
                            kontakt);
    text->setObjectName(QStringLiteral("lblKontakt"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetzeGeometrie(text, 180, 330, 5055, 840);
    auto* link = new LinkLabel(Homepage(), kontakt);
    link->setObjectName(QStringLiteral("lblWebPage"));
    SetzeGeometrie(link, 180, 1260, 5055, 240);
}

namespace {

// The box of one application object, a child of the main window; QPointer
// forgets it once closed.
class AboutFenster final : public AboutRolle {
public:
    explicit AboutFenster(Anwendung& app) : m_app(app) {}

    void Anzeigen() override {
        // The box is positioned only when it is created; one the user has moved stays where they
        // left it on the next show. Without a main widget, the box has no parent and is not
        // placed.
        if (!m_box) {
            m_box = new FrmAbout(m_app.HauptWidget());
            if (QWidget* haupt = m_app.HauptWidget()) NebenHauptfenster(m_box, haupt);
        }
        m_box->show();
        // raise and activateWindow bring an already open box in front of other windows.
        m_box->raise();
        m_box->activateWindow();
    }
    void Schliessen() override {
        if (m_box) m_box->close();
    }

private:
    Anwendung& m_app;
    QPointer<FrmAbout> m_box;
};

}  // namespace

void AboutAnschliessen(Anwendung& app) {
    // The application receives both the role and the shared pointer that owns it.
    auto a = std::make_shared<AboutFenster>(app);
    app.Anschliessen<Fenster::About>(*a, a);
}

}  // namespace telidor::ui
