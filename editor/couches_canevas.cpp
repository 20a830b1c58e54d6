// Le dessin des deux couches du canevas : la couche retenue du plan, redessinée quand le
// plan, la vue ou le fond ont changé, et la couche de suivi, effacée à chaque redessin et
// à chaque mouvement ; la cible de l'aimant ; la pièce sous un point.

#include "editor/session_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/port_editeur.h"
#include "editor/stylos_plan.h"

namespace {

// La cible de l'aimant : un cercle de 400 et deux traits, en &H4763FF.
constexpr Couleur CouleurCible = 0x4763FF;

} // namespace

bool SessionÉditeur::Redessine()
{
    if (m_plan.drapeaux.EtatTraitement == 1)
        return false;
    if (!m_canevas)
        return true;
    // Le redessin efface la pièce montrée avec ses hachures.
    m_canevas->cacheHachures();
    SurfaceDessin& couche = m_canevas->couchePlan();
    const ContexteRedessin contexte = contexteRedessin();
    if (!m_couchePlan.àJour(m_plan, contexte, couche.largeurTwips(), couche.hauteurTwips())) {
        if (m_canevas->montré()) {
            ::Redessine(m_plan, couche, contexte, m_travail, CheminImageFondDessinPlans, CouchesRedessin::Plan);
            m_couchePlan.retient(m_plan, contexte, couche.largeurTwips(), couche.hauteurTwips());
            m_coucheEnAttente = false;
            ++m_peinturesCouchePlan;
        } else {
            // Un canevas pas encore à l'écran (la fenêtre démarre, un dessin s'ouvre avant
            // qu'elle ne se montre) n'est pas peint : il le sera une fois, à son premier
            // affichage, à sa taille d'alors. Ce que le redessin écrit et laisse se fait
            // tout de suite.
            PrépareRedessin(m_plan, contexte, m_travail);
            m_coucheEnAttente = true;
        }
    }
    if (m_travail.PointPrécédentXRemisÀZéro)
        m_état.PointPrécédentX = 0;
    effaceSuivi();
    montrePièceChoisie();
    return true;
}

void SessionÉditeur::montrePièceChoisie()
{
    const SélectionPlan& s = m_état.sélection;
    const ModèlePlan& plan = m_plan;
    if (s.genre != SélectionPlan::Genre::Pièce || !plan.estObjet(s.objet)
        || plan.ObjetType.at(s.objet).texte() != TypesObjets::Surface)
        return;
    const CurseurVue vue = m_état.commande.ModeCurseur;
    if (vue == CurseurVue::ZoomAvant || vue == CurseurVue::ZoomArrière || vue == CurseurVue::Déplacement)
        return;
    // Remontrée après le redessin (une fenêtre refermée) comme quand on l'a choisie : sous
    // plancher chauffant, une grille seule cacherait son tube, ses textes et ses cloisons.
    montreHachures(demandePièceChoisie(s.objet));
}

bool SessionÉditeur::couchePérimée() const
{
    if (!m_canevas || !m_canevas->montré())
        return false;
    const SurfaceDessin& couche = m_canevas->couchePlan();
    return !m_couchePlan.àJour(m_plan, contexteRedessin(), couche.largeurTwips(), couche.hauteurTwips());
}

void SessionÉditeur::peintCoucheEnAttente()
{
    if (m_coucheEnAttente && m_canevas && m_canevas->montré())
        Redessine();
}

void SessionÉditeur::effaceSuivi()
{
    if (!m_canevas)
        return;
    m_canevas->effaceSuivi();
    SurfaceDessin& suivi = m_canevas->coucheSuivi();
    ::Redessine(m_plan, suivi, contexteRedessin(), m_travail, {}, CouchesRedessin::Dessus);
    for (const auto& [numéro, crochet] : m_superpositions)
        crochet(suivi);
}

SurfaceDessin* SessionÉditeur::suivi()
{
    return m_canevas ? &m_canevas->coucheSuivi() : nullptr;
}

int SessionÉditeur::ajouteSuperposition(CrochetSuperposition crochet)
{
    const int numéro = m_prochaineSuperposition++;
    m_superpositions.append({numéro, std::move(crochet)});
    return numéro;
}

void SessionÉditeur::enlèveSuperposition(int numéro)
{
    m_superpositions.removeIf([numéro](const auto& c) { return c.first == numéro; });
}

double SessionÉditeur::largeurCanevas()
{
    return m_canevas ? m_canevas->couchePlan().largeurTwips() : 0.0;
}

double SessionÉditeur::hauteurCanevas()
{
    return m_canevas ? m_canevas->couchePlan().hauteurTwips() : 0.0;
}

void SessionÉditeur::DessineCible(double x, double y)
{
    SurfaceDessin* s = suivi();
    if (!s)
        return;
    s->épaisseur = 1;
    s->styleTrait = StyleTrait::Tirets;
    s->styleRemplissage = StyleRemplissage::Transparent;
    s->cercle(x, y, 400, CouleurCible);
    s->ligne(x - 450, y, x + 500, y, CouleurCible);
    s->ligne(x, y - 450, x, y + 500, CouleurCible);
}

void SessionÉditeur::cibleAimant(double& x, double& y)
{
    const GenreAimant mode = m_état.ModeAimant;
    if (mode == GenreAimant::Aucun)
        return;
    const QPointF départ(m_plan.travail.PointDépartX.nombre(), m_plan.travail.PointDépartY.nombre());
    const std::optional<QPointF> p = PointAccroché(m_plan, mode, x, y, départ);
    if (!p)
        return;
    DessineCible(p->x(), p->y());
    if (mode == GenreAimant::Intersection) {
        x = p->x();
        y = p->y();
    }
}

void SessionÉditeur::ChercheSurface(double& x, double& y, SansPièce sansPièce)
{
    const CurseurVue vue = m_état.commande.ModeCurseur;
    if (vue == CurseurVue::ZoomAvant || vue == CurseurVue::ZoomArrière || vue == CurseurVue::Déplacement) {
        if (m_canevas) {
            m_canevas->coucheHachures().efface();
            m_coucheHachures.oublie();
        }
        return;
    }
    DrapeauxTraitement& drapeaux = m_plan.drapeaux;
    m_état.PointDansSurface = 0;
    drapeaux.EtatTraitement = 0;
    GardeDrapeau recherche(drapeaux.RechercheSurfaceEnCours, 1, 0);
    const int k = pièceSous(x, y);
    if (k == 0) {
        if (sansPièce == SansPièce::GrilleVidée)
            m_propriétés.videTextes();
        drapeaux.RemplissageEnCours = 0;
        return;
    }
    montrePièce(k, x, y);
}

void SessionÉditeur::montrePièce(int k, double& x, double& y)
{
    DrapeauxTraitement& drapeaux = m_plan.drapeaux;
    m_plan.ObjetSélectionné = qint16(k);
    m_état.PointDansSurface = -1;
    // La copie de travail n'est écrite que si elle change : une lecture du plan ne doit
    // pas le faire paraître modifié.
    const ModèlePlan& plan = m_plan;
    if (!(plan.CourantX1 == plan.ObjetX1.at(k)) || !(plan.CourantY1 == plan.ObjetY1.at(k))
        || !(plan.CourantX2 == plan.ObjetX2.at(k)) || !(plan.CourantY2 == plan.ObjetY2.at(k)))
        m_plan.copieCourant(k);
    if (SurfaceDessin* s = suivi())
        SélectionTrait(*s, plan.ObjetFamille.at(k));
    // La couleur d'une pièce est celle des surfaces.
    constexpr double CouleurSurface = 2330219;
    if (!(plan.ObjetCouleur.at(k) == Valeur(CouleurSurface)))
        m_plan.ObjetCouleur[k] = Valeur(CouleurSurface);

    // La pièce montrée ; le point d'un tube tiré sur sa grille ; sous plancher chauffant,
    // le plan redessiné sur les hachures et le côté d'alignement marqué.
    GardeDrapeau remplissage(drapeaux.RemplissageEnCours, 1, 0);
    m_port.ProprietesSurface(k);
    const bool plancher = m_port.typeChauffage().plancherChauffant;
    const bool tubeEnCours = plan.ObjetType.at(objetEnConstruction()).texte() == TypesObjets::Tube
                             && m_état.commande.EtapeSaisie > 0;
    DemandeHachures d = demandePièceChoisie(k);
    d.margesSurLaGrille = plancher && tubeEnCours;
    montreHachures(d);
    if (tubeEnCours)
        RecherchePointIntersectionLignesHachures(k, x, y);
}
