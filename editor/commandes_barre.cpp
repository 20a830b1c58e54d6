#include "editor/commandes_barre.h"

#include "core/etude.h"
#include "core/genres_objets.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/region_polygone.h"
#include "editor/barre_outils.h"
#include "editor/contexte_editeur.h"
#include "editor/fenetres_editeur.h"
#include "editor/suppression.h"
#include "mainwindow/fenetre_principale.h"

#include <QPoint>

using namespace BarreOutils;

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

CommandesBarre::CommandesBarre(FenêtrePrincipale& fenêtre)
    : m_fenêtre(fenêtre)
    , m_fenêtresVides(std::make_unique<FenêtresÉditeur>())
{
    m_fenêtres = m_fenêtresVides.get();
}

CommandesBarre::~CommandesBarre() = default;

void CommandesBarre::brancheFenêtres(FenêtresÉditeur* fenêtres)
{
    m_fenêtres = fenêtres ? fenêtres : m_fenêtresVides.get();
}

void CommandesBarre::Command1_Click(int index)
{
    if (index < 0 || index >= NombreBoutons)
        return;
    // Départ commun : la grille des propriétés se vide.
    m_fenêtre.étude.FeuillePropriétés.videTextes();

    switch (index) {
    case MurExtérieur:
    case Cloison:
    case Tube:
    case Surface:
    case Épure:
    case Collecteur:
    case DeuxTubes:
        commandeDessin(index);
        break;
    case Gommer:
        gomme();
        break;
    case Déplacer:
    case Copier:
        déplaceOuCopie(index);
        break;
    case Rotation:
    case Couper:
    case Étendre:
        tourneCoupeOuÉtend(index);
        break;
    case VidéoAide:
        vidéoAide();
        break;
    case CalculPlancher:
        calculPlancher();
        break;
    case TexteMultiple:
        texteMultiple();
        break;
    case ZoomPlus:
    case ZoomMoins:
        zoom(index);
        break;
    case AimantExtrémité:
    case AimantCentre:
    case AimantPerpendiculaire:
    case AimantQuelconque:
    case AimantIntersection:
        aimant(index);
        break;
    case Boussole:
        m_fenêtres->montreRoseDesVents();
        break;
    case TubeDansLocal:
        tubeDansLocal();
        break;
    case DéplacementVue:
        déplacementVue();
        break;
    case ÉchelleFond:
        échelleFond();
        break;
    case ImporterImage:
        importeImage();
        break;
    case Imprimer:
        imprime();
        break;
    case EffacerImage:
        effaceImage();
        break;
    default: // 30 et 31 : le départ commun seul
        break;
    }
}

void CommandesBarre::redessine()
{
    if (m_fenêtre.Redessine)
        m_fenêtre.Redessine();
}

void CommandesBarre::écritAide(int index)
{
    m_fenêtre.état.texteAide = BoutonBarre(index).aide;
}

// Murs, cloisons, tubes, surfaces, épures, collecteurs, tubes doubles : la commande en
// cours annulée, le patron du genre dans l'emplacement en construction, la saisie des
// points remise à zéro.
void CommandesBarre::commandeDessin(int index)
{
    ModèlePlan& plan = m_fenêtre.étude.plan;
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    m_fenêtre.ArrêteCommande();

    const GenreObjet& genre = GenreDuBouton(BoutonDessin(index));
    const int k = plan.IndiceObjetEnCours();
    éd.PrimitiveCourante = genre.primitive;
    plan.ObjetType[k] = Valeur(genre.type);
    plan.ObjetFamille[k] = genre.famille;
    plan.ObjetEpaisseur[k] = Valeur(genre.épaisseur);
    const double couleur = genre.couleur.value_or(plan.communs.CouleurCourante);
    // Les murs et les cloisons portent leur couleur dès le patron ; les autres genres
    // la reçoivent de la couleur courante à leur création.
    if (index == MurExtérieur || index == Cloison)
        plan.ObjetCouleur[k] = Valeur(couleur);
    plan.communs.CouleurCourante = couleur;

    remetSaisieAZéro();
    if (index == MurExtérieur || index == Cloison || index == Épure || index == Collecteur) {
        oublieObjetPointé();
        plan.travail.PointDépartX = Valeur(0);
        plan.travail.PointDépartY = Valeur(0);
    }
    // L'épure garde le texte de repos qu'`ArrêteCommande` vient d'écrire.
    if (index != Épure)
        écritAide(index);
    if (index == Collecteur)
        éd.PoseCollecteur = 1;
    // Épures et collecteurs laissent toute la barre active.
    if (index != Épure && index != Collecteur)
        m_fenêtre.GestionCommandesEteint(index);
}

// Saisie de points remise à zéro : plus de sélection, plus de point pris, pas de point
// de départ, plus de segment mis en évidence.
void CommandesBarre::remetSaisieAZéro()
{
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    éd.SélectionCourante.clear();
    m_fenêtre.étude.plan.travail.PointCliquéX = 0;
    éd.EtapeSaisie = 0;
    éd.SurfaceSélectionnée = -1;
}

// Plus d'objet sous le curseur ni d'objet du premier clic.
void CommandesBarre::oublieObjetPointé()
{
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    éd.IndiceObjetPointé = 0;
    éd.IndicePremierClic = 0;
}

void CommandesBarre::gomme()
{
    ModèlePlan& plan = m_fenêtre.étude.plan;
    if (!m_fenêtre.état.éditeur.SélectionCourante.isEmpty())
        SupprimeObjet(m_fenêtre, plan.ObjetSélectionné);
    plan.ObjetSélectionné = -1;
    m_fenêtre.état.boutonsBarreActifs[Gommer] = false;
}

void CommandesBarre::déplaceOuCopie(int index)
{
    ModèlePlan& plan = m_fenêtre.étude.plan;
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    éd.EtapeDéplacement = 1;
    if (index == Copier)
        éd.ModeCopie = 1;
    éd.EtapeSaisie = 0;
    éd.SurfaceSélectionnée = -1;
    plan.ObjetSélectionné = -1;
    écritAide(index);
    if (index == Déplacer)
        éd.EtapeCoupeEtend = 0;
    m_fenêtre.GestionCommandesEteint(index);
}

void CommandesBarre::tourneCoupeOuÉtend(int index)
{
    ModèlePlan& plan = m_fenêtre.étude.plan;
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    if (index == Rotation)
        éd.EtapeRotation = 1;
    else
        éd.EtapeCoupeEtend = index == Couper ? 3 : 1;
    éd.EtapeSaisie = 0;
    éd.SurfaceSélectionnée = -1;
    plan.ObjetSélectionné = -1;
    écritAide(index);
    éd.SélectionCourante.clear();
    éd.PrimitiveCourante.clear();
    const int k = plan.IndiceObjetEnCours();
    plan.ObjetFamille[k].clear();
    plan.ObjetType[k] = Valeur(QString());
    redessine();
    m_fenêtre.GestionCommandesEteint(index);
}

void CommandesBarre::vidéoAide()
{
    ModèlePlan& plan = m_fenêtre.étude.plan;
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    éd.PrimitiveCourante.clear();
    remetSaisieAZéro();
    plan.ObjetSélectionné = 0;
    oublieObjetPointé();
    m_fenêtre.annexes().montreVidéoAide();
}

void CommandesBarre::calculPlancher()
{
    remetSaisieAZéro();
    m_fenêtres->CalculPlancher();
    m_fenêtre.GestionCommandesEteint(CalculPlancher);
}

// Texte multiple : la commande en cours n'est pas annulée et la barre ne change pas.
void CommandesBarre::texteMultiple()
{
    ModèlePlan& plan = m_fenêtre.étude.plan;
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    éd.PrimitiveCourante = Primitives::Texte;
    écritAide(TexteMultiple);
    plan.communs.ModeTexteMultiple = 1;
    remetSaisieAZéro();
    plan.ObjetSélectionné = 0;
    oublieObjetPointé();
}

// Zoom plus, zoom moins : la commande de dessin en cours reste armée ; les clics sont
// pris par le canevas.
void CommandesBarre::zoom(int index)
{
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    éd.ModeCurseur = index == ZoomPlus ? 102 : 103;
    éd.SélectionCourante.clear();
    éd.EtapeCoupeEtend = 0;
    redessine();
    écritAide(index);
}

// Aimants : 1 extrémité, 2 milieu, 3 perpendiculaire, 4 point quelconque, 5 intersection.
// La commande de dessin en cours reste armée.
void CommandesBarre::aimant(int index)
{
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    éd.ModeAimant = qint16(index - 13);
    m_fenêtre.état.aimantEnGras = true;
    éd.ModeCurseur = 105;
}

// Le bout du tube en cours de tracé est-il dans une pièce ? Oui : le tracé de
// l'enveloppe de la boucle commence.
void CommandesBarre::tubeDansLocal()
{
    ModèlePlan& plan = m_fenêtre.étude.plan;
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    const VuePlan& vue = plan.vue;
    const int k = plan.IndiceObjetEnCours();

    const QList<double> finsX = LitListeCoordonnées(plan.ObjetX2[k].texte());
    const QList<double> finsY = LitListeCoordonnées(plan.ObjetY2[k].texte());
    if (finsX.isEmpty() || finsY.isEmpty()) {
        m_fenêtre.messages.information(MessagesTubeDansLocal::SansSegment(), IcôneMessage::Exclamation,
                                       MessagesTubeDansLocal::Titre());
        return;
    }
    // Les sommets et le point en unités du canevas, au nombre entier le plus proche.
    const auto entier = [](double v) { return int(ArrondiPair(v)); };
    const QPoint bout(entier(vue.canevasX(finsX.last())), entier(vue.canevasY(finsY.last())));

    éd.PointDansSurface = 0;
    for (int i = 1; i <= k; ++i) {
        if (plan.ObjetPrimitive[i].texte() != Primitives::PolyLigne
            || plan.ObjetType[i].texte() != TypesObjets::Surface)
            continue;
        const QList<double> xs = LitListeCoordonnées(plan.ObjetX1[i].texte());
        const QList<double> ys = LitListeCoordonnées(plan.ObjetY1[i].texte());
        QList<QPoint>& région = plan.travail.PointsRégion;
        région.clear();
        for (qsizetype j = 0; j < std::min(xs.size(), ys.size()); ++j)
            région.append(QPoint(entier(vue.canevasX(xs[j])), entier(vue.canevasY(ys[j]))));
        if (PointDansRégion(région, bout)) {
            éd.PointDansSurface = -1;
            break;
        }
    }

    if (éd.PointDansSurface == -1) {
        plan.travail.TraceEnveloppe = -1;
        écritAide(TubeDansLocal);
        m_fenêtre.GestionCommandesEteint(TubeDansLocal);
        plan.IndiceMémorisé = 0;
    } else {
        m_fenêtre.messages.information(MessagesTubeDansLocal::HorsSurface(), IcôneMessage::Critique,
                                       MessagesTubeDansLocal::Titre());
        plan.travail.TraceEnveloppe = 0;
    }
}

void CommandesBarre::déplacementVue()
{
    ÉtatÉditeur& éd = m_fenêtre.état.éditeur;
    éd.ModeCurseur = 106;
    éd.EtatDéplacementVue = 1;
    éd.EtapeCoupeEtend = 0;
    écritAide(DéplacementVue);
    m_fenêtre.GestionCommandesEteint(DéplacementVue);
}

void CommandesBarre::échelleFond()
{
    m_fenêtre.ArrêteCommande();
    m_fenêtre.étude.plan.communs.ModeEchelle = -1;
    m_fenêtres->montreÉchelleFond();
    m_fenêtre.GestionCommandesAllume();
}

void CommandesBarre::importeImage()
{
    m_fenêtres->ImportImage();
    m_fenêtre.GestionCommandesAllume();
}

// Une page, le plan tel que le canevas le montre.
void CommandesBarre::imprime()
{
    FenêtrePrincipale& f = m_fenêtre;
    m_fenêtres->imprimePlan(
        [&f](SurfaceDessin& page) { return DessinePlanCommeLeCanevas(f.étude.plan, f.état, page); });
}

void CommandesBarre::effaceImage()
{
    m_fenêtre.étude.plan.CheminImageFond.clear();
    m_fenêtre.état.boutonsBarreActifs[ÉchelleFond] = false;
    redessine();
}
