// Un gestionnaire de fenêtres de bureau réduit à ce que les essais des places des fenêtres
// demandent, pour un serveur X virtuel : chaque fenêtre reçoit un cadre (une barre de titre
// de `Titre` pixels, des bords de `Bord` pixels) qu'elle ne connaît qu'une fois montrée,
// par la propriété _NET_FRAME_EXTENTS ; cachée, elle le perd ; agrandie, elle n'a plus que
// sa barre de titre. Comme les gestionnaires de bureau, il prend la place demandée par une
// fenêtre de deux façons selon le mode :
//   « gravite » : selon la gravité que la fenêtre donne (statique : la place du contenu ;
//                 nord-ouest : celle du cadre) ;
//   « cadre »   : toujours comme la place du cadre (la barre de titre posée là, le contenu
//                 plus bas), quelle que soit la gravité donnée.
// Suivi de « -lent » (« gravite-lent », « cadre-lent »), il est un gestionnaire d'un bureau
// chargé, qui répond tard : une fenêtre qu'il prend est d'abord posée, montrée, au coin de
// l'écran et annoncée en (0, 0), puis placée où elle le demandait `Retard` millisecondes
// plus tard ; chaque demande de place ou de taille n'est servie qu'après le même retard.
// Il écrit « pret » sur sa sortie quand il gère l'écran.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace {

constexpr int Titre = 24;
constexpr int Bord = 4;
constexpr auto Retard = std::chrono::milliseconds(150);

struct Géré {
    Window cadre = 0;
    bool agrandie = false;
    int prise = 0; // compte les prises de la fenêtre : un geste différé d'une prise passée est oublié
};

using Horloge = std::chrono::steady_clock;

// Les gestes différés du gestionnaire lent, dans l'ordre où ils ont été demandés.
struct Différé {
    Horloge::time_point quand;
    std::function<void()> geste;
};
std::deque<Différé> différés;
bool lent = false;

Display* d = nullptr;
Window racine = 0;
int largeurÉcran = 0, hauteurÉcran = 0;
bool selonGravité = true;
std::map<Window, Géré> gérées;
Atom ExtentsCadre, Supportés, ÉtatFenêtre, AgrandieV, AgrandieH, ÉtatWm, Contrôle, Active, DemandeExtents;

int IgnoreErreurs(Display*, XErrorEvent*)
{
    return 0;
}

int BordDe(const Géré& g)
{
    return g.agrandie ? 0 : Bord;
}

void ÉcritExtents(Window w, const Géré& g)
{
    const long v[4] = {BordDe(g), BordDe(g), Titre, BordDe(g)};
    XChangeProperty(d, w, ExtentsCadre, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(v), 4);
}

bool DemandeAgrandie(Window w)
{
    Atom type;
    int format;
    unsigned long nombre, reste;
    unsigned char* données = nullptr;
    bool agrandie = false;
    if (XGetWindowProperty(d, w, ÉtatFenêtre, 0, 32, False, XA_ATOM, &type, &format, &nombre, &reste, &données)
            == Success
        && données) {
        const Atom* a = reinterpret_cast<const Atom*>(données);
        for (unsigned long i = 0; i < nombre; ++i)
            agrandie = agrandie || a[i] == AgrandieV || a[i] == AgrandieH;
        XFree(données);
    }
    return agrandie;
}

// La gravité que la fenêtre donne ; en mode « cadre », toujours nord-ouest.
int Gravité(Window w)
{
    XSizeHints h;
    long fournis;
    if (selonGravité && XGetWMNormalHints(d, w, &h, &fournis) && (h.flags & PWinGravity))
        return h.win_gravity;
    return NorthWestGravity;
}

// La fenêtre lit que son contenu est en (x, y) sur l'écran.
void AnnonceÀ(Window client, int x, int y, int l, int h)
{
    XConfigureEvent e;
    std::memset(&e, 0, sizeof e);
    e.type = ConfigureNotify;
    e.event = client;
    e.window = client;
    e.x = x;
    e.y = y;
    e.width = l;
    e.height = h;
    e.above = None;
    XSendEvent(d, client, False, StructureNotifyMask, reinterpret_cast<XEvent*>(&e));
}

// La fenêtre apprend la place de son contenu sur l'écran.
void AnnonceConfiguration(Window client, const Géré& g)
{
    XWindowAttributes a, c;
    XGetWindowAttributes(d, g.cadre, &a);
    XGetWindowAttributes(d, client, &c);
    AnnonceÀ(client, a.x + c.x, a.y + c.y, c.width, c.height);
}

// Le geste, tout de suite, ou plus tard pour le gestionnaire lent s'il vaut encore pour la
// même prise de la fenêtre.
void Diffère(Window w, std::function<void(Géré&)> geste)
{
    const auto fait = [w, geste, prise = gérées[w].prise] {
        auto it = gérées.find(w);
        if (it != gérées.end() && it->second.cadre && it->second.prise == prise)
            geste(it->second);
    };
    if (lent)
        différés.push_back({Horloge::now() + Retard, fait});
    else
        fait();
}

// Les gestes différés dont l'heure est venue.
void FaitLesDifférés()
{
    while (!différés.empty() && différés.front().quand <= Horloge::now()) {
        const std::function<void()> geste = std::move(différés.front().geste);
        différés.pop_front();
        geste();
    }
}

// Le cadre posé pour un contenu de taille l × h demandé en (x, y), lu selon la gravité.
void Pose(Window client, Géré& g, int x, int y, int l, int h, int gravité)
{
    const int b = BordDe(g);
    int cx = x, cy = y;
    if (g.agrandie) {
        cx = 0;
        cy = 0;
        l = largeurÉcran;
        h = hauteurÉcran - Titre;
    } else if (gravité == StaticGravity) {
        cx = x - b;
        cy = y - Titre;
    }
    XMoveResizeWindow(d, g.cadre, cx, cy, l + 2 * b, h + Titre + b);
    XMoveResizeWindow(d, client, b, Titre, l, h);
    AnnonceConfiguration(client, g);
}

void Gère(Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.override_redirect) {
        XMapWindow(d, w);
        return;
    }
    Géré& g = gérées[w];
    ++g.prise;
    g.agrandie = DemandeAgrandie(w);
    g.cadre = XCreateSimpleWindow(d, racine, 0, 0, 10, 10, 0, 0, 0x808080);
    XSelectInput(d, g.cadre, SubstructureRedirectMask | SubstructureNotifyMask);
    XAddToSaveSet(d, w);
    XReparentWindow(d, w, g.cadre, BordDe(g), Titre);
    ÉcritExtents(w, g);
    const int gravité = Gravité(w);
    if (lent) {
        // Montrée d'abord au coin de l'écran, sa place lue (0, 0) ; placée plus tard.
        const int b = BordDe(g);
        XMoveResizeWindow(d, g.cadre, 0, 0, a.width + 2 * b, a.height + Titre + b);
        AnnonceÀ(w, 0, 0, a.width, a.height);
    }
    Diffère(w, [w, a, gravité](Géré& g) { Pose(w, g, a.x, a.y, a.width, a.height, gravité); });
    const long état[2] = {NormalState, None};
    XChangeProperty(d, w, ÉtatWm, ÉtatWm, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(état), 2);
    XMapWindow(d, w);
    XMapRaised(d, g.cadre);
    XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
    XChangeProperty(d, racine, Active, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&w), 1);
}

// Cachée : la fenêtre rendue à la racine, sans cadre ni ses marges.
void Relâche(Window w, bool détruite)
{
    auto it = gérées.find(w);
    if (it == gérées.end() || !it->second.cadre)
        return;
    Géré& g = it->second;
    if (!détruite) {
        XWindowAttributes a;
        XGetWindowAttributes(d, g.cadre, &a);
        XReparentWindow(d, w, racine, a.x + BordDe(g), a.y + Titre);
        XDeleteProperty(d, w, ExtentsCadre);
        const long état[2] = {WithdrawnState, None};
        XChangeProperty(d, w, ÉtatWm, ÉtatWm, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(état), 2);
        XRemoveFromSaveSet(d, w);
    }
    XDestroyWindow(d, g.cadre);
    g.cadre = 0;
    if (détruite)
        gérées.erase(it);
}

void Configure(const XConfigureRequestEvent& r)
{
    auto it = gérées.find(r.window);
    if (it == gérées.end() || !it->second.cadre) {
        XWindowChanges c;
        c.x = r.x;
        c.y = r.y;
        c.width = r.width;
        c.height = r.height;
        c.border_width = r.border_width;
        c.sibling = r.above;
        c.stack_mode = r.detail;
        XConfigureWindow(d, r.window, r.value_mask, &c);
        return;
    }
    Diffère(r.window, [r](Géré& g) {
        XWindowAttributes a, c;
        XGetWindowAttributes(d, g.cadre, &a);
        XGetWindowAttributes(d, r.window, &c);
        const int gravité = Gravité(r.window);
        int x = gravité == StaticGravity ? a.x + c.x : a.x;
        int y = gravité == StaticGravity ? a.y + c.y : a.y;
        if (r.value_mask & CWX)
            x = r.x;
        if (r.value_mask & CWY)
            y = r.y;
        const int l = (r.value_mask & CWWidth) ? r.width : c.width;
        const int h = (r.value_mask & CWHeight) ? r.height : c.height;
        Pose(r.window, g, x, y, l, h, gravité);
    });
}

void Message(const XClientMessageEvent& m)
{
    if (m.message_type == DemandeExtents) {
        ÉcritExtents(m.window, Géré{});
    } else if (m.message_type == Active) {
        XSetInputFocus(d, m.window, RevertToPointerRoot, CurrentTime);
        if (auto it = gérées.find(m.window); it != gérées.end() && it->second.cadre)
            XRaiseWindow(d, it->second.cadre);
    } else if (m.message_type == ÉtatFenêtre && m.data.l[0] != 0
               && (Atom(m.data.l[1]) == AgrandieV || Atom(m.data.l[1]) == AgrandieH)) {
        auto it = gérées.find(m.window);
        if (it == gérées.end() || !it->second.cadre)
            return;
        Géré& g = it->second;
        g.agrandie = true;
        const Atom états[2] = {AgrandieV, AgrandieH};
        XChangeProperty(d, m.window, ÉtatFenêtre, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(états), 2);
        ÉcritExtents(m.window, g);
        XReparentWindow(d, m.window, g.cadre, 0, Titre);
        Pose(m.window, g, 0, 0, 0, 0, NorthWestGravity);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "gravite";
    selonGravité = mode.rfind("cadre", 0) != 0;
    lent = mode.size() > 5 && mode.compare(mode.size() - 5, 5, "-lent") == 0;
    d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "gestionnaire de fenêtres : pas d'écran X\n");
        return 1;
    }
    racine = DefaultRootWindow(d);
    largeurÉcran = DisplayWidth(d, DefaultScreen(d));
    hauteurÉcran = DisplayHeight(d, DefaultScreen(d));
    XSetErrorHandler(IgnoreErreurs);
    ExtentsCadre = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    Supportés = XInternAtom(d, "_NET_SUPPORTED", False);
    ÉtatFenêtre = XInternAtom(d, "_NET_WM_STATE", False);
    AgrandieV = XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    AgrandieH = XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    ÉtatWm = XInternAtom(d, "WM_STATE", False);
    Contrôle = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Active = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    DemandeExtents = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom supportés[] = {ExtentsCadre, ÉtatFenêtre, AgrandieV, AgrandieH, Active, DemandeExtents, Contrôle};
    XChangeProperty(d, racine, Supportés, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(supportés),
                    int(sizeof supportés / sizeof supportés[0]));
    const Window contrôle = XCreateSimpleWindow(d, racine, 0, 0, 1, 1, 0, 0, 0);
    for (Window w : {racine, contrôle})
        XChangeProperty(d, w, Contrôle, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&contrôle), 1);
    XSelectInput(d, racine, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d, False);
    std::printf("pret\n");
    std::fflush(stdout);
    const int connexion = ConnectionNumber(d);
    for (;;) {
        FaitLesDifférés();
        // XPending envoie les demandes en attente et lit ce que le serveur a déjà envoyé.
        // Aucun autre appel de Xlib avant l'attente : XFlush lit aussi les évènements
        // arrivés entre-temps et les met dans la file de Xlib, où l'attente sur la
        // connexion ne les voit pas (une demande d'affichage restait en file jusqu'à
        // l'évènement suivant, la fenêtre montrée sans cadre tout ce temps).
        if (!XPending(d)) {
            // Rien à lire : attendre un évènement, ou l'heure du prochain geste différé.
            timeval attente{};
            timeval* limite = nullptr;
            if (!différés.empty()) {
                const auto reste = std::chrono::duration_cast<std::chrono::microseconds>(différés.front().quand
                                                                                         - Horloge::now());
                const long micro = std::max<long>(0, long(reste.count()));
                attente.tv_sec = micro / 1000000;
                attente.tv_usec = micro % 1000000;
                limite = &attente;
            }
            fd_set lecture;
            FD_ZERO(&lecture);
            FD_SET(connexion, &lecture);
            select(connexion + 1, &lecture, nullptr, nullptr, limite);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        switch (e.type) {
        case MapRequest:
            Gère(e.xmaprequest.window);
            break;
        case ConfigureRequest:
            Configure(e.xconfigurerequest);
            break;
        case UnmapNotify:
            if (e.xunmap.event != racine)
                Relâche(e.xunmap.window, false);
            break;
        case DestroyNotify:
            Relâche(e.xdestroywindow.window, true);
            gérées.erase(e.xdestroywindow.window);
            break;
        case ClientMessage:
            Message(e.xclient);
            break;
        default:
            break;
        }
    }
}
