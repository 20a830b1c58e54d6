// Les commandes de la barre d'outils de l'éditeur du plan (`Command1_Click`) : chaque
// bouton arme une commande de dessin (le patron de l'objet dans l'emplacement en
// construction et la primitive sur laquelle le clic du canevas aiguille), arme un mode de
// modification, de vue ou d'aimant que les gestionnaires du canevas mènent ensuite, ou
// fait une action d'un coup (gommer, vidéo d'aide, calcul des boucles, rose des vents,
// image de fond, impression).

#include "editor/session_editeur.h"

#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"


namespace MessagesTubeDansLocal {

QString HorsSurface()
{
    return QStringLiteral("L'enveloppe d'une boucle ne peut pas être située en dehors d'une surface.");
}

QString SansSegment()
{
    return QStringLiteral("Tracer au moins un segment du tube avant le contour enveloppe de la boucle.");
}

QString Titre()
{
    return QStringLiteral("Vestrane.");
}

} // namespace MessagesTubeDansLocal

namespace {

using enum BoutonBarre;

// Les boutons de dessin de core (`BoutonDessin`, qui choisissent le genre du patron) sont
// ceux de la barre, aux mêmes indices.
constexpr bool MêmeIndice(BoutonDessin d, BoutonBarre b)
{
    return int(d) == int(b);
}
static_assert(MêmeIndice(BoutonDessin::MurExtérieur, MurExtérieur) && MêmeIndice(BoutonDessin::Cloison, Cloison)
              && MêmeIndice(BoutonDessin::Tube, Tube) && MêmeIndice(BoutonDessin::Surface, Surface)
              && MêmeIndice(BoutonDessin::Texte, TexteMultiple) && MêmeIndice(BoutonDessin::Épure, Épure)
              && MêmeIndice(BoutonDessin::Collecteur, Collecteur) && MêmeIndice(BoutonDessin::DeuxTubes, DeuxTubes));

// L'aimant qu'arme chaque bouton d'aimant.
GenreAimant AimantDuBouton(BoutonBarre bouton)
{
    switch (bouton) {
    case AimantExtrémité:
        return GenreAimant::Extrémité;
    case AimantCentre:
        return GenreAimant::Milieu;
    case AimantPerpendiculaire:
        return GenreAimant::Perpendiculaire;
    case AimantQuelconque:
        return GenreAimant::PointQuelconque;
    case AimantIntersection:
        return GenreAimant::Intersection;
    default:
        return GenreAimant::Aucun;
    }
}

// Les boutons qui ne touchent ni à la commande en cours ni à ce qui est choisi : la rose des
// vents, l'impression, l'image de fond, les aimants, les boutons sans commande.
bool GardeLaSélection(BoutonBarre bouton)
{
    switch (bouton) {
    case Boussole:
    case Imprimer:
    case ImporterImage:
    case EffacerImage:
    case AimantExtrémité:
    case AimantCentre:
    case AimantPerpendiculaire:
    case AimantQuelconque:
    case AimantIntersection:
    case DeuxTubes30:
    case Bouton31:
        return true;
    default:
        return false;
    }
}

// Les commandes d'une pression, sur la session qui les reçoit.
class Commandes {
public:
    explicit Commandes(SessionÉditeur& session)
        : m_session(session), m_plan(session.plan()), m_port(session.port()), m_é(session.état())
        , m_commande(session.commande())
    {
    }

    void commandeDessin(BoutonBarre bouton);
    void gomme();
    void déplaceOuCopie(BoutonBarre bouton);
    void tourneCoupeOuÉtend(BoutonBarre bouton);
    void vidéoAide();
    void calculPlancher();
    void texteMultiple();
    void zoom(BoutonBarre bouton);
    void aimant(BoutonBarre bouton);
    void tubeDansLocal();
    void déplacementVue();
    void échelleFond();
    void importeImage();
    void imprime();
    void effaceImage();

private:
    void écritAide(BoutonBarre bouton) { m_port.écritAide(DescriptionBouton(bouton).aide); }

    SessionÉditeur& m_session;
    ModèlePlan& m_plan;
    PortÉditeur& m_port;
    ÉtatÉditeur& m_é;
    CommandeEnCours& m_commande;
};

} // namespace

void SessionÉditeur::Command1_Click(BoutonBarre bouton)
{
    const Geste geste(*this);
    // Départ commun : la grille des propriétés se vide, sauf quand le bouton laisse choisi ce
    // qui l'est : elle le montre encore, comme la bande d'aide, le bouton « Propriétés » et
    // les hachures du plan.
    if (m_état.sélection.estVide() || !GardeLaSélection(bouton))
        m_propriétés.videTextes();

    Commandes c(*this);
    switch (bouton) {
    case MurExtérieur:
    case Cloison:
    case Tube:
    case Surface:
    case Épure:
    case Collecteur:
    case DeuxTubes:
        c.commandeDessin(bouton);
        break;
    case Gommer:
        c.gomme();
        break;
    case Déplacer:
    case Copier:
        c.déplaceOuCopie(bouton);
        break;
    case Rotation:
    case Couper:
    case Étendre:
        c.tourneCoupeOuÉtend(bouton);
        break;
    case VidéoAide:
        c.vidéoAide();
        break;
    case CalculPlancher:
        c.calculPlancher();
        break;
    case TexteMultiple:
        c.texteMultiple();
        break;
    case ZoomPlus:
    case ZoomMoins:
        c.zoom(bouton);
        break;
    case AimantExtrémité:
    case AimantCentre:
    case AimantPerpendiculaire:
    case AimantQuelconque:
    case AimantIntersection:
        c.aimant(bouton);
        break;
    case Boussole:
        m_port.montreRoseDesVents();
        break;
    case TubeDansLocal:
        c.tubeDansLocal();
        break;
    case DéplacementVue:
        c.déplacementVue();
        break;
    case ÉchelleFond:
        c.échelleFond();
        break;
    case ImporterImage:
        c.importeImage();
        break;
    case Imprimer:
        c.imprime();
        break;
    case EffacerImage:
        c.effaceImage();
        break;
    case DeuxTubes30:
    case Bouton31: // le départ commun seul
        break;
    }
}

// Murs, cloisons, tubes, surfaces, épures, collecteurs, tubes doubles : la commande en
// cours annulée, le patron du genre dans l'emplacement en construction, la saisie des
// points remise à zéro.
void Commandes::commandeDessin(BoutonBarre bouton)
{
    m_port.ArrêteCommande();

    const GenreObjet& genre = GenreDuBouton(BoutonDessin(bouton));
    const int k = m_plan.IndiceObjetEnCours();
    m_commande.PrimitiveCourante = genre.primitive;
    m_plan.ObjetType[k] = Valeur(genre.type);
    m_plan.ObjetFamille[k] = genre.famille;
    m_plan.ObjetEpaisseur[k] = Valeur(genre.épaisseur);
    const double couleur = genre.couleur.value_or(m_plan.communs.CouleurCourante);
    // Les murs et les cloisons portent leur couleur dès le patron ; les autres genres
    // la reçoivent de la couleur courante à leur création.
    if (bouton == MurExtérieur || bouton == Cloison)
        m_plan.ObjetCouleur[k] = Valeur(couleur);
    m_plan.communs.CouleurCourante = couleur;

    m_session.remetSaisieAZéro();
    if (bouton == MurExtérieur || bouton == Cloison || bouton == Épure || bouton == Collecteur) {
        m_session.oublieObjetPointé();
        m_plan.travail.PointDépartX = Valeur(0);
        m_plan.travail.PointDépartY = Valeur(0);
    }
    // L'épure garde le texte de repos qu'`ArrêteCommande` vient d'écrire.
    if (bouton != Épure)
        écritAide(bouton);
    if (bouton == Collecteur)
        m_commande.PoseCollecteur = 1;
    // Épures et collecteurs laissent toute la barre active.
    if (bouton != Épure && bouton != Collecteur)
        m_port.GestionCommandesEteint(bouton);
}

void Commandes::gomme()
{
    if (!m_é.sélection.estVide())
        m_session.SupprimeObjet(m_plan.ObjetSélectionné);
    m_plan.ObjetSélectionné = -1;
    m_port.activeBouton(Gommer, false);
}

void Commandes::déplaceOuCopie(BoutonBarre bouton)
{
    m_commande.EtapeDéplacement = 1;
    if (bouton == Copier)
        m_commande.ModeCopie = 1;
    m_commande.EtapeSaisie = 0;
    m_é.SurfaceSélectionnée = -1;
    m_plan.ObjetSélectionné = -1;
    écritAide(bouton);
    if (bouton == Déplacer)
        m_commande.EtapeCoupeEtend = 0;
    m_port.GestionCommandesEteint(bouton);
}

void Commandes::tourneCoupeOuÉtend(BoutonBarre bouton)
{
    if (bouton == Rotation)
        m_commande.EtapeRotation = 1;
    else
        m_commande.EtapeCoupeEtend = bouton == Couper ? 3 : 1;
    m_commande.EtapeSaisie = 0;
    m_é.SurfaceSélectionnée = -1;
    m_plan.ObjetSélectionné = -1;
    écritAide(bouton);
    m_é.sélection.vide();
    m_commande.PrimitiveCourante.clear();
    const int k = m_plan.IndiceObjetEnCours();
    m_plan.ObjetFamille[k].clear();
    m_plan.ObjetType[k] = Valeur(QString());
    m_port.Redessine();
    m_port.GestionCommandesEteint(bouton);
}

// La vidéo d'aide : la commande en cours et la sélection oubliées avant que la fenêtre des
// vidéos ne s'ouvre. Plus rien n'est choisi, et rien ne le dit plus quand elle se ferme : la
// grille s'est vidée au départ commun, le bouton « Propriétés » et la barre des parties de
// paroi se cachent, la bande d'aide revient au repos et le plan se redessine sans hachures
// ni poignées.
void Commandes::vidéoAide()
{
    m_commande.PrimitiveCourante.clear();
    m_session.remetSaisieAZéro();
    m_plan.ObjetSélectionné = 0;
    m_session.oublieObjetPointé();
    m_port.montreBoutonPropriétés(false);
    m_port.montreBarrePartiesParoi(false);
    m_port.écritAide(AideRepos());
    m_port.Redessine();
    m_port.montreVidéoAide();
}

// Le calcul des boucles et sa fenêtre des résultats, modale : quand elle rend la main, le
// calcul est fini et aucune commande n'attend de fin (ni Échap ni clic droit) ; la barre
// revient entière, comme après toute commande finie, et non éteinte.
void Commandes::calculPlancher()
{
    m_session.remetSaisieAZéro();
    m_port.CalculPlancher();
    m_port.GestionCommandesAllume();
}

// Texte multiple : la commande en cours n'est pas annulée et la barre ne change pas.
void Commandes::texteMultiple()
{
    m_commande.PrimitiveCourante = Primitives::Texte;
    écritAide(TexteMultiple);
    m_plan.communs.ModeTexteMultiple = 1;
    m_session.remetSaisieAZéro();
    m_plan.ObjetSélectionné = 0;
    m_session.oublieObjetPointé();
}

// Zoom plus, zoom moins : la commande de dessin en cours reste armée, la ligne prise par
// une rotation aussi ; les clics sont pris par le canevas.
void Commandes::zoom(BoutonBarre bouton)
{
    m_commande.ModeCurseur = bouton == ZoomPlus ? CurseurVue::ZoomAvant : CurseurVue::ZoomArrière;
    m_session.vueChangée();
    m_commande.EtapeCoupeEtend = 0;
    m_port.Redessine();
    écritAide(bouton);
}

// Aimants : extrémité, milieu, perpendiculaire, point quelconque, intersection. La
// commande de dessin en cours reste armée.
void Commandes::aimant(BoutonBarre bouton)
{
    m_é.armeAimant(AimantDuBouton(bouton));
    m_commande.ModeCurseur = CurseurVue::Aimant;
}

// Le bout du tube en cours de tracé est-il dans une pièce ? Oui : le tracé de
// l'enveloppe de la boucle commence.
void Commandes::tubeDansLocal()
{
    const VuePlan& vue = m_plan.vue;
    const int k = m_plan.IndiceObjetEnCours();

    const QList<double> finsX = LitListeCoordonnées(m_plan.ObjetX2[k].texte());
    const QList<double> finsY = LitListeCoordonnées(m_plan.ObjetY2[k].texte());
    if (finsX.isEmpty() || finsY.isEmpty()) {
        m_port.messages().information(MessagesTubeDansLocal::SansSegment(), IcôneMessage::Exclamation,
                                      MessagesTubeDansLocal::Titre());
        return;
    }
    // La première surface qui contient le bout du tube.
    const int pièce = m_session.pièceSous(vue.canevasX(finsX.last()), vue.canevasY(finsY.last()));
    m_é.PointDansSurface = pièce > 0 ? -1 : 0;

    if (m_é.PointDansSurface == -1) {
        m_plan.travail.TraceEnveloppe = -1;
        écritAide(TubeDansLocal);
        m_port.GestionCommandesEteint(TubeDansLocal);
        m_plan.IndiceMémorisé = 0;
    } else {
        m_port.messages().information(MessagesTubeDansLocal::HorsSurface(), IcôneMessage::Critique,
                                      MessagesTubeDansLocal::Titre());
        m_plan.travail.TraceEnveloppe = 0;
    }
}

void Commandes::déplacementVue()
{
    m_commande.ModeCurseur = CurseurVue::Déplacement;
    m_é.EtatDéplacementVue = 1;
    m_commande.EtapeCoupeEtend = 0;
    écritAide(DéplacementVue);
    m_port.GestionCommandesEteint(DéplacementVue);
}

void Commandes::échelleFond()
{
    m_port.ArrêteCommande();
    m_plan.communs.ModeEchelle = -1;
    m_session.fenêtres().montreÉchelleFond();
    m_port.GestionCommandesAllume();
}

void Commandes::importeImage()
{
    m_port.ImportImage();
    m_port.GestionCommandesAllume();
}

// Une page, le plan tel que le canevas le montre.
void Commandes::imprime()
{
    SessionÉditeur& session = m_session;
    session.fenêtres().imprimePlan([&session](SurfaceDessin& page) { return session.DessinePlanCommeLeCanevas(page); });
}

void Commandes::effaceImage()
{
    m_plan.CheminImageFond.clear();
    m_port.activeBouton(ÉchelleFond, false);
    m_port.activeBouton(EffacerImage, false);
    m_port.Redessine();
}
