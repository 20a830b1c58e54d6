// Attend qu'un gestionnaire de fenêtres gère l'écran du serveur X de DISPLAY : il tient la
// sélection « WM_S0 » (ICCCM) et annonce sa fenêtre de contrôle par la propriété
// _NET_SUPPORTING_WM_CHECK de la racine (EWMH). Pour un gestionnaire qui ne dit pas de
// lui-même qu'il est prêt (IceWM lancé seul, sans session).
//
//   attends_gestionnaire [secondes] [ewmh]
//
// Avec « ewmh », la fenêtre de contrôle seule suffit : Fluxbox ne prend pas la sélection.
//
// Sort avec 0 quand le gestionnaire est prêt, 1 au bout de l'attente (10 s sans durée
// donnée) ou sans serveur.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

// La fenêtre de contrôle que la racine annonce, 0 sans elle.
Window FenêtreDeContrôle(Display* d, Atom contrôle)
{
    Atom genre = 0;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* valeur = nullptr;
    Window w = 0;
    if (XGetWindowProperty(d, DefaultRootWindow(d), contrôle, 0, 1, False, XA_WINDOW, &genre, &format, &n, &reste,
                           &valeur)
            == Success
        && valeur) {
        if (genre == XA_WINDOW && format == 32 && n == 1)
            w = *reinterpret_cast<Window*>(valeur);
        XFree(valeur);
    }
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    const double secondes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const bool sansSélection = argc > 2 && std::string_view(argv[2]) == "ewmh";
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "attends_gestionnaire : pas de serveur X\n");
        return 1;
    }
    const Atom sélection = XInternAtom(d, "WM_S0", False);
    const Atom contrôle = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondes);
    while (std::chrono::steady_clock::now() < fin) {
        if ((sansSélection || XGetSelectionOwner(d, sélection) != 0) && FenêtreDeContrôle(d, contrôle) != 0) {
            XCloseDisplay(d);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(d);
    std::fprintf(stderr, "attends_gestionnaire : aucun gestionnaire de fenêtres après %g s\n", secondes);
    return 1;
}
