#include "core/sections_plan.h"

#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/sections_dessin.h"

#include <algorithm>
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

bool LitZoom(LecteurDessin& l, ModèlePlan& p)
{
    l.lieu(LieuZoom);
    double zoom = 0;
    if (!l.nombre(&zoom))
        return false;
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
    qint16 n = 0;
    if (!l.entier16(&n))
        return false;
    if (n < 0)
        return l.endommagé(QStringLiteral("le nombre d'objets est négatif (%1)").arg(n));
    if (qint64(n) * NombreChampsFichier() > l.élémentsPossibles())
        return l.incohérent(QStringLiteral("il annonce %1 objets, plus que le reste du fichier ne peut en tenir")
                                .arg(n));
    // Le zoom déjà lu est gardé : la remise à zéro du plan ne touche pas à la vue.
    if (!p.dimensionnePourChargement(n))
        return l.incohérent(QStringLiteral("il annonce %1 objets, plus qu'un plan ne peut en tenir").arg(n));
    for (int k = 1; k <= n; ++k) {
        int ligne = 0;
        bool lu = true;
        PourChaqueChampObjet([&](const auto& champ) {
            if (!lu || !champ.dansFichier)
                return;
            l.lieu(LieuLigneObjet, k, ligne++);
            auto& v = (p.*champ.tableau)[k];
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Valeur>)
                lu = l.valeur(&v);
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

bool LitDéfilement(LecteurDessin& l, ModèlePlan& p)
{
    qint16 h = 0, v = 0;
    l.lieu(LieuDéfilementH);
    if (!l.entier16(&h))
        return false;
    l.lieu(LieuDéfilementV);
    if (!l.entier16(&v))
        return false;
    // Les barres de défilement ne prennent que les valeurs de leur course.
    p.vue.DéfilementH = qint16(std::clamp<int>(h, VuePlan::DéfilementHMax, VuePlan::DéfilementHMin));
    p.vue.DéfilementV = qint16(std::clamp<int>(v, VuePlan::DéfilementVMax, VuePlan::DéfilementVMin));
    return true;
}

// --- Compteurs -----------------------------------------------------------------------------

void ÉcritCompteurs(ÉcrivainDessin& e, const ModèlePlan& p)
{
    e.entier(p.CompteurPièces);
    e.nombre(p.NombreBoucles);
}

bool LitCompteurs(LecteurDessin& l, ModèlePlan& p)
{
    l.lieu(LieuCompteurPièces);
    if (!l.entier16(&p.CompteurPièces))
        return false;
    l.lieu(LieuNombreBoucles);
    Valeur boucles;
    if (!l.valeur(&boucles))
        return false;
    if (boucles.estTexte() && !EstNombre(boucles.texte()))
        return l.endommagé(QStringLiteral("%1 n'est pas un nombre (« %2 »)").arg(l.quoi(), boucles.texte()));
    p.NombreBoucles = boucles.nombre();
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
