#include "platform/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace telidor::platform {

namespace {

double DpiOder96(double dpi) { return dpi > 0 ? dpi : 96.0; }

int Runden(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

double LogischeDpiX() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return DpiOder96(s ? s->logicalDotsPerInchX() : 0);
}

double LogischeDpiY() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return DpiOder96(s ? s->logicalDotsPerInchY() : 0);
}

int TwipsZuPixelX(int twips) { return Runden(twips * LogischeDpiX() / kTwipsProZoll); }
int TwipsZuPixelY(int twips) { return Runden(twips * LogischeDpiY() / kTwipsProZoll); }
int PixelZuTwipsX(int pixel) { return Runden(pixel * kTwipsProZoll / LogischeDpiX()); }
int PixelZuTwipsY(int pixel) { return Runden(pixel * kTwipsProZoll / LogischeDpiY()); }

QRect TwipsRechteck(int left, int top, int width, int height) {
    // Edges are converted, not sizes, so that adjoining controls stay adjoining.
    const int l = TwipsZuPixelX(left);
    const int t = TwipsZuPixelY(top);
    return QRect(l, t, TwipsZuPixelX(left + width) - l, TwipsZuPixelY(top + height) - t);
}

void SetzeGeometrie(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsRechteck(left, top, width, height));
}

namespace {

// The frame of the last window of each kind whose frame was known, taken for
// a window whose frame the window manager has not drawn yet.
QHash<int, QMargins>& BekannteRahmen() {
    static QHash<int, QMargins> rahmen;
    return rahmen;
}

bool HatRahmen(const QWidget* fenster) {
    return fenster->isWindow() && !(fenster->windowFlags() & Qt::FramelessWindowHint) &&
           fenster->windowType() != Qt::Popup && fenster->windowType() != Qt::ToolTip &&
           fenster->windowType() != Qt::SplashScreen;
}

// The window's frame as the platform reports it; where it reports none yet,
// the frame last seen on a window of the same kind.
QMargins Rahmen(const QWidget* fenster) {
    if (!HatRahmen(fenster)) return {};
    QMargins m;
    if (fenster->isVisible() && fenster->windowHandle()) m = fenster->windowHandle()->frameMargins();
    const int art = static_cast<int>(fenster->windowType());
    if (m.isNull()) return BekannteRahmen().value(art);
    BekannteRahmen().insert(art, m);
    return m;
}

// Keeps a window's outer size at its design size: sets the client area to
// the outer size less the frame, again whenever the frame turns out other
// than assumed (the window manager draws it after the window is shown).
class Aussenmass : public QObject {
public:
    Aussenmass(QWidget* fenster, QSize aussen, bool fest) : QObject(fenster), m_fenster(fenster) {
        setObjectName(QStringLiteral("Aussenmass"));
        Setzen(aussen, fest);
        fenster->installEventFilter(this);
    }

    static Aussenmass* Von(QWidget* fenster) {
        return fenster->findChild<Aussenmass*>(QStringLiteral("Aussenmass"), Qt::FindDirectChildrenOnly);
    }

    void Setzen(QSize aussen, bool fest) {
        m_aussen = aussen;
        m_fest = fest;
        m_vomBenutzer = false;
        m_gesetzt = QSize();
        Anwenden();
    }

    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (objekt == m_fenster) {
            switch (event->type()) {
                case QEvent::Show:
                case QEvent::Move:
                case QEvent::Resize: Anwenden(); break;
                default: break;
            }
        }
        return false;
    }

private:
    void Anwenden() {
        if (!m_fenster || m_vomBenutzer || m_anwenden) return;
        if (!m_fest && m_gesetzt.isValid() && m_fenster->size() != m_gesetzt) {
            // A sizeable window the user has resized keeps its size.
            m_vomBenutzer = true;
            return;
        }
        const QMargins r = Rahmen(m_fenster);
        const QSize innen(std::max(1, m_aussen.width() - r.left() - r.right()),
                          std::max(1, m_aussen.height() - r.top() - r.bottom()));
        if (innen == m_gesetzt && m_fenster->size() == innen) return;
        m_anwenden = true;
        if (m_fest)
            m_fenster->setFixedSize(innen);
        else
            m_fenster->resize(innen);
        m_anwenden = false;
        m_gesetzt = innen;
    }

    QPointer<QWidget> m_fenster;
    QSize m_aussen;
    bool m_fest = true;
    bool m_vomBenutzer = false;
    bool m_anwenden = false;
    QSize m_gesetzt;
};

void Aussengroesse(QWidget* fenster, int width, int height, bool fest) {
    const QSize aussen(TwipsZuPixelX(width), TwipsZuPixelY(height));
    if (Aussenmass* a = Aussenmass::Von(fenster))
        a->Setzen(aussen, fest);
    else
        new Aussenmass(fenster, aussen, fest);
}

}  // namespace

void SetzeFenstergroesse(QWidget* fenster, int width, int height) { Aussengroesse(fenster, width, height, true); }

void SetzeAnfangsgroesse(QWidget* fenster, int width, int height) { Aussengroesse(fenster, width, height, false); }

void SetzeInnengroesse(QWidget* fenster, int width, int height) {
    fenster->setFixedSize(TwipsZuPixelX(width), TwipsZuPixelY(height));
}

void PlatziereFenster(QWidget* fenster, int left, int top) {
    fenster->move(TwipsZuPixelX(left), TwipsZuPixelY(top));
}

int FensterLinks(const QWidget* fenster) { return PixelZuTwipsX(fenster->frameGeometry().left()); }
int FensterOben(const QWidget* fenster) { return PixelZuTwipsY(fenster->frameGeometry().top()); }

int FensterHoehe(const QWidget* fenster) {
    const QMargins r = Rahmen(fenster);
    return PixelZuTwipsY(fenster->height() + r.top() + r.bottom());
}

}  // namespace telidor::platform
