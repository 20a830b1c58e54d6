// Le clic de sélection, quand aucune commande de dessin n'est armée (`Picture2Clique`) :
// la ligne, le segment d'une polyligne ou la pièce sous le clic devient la sélection, avec
// ses poignées et son texte d'aide. Et le surlignage d'un segment de polyligne touché par
// la recherche de l'aimant.
//
// La sélection est gardée structurée (objet, segment, extrémités dans le plan) ; c'est
// elle que la touche Suppr efface.

#include "editor/session_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/port_editeur.h"
#include "editor/segments_plan.h"
#include "editor/stylos_plan.h"

namespace {

// Poignées d'un segment touché : carrés de 200 × 200 pleins de la couleur 128.
constexpr double DemiPoignée = 100;
constexpr Couleur CouleurPoignéeTouchée = 128;

void Poignée(SurfaceDessin& s, double x, double y)
{
    s.styleRemplissage = StyleRemplissage::Plein;
    s.couleurRemplissage = CouleurPoignéeTouchée;
    s.boîte(x - DemiPoignée, y - DemiPoignée, x + DemiPoignée, y + DemiPoignée, CouleurPoignéeTouchée, true);
}

} // namespace

void SessionÉditeur::surligneSegment(const ObjetSousPoint& t)
{
    ÉtatÉditeur& é = m_état;
    const ModèlePlan& plan = m_plan;
    const int k = t.indice;
    é.SurfaceSélectionnée = qint16(k);
    if (SurfaceDessin* s = suivi()) {
        const VuePlan& vue = plan.vue;
        const Couleur couleur = CouleurOuDéfaut(plan.ObjetCouleur.at(k).nombre(), Couleurs::Noir);
        for (const QLineF& l : SegmentsPolyligne(plan, k))
            s->ligne(vue.canevasX(l.x1()), vue.canevasY(l.y1()), vue.canevasX(l.x2()), vue.canevasY(l.y2()), couleur);
        s->épaisseur = 1;
        s->styleTrait = StyleTrait::Tirets;
        s->styleRemplissage = StyleRemplissage::Transparent;
        Poignée(*s, t.canevas.x1, t.canevas.y1);
        Poignée(*s, t.canevas.x2, t.canevas.y2);
        SélectionTrait(*s, plan.ObjetFamille.at(k));
    }
    é.SegmentSélectionnéX1 = t.canevas.x1;
    é.SegmentSélectionnéY1 = t.canevas.y1;
    é.SegmentSélectionnéX2 = t.canevas.x2;
    é.SegmentSélectionnéY2 = t.canevas.y2;
    é.sélection = SélectionSegment(k, t.segment, t.débutPlan, t.finPlan);
    m_plan.ObjetSélectionné = qint16(k);
    é.focus = FocusÉditeur::Canevas;
    if (plan.ObjetFamille.at(k) == TypesObjets::Surface) {
        m_plan.copieCourant(k);
        QString pièce = plan.ObjetPièce.at(k);
        if (!pièce.isEmpty() && RemplaceChamp(pièce, 2, QString::number(t.segment)))
            m_plan.ObjetPièce[k] = pièce;
    } else {
        m_propriétés.fixeTexte(8, 0, QStringLiteral("Longueur (m) : "));
        m_propriétés.fixeTexte(9, 0, QString());
        m_propriétés.fixeTexte(9, 1, QString());
    }
    m_plan.drapeaux.EtatTraitement = 0;
}

void SessionÉditeur::Picture2Clique(double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const ModèlePlan& plan = m_plan;
    é.SurfaceSélectionnée = -1;
    GardeDrapeau occupation(m_plan.drapeaux.EtatTraitement, 1, 0);
    // Les étapes des commandes de modification sont l'affaire de ces commandes.
    if (c.EtapeDéplacement >= 2 || c.EtapeRotation == 2 || c.IndicePremierClic != 0)
        return;

    const VuePlan& vue = plan.vue;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        const QString primitive = plan.ObjetPrimitive.at(k).texte();
        const QString type = plan.ObjetType.at(k).texte();
        if (primitive == Primitives::Ligne) {
            const QPointF a(plan.ObjetX1.at(k).nombre(), plan.ObjetY1.at(k).nombre());
            const QPointF b(plan.ObjetX2.at(k).nombre(), plan.ObjetY2.at(k).nombre());
            const SegmentCanevas s{vue.canevasX(a.x()), vue.canevasY(a.y()), vue.canevasX(b.x()), vue.canevasY(b.y())};
            if (!SegmentTouché(X, Y, s, ToléranceTouche::MargePolyligne, ToléranceTouche::DistancePolyligne))
                continue;
            // Une ligne choisie : ses poignées, le texte d'aide, la gomme offerte.
            m_port.montreBoutonPropriétés(true);
            m_plan.ObjetSélectionné = qint16(k);
            QString nom = type;
            if (type == TypesObjets::MurExtérieur)
                nom = QStringLiteral("Paroi ext.");
            else if (type == TypesObjets::Cloison)
                nom = QStringLiteral("Paroi int.");
            const bool paroi = type == TypesObjets::MurExtérieur || type == TypesObjets::Cloison;
            m_port.écritAide(QStringLiteral("Elément sélectionné : ") + nom + QStringLiteral(" (") + QString::number(k)
                             + QStringLiteral(")")
                             + (paroi ? QStringLiteral(". Touche Tab pour changer mur extérieur en mur intérieur ou "
                                                       "inversement. Commande \"Propriétés\" pour afficher les "
                                                       "caractéristique et les modifier.")
                                      : QStringLiteral("."))
                             + QStringLiteral("\r\nClique droit pour annuler la sélection."));
            é.sélection = SélectionSegment(k, 0, a, b);
            m_port.activeBouton(BoutonBarre::Gommer, true);
            é.IndiceObjetPointé = qint16(k);
            m_plan.travail.PointCliquéX = float(X);
            m_plan.travail.PointCliquéY = float(Y);
            m_plan.drapeaux.EtatTraitement = 0;
            Redessine();
            return;
        }
        if (primitive != Primitives::PolyLigne)
            continue;
        if (type == TypesObjets::Surface) {
            ChercheSurface(X, Y);
            if (é.PointDansSurface == -1) {
                // Une pièce choisie par un clic dedans.
                const int r = plan.ObjetSélectionné;
                é.sélection = SélectionPlan{};
                é.sélection.genre = SélectionPlan::Genre::Pièce;
                é.sélection.objet = r;
                é.IndiceObjetPointé = qint16(r);
                m_plan.travail.PointCliquéX = float(X);
                m_plan.travail.PointCliquéY = float(Y);
                m_port.montreBoutonPropriétés(true);
                m_port.écritAide(QStringLiteral("Elément sélectionné : Surface. Cliquer sur la commande \"Propriété\" "
                                                "pour afficher ses caractéristiques ou pour l'effacer.\r\n"
                                                "Clique droit pour annuler la commande.  Touche \"Tab\" du clavier "
                                                "pour sélectionner un autre objet situé dans la surface, sous le "
                                                "curseur de la souris."));
                m_plan.drapeaux.EtatTraitement = 0;
                Redessine();
                return;
            }
        }
        const QList<QLineF> segments = SegmentsPolyligne(plan, k);
        for (qsizetype i = 0; i < segments.size(); ++i) {
            const QLineF& l = segments[i];
            const SegmentCanevas s{vue.canevasX(l.x1()), vue.canevasY(l.y1()), vue.canevasX(l.x2()),
                                   vue.canevasY(l.y2())};
            if (!SegmentTouché(X, Y, s, ToléranceTouche::MargePolyligne, ToléranceTouche::DistancePolyligne))
                continue;
            é.SurfaceSélectionnée = qint16(k);
            m_port.écritAide(QStringLiteral("Elément sélectionné : ") + type + QStringLiteral(" ; Tronçon : ")
                             + QString::number(i + 1) + QStringLiteral("\r\n"));
            // Seul un tube qui a son enregistrement de boucle est choisi ; les autres
            // polylignes ne sont que nommées, et l'objet suivant sous le clic peut l'être.
            if (type != TypesObjets::Tube || plan.ObjetBoucle.at(k).isEmpty())
                break;
            é.IndiceObjetPointé = qint16(k);
            é.sélection = SélectionSegment(k, int(i) + 1, l.p1(), l.p2());
            é.SegmentSélectionnéX1 = s.x1;
            é.SegmentSélectionnéY1 = s.y1;
            é.SegmentSélectionnéX2 = s.x2;
            é.SegmentSélectionnéY2 = s.y2;
            m_plan.ObjetSélectionné = qint16(k);
            é.focus = FocusÉditeur::Canevas;
            m_port.activeBouton(BoutonBarre::Gommer, false);
            m_plan.drapeaux.EtatTraitement = 0;
            Redessine();
            return;
        }
    }
}
