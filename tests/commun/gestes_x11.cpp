// Les gestes d'une personne sur un vrai serveur X (gestes_x11.h). Compilé à part : les
// en-têtes de Xlib définissent des macros (None, KeyPress, FocusIn…) que Qt emploie comme
// noms.

#include "gestes_x11.h"

#include <QGuiApplication>
#include <QList>

#ifdef OMBRELIS_GESTES_X11

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Une connexion au serveur à part de celle de Qt, ouverte au premier geste.
Display* Serveur()
{
    static Display* const serveur = XOpenDisplay(nullptr);
    return serveur;
}

void Envoie()
{
    XSync(Serveur(), False);
}

void Appuie(KeyCode code, bool appuyée)
{
    XTestFakeKeyEvent(Serveur(), code, appuyée ? True : False, CurrentTime);
}

// La touche et, s'il le faut, Majuscule pour le caractère de symbole `symbole`.
bool TouchePour(KeySym symbole, KeyCode* code, bool* majuscule)
{
    *code = XKeysymToKeycode(Serveur(), symbole);
    if (*code == 0)
        return false;
    if (XkbKeycodeToKeysym(Serveur(), *code, 0, 0) == symbole) {
        *majuscule = false;
        return true;
    }
    if (XkbKeycodeToKeysym(Serveur(), *code, 0, 1) == symbole) {
        *majuscule = true;
        return true;
    }
    return false;
}

KeySym SymboleDe(QChar c)
{
    const char16_t u = c.unicode();
    // Latin-1 : le symbole est le code du caractère ; au-delà, le code marqué Unicode.
    if ((u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF))
        return KeySym(u);
    return KeySym(0x01000000u | u);
}

} // namespace

namespace GestesX11 {

bool Disponibles()
{
    int évènement = 0, erreur = 0, majeure = 0, mineure = 0;
    return QGuiApplication::platformName() == QLatin1String("xcb") && Serveur()
        && XTestQueryExtension(Serveur(), &évènement, &erreur, &majeure, &mineure);
}

void AmènePointeur(QPoint global)
{
    XTestFakeMotionEvent(Serveur(), -1, global.x(), global.y(), CurrentTime);
    Envoie();
}

void Clic(QPoint global)
{
    AmènePointeur(global);
    XTestFakeButtonEvent(Serveur(), 1, True, CurrentTime);
    XTestFakeButtonEvent(Serveur(), 1, False, CurrentTime);
    Envoie();
}

void Molette(QPoint global, int crans)
{
    AmènePointeur(global);
    // Les boutons 4 et 5 du serveur sont la molette, vers le haut et vers le bas.
    const unsigned int bouton = crans > 0 ? 5 : 4;
    for (int i = 0; i < (crans > 0 ? crans : -crans); ++i) {
        XTestFakeButtonEvent(Serveur(), bouton, True, CurrentTime);
        XTestFakeButtonEvent(Serveur(), bouton, False, CurrentTime);
    }
    Envoie();
}

void Touche(const char* nom)
{
    const KeyCode code = XKeysymToKeycode(Serveur(), XStringToKeysym(nom));
    if (code == 0)
        return;
    Appuie(code, true);
    Appuie(code, false);
    Envoie();
}

bool Tape(const QString& texte)
{
    struct Frappe {
        KeyCode code;
        bool majuscule;
    };
    QList<Frappe> frappes;
    for (const QChar c : texte) {
        Frappe f{};
        if (!TouchePour(SymboleDe(c), &f.code, &f.majuscule))
            return false;
        frappes << f;
    }
    const KeyCode majuscule = XKeysymToKeycode(Serveur(), XK_Shift_L);
    for (const Frappe& f : frappes) {
        if (f.majuscule)
            Appuie(majuscule, true);
        Appuie(f.code, true);
        Appuie(f.code, false);
        if (f.majuscule)
            Appuie(majuscule, false);
        Envoie();
    }
    return true;
}

} // namespace GestesX11

#else

// Construit sans XTest : aucun geste n'est possible.
namespace GestesX11 {

bool Disponibles()
{
    return false;
}
void AmènePointeur(QPoint) {}
void Clic(QPoint) {}
void Molette(QPoint, int) {}
void Touche(const char*) {}
bool Tape(const QString&)
{
    return false;
}

} // namespace GestesX11

#endif
