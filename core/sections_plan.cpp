#include "core/sections_plan.h"

#include "core/enregistrement_piece.h"
#include "core/genres_objets.h"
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

// --- Trait des objets lus ---

// Le trait d'un objet (sa couleur, son épaisseur) tel que le fichier le porte, quand le plan
// ne sait pas le tracer : l'objet ne se verrait pas, alors que ses calculs le comptent.
struct TraitIllisible {
    int objet;
    bool couleur; // sinon l'épaisseur
    int ligne;    // dans le fichier
    Valeur lue;
};

// La couleur se trace quand elle est vide (le noir) ou un entier 32 bits ; l'épaisseur
// quand elle est vide ou vaut 0 (le tracé la met à 1 pixel) ou un entier 16 bits d'au
// moins 1.
constexpr double ÉpaisseurMinimale = 1;
constexpr double ÉpaisseurMaximale = std::numeric_limits<qint16>::max();

bool CouleurSeTrace(const Valeur& v)
{
    const std::optional<double> n = NombreDessinable(v);
    return n && EnEntier32(*n);
}

bool ÉpaisseurSeTrace(const Valeur& v)
{
    if (v.estVide() || (v.estTexte() && v.texte().isEmpty()) || v.nombre() == 0)
        return true;
    const std::optional<double> n = NombreDessinable(v);
    const std::optional<qint16> e = n ? EnEntier16(*n) : std::nullopt;
    return e && *e >= ÉpaisseurMinimale;
}

// Chaque objet dont le trait ne se trace pas prend celui de son type (le noir et 1 pixel
// pour un texte, ou un type inconnu) ; le message le dit, objet par objet.
QString RemplaceTraitsIllisibles(ModèlePlan& p, const QList<TraitIllisible>& illisibles)
{
    if (illisibles.isEmpty())
        return {};
    QStringList lignes;
    int objets = 0; // les traits sont rangés par objet
    for (qsizetype i = 0; i < illisibles.size(); ++i) {
        const TraitIllisible& t = illisibles[i];
        if (i == 0 || illisibles[i - 1].objet != t.objet)
            ++objets;
        const QString type = p.ObjetType.at(t.objet).texte();
        const GenreObjet* genre = GenreDuType(type);
        const QString nom = genre ? QStringLiteral(" (« %1 »)").arg(type) : QString();
        const double pris = t.couleur ? (genre && genre->couleur ? *genre->couleur : double(0))
                                      : (genre ? double(genre->épaisseur) : ÉpaisseurMinimale);
        (t.couleur ? p.ObjetCouleur : p.ObjetEpaisseur)[t.objet] = Valeur(pris);
        const QString champ = t.couleur ? QStringLiteral("sa couleur") : QStringLiteral("son épaisseur");
        double n = 0;
        const bool nombre = t.lue.estNombre() ? (n = t.lue.nombre(), true) : EstNombre(t.lue.texte(), &n);
        const QString lu =
            !nombre ? QStringLiteral("n'est pas un nombre (« %1 »)").arg(LecteurDessin::extrait(t.lue.texte()))
            : t.couleur
                ? QStringLiteral("vaut %1, hors des couleurs permises (%2 à %3)")
                      .arg(NombreEnTexte(n), QString::number(std::numeric_limits<qint32>::min()),
                           QString::number(std::numeric_limits<qint32>::max()))
                : QStringLiteral("vaut %1, hors des épaisseurs permises (%2 à %3)")
                      .arg(NombreEnTexte(n), NombreEnTexte(ÉpaisseurMinimale), NombreEnTexte(ÉpaisseurMaximale));
        const QString quoi = t.couleur ? (genre && genre->couleur ? QStringLiteral("la couleur de son type")
                                                                  : QStringLiteral("le noir"))
                                       : (genre ? QStringLiteral("l'épaisseur de son type")
                                                : QStringLiteral("un pixel"));
        lignes << QStringLiteral("- l'objet n° %1%2 : %3 (ligne %4 du fichier) %5 ; il prend %6, %7.")
                      .arg(QString::number(t.objet), nom, champ, QString::number(t.ligne), lu, NombreEnTexte(pris),
                           quoi);
    }
    const QString tête =
        objets == 1
            ? QStringLiteral("La couleur ou l'épaisseur d'un objet du dessin ne se trace pas : le plan ne le montrerait "
                             "pas, alors que ses calculs le comptent. Elle est remplacée, et l'objet est montré.")
            : QStringLiteral("La couleur ou l'épaisseur de %1 objets du dessin ne se trace pas : le plan ne les "
                             "montrerait pas, alors que ses calculs les comptent. Elles sont remplacées, et les "
                             "objets sont montrés.")
                  .arg(objets);
    return tête + u'\n' + lignes.join(u'\n');
}

// Un texte du plan plus long que `LongueurMaximaleTexte`, coupé à la lecture.
struct TexteTropLong {
    int objet;
    int ligne; // dans le fichier
    qsizetype longueur;
};

QString MessageTextesCoupés(const QList<TexteTropLong>& textes)
{
    if (textes.isEmpty())
        return {};
    QStringList lignes;
    for (const TexteTropLong& t : textes)
        lignes << QStringLiteral("- le texte de l'objet n° %1 (ligne %2 du fichier) tient %3 caractères.")
                      .arg(QString::number(t.objet), QString::number(t.ligne), QString::number(t.longueur));
    // Un message par nombre de textes : le message d'un seul texte n'a pas de compte à
    // recevoir.
    const QString tête =
        textes.size() == 1
            ? QStringLiteral("Un texte du dessin est plus long qu'un texte du plan ne peut l'être (%1 caractères) : "
                             "il est coupé à ses %1 premiers caractères.")
                  .arg(QString::number(LongueurMaximaleTexte))
            : QStringLiteral("%1 textes du dessin sont plus longs qu'un texte du plan ne peut l'être (%2 "
                             "caractères) : chacun est coupé à ses %2 premiers caractères.")
                  .arg(QString::number(textes.size()), QString::number(LongueurMaximaleTexte));
    return tête + u'\n' + lignes.join(u'\n');
}

// Un champ d'un enregistrement de pièce plus long que `LongueurMaximaleChampPièce`, coupé à
// la lecture.
struct ChampPièceTropLong {
    int objet;
    int ligne; // dans le fichier
    ChampPièceCoupé champ;
};

QString MessageChampsPièceCoupés(const QList<ChampPièceTropLong>& champs)
{
    if (champs.isEmpty())
        return {};
    QStringList lignes;
    for (const ChampPièceTropLong& c : champs) {
        const QString quoi = c.champ.champ == ChampPièce::Nom
                                 ? QStringLiteral("le nom de la pièce")
                                 : QStringLiteral("son champ n° %1").arg(c.champ.champ);
        lignes << QStringLiteral("- l'enregistrement de pièce de l'objet n° %1 (ligne %2 du fichier) : %3 tient %4 "
                                 "caractères.")
                      .arg(QString::number(c.objet), QString::number(c.ligne), quoi,
                           QString::number(c.champ.longueur));
    }
    const QString tête =
        champs.size() == 1
            ? QStringLiteral("Un champ d'un enregistrement de pièce du dessin est plus long qu'une pièce ne peut le "
                             "tenir (%1 caractères) : il est coupé à ses %1 premiers caractères.")
                  .arg(QString::number(LongueurMaximaleChampPièce))
            : QStringLiteral("%1 champs d'enregistrements de pièce du dessin sont plus longs qu'une pièce ne peut les "
                             "tenir (%2 caractères) : chacun est coupé à ses %2 premiers caractères.")
                  .arg(QString::number(champs.size()), QString::number(LongueurMaximaleChampPièce));
    return tête + u'\n' + lignes.join(u'\n');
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

bool LitObjets(LecteurDessin& l, ModèlePlan& p, QStringList* remarques)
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
    QList<TraitIllisible> traits;
    QList<TexteTropLong> longs;
    QList<ChampPièceTropLong> champsLongs;
    for (int k = 1; k <= n; ++k) {
        int ligne = 0;
        bool lu = true;
        PourChaqueChampObjet([&](const auto& champ) {
            if (!lu || !champ.dansFichier)
                return;
            // Les lignes de l'objet que la lecture vérifie : X1, Y1, X2, Y2 (0 à 3), la couleur
            // (4), l'épaisseur (5), le type (8), qui est le texte d'un « Texte », et
            // l'enregistrement de pièce (13).
            const bool coordonnée = ligne < 4;
            const bool couleur = ligne == 4, épaisseur = ligne == 5, type = ligne == 8, pièce = ligne == 13;
            l.lieu(LieuLigneObjet, k, ligne++);
            auto& v = (p.*champ.tableau)[k];
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Valeur>) {
                if (type && p.ObjetPrimitive.at(k).texte() == Primitives::Texte) {
                    // Le texte d'un « Texte » (son type), coupé à la longueur d'un texte du plan.
                    qsizetype longueur = 0;
                    lu = l.valeurBornée(&v, LongueurMaximaleTexte, CoupeTexteDuPlan, &longueur);
                    if (lu && longueur > 0)
                        longs.append({k, l.ligne(), longueur});
                    return;
                }
                lu = l.valeur(&v) && (!coordonnée || CoordonnéeDansLePlan(l, v));
                if (lu && ((couleur && !CouleurSeTrace(v)) || (épaisseur && !ÉpaisseurSeTrace(v))))
                    traits.append({k, couleur, l.ligne(), v});
            } else if (pièce) {
                // L'enregistrement d'une pièce : un champ plus long qu'une pièce ne peut le tenir
                // est coupé.
                QList<ChampPièceCoupé> coupés;
                qsizetype longueur = 0;
                lu = l.texteBorné(
                    &v, LongueurMaximaleChampPièce,
                    [&coupés](QStringView texte) { return CoupeChampsPièce(texte, &coupés); }, &longueur);
                for (const ChampPièceCoupé& c : coupés)
                    champsLongs.append({k, l.ligne(), c});
            } else {
                lu = l.texteDessin(&v);
            }
        });
        if (!lu)
            return false;
    }
    for (const QString& message :
         {MessageTextesCoupés(longs), MessageChampsPièceCoupés(champsLongs), RemplaceTraitsIllisibles(p, traits)})
        if (!message.isEmpty() && remarques)
            remarques->append(message);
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
        return l.endommagé(
            QStringLiteral("%1 n'est pas un nombre (« %2 »)").arg(l.quoi(), LecteurDessin::extrait(boucles.texte())));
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
