// Les gestes d'une personne sur un vrai serveur X (gestes_x11.h). Compilé à part : les
// en-têtes de Xlib, lus après ceux de Qt, définissent des macros (None, KeyPress,
// FocusIn…) que Qt emploie comme noms.

#include "gestes_x11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <chrono>
#include <cstring>
#include <thread>

#ifdef OMBRELIS_GESTES_X

#include <xcb/xcb.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return XK_Tab; // Majuscule + Tab : la Majuscule est tenue par `Frappe`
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
    case Qt::Key_Menu: return XK_Menu;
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
    majuscule = majuscule || (touche == Qt::Key_Backtab && texte.isEmpty());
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

int FrappeTenant(Qt::KeyboardModifiers tenues, Qt::Key touche, int duréeAppui)
{
    Guetteur();
    Display* d = Serveur();
    KeyCode code = 0;
    bool majuscule = false;
    if (!TouchePour(SymboleDe(touche), &code, &majuscule))
        return 0;
    QList<KeyCode> appuyées;
    const std::pair<Qt::KeyboardModifier, KeySym> modificateurs[] = {
        {Qt::ControlModifier, XK_Control_L}, {Qt::ShiftModifier, XK_Shift_L}, {Qt::AltModifier, XK_Alt_L}};
    for (const auto& [m, symbole] : modificateurs)
        if (tenues.testFlag(m)) {
            const KeyCode c = XKeysymToKeycode(d, symbole);
            if (c == 0)
                return 0;
            appuyées << c;
        }
    for (const KeyCode c : appuyées)
        XTestFakeKeyEvent(d, c, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, unsigned(duréeAppui));
    for (qsizetype i = appuyées.size() - 1; i >= 0; --i)
        XTestFakeKeyEvent(d, appuyées[i], False, CurrentTime);
    XFlush(d);
    return int(appuyées.size()) + 1;
}

void Glisse(QPoint de, QPoint à, int pas, int duréePas)
{
    Guetteur();
    Display* d = Serveur();
    const auto attends = [d, duréePas] {
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(duréePas));
    };
    XTestFakeMotionEvent(d, -1, de.x(), de.y(), CurrentTime);
    attends();
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    attends();
    for (int i = 1; i <= pas; ++i) {
        const QPoint p = de + (à - de) * i / pas;
        XTestFakeMotionEvent(d, -1, p.x(), p.y(), CurrentTime);
        attends();
    }
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
}

void AltTab(int duréeAppui)
{
    Guetteur();
    Display* d = Serveur();
    const KeyCode alt = XKeysymToKeycode(d, XK_Alt_L);
    const KeyCode tab = XKeysymToKeycode(d, XK_Tab);
    const auto attends = [d, duréeAppui] {
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(duréeAppui));
    };
    XTestFakeKeyEvent(d, alt, True, CurrentTime);
    attends();
    XTestFakeKeyEvent(d, tab, True, CurrentTime);
    attends();
    XTestFakeKeyEvent(d, tab, False, CurrentTime);
    attends();
    XTestFakeKeyEvent(d, alt, False, CurrentTime);
    XSync(d, False);
}

namespace {

// L'heure du serveur : celle d'un changement de propriété sur une fenêtre à nous, jamais
// montrée.
Time HeureServeur(Display* d)
{
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, w, PropertyChangeMask);
    const Atom heure = XInternAtom(d, "OMBRELIS_HEURE", False);
    XChangeProperty(d, w, heure, XA_STRING, 8, PropModeReplace, nullptr, 0);
    XEvent e;
    XWindowEvent(d, w, PropertyChangeMask, &e);
    XDestroyWindow(d, w);
    return e.xproperty.time;
}

// La fenêtre que la racine annonce dans sa propriété `nom` (0 sans elle).
Window FenêtreAnnoncée(Display* d, const char* nom)
{
    Atom genre = 0;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* valeur = nullptr;
    Window w = 0;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, nom, False), 0, 1, False, XA_WINDOW, &genre,
                           &format, &n, &reste, &valeur)
            == Success
        && valeur) {
        if (format == 32 && n == 1)
            w = *reinterpret_cast<Window*>(valeur);
        XFree(valeur);
    }
    return w;
}

} // namespace

void DemandeActivation(quintptr fenêtre)
{
    Display* d = Serveur();
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(fenêtre);
    e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2; // la source : une personne, par une barre des tâches
    e.xclient.data.l[1] = long(HeureServeur(d));
    e.xclient.data.l[2] = long(FenêtreAnnoncée(d, "_NET_ACTIVE_WINDOW"));
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(d, False);
}

QPoint PointÀLÉcran(quintptr fenêtre, QPoint p)
{
    Display* d = Serveur();
    int x = 0, y = 0;
    Window enfant = 0;
    if (!XTranslateCoordinates(d, Window(fenêtre), DefaultRootWindow(d), p.x(), p.y(), &x, &y, &enfant))
        return {-1, -1};
    return {x, y};
}

QRect Cadre(quintptr fenêtre)
{
    Display* d = Serveur();
    const Window sommet = Window(Sommet(fenêtre));
    XWindowAttributes a;
    if (!sommet || !XGetWindowAttributes(d, sommet, &a))
        return {};
    return QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
}

QMargins MargesCadre(quintptr fenêtre)
{
    Display* d = Serveur();
    Atom genre = 0;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* valeur = nullptr;
    QMargins m;
    if (XGetWindowProperty(d, Window(fenêtre), XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &genre, &format, &n, &reste, &valeur)
            == Success
        && valeur) {
        if (format == 32 && n == 4) {
            const long* l = reinterpret_cast<const long*>(valeur);
            m = QMargins(int(l[0]), int(l[2]), int(l[1]), int(l[3]));
        }
        XFree(valeur);
    }
    return m;
}

void Synchronise()
{
    XSync(Serveur(), False);
}

quintptr MontreFenêtreÉtrangère(QRect place)
{
    Display* d = Serveur();
    const int écran = DefaultScreen(d);
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), place.x(), place.y(), unsigned(place.width()),
                                         unsigned(place.height()), 0, BlackPixel(d, écran), WhitePixel(d, écran));
    XStoreName(d, w, "Terminal");
    XWMHints indications{};
    indications.flags = InputHint;
    indications.input = True;
    XSetWMHints(d, w, &indications);
    XMapRaised(d, w);
    XSync(d, False);
    return w;
}

void FermeFenêtreÉtrangère(quintptr fenêtre)
{
    XDestroyWindow(Serveur(), Window(fenêtre));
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
int FrappeTenant(Qt::KeyboardModifiers, Qt::Key, int)
{
    return 0;
}
void Glisse(QPoint, QPoint, int, int) {}
void AltTab(int) {}
void DemandeActivation(quintptr) {}
QPoint PointÀLÉcran(quintptr, QPoint p)
{
    return p;
}
QRect Cadre(quintptr)
{
    return {};
}
QMargins MargesCadre(quintptr)
{
    return {};
}
void Synchronise() {}
quintptr MontreFenêtreÉtrangère(QRect)
{
    return 0;
}
void FermeFenêtreÉtrangère(quintptr) {}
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
