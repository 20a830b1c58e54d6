#include "core/sections_plan.h"

#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/sections_dessin.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

QString LieuZoom(int, int, int)
{
    return QStringLiteral("le zoom");
}

QString LieuNombreObjets(int, int, int)
{
    return QStringLiteral("le nombre d'objets");
}

// Libellés des champs que porte le fichier, dans l'ordre de leurs lignes.
const std::vector<QString>& LibellésLignesObjet()
{
    static const std::vector<QString> libellés = [] {
        std::vector<QString> v;
        PourChaqueChampObjet([&](const auto& champ) {
            if (champ.dansFichier)
                v.push_back(QString::fromUtf8(champ.libellé));
        });
        return v;
    }();
    return libellés;
}

QString LieuLigneObjet(int objet, int ligne, int)
{
    return QStringLiteral("la ligne %1 (%2) de l'objet %3")
        .arg(QString::number(ligne + 1), LibellésLignesObjet().at(std::size_t(ligne)), QString::number(objet));
}

QString LieuDéfilementH(int, int, int)
{
    return QStringLiteral("le défilement horizontal");
}

QString LieuDéfilementV(int, int, int)
{
    return QStringLiteral("le défilement vertical");
}

QString LieuCompteurPièces(int, int, int)
{
    return QStringLiteral("le compteur de pièces");
}

QString LieuNombreBoucles(int, int, int)
{
    return QStringLiteral("le nombre de boucles");
}

// Une coordonnée qu'aucun geste ne pose : au-delà, les calculs du plan (longueurs,
// croisements, surfaces) dépassent ce qu'un nombre tient et disent des pièces ce qu'elles
// ne sont pas.
constexpr double CoordonnéeMaximale = 1e12;

// La coordonnée `valeur` (un nombre, ou le texte d'une liste de coordonnées, dont chaque
// entrée est lue comme la lisent le tracé et le calcul des pièces) est-elle dans le plan ?
// Sinon, l'élément en cours est endommagé. Une entrée qui n'est pas un nombre n'est pas
// refusée ici : l'ouverture la nomme avec son objet (core/objets_illisibles.h).
bool CoordonnéeDansLePlan(LecteurDessin& l, const Valeur& valeur)
{
    const auto horsDuPlan = [](double v) { return !(std::fabs(v) <= CoordonnéeMaximale); };
    const auto refus = [&](const QString& quoi, double v) {
        return l.endommagé(QStringLiteral("%1 vaut %2, hors des bornes permises (%3 à %4)")
                               .arg(quoi, NombreEnTexte(v), NombreEnTexte(-CoordonnéeMaximale),
                                    NombreEnTexte(CoordonnéeMaximale)));
    };
    if (valeur.estNombre())
        return horsDuPlan(valeur.nombre()) ? refus(l.quoi(), valeur.nombre()) : true;
    if (!valeur.estTexte())
        return true;
    const QString& texte = valeur.texte();
    if (!texte.contains(FinEntréeCoordonnée)) {
        const double v = ValeurSaisie(texte);
        return horsDuPlan(v) ? refus(l.quoi(), v) : true;
    }
    const QList<double> entrées = LitListeCoordonnées(texte);
    for (qsizetype i = 0; i < entrées.size(); ++i)
        if (horsDuPlan(entrées[i]))
            return refus(QStringLiteral("%1, entrée %2 de sa liste,").arg(l.quoi()).arg(i + 1), entrées[i]);
    return true;
}

QString LieuImageFond(int ligne, int, int)
{
    switch (ligne) {
    case 0:
        return QStringLiteral("le chemin de l'image de fond");
    case 1:
        return QStringLiteral("la ligne réservée 14");
    case 2:
        return QStringLiteral("la ligne réservée 15");
    case 3:
        return QStringLiteral("la gauche de l'image de fond");
    case 4:
        return QStringLiteral("le haut de l'image de fond");
    case 5:
        return QStringLiteral("la largeur de l'image de fond");
    default:
        return QStringLiteral("la hauteur de l'image de fond");
    }
}

} // namespace

// --- Zoom et sélection ---------------------------------------------------------------------

void ÉcritZoom(ÉcrivainDessin& e, const ModèlePlan& p)
{
    e.nombre(p.vue.Zoom());
}

bool LitZoom(LecteurDessin& l, ModèlePlan& p, QStringList* remarques)
{
    l.lieu(LieuZoom);
    double zoom = 0;
    if (!l.nombre(&zoom))
        return false;
    // Sous 1, le plan se montrerait au zoom 1 ; au-delà du plus grand, on n'en verrait
    // presque plus rien (à 1e300, aucun point du plan ne tombe sur l'écran). La vue est
    // remise d'aplomb, et dite.
    if (zoom < VuePlan::ZoomMinimal || zoom > VuePlan::ZoomMaximalDessin) {
        const double montré = zoom < VuePlan::ZoomMinimal ? VuePlan::ZoomMinimal : VuePlan::ZoomInitial;
        if (remarques)
            remarques->append(
                QStringLiteral("Le zoom du dessin (ligne %1 du fichier) vaut %2, hors des zooms permis (%3 à %4) : le "
                               "plan est montré au zoom %5, %6.")
                    .arg(QString::number(l.ligne()), NombreEnTexte(zoom), NombreEnTexte(VuePlan::ZoomMinimal),
                         NombreEnTexte(VuePlan::ZoomMaximalDessin), NombreEnTexte(montré),
                         zoom < VuePlan::ZoomMinimal ? QStringLiteral("le plus petit")
                                                     : QStringLiteral("celui d'un nouveau dessin")));
        zoom = montré;
    }
    p.vue.fixeZoom(zoom);
    return true;
}

void ÉcritSélection(ÉcrivainDessin& e, const ModèlePlan& p)
{
    e.entier(p.ObjetSélectionné);
}

// --- Objets --------------------------------------------------------------------------------

void ÉcritObjets(ÉcrivainDessin& e, const ModèlePlan& p)
{
    e.entier(p.nombreObjets());
    for (int k = 1; k <= p.nombreObjets(); ++k)
        PourChaqueChampObjet([&](const auto& champ) {
            if (!champ.dansFichier)
                return;
            const auto& v = (p.*champ.tableau)[k];
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Valeur>)
                e.valeur(v);
            else
                e.texte(v);
        });
}

bool LitObjets(LecteurDessin& l, ModèlePlan& p)
{
    l.lieu(LieuNombreObjets);
    qint64 n = 0;
    if (!l.entier(&n, 0, ModèlePlan::NombreMaximalObjets))
        return false;
    if (n * NombreChampsFichier() > l.élémentsPossibles())
        return l.incohérent(QStringLiteral("il annonce %1 objets, plus que le reste du fichier ne peut en tenir")
                                .arg(n));
    // Le zoom déjà lu est gardé : la remise à zéro du plan ne touche pas à la vue.
    if (!p.dimensionnePourChargement(int(n)))
        return l.incohérent(QStringLiteral("il annonce %1 objets, plus qu'un plan ne peut en tenir").arg(n));
    for (int k = 1; k <= n; ++k) {
        int ligne = 0;
        bool lu = true;
        PourChaqueChampObjet([&](const auto& champ) {
            if (!lu || !champ.dansFichier)
                return;
            const bool coordonnée = ligne < 4; // X1, Y1, X2, Y2
            l.lieu(LieuLigneObjet, k, ligne++);
            auto& v = (p.*champ.tableau)[k];
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Valeur>)
                lu = l.valeur(&v) && (!coordonnée || CoordonnéeDansLePlan(l, v));
            else
                lu = l.texteDessin(&v);
        });
        if (!lu)
            return false;
    }
    return true;
}

// --- Défilement ----------------------------------------------------------------------------

void ÉcritDéfilement(ÉcrivainDessin& e, const ModèlePlan& p)
{
    e.entier(p.vue.DéfilementH);
    e.entier(p.vue.DéfilementV);
}

namespace {

// Un défilement lu : ramené dans la course de sa barre, qui ne prend que ces valeurs, et
// dit quand il en sort, quel qu'il soit (99999 ou 1e308 comme 32767) : le dessin s'ouvre.
bool LitUnDéfilement(LecteurDessin& l, qint16* défilement, int course1, int course2, const QString& nom,
                     QStringList* remarques)
{
    double lu = 0;
    if (!l.nombre(&lu))
        return false;
    const int min = std::min(course1, course2), max = std::max(course1, course2);
    const qint64 arrondi = ArrondiPair(lu);
    *défilement = qint16(std::clamp<qint64>(arrondi, min, max));
    if (*défilement != arrondi && remarques)
        remarques->append(QStringLiteral("Le %1 du dessin (ligne %2 du fichier) vaut %3, hors de la course de sa barre "
                                         "(%4 à %5) : le plan est montré au %1 %6.")
                              .arg(nom, QString::number(l.ligne()), NombreEnTexte(lu), QString::number(min),
                                   QString::number(max), QString::number(*défilement)));
    return true;
}

} // namespace

bool LitDéfilement(LecteurDessin& l, ModèlePlan& p, QStringList* remarques)
{
    l.lieu(LieuDéfilementH);
    if (!LitUnDéfilement(l, &p.vue.DéfilementH, VuePlan::DéfilementHMax, VuePlan::DéfilementHMin,
                         QStringLiteral("défilement horizontal"), remarques))
        return false;
    l.lieu(LieuDéfilementV);
    return LitUnDéfilement(l, &p.vue.DéfilementV, VuePlan::DéfilementVMax, VuePlan::DéfilementVMin,
                           QStringLiteral("défilement vertical"), remarques);
}

// --- Compteurs -----------------------------------------------------------------------------

void ÉcritCompteurs(ÉcrivainDessin& e, const ModèlePlan& p)
{
    e.entier(p.CompteurPièces);
    e.nombre(p.NombreBoucles);
}

bool LitCompteurs(LecteurDessin& l, ModèlePlan& p)
{
    // Deux comptes : ils vont de 0 à ce que leur champ, ou le plan, peut tenir.
    l.lieu(LieuCompteurPièces);
    qint64 pièces = 0;
    if (!l.entier(&pièces, 0, std::numeric_limits<qint16>::max()))
        return false;
    p.CompteurPièces = qint16(pièces);
    l.lieu(LieuNombreBoucles);
    Valeur boucles;
    if (!l.valeur(&boucles))
        return false;
    double nombre = boucles.estNombre() ? boucles.nombre() : 0;
    if (boucles.estTexte() && !EstNombre(boucles.texte(), &nombre))
        return l.endommagé(QStringLiteral("%1 n'est pas un nombre (« %2 »)").arg(l.quoi(), boucles.texte()));
    if (nombre < 0 || nombre > ModèlePlan::NombreMaximalObjets)
        return l.endommagé(QStringLiteral("%1 vaut %2, hors des bornes permises (0 à %3)")
                               .arg(l.quoi(), NombreEnTexte(nombre), QString::number(ModèlePlan::NombreMaximalObjets)));
    p.NombreBoucles = nombre;
    return true;
}

// --- Image de fond -------------------------------------------------------------------------

void ÉcritImageFond(ÉcrivainDessin& e, const ModèlePlan& p)
{
    e.texte(p.CheminImageFond);
    e.vide();
    e.vide();
    e.simple(p.ImageFondX);
    e.simple(p.ImageFondY);
    e.entier(p.ImageFondLargeur);
    e.entier(p.ImageFondHauteur);
}

bool LitImageFond(LecteurDessin& l, ModèlePlan& p)
{
    l.lieu(LieuImageFond, 0);
    if (!l.texteDessin(&p.CheminImageFond))
        return false;
    // Deux lignes écrites vides ; n'importe quel élément y est accepté.
    for (int i = 1; i <= 2; ++i) {
        l.lieu(LieuImageFond, i);
        ÉlémentLu ignoré;
        if (!l.élément(&ignoré))
            return false;
    }
    l.lieu(LieuImageFond, 3);
    if (!l.simple(&p.ImageFondX))
        return false;
    l.lieu(LieuImageFond, 4);
    if (!l.simple(&p.ImageFondY))
        return false;
    l.lieu(LieuImageFond, 5);
    if (!l.entier32(&p.ImageFondLargeur))
        return false;
    l.lieu(LieuImageFond, 6);
    return l.entier32(&p.ImageFondHauteur);
}
