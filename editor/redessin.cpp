#include "editor/redessin.h"

#include "core/dossier_programme.h"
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

namespace {

const QString FamilleTube = QStringLiteral("Tube");
const QString FamilleBitube = QStringLiteral("2Tubes");
const QString FamilleSurface = QStringLiteral("Surface");

constexpr double BrasMireZoom = 1000;
constexpr double RayonMireZoom = 900;
constexpr Couleur CouleurEnveloppe = 128;
constexpr int ÉpaisseurEnveloppe = 3;
constexpr double UnTour = 2 * ValeursCommunes::Pi;

} // namespace

std::optional<double> NombreDessinable(const Valeur& v)
{
    double n = 0;
    if (v.estVide())
        return 0.0;
    if (v.estNombre())
        n = v.nombre();
    else if (!EstNombre(v.texte(), &n))
        return std::nullopt;
    if (!std::isfinite(n))
        return std::nullopt;
    return n;
}

namespace {

template <typename Liste>
auto Élément(const Liste& liste, int k)
{
    return k >= 0 && k < liste.size() ? liste[k] : typename Liste::value_type{};
}

// Un point du plan sur le canevas : le passage de la vue, rendu en simple précision.
PointDessin SurCanevas(const VuePlan& vue, double x, double y)
{
    return {double(EnSimple(vue.canevasX(x))), double(EnSimple(vue.canevasY(y)))};
}

std::optional<PointDessin> PointDe(const VuePlan& vue, const Valeur& vx, const Valeur& vy)
{
    const auto px = NombreDessinable(vx), py = NombreDessinable(vy);
    if (!px || !py)
        return std::nullopt;
    return SurCanevas(vue, *px, *py);
}

using Segment = std::pair<PointDessin, PointDessin>;

// Les segments d'une polyligne sur le canevas : un par entrée que les quatre listes de
// coordonnées lisent toutes ; une entrée manquante ou illisible dans l'une termine l'objet.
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

class Redessin {
public:
    Redessin(ModèlePlan& plan, SurfaceDessin& canevas, const ContexteRedessin& contexte,
             TravailRedessin& travail)
        : m_plan(plan), m_canevas(canevas), m_contexte(contexte), m_travail(travail), m_vue(plan.vue)
    {
    }

    void fond(const RésolveurImageFond& résolveur);
    int dernierEmplacement() const;
    void objet(int k);
    void textes();
    void mireZoom();
    void enveloppe();

private:
    void polyligne(int k, const QString& famille, Couleur couleur, int épaisseur);

    ModèlePlan& m_plan;
    SurfaceDessin& m_canevas;
    const ContexteRedessin& m_contexte;
    TravailRedessin& m_travail;
    const VuePlan& m_vue;
};

void Redessin::fond(const RésolveurImageFond& résolveur)
{
    if (m_plan.CheminImageFond.isEmpty() || !résolveur)
        return;
    const QString chemin = résolveur(m_plan.CheminImageFond);
    if (chemin.isEmpty())
        return;
    const double zoom = m_vue.Zoom();
    m_canevas.image(chemin, double(ArrondiPair(m_vue.canevasX(m_plan.ImageFondX))),
                    double(ArrondiPair(m_vue.canevasY(m_plan.ImageFondY))),
                    zoom * m_plan.ImageFondLargeur, zoom * m_plan.ImageFondHauteur);
}

int Redessin::dernierEmplacement() const
{
    // Jamais au-delà des tableaux, même si la borne gardée les dépasse.
    const int taille = m_plan.nombreEmplacements();
    int b = m_contexte.IndiceEnCoursSauvegardé > 0 ? m_contexte.IndiceEnCoursSauvegardé
                                                  : m_plan.IndiceObjetEnCours();
    b = std::min(b, taille - 1);
    if (b <= 0)
        return -1;
    return m_plan.ObjetPrimitive.at(b).texte() == Primitives::PolyLigne ? b : b - 1;
}

void Redessin::objet(int k)
{
    Valeur& couleurStockée = m_plan.ObjetCouleur[k];
    if (couleurStockée.estVide())
        couleurStockée = Valeur(0);
    const auto nombreCouleur = NombreDessinable(couleurStockée);
    const auto couleur = nombreCouleur ? EnEntier32(*nombreCouleur) : std::nullopt;
    if (!couleur)
        return;
    m_canevas.couleurRemplissage = *couleur;

    Valeur& épaisseurStockée = m_plan.ObjetEpaisseur[k];
    if (épaisseurStockée.estVide() || (épaisseurStockée.estTexte() && épaisseurStockée.texte().isEmpty())
        || épaisseurStockée.nombre() == 0)
        épaisseurStockée = Valeur(1);
    const auto nombreÉpaisseur = NombreDessinable(épaisseurStockée);
    const auto épaisseur = nombreÉpaisseur ? EnEntier16(*nombreÉpaisseur) : std::nullopt;
    if (!épaisseur || *épaisseur < 1)
        return;
    m_canevas.épaisseur = *épaisseur;

    const QString famille = Élément(m_plan.ObjetFamille, k);
    SélectionTrait(m_canevas, famille);

    // La primitive d'abord : un texte garde son texte dans `ObjetType`, si bien qu'un
    // texte « Cloison » ou « Tube » reste un texte.
    const QString primitive = m_plan.ObjetPrimitive[k].texte();
    if (primitive == Primitives::PolyLigne) {
        polyligne(k, famille, *couleur, *épaisseur);
        return;
    }
    if (primitive == Primitives::Texte) {
        const auto x = NombreDessinable(m_plan.ObjetX2[k]), y = NombreDessinable(m_plan.ObjetY2[k]);
        const auto tx = x ? EnEntier32(m_vue.canevasX(*x)) : std::nullopt;
        const auto ty = y ? EnEntier32(m_vue.canevasY(*y)) : std::nullopt;
        if (tx && ty)
            m_travail.textes.append({Élément(m_plan.ObjetType, k).texte(), *tx, *ty});
        return;
    }

    const auto s = PointDe(m_vue, m_plan.ObjetX1[k], m_plan.ObjetY1[k]);
    if (!s)
        return;
    if (primitive == u"Arc" || primitive == u"Secteur" || primitive == u"Cercle") {
        const auto r = NombreDessinable(m_plan.ObjetX2[k]);
        if (!r)
            return;
        const double rayon = double(EnSimple(m_vue.Zoom() * *r));
        if (primitive == u"Cercle") {
            m_canevas.cercle(s->x, s->y, rayon, *couleur);
            return;
        }
        const auto début = NombreDessinable(Élément(m_plan.ObjetAngleDébut, k));
        const auto fin = NombreDessinable(Élément(m_plan.ObjetAngleFin, k));
        if (!début || !fin)
            return;
        const double a = GéoRendu::DegresEnRadians(*début), b = GéoRendu::DegresEnRadians(*fin);
        // Un angle au-delà d'un tour ne se trace pas : l'objet est laissé de côté.
        constexpr double tolérance = 1e-9;
        if (std::abs(a) > UnTour + tolérance || std::abs(b) > UnTour + tolérance)
            return;
        if (primitive == u"Arc")
            m_canevas.cercle(s->x, s->y, rayon, *couleur, a, b);
        else
            m_canevas.cercle(s->x, s->y, rayon, *couleur, -a, -b);
        return;
    }

    const auto e = PointDe(m_vue, m_plan.ObjetX2[k], m_plan.ObjetY2[k]);
    if (!e)
        return;
    if (primitive == Primitives::Ligne) {
        const bool suitLaSouris = m_contexte.EtapeDéplacement == 3 && m_contexte.ModeCopie == 0
                                  && k == m_plan.ObjetSélectionné;
        if (!suitLaSouris)
            m_canevas.ligne(s->x, s->y, e->x, e->y, *couleur);
        const QString type = Élément(m_plan.ObjetType, k).texte();
        if ((type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison)
            && !Élément(m_plan.ObjetBaies, k).isEmpty())
            RedessineFenêtres(m_plan, k, s->x, s->y, e->x, e->y, m_canevas, m_travail.baies);
    } else if (primitive == u"Rayon") {
        m_canevas.ligne(s->x, s->y, e->x, e->y, *couleur);
    } else if (primitive == u"Rect") {
        m_canevas.boîte(s->x, s->y, e->x, e->y, *couleur);
    }
}

void Redessin::polyligne(int k, const QString& famille, Couleur couleur, int épaisseur)
{
    const bool tube = famille == FamilleTube;
    const bool bitube = famille == FamilleBitube;
    const bool plancher = m_contexte.PlancherChauffant;
    const bool radiateur = m_contexte.Radiateur;

    CoudesTubes coudes(m_vue.Zoom(), m_plan.communs.RayonCourbure);
    std::optional<Segment> précédent;

    for (const Segment& segment : Segments(m_vue, m_plan.ObjetX1[k].texte(), m_plan.ObjetY1[k].texte(),
                                           m_plan.ObjetX2[k].texte(), m_plan.ObjetY2[k].texte())) {
        const auto [s, e] = segment;
        m_canevas.épaisseur = épaisseur;
        if (tube && précédent && plancher)
            coudes.règleTube(m_canevas, précédent->first, précédent->second, e);
        if (bitube && précédent && radiateur) {
            coudes.règleBitube(m_canevas, précédent->first, précédent->second, e);
        } else if (!précédent && (tube || bitube || famille == FamilleSurface)) {
            // Règle du premier segment.
            SélectionTrait(m_canevas, famille);
            if (famille == FamilleSurface && k == m_plan.IndiceObjetEnCours()) {
                m_canevas.épaisseur = 1;
                m_canevas.ligne(s.x, s.y, e.x, e.y, Couleurs::Rouge);
            } else if (tube) {
                m_canevas.ligne(s.x, s.y, e.x, e.y, couleur);
                m_travail.PointPrécédentXRemisÀZéro = true;
            } else if (bitube && radiateur) {
                m_travail.PointPrécédentXRemisÀZéro = true;
            }
        } else if (tube && précédent && !plancher) {
            // Sans plancher chauffant, le tube montre tout son parcours, sans coudes.
            SélectionTrait(m_canevas, famille);
            m_canevas.ligne(s.x, s.y, e.x, e.y, couleur);
        }
        précédent = segment;
        if (radiateur && !coudes.départPosé())
            coudes.départBitube(s, e);
    }
    if (précédent)
        coudes.achèvement(m_canevas, bitube && radiateur, tube && plancher, précédent->first,
                          précédent->second);
}

void Redessin::textes()
{
    DessineTextes(m_canevas, m_travail.textes);
}

void Redessin::mireZoom()
{
    DessineMireZoom(m_canevas, m_contexte.ModeCurseur);
}

void Redessin::enveloppe()
{
    const ZonesTravail& travail = m_plan.travail;
    if (travail.EnveloppeX1.isEmpty())
        return;
    for (const Segment& segment :
         Segments(m_vue, travail.EnveloppeX1, travail.EnveloppeY1, travail.EnveloppeX2, travail.EnveloppeY2)) {
        m_canevas.épaisseur = ÉpaisseurEnveloppe;
        m_canevas.ligne(segment.first.x, segment.first.y, segment.second.x, segment.second.y, CouleurEnveloppe);
    }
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

bool Redessine(ModèlePlan& plan, SurfaceDessin& canevas, const ContexteRedessin& contexte,
               TravailRedessin& travail, const RésolveurImageFond& résolveur, CouchesRedessin couches)
{
    if (plan.drapeaux.EtatTraitement == 1)
        return false;
    Redessin redessin(plan, canevas, contexte, travail);
    const int dernier = redessin.dernierEmplacement();
    if (couches != CouchesRedessin::Dessus) {
        travail.PointPrécédentXRemisÀZéro = false;
        travail.textes.clear();
        canevas.efface();
        redessin.fond(résolveur);
        for (int k = 0; k <= dernier; ++k)
            redessin.objet(k);
        if (dernier >= 0)
            redessin.textes();
    }
    if (dernier < 0 || couches == CouchesRedessin::Plan)
        return true;
    DessinePoignees(canevas, contexte.SélectionCourante, contexte.EtapeDéplacement);
    redessin.mireZoom();
    redessin.enveloppe();
    return true;
}
