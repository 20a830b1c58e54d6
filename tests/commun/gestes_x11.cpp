// Les gestes d'une personne sur un vrai serveur X (gestes_x11.h). Compilé à part : les
// en-têtes de Xlib, lus après ceux de Qt, définissent des macros (None, KeyPress,
// FocusIn…) que Qt emploie comme noms.

#include "gestes_x11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <cstring>

#ifdef OMBRELIS_GESTES_X

#include <xcb/xcb.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XI2proto.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// La connexion des gestes au serveur, à part de celle de Qt, ouverte au premier geste, et
// l'extension XInput, par laquelle Qt reçoit la souris.
struct ServeurX {
    Display* affichage = nullptr;
    int opcodeEntrées = -1;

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

Display* Serveur()
{
    return ServeurX::instance().affichage;
}

// L'événement de souris de XInput 2 tel que le serveur l'a envoyé : xcb a glissé le numéro
// de séquence entier (`full_sequence`) après ses 32 premiers octets, la suite vient 4
// octets plus loin.
xXIDeviceEvent ÉvénementXI(const void* message)
{
    static_assert(sizeof(xXIDeviceEvent) > 32);
    xXIDeviceEvent e;
    const auto* octets = static_cast<const char*>(message);
    std::memcpy(&e, octets, 32);
    std::memcpy(reinterpret_cast<char*>(&e) + 32, octets + 32 + sizeof(uint32_t), sizeof e - 32);
    return e;
}

// Les événements du serveur que le programme reçoit, comptés avant que Qt ne les traite.
class GuetteurX : public QAbstractNativeEventFilter {
public:
    GestesX11::Reçus reçus;

    bool nativeEventFilter(const QByteArray& genre, void* message, qintptr*) override
    {
        if (genre != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7f) {
        case XCB_BUTTON_RELEASE:
            ++reçus.boutons;
            break;
        case XCB_KEY_RELEASE:
            ++reçus.touches;
            break;
        case XCB_MOTION_NOTIFY: {
            const auto* m = static_cast<const xcb_motion_notify_event_t*>(message);
            ++reçus.mouvements;
            reçus.pointeur = QPoint(m->root_x, m->root_y);
            break;
        }
        case XCB_GE_GENERIC: {
            // La souris par XInput 2, que Qt suit par le pointeur maître : ses événements
            // viennent d'un périphérique esclave (`sourceid`). Qt reçoit aussi certains
            // événements des esclaves eux-mêmes (`deviceid` = `sourceid`) : le même geste,
            // qu'il ne traite pas comme un geste de la souris, pas compté.
            const auto* générique = static_cast<const xcb_ge_generic_event_t*>(message);
            if (générique->extension != ServeurX::instance().opcodeEntrées
                || (générique->event_type != XI_ButtonRelease && générique->event_type != XI_Motion))
                break;
            const xXIDeviceEvent g = ÉvénementXI(message);
            if (g.deviceid == g.sourceid)
                break;
            if (g.evtype == XI_ButtonRelease) {
                ++reçus.boutons;
            } else {
                ++reçus.mouvements;
                reçus.pointeur = QPoint(g.root_x >> 16, g.root_y >> 16);
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

// Le guetteur, posé sur l'application en cours (un essai peut en créer plusieurs l'une
// après l'autre).
GuetteurX& Guetteur()
{
    static GuetteurX guetteur;
    static QPointer<QCoreApplication> posé;
    if (posé != QCoreApplication::instance()) {
        posé = QCoreApplication::instance();
        if (posé)
            posé->installNativeEventFilter(&guetteur);
    }
    return guetteur;
}

// Le symbole X du caractère `c` : en Latin-1, son code ; au-delà, son code marqué Unicode.
KeySym SymboleDe(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF))
        return KeySym(u);
    return KeySym(0x01000000u | u);
}

// Le symbole X d'une touche sans caractère.
KeySym SymboleDe(Qt::Key touche)
{
    if (touche >= Qt::Key_F1 && touche <= Qt::Key_F12)
        return XK_F1 + (touche - Qt::Key_F1);
    switch (touche) {
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab: return XK_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_PageUp: return XK_Prior;
    case Qt::Key_PageDown: return XK_Next;
    default: return NoSymbol;
    }
}

// La touche du clavier du serveur qui donne `symbole`, et si elle demande Majuscule ;
// faux quand aucune touche ne le donne, au premier niveau ou sous Majuscule.
bool TouchePour(KeySym symbole, KeyCode* code, bool* majuscule)
{
    *code = symbole == NoSymbol ? 0 : XKeysymToKeycode(Serveur(), symbole);
    if (*code == 0)
        return false;
    for (const int niveau : {0, 1}) {
        if (XkbKeycodeToKeysym(Serveur(), *code, 0, niveau) == symbole) {
            *majuscule = niveau == 1;
            return true;
        }
    }
    return false;
}

// Le symbole d'une frappe : le caractère du texte quand il y en a un, sinon la touche.
KeySym SymboleDe(Qt::Key touche, const QString& texte)
{
    return texte.size() == 1 ? SymboleDe(texte.at(0)) : SymboleDe(touche);
}

} // namespace

namespace GestesX11 {

bool Disponibles()
{
    return Serveur() != nullptr;
}

Reçus Compte()
{
    return Guetteur().reçus;
}

QPoint Pointeur()
{
    Window racine = 0, enfant = 0;
    int x = 0, y = 0, xFenêtre = 0, yFenêtre = 0;
    unsigned int masque = 0;
    XQueryPointer(Serveur(), DefaultRootWindow(Serveur()), &racine, &enfant, &x, &y, &xFenêtre, &yFenêtre, &masque);
    return {x, y};
}

void AmènePointeur(QPoint écran)
{
    Guetteur();
    XTestFakeMotionEvent(Serveur(), -1, écran.x(), écran.y(), CurrentTime);
    XFlush(Serveur());
}

void Clic(QPoint écran, int numéro, int duréeAppui)
{
    Guetteur();
    XTestFakeMotionEvent(Serveur(), -1, écran.x(), écran.y(), CurrentTime);
    XTestFakeButtonEvent(Serveur(), unsigned(numéro), True, CurrentTime);
    XTestFakeButtonEvent(Serveur(), unsigned(numéro), False, unsigned(duréeAppui));
    XFlush(Serveur());
}

int Molette(QPoint écran, int crans)
{
    Guetteur();
    XTestFakeMotionEvent(Serveur(), -1, écran.x(), écran.y(), CurrentTime);
    // Les boutons 4 et 5 du serveur sont la molette, vers le haut et vers le bas.
    const unsigned int bouton = crans > 0 ? 5 : 4;
    const int n = crans > 0 ? crans : -crans;
    for (int i = 0; i < n; ++i) {
        XTestFakeButtonEvent(Serveur(), bouton, True, CurrentTime);
        XTestFakeButtonEvent(Serveur(), bouton, False, CurrentTime);
    }
    XFlush(Serveur());
    return n;
}

bool Tapable(const QString& texte)
{
    for (const QChar c : texte) {
        KeyCode code = 0;
        bool majuscule = false;
        if (!TouchePour(SymboleDe(c), &code, &majuscule))
            return false;
    }
    return true;
}

int Frappe(Qt::Key touche, const QString& texte, int duréeAppui)
{
    Guetteur();
    KeyCode code = 0;
    bool majuscule = false;
    if (!TouchePour(SymboleDe(touche, texte), &code, &majuscule))
        return 0;
    const KeyCode maj = XKeysymToKeycode(Serveur(), XK_Shift_L);
    if (majuscule)
        XTestFakeKeyEvent(Serveur(), maj, True, CurrentTime);
    // Relâchée avec l'appui, comme le bouton : une touche tenue pendant qu'un message
    // s'ouvre se répéterait.
    XTestFakeKeyEvent(Serveur(), code, True, CurrentTime);
    XTestFakeKeyEvent(Serveur(), code, False, unsigned(duréeAppui));
    if (majuscule)
        XTestFakeKeyEvent(Serveur(), maj, False, CurrentTime);
    XFlush(Serveur());
    return majuscule ? 2 : 1;
}

void Synchronise()
{
    XSync(Serveur(), False);
}

quintptr FocusClavier()
{
    Window focus = 0;
    int retour = 0;
    XGetInputFocus(Serveur(), &focus, &retour);
    return focus;
}

std::vector<quintptr> Pile()
{
    Window racine = 0, parent = 0;
    Window* enfants = nullptr;
    unsigned int n = 0;
    std::vector<quintptr> pile;
    if (XQueryTree(Serveur(), DefaultRootWindow(Serveur()), &racine, &parent, &enfants, &n)) {
        pile.assign(enfants, enfants + n);
        if (enfants)
            XFree(enfants);
    }
    return pile;
}

quintptr Sommet(quintptr fenêtre)
{
    Window w = fenêtre;
    for (;;) {
        Window racine = 0, parent = 0;
        Window* enfants = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(Serveur(), w, &racine, &parent, &enfants, &n))
            return 0;
        if (enfants)
            XFree(enfants);
        if (parent == racine || parent == 0)
            return w;
        w = parent;
    }
}

} // namespace GestesX11

#else

// Construit sans XTest : aucun geste ne part du serveur, gestes_personne.cpp passe par la
// boucle d'événements.
namespace GestesX11 {

bool Disponibles()
{
    return false;
}
Reçus Compte()
{
    return {};
}
QPoint Pointeur()
{
    return {};
}
void AmènePointeur(QPoint) {}
void Clic(QPoint, int, int) {}
int Molette(QPoint, int)
{
    return 0;
}
bool Tapable(const QString&)
{
    return false;
}
int Frappe(Qt::Key, const QString&, int)
{
    return 0;
}
void Synchronise() {}
quintptr FocusClavier()
{
    return 0;
}
std::vector<quintptr> Pile()
{
    return {};
}
quintptr Sommet(quintptr)
{
    return 0;
}

} // namespace GestesX11

#endif
