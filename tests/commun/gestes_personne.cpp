#include "commun/gestes_personne.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#ifdef OMBRELIS_GESTES_X
// Après les en-têtes de Qt : ceux de Xlib définissent des macros (KeyPress, FocusIn,
// None…) qui changeraient les noms de Qt.
#include <xcb/xcb.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#endif

namespace {

// Le temps que le programme a pour recevoir un geste, et celui où rien ne doit plus bouger
// pour que le gestionnaire de fenêtres et le programme soient dits calmes (ms).
constexpr int AttenteGeste = 5000;
constexpr int DuréeCalme = 300;
constexpr int AttenteCalme = 5000;
// Le temps qu'une personne tient le bouton ou la touche enfoncés (ms).
constexpr int DuréeAppui = 100;

// Vrai quand une fenêtre modale ouverte bloque `fenêtre` : ni elle, ni une fenêtre ouverte
// sur elle.
bool BloquéeParUneFenêtreModale(const QWidget* fenêtre)
{
    const QWidget* modale = QApplication::activeModalWidget();
    if (!modale)
        return false;
    for (const QWidget* w = fenêtre; w; w = w->parentWidget())
        if (w == modale)
            return false;
    return true;
}

#ifdef OMBRELIS_GESTES_X

// La connexion des gestes au serveur X, à part de celle de Qt, et l'extension XTest.
struct ServeurX {
    Display* affichage = nullptr;
    int opcodeEntrées = -1; // l'extension XInput, par laquelle Qt reçoit la souris

    static ServeurX& instance()
    {
        static ServeurX s;
        return s;
    }

private:
    ServeurX()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        affichage = XOpenDisplay(nullptr);
        if (!affichage)
            return;
        int événement = 0, erreur = 0, majeure = 0, mineure = 0;
        if (!XTestQueryExtension(affichage, &événement, &erreur, &majeure, &mineure)) {
            XCloseDisplay(affichage);
            affichage = nullptr;
            return;
        }
        int premierÉvénement = 0, premièreErreur = 0;
        if (!XQueryExtension(affichage, "XInputExtension", &opcodeEntrées, &premierÉvénement, &premièreErreur))
            opcodeEntrées = -1;
    }
};

// Les relâchements (bouton, touche) que le programme reçoit du serveur, comptés avant que
// Qt ne les traite : un geste est reçu quand son relâchement est compté, même dans une
// fenêtre qu'une fenêtre modale bloque.
class GuetteurX : public QAbstractNativeEventFilter {
public:
    int boutonsRelâchés = 0;
    int touchesRelâchées = 0;

    bool nativeEventFilter(const QByteArray& genre, void* message, qintptr*) override
    {
        if (genre != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const int type = e->response_type & 0x7f;
        if (type == XCB_BUTTON_RELEASE)
            ++boutonsRelâchés;
        else if (type == XCB_KEY_RELEASE)
            ++touchesRelâchées;
        else if (type == XCB_GE_GENERIC) {
            // La souris par XInput 2 : XI_ButtonRelease (5).
            const auto* g = static_cast<const xcb_ge_generic_event_t*>(message);
            if (g->extension == ServeurX::instance().opcodeEntrées && g->event_type == 5)
                ++boutonsRelâchés;
        }
        return false;
    }
};

GuetteurX& Guetteur()
{
    static GuetteurX guetteur;
    static QPointer<QCoreApplication> installé;
    if (installé != QCoreApplication::instance()) {
        installé = QCoreApplication::instance();
        installé->installNativeEventFilter(&guetteur);
    }
    return guetteur;
}

Display* Affichage()
{
    return ServeurX::instance().affichage;
}

// La fenêtre fille de la racine qui contient `w` : son cadre, quand le gestionnaire de
// fenêtres lui en a mis un.
Window Sommet(Display* d, Window w)
{
    for (;;) {
        Window racine = 0, parent = 0;
        Window* enfants = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, w, &racine, &parent, &enfants, &n))
            return 0;
        if (enfants)
            XFree(enfants);
        if (parent == racine || parent == 0)
            return w;
        w = parent;
    }
}

// Les fenêtres filles de la racine, de la plus basse à la plus haute.
std::vector<Window> Pile(Display* d)
{
    Window racine = 0, parent = 0;
    Window* enfants = nullptr;
    unsigned int n = 0;
    std::vector<Window> pile;
    if (XQueryTree(d, DefaultRootWindow(d), &racine, &parent, &enfants, &n)) {
        pile.assign(enfants, enfants + n);
        if (enfants)
            XFree(enfants);
    }
    return pile;
}

Window FocusX(Display* d)
{
    Window focus = 0;
    int retour = 0;
    XGetInputFocus(d, &focus, &retour);
    return focus;
}

KeySym SymboleDe(Qt::Key touche, const QString& texte, bool& majuscule)
{
    majuscule = false;
    if (texte.size() == 1) {
        const QChar c = texte.at(0);
        if (c >= u'0' && c <= u'9')
            return XK_0 + (c.unicode() - u'0');
        if (c >= u'a' && c <= u'z')
            return XK_a + (c.unicode() - u'a');
        if (c >= u'A' && c <= u'Z') {
            majuscule = true;
            return XK_a + (c.unicode() - u'A');
        }
        switch (c.unicode()) {
        case u'-': return XK_minus;
        case u'.': return XK_period;
        case u',': return XK_comma;
        case u' ': return XK_space;
        default: break;
        }
    }
    switch (touche) {
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab: return XK_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_F2: return XK_F2;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    default: return NoSymbol;
    }
}

#endif // OMBRELIS_GESTES_X

} // namespace

void AttendsLeCalme()
{
#ifdef OMBRELIS_GESTES_X
    if (Display* d = Affichage()) {
        // Ce que le programme, le serveur et le gestionnaire de fenêtres montrent : la
        // fenêtre active pour Qt, celle qui a le clavier pour le serveur, et la pile.
        const auto état = [d] {
            QApplication::processEvents();
            XSync(d, False);
            return std::make_tuple(QApplication::activeWindow(), FocusX(d), Pile(d));
        };
        QElapsedTimer depuis;
        depuis.start();
        QElapsedTimer calme;
        calme.start();
        auto dernier = état();
        while (depuis.elapsed() < AttenteCalme) {
            QTest::qWait(20);
            auto maintenant = état();
            if (maintenant != dernier) {
                dernier = std::move(maintenant);
                calme.restart();
            } else if (calme.elapsed() >= DuréeCalme) {
                return;
            }
        }
        return;
    }
#endif
    QApplication::processEvents();
    QApplication::processEvents();
}

void CliqueCommeLaPersonne(QWidget* visé, QPoint p, Qt::MouseButton bouton)
{
    ASSERT_NE(visé, nullptr);
#ifdef OMBRELIS_GESTES_X
    if (Display* d = Affichage()) {
        // Sous un gestionnaire de fenêtres, une fenêtre n'est à l'écran qu'un moment après
        // avoir été montrée : le clic l'attend.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(visé->window())) << "la fenêtre du clic n'est pas à l'écran";
        const unsigned int numéro = bouton == Qt::RightButton ? 3 : bouton == Qt::MiddleButton ? 2 : 1;
        const qreal échelle = visé->devicePixelRatioF();
        const QPoint global = visé->mapToGlobal(p);
        GuetteurX& guetteur = Guetteur();
        const int avant = guetteur.boutonsRelâchés;
        XTestFakeMotionEvent(d, -1, qRound(global.x() * échelle), qRound(global.y() * échelle), CurrentTime);
        // Le bouton reste enfoncé le temps d'un clic d'une personne : le serveur attend avant
        // de le relâcher. Le relâchement est demandé avec l'appui, avant que le programme ne
        // reçoive l'appui (qui peut ouvrir une fenêtre modale et son attente).
        XTestFakeButtonEvent(d, numéro, True, CurrentTime);
        XTestFakeButtonEvent(d, numéro, False, DuréeAppui);
        XFlush(d);
        EXPECT_TRUE(QTest::qWaitFor([&] { return guetteur.boutonsRelâchés > avant; }, AttenteGeste))
            << "le clic en " << global.x() << ", " << global.y() << " n'est pas arrivé au programme";
        AttendsLeCalme();
        return;
    }
#endif
    QWidget* fenêtre = visé->window();
    if (!fenêtre->isActiveWindow() && !BloquéeParUneFenêtreModale(fenêtre)) {
        fenêtre->activateWindow();
        QApplication::processEvents();
    }
    const QPoint dansFenêtre = visé->mapTo(fenêtre, p);
    QWidget* cible = fenêtre->childAt(dansFenêtre);
    if (!cible)
        cible = fenêtre;
    QTest::mouseClick(cible, bouton, Qt::NoModifier, cible->mapFrom(fenêtre, dansFenêtre));
    AttendsLeCalme();
}

void FrappeCommeLaPersonne(Qt::Key touche, const QString& texte)
{
#ifdef OMBRELIS_GESTES_X
    if (Display* d = Affichage()) {
        bool majuscule = false;
        const KeySym symbole = SymboleDe(touche, texte, majuscule);
        const KeyCode code = symbole == NoSymbol ? 0 : XKeysymToKeycode(d, symbole);
        ASSERT_NE(code, 0) << "touche inconnue du clavier du serveur : " << texte.toStdString();
        const KeyCode maj = XKeysymToKeycode(d, XK_Shift_L);
        GuetteurX& guetteur = Guetteur();
        const int avant = guetteur.touchesRelâchées;
        if (majuscule)
            XTestFakeKeyEvent(d, maj, True, CurrentTime);
        // Relâchée avec l'appui, comme le bouton : une touche tenue pendant qu'un message
        // s'ouvre se répéterait.
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, DuréeAppui / 2);
        if (majuscule)
            XTestFakeKeyEvent(d, maj, False, CurrentTime);
        XFlush(d);
        // La touche va à la fenêtre qui a le clavier pour le serveur : quand ce n'est pas
        // une fenêtre du programme, il ne la reçoit pas.
        [[maybe_unused]] const bool reçue = QTest::qWaitFor([&] { return guetteur.touchesRelâchées > avant; }, 1000);
        AttendsLeCalme();
        return;
    }
#endif
    QWidget* à = QApplication::focusWidget();
    if (!à)
        à = QApplication::activeWindow();
    ASSERT_NE(à, nullptr) << "aucune fenêtre n'a le clavier";
    QTest::sendKeyEvent(QTest::Press, à, touche, texte, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, à, touche, texte, Qt::NoModifier);
    AttendsLeCalme();
}

void TapeCommeLaPersonne(const QString& texte)
{
    for (const QChar c : texte)
        FrappeCommeLaPersonne(Qt::Key_unknown, QString(c));
}

std::optional<bool> AuDessusÀLÉcran(const QWidget* dessus, const QWidget* dessous)
{
#ifdef OMBRELIS_GESTES_X
    if (Display* d = Affichage()) {
        if (!dessus || !dessous || !dessus->window()->windowHandle() || !dessous->window()->windowHandle())
            return std::nullopt;
        XSync(d, False);
        const Window haut = Sommet(d, Window(dessus->window()->windowHandle()->winId()));
        const Window bas = Sommet(d, Window(dessous->window()->windowHandle()->winId()));
        const std::vector<Window> pile = Pile(d);
        const auto place = [&pile](Window w) { return std::find(pile.begin(), pile.end(), w) - pile.begin(); };
        return place(haut) > place(bas);
    }
#endif
    Q_UNUSED(dessus);
    Q_UNUSED(dessous);
    return std::nullopt;
}
