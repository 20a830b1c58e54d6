#include "editor/redessin.h"

#include "core/dossier_programme.h"
#include "core/formes_objets.h"
#include "core/genres_objets.h"
#include "core/image_fond.h"
#include "core/liste_coordonnees.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/poignees.h"
#include "core/texte_sur_dessin.h"
#include "editor/coudes_tubes.h"
#include "editor/geometrie_rendu.h"
#include "editor/stylos_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr double BrasMireZoom = 1000;
constexpr double RayonMireZoom = 900;
constexpr Couleur CouleurEnveloppe = 128;
constexpr int ÉpaisseurEnveloppe = 3;
constexpr double UnTour = 2 * ValeursCommunes::Pi;

// Un point du plan sur le canevas : le passage de la vue, rendu en simple précision.
PointDessin SurCanevas(const VuePlan& vue, double x, double y)
{
    return {double(EnSimple(vue.canevasX(x))), double(EnSimple(vue.canevasY(y)))};
}

using Segment = std::pair<PointDessin, PointDessin>;

// Les segments d'une liste de travail sur le canevas : un par entrée que les quatre listes
// de coordonnées lisent toutes ; une entrée manquante ou illisible dans l'une termine.
QList<Segment> Segments(const VuePlan& vue, const QString& x1, const QString& y1, const QString& x2,
                        const QString& y2)
{
    const QList<double> a = EntréesNumériques(x1), b = EntréesNumériques(y1);
    const QList<double> c = EntréesNumériques(x2), d = EntréesNumériques(y2);
    const qsizetype n = std::min({a.size(), b.size(), c.size(), d.size()});
    QList<Segment> segments;
    segments.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        segments.append({SurCanevas(vue, a[i], b[i]), SurCanevas(vue, c[i], d[i])});
    return segments;
}

// Mesure d'un texte avec la police de l'étiquette de mesure ; la police du canevas est rendue.
std::pair<double, double> MesureÉtiquette(SurfaceDessin& canevas, const QString& texte)
{
    const QString nom = canevas.nomPolice;
    const double taille = canevas.taillePolice;
    const bool gras = canevas.policeGrasse, italique = canevas.policeItalique;
    canevas.nomPolice = QStringLiteral("MS Sans Serif");
    canevas.taillePolice = 8.25;
    canevas.policeGrasse = canevas.policeItalique = false;
    const std::pair mesure{canevas.largeurTexte(texte), canevas.hauteurTexte(texte)};
    canevas.nomPolice = nom;
    canevas.taillePolice = taille;
    canevas.policeGrasse = gras;
    canevas.policeItalique = italique;
    return mesure;
}

// La couleur et l'épaisseur d'un objet telles qu'il se dessine ; rien quand l'une ne
// peut pas se dessiner (l'objet est laissé de côté).
struct Trait {
    Couleur couleur;
    int épaisseur;
};

std::optional<Trait> TraitDe(const FormeObjet& f)
{
    const auto couleur = f.couleur ? EnEntier32(*f.couleur) : std::nullopt;
    if (!couleur)
        return std::nullopt;
    const auto épaisseur = f.épaisseur ? EnEntier16(*f.épaisseur) : std::nullopt;
    if (!épaisseur || *épaisseur < 1)
        return std::nullopt;
    return Trait{*couleur, *épaisseur};
}

// Les défauts qu'un objet garde dans le modèle : une couleur vide devient 0, puis, quand
// la couleur se dessine, une épaisseur 0 ou vide devient 1. Rien n'est écrit quand la
// valeur est déjà bonne.
void ÉcritDéfauts(ModèlePlan& plan, int k)
{
    if (plan.ObjetCouleur.at(k).estVide())
        plan.ObjetCouleur[k] = Valeur(0);
    const auto couleur = NombreDessinable(plan.ObjetCouleur.at(k));
    if (!couleur || !EnEntier32(*couleur))
        return;
    const Valeur& épaisseur = plan.ObjetEpaisseur.at(k);
    if (épaisseur.estVide() || (épaisseur.estTexte() && épaisseur.texte().isEmpty()) || épaisseur.nombre() == 0)
        plan.ObjetEpaisseur[k] = Valeur(1);
}

// Le dernier emplacement dessiné ; −1 quand il n'y en a aucun.
int DernierEmplacement(const ModèlePlan& plan, const ContexteRedessin& contexte)
{
    // Jamais au-delà des tableaux, même si la borne gardée les dépasse.
    const int taille = plan.nombreEmplacements();
    int b = contexte.IndiceEnCoursSauvegardé > 0 ? contexte.IndiceEnCoursSauvegardé : plan.IndiceObjetEnCours();
    b = std::min(b, taille - 1);
    if (b <= 0)
        return -1;
    return plan.ObjetPrimitive.at(b).texte() == Primitives::PolyLigne ? b : b - 1;
}

// Ce que le redessin laisse de l'objet k, hors du dessin : son texte dans la liste de
// travail, ses baies (mur), la remise à zéro du point précédent (premier segment d'un
// tube, ou d'un bitube avec « Radiateur »).
void Retient(const ModèlePlan& plan, const FormeObjet& f, int k, const ContexteRedessin& contexte,
             TravailRedessin& travail)
{
    if (!TraitDe(f))
        return;
    const VuePlan& vue = plan.vue;
    switch (f.primitive) {
    case PrimitiveForme::Polyligne:
        if (f.nombreSegments() > 0
            && (f.famille == FamilleForme::Tube || (f.famille == FamilleForme::DeuxTubes && contexte.Radiateur)))
            travail.PointPrécédentXRemisÀZéro = true;
        break;
    case PrimitiveForme::Texte: {
        const auto tx = f.x2 ? EnEntier32(vue.canevasX(*f.x2)) : std::nullopt;
        const auto ty = f.y2 ? EnEntier32(vue.canevasY(*f.y2)) : std::nullopt;
        if (tx && ty)
            travail.textes.append({f.texte, *tx, *ty});
        break;
    }
    case PrimitiveForme::Ligne:
        if (f.x1 && f.y1 && f.x2 && f.y2 && f.baies)
            RetientBaies(*f.baies, k == plan.ObjetSélectionné, travail.baies);
        break;
    default:
        break;
    }
}

// Le dessin des objets 0 à `dernier` puis des textes, sur une surface. Il ne fait que lire
// le plan, ses formes et la liste des textes.
class PeintureObjets {
public:
    PeintureObjets(const ModèlePlan& plan, const FormesPlan& formes, const ContexteRedessin& contexte, int dernier,
                   const QList<TexteDessin>& textes)
        : m_plan(plan), m_formes(formes), m_contexte(contexte), m_vue(plan.vue), m_dernier(dernier), m_textes(textes)
    {
    }

    void peint(SurfaceDessin& canevas) const
    {
        peintObjets(canevas);
        textes(canevas);
    }
    void peintObjets(SurfaceDessin& canevas) const
    {
        const std::optional<SurfaceDessin::ZoneTwips> zone = canevas.zoneVisible();
        for (int k = 0; k <= m_dernier; ++k)
            objet(canevas, k, zone);
    }
    void peintTextes(SurfaceDessin& canevas) const { textes(canevas); }

private:
    void objet(SurfaceDessin& c, int k, const std::optional<SurfaceDessin::ZoneTwips>& zone) const;
    void polyligne(SurfaceDessin& c, int k, const FormeObjet& f, Trait trait) const;
    void textes(SurfaceDessin& c) const;
    // La boîte de l'objet, élargie de `marge` twips, tombe-t-elle hors de la zone visible ?
    bool horsZone(const FormeObjet& f, const std::optional<SurfaceDessin::ZoneTwips>& zone, double marge) const;

    const ModèlePlan& m_plan;
    const FormesPlan& m_formes;
    const ContexteRedessin& m_contexte;
    const VuePlan& m_vue;
    int m_dernier;
    const QList<TexteDessin>& m_textes;
};

bool PeintureObjets::horsZone(const FormeObjet& f, const std::optional<SurfaceDessin::ZoneTwips>& zone,
                              double marge) const
{
    if (!zone || !f.boîte)
        return false;
    // Le zoom n'est jamais sous 1 : le passage au canevas garde l'ordre des coordonnées.
    return m_vue.canevasX(f.droite) + marge < zone->gauche || m_vue.canevasX(f.gauche) - marge > zone->droite
        || m_vue.canevasY(f.bas) + marge < zone->haut || m_vue.canevasY(f.haut) - marge > zone->bas;
}

void PeintureObjets::objet(SurfaceDessin& c, int k, const std::optional<SurfaceDessin::ZoneTwips>& zone) const
{
    const FormeObjet& f = m_formes[k];
    const std::optional<Trait> trait = TraitDe(f);
    if (!trait)
        return;
    c.couleurRemplissage = trait->couleur;
    c.épaisseur = trait->épaisseur;
    SélectionTrait(c, f.famille);

    // La primitive d'abord : un texte garde son texte dans `ObjetType`, si bien qu'un
    // texte « Cloison » ou « Tube » reste un texte.
    switch (f.primitive) {
    case PrimitiveForme::Polyligne:
        polyligne(c, k, f, *trait);
        return;
    case PrimitiveForme::Texte:
    case PrimitiveForme::Aucune:
        return;
    default:
        break;
    }

    if (!f.x1 || !f.y1)
        return;
    const PointDessin s = SurCanevas(m_vue, *f.x1, *f.y1);
    // Marge des objets qui ne sortent pas de leur boîte : le trait et ses pixels d'arrondi.
    const double marge = (c.épaisseur + 3) * TwipsParPixel;
    if (f.primitive == PrimitiveForme::Arc || f.primitive == PrimitiveForme::Secteur
        || f.primitive == PrimitiveForme::Cercle) {
        if (!f.x2)
            return;
        const double rayon = double(EnSimple(m_vue.Zoom() * *f.x2));
        if (f.primitive == PrimitiveForme::Cercle) {
            if (horsZone(f, zone, marge)) {
                c.xCourant = s.x;
                c.yCourant = s.y;
            } else {
                c.cercle(s.x, s.y, rayon, trait->couleur);
            }
            return;
        }
        if (!f.angleDébut || !f.angleFin)
            return;
        const double a = GéoRendu::DegresEnRadians(*f.angleDébut), b = GéoRendu::DegresEnRadians(*f.angleFin);
        // Un angle au-delà d'un tour ne se trace pas : l'objet est laissé de côté.
        constexpr double tolérance = 1e-9;
        if (std::abs(a) > UnTour + tolérance || std::abs(b) > UnTour + tolérance)
            return;
        if (horsZone(f, zone, marge)) {
            c.xCourant = s.x;
            c.yCourant = s.y;
        } else if (f.primitive == PrimitiveForme::Arc) {
            c.cercle(s.x, s.y, rayon, trait->couleur, a, b);
        } else {
            c.cercle(s.x, s.y, rayon, trait->couleur, -a, -b);
        }
        return;
    }

    if (!f.x2 || !f.y2)
        return;
    const PointDessin e = SurCanevas(m_vue, *f.x2, *f.y2);
    if (f.primitive == PrimitiveForme::Ligne) {
        const bool suitLaSouris = m_contexte.EtapeDéplacement == 3 && m_contexte.ModeCopie == 0
                                  && k == m_plan.ObjetSélectionné;
        if (!suitLaSouris) {
            // Un mur hors de vue laisse le canevas tel que son trait l'aurait laissé ; ses
            // marques, elles, se demandent (elles déplacent le point courant à leur façon).
            if (!f.baies && horsZone(f, zone, marge)) {
                c.xCourant = e.x;
                c.yCourant = e.y;
                return;
            }
            c.ligne(s.x, s.y, e.x, e.y, trait->couleur);
        }
        if (f.baies)
            DessineMarquesBaies(*f.baies, s.x, s.y, e.x, e.y, c);
    } else if (f.primitive == PrimitiveForme::Rayon || f.primitive == PrimitiveForme::Rect) {
        if (horsZone(f, zone, marge)) {
            c.xCourant = e.x;
            c.yCourant = e.y;
        } else if (f.primitive == PrimitiveForme::Rayon) {
            c.ligne(s.x, s.y, e.x, e.y, trait->couleur);
        } else {
            c.boîte(s.x, s.y, e.x, e.y, trait->couleur);
        }
    }
}

void PeintureObjets::polyligne(SurfaceDessin& c, int k, const FormeObjet& f, Trait trait) const
{
    const bool tube = f.famille == FamilleForme::Tube;
    const bool bitube = f.famille == FamilleForme::DeuxTubes;
    const bool surface = f.famille == FamilleForme::Surface;
    const bool plancher = m_contexte.PlancherChauffant;
    const bool radiateur = m_contexte.Radiateur;

    CoudesTubes coudes(m_vue.Zoom(), m_plan.communs.RayonCourbure);
    std::optional<Segment> précédent;

    const int n = f.nombreSegments();
    // Le rayon que ses côtés tracés laissent à chaque coude.
    QList<double> rayons;
    if ((tube && plancher) || (bitube && radiateur)) {
        QList<PointDessin> points;
        const double* p = f.segments.constData();
        for (int i = 0; i < n; ++i, p += 4)
            points << SurCanevas(m_vue, p[0], p[1]);
        if (n > 0)
            points << SurCanevas(m_vue, p[-2], p[-1]);
        rayons = GéoRendu::RayonsDesCoudes(points, coudes.rayon());
    }
    const double* v = f.segments.constData();
    for (int i = 0; i < n; ++i, v += 4) {
        const Segment segment{SurCanevas(m_vue, v[0], v[1]), SurCanevas(m_vue, v[2], v[3])};
        const auto [s, e] = segment;
        c.épaisseur = trait.épaisseur;
        const std::optional<double> rayon =
            i > 0 && i - 1 < rayons.size() ? std::optional(rayons[i - 1]) : std::nullopt;
        if (tube && précédent && plancher)
            coudes.règleTube(c, précédent->first, précédent->second, e, rayon);
        if (bitube && précédent && radiateur) {
            coudes.règleBitube(c, précédent->first, précédent->second, e, rayon);
        } else if (!précédent && (tube || bitube || surface)) {
            // Règle du premier segment.
            SélectionTrait(c, f.famille);
            if (surface && k == m_plan.IndiceObjetEnCours()) {
                c.épaisseur = 1;
                c.ligne(s.x, s.y, e.x, e.y, Couleurs::Rouge);
            } else if (tube) {
                c.ligne(s.x, s.y, e.x, e.y, trait.couleur);
            }
        } else if (tube && précédent && !plancher) {
            // Sans plancher chauffant, le tube montre tout son parcours, sans coudes.
            SélectionTrait(c, f.famille);
            c.ligne(s.x, s.y, e.x, e.y, trait.couleur);
        }
        précédent = segment;
        if (radiateur && !coudes.départPosé())
            coudes.départBitube(s, e);
    }
    if (précédent)
        coudes.achèvement(c, bitube && radiateur, tube && plancher, précédent->first, précédent->second);
}

void PeintureObjets::textes(SurfaceDessin& c) const
{
    DessineTextes(c, m_textes);
}

// Peint les objets et les textes. Quand la surface se partage, les objets se peignent en
// bandes sur plusieurs fils (chaque bande refait toute la suite des tracés, limitée à ses
// lignes), puis les textes, qui viennent après tous les objets, sur la surface entière :
// les polices de Qt ne se servent qu'à un fil à la fois, si bien que des textes peints en
// bandes s'attendraient les uns les autres.
void PeintObjets(const PeintureObjets& peinture, SurfaceDessin& canevas)
{
    const int nombre = canevas.bandesConseillées();
    const QList<SurfaceDessin*> bandes = nombre > 1 ? canevas.partageEnBandes(nombre) : QList<SurfaceDessin*>();
    if (bandes.isEmpty()) {
        peinture.peint(canevas);
        return;
    }
    std::vector<std::thread> fils;
    fils.reserve(std::size_t(bandes.size() - 1));
    for (qsizetype i = 1; i < bandes.size(); ++i)
        fils.emplace_back([&peinture, bande = bandes[i]] { peinture.peintObjets(*bande); });
    peinture.peintObjets(*bandes.front());
    for (std::thread& f : fils)
        f.join();
    canevas.rassembleBandes();
    peinture.peintTextes(canevas);
}

void DessineFond(const ModèlePlan& plan, SurfaceDessin& canevas, const RésolveurImageFond& résolveur)
{
    if (plan.CheminImageFond.isEmpty() || !résolveur)
        return;
    const QString chemin = résolveur(plan.CheminImageFond);
    if (chemin.isEmpty())
        return;
    const VuePlan& vue = plan.vue;
    const double zoom = vue.Zoom();
    canevas.image(chemin, double(ArrondiPair(vue.canevasX(plan.ImageFondX))),
                  double(ArrondiPair(vue.canevasY(plan.ImageFondY))), zoom * plan.ImageFondLargeur,
                  zoom * plan.ImageFondHauteur);
}

void DessineEnveloppe(const ModèlePlan& plan, SurfaceDessin& canevas)
{
    const ZonesTravail& travail = plan.travail;
    if (travail.EnveloppeX1.isEmpty())
        return;
    for (const Segment& segment :
         Segments(plan.vue, travail.EnveloppeX1, travail.EnveloppeY1, travail.EnveloppeX2, travail.EnveloppeY2)) {
        canevas.épaisseur = ÉpaisseurEnveloppe;
        canevas.ligne(segment.first.x, segment.first.y, segment.second.x, segment.second.y, CouleurEnveloppe);
    }
}

// Ce que le redessin écrit ou laisse des objets 0 à `dernier` : leurs défauts, les textes,
// les baies, le point précédent.
void Prépare(ModèlePlan& plan, const ContexteRedessin& contexte, TravailRedessin& travail, int dernier)
{
    travail.PointPrécédentXRemisÀZéro = false;
    travail.textes.clear();
    if (dernier < 0)
        return;
    for (int k = 0; k <= dernier; ++k)
        ÉcritDéfauts(plan, k);
    const FormesPlan& formes = plan.formes();
    for (int k = 0; k <= dernier; ++k)
        Retient(plan, formes[k], k, contexte, travail);
}

} // namespace

void DessineMireZoom(SurfaceDessin& canevas, CurseurVue curseur)
{
    if (curseur != CurseurVue::ZoomAvant && curseur != CurseurVue::ZoomArrière)
        return;
    canevas.styleTrait = StyleTrait::Tirets;
    canevas.épaisseur = 1;
    canevas.couleurRemplissage = Couleurs::Noir;
    canevas.styleRemplissage = StyleRemplissage::Transparent;
    const double cx = canevas.largeurTwips() / 2, cy = canevas.hauteurTwips() / 2;
    canevas.ligne(cx - BrasMireZoom, cy, cx + BrasMireZoom, cy, Couleurs::Rouge);
    canevas.ligne(cx, cy - BrasMireZoom, cx, cy + BrasMireZoom, Couleurs::Rouge);
    canevas.cercle(cx, cy, RayonMireZoom, Couleurs::Rouge);
}

void DessineTextes(SurfaceDessin& canevas, const QList<TexteDessin>& textes)
{
    const PoliceTexte police; // « Arial », 10 points, angle 0, ni gras, ni italique, ni souligné
    // Les textes s'écrivent dans leur couleur, quoi qu'un tracé d'avant ait laissé à la
    // plume du canevas (la marque d'un point de mur laisse la couleur du fond).
    const PlumeGardée plume(canevas);
    canevas.couleurAvant = CouleurTextes;
    canevas.modeTracé = ModeTracé::Copie;
    for (const TexteDessin& t : textes) {
        if (t.texte.isEmpty())
            continue;
        const auto [largeur, hauteur] = MesureÉtiquette(canevas, t.texte);
        canevas.boîte(t.x, t.y, t.x + largeur + ÉlargissementFondTexte, t.y + hauteur, Couleurs::Blanc, true);
        canevas.xCourant = t.x;
        canevas.yCourant = t.y;
        EcritTexteSurDessin(canevas, t.texte, police);
    }
}

QString CheminImageFondDessinPlans(const QString& cheminEnregistré)
{
    return CheminImageFondDessin(cheminEnregistré).value_or(QString());
}

void PrépareRedessin(ModèlePlan& plan, const ContexteRedessin& contexte, TravailRedessin& travail)
{
    if (plan.drapeaux.EtatTraitement == 1)
        return;
    Prépare(plan, contexte, travail, DernierEmplacement(plan, contexte));
}

bool Redessine(ModèlePlan& plan, SurfaceDessin& canevas, const ContexteRedessin& contexte,
               TravailRedessin& travail, const RésolveurImageFond& résolveur, CouchesRedessin couches)
{
    if (plan.drapeaux.EtatTraitement == 1)
        return false;
    LotTracés lot(canevas);
    const int dernier = DernierEmplacement(plan, contexte);
    if (couches != CouchesRedessin::Dessus) {
        canevas.efface();
        DessineFond(plan, canevas, résolveur);
        // D'abord ce que le redessin écrit ou laisse, puis le dessin, qui ne fait que lire.
        Prépare(plan, contexte, travail, dernier);
        if (dernier >= 0)
            PeintObjets(PeintureObjets(plan, plan.formes(), contexte, dernier, travail.textes), canevas);
    }
    if (dernier < 0 || couches == CouchesRedessin::Plan)
        return true;
    DessinePoignees(canevas, contexte.SélectionCourante, contexte.EtapeDéplacement);
    DessineMireZoom(canevas, contexte.ModeCurseur);
    DessineEnveloppe(plan, canevas);
    return true;
}
