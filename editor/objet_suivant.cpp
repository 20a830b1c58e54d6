// La touche Tab sur le canevas (`ChercheObjetSuivant`) : le choix passe à l'objet suivant
// sous le dernier point pris, d'un autre type que l'objet choisi (pièce, tube ou texte).
//
// Une surface n'est prise que si elle contient elle-même le point : la pièce montrée, sa
// copie de travail, sa feuille et l'objet choisi sont ceux de la surface trouvée.

#include "editor/session_editeur.h"

#include "core/drapeaux_traitement.h"
#include "core/genres_objets.h"
#include "core/plan_model.h"
#include "editor/port_editeur.h"

void SessionÉditeur::ChercheObjetSuivant(int indice, double X, double Y)
{
    ÉtatÉditeur& é = m_état;
    CommandeEnCours& c = é.commande;
    const ModèlePlan& plan = m_plan;
    if (indice < 1 || indice > plan.IndiceObjetEnCours())
        return;
    const QString précédent = plan.ObjetType.at(indice - 1).texte();
    const int borne = plan.IndiceObjetEnCours();
    for (int a = indice; a < borne; ++a) {
        const QString primitive = plan.ObjetPrimitive.at(a).texte();
        const QString type = plan.ObjetType.at(a).texte();
        if (primitive == Primitives::PolyLigne && type == TypesObjets::Surface && type != précédent) {
            if (!pièceContient(a, X, Y))
                continue;
            double x = X, y = Y;
            {
                GardeDrapeau recherche(m_plan.drapeaux.RechercheSurfaceEnCours, 1, 0);
                montrePièce(a, x, y);
            }
            pièceChoisie(a, X, Y, false);
            m_plan.drapeaux.EtatTraitement = 0;
            return;
        }
        if (primitive == Primitives::PolyLigne && type == TypesObjets::Tube && type != précédent) {
            const std::optional<std::pair<int, QLineF>> touché = segmentSous(a, X, Y);
            if (!touché)
                continue;
            const int segment = touché->first;
            const QLineF& l = touché->second;
            é.IndiceObjetPointé = qint16(a);
            m_port.écritAide(QStringLiteral("Élément sélectionné : ") + type + QStringLiteral(" ; Tronçon : ")
                             + QString::number(segment)
                             + QStringLiteral(". Touche \"u\" du clavier pour modifier la boucle.\r\n"
                                              "Clique avec le bouton droit de la souris pour arrêter la commande. "
                                              "Clique sur la commande \"Propriétés\" pour afficher les "
                                              "caractéristiques ou pour effacer la boucle."));
            grilleTube(a, segment, l, true);
            if (c.EtapeDéplacement == 0 && c.EtapeCoupeEtend == 0)
                choisitSegment(a, segment, l);
            é.focus = FocusÉditeur::Canevas;
            m_plan.drapeaux.EtatTraitement = 0;
            m_port.montreBarrePartiesParoi(false);
            Redessine();
            return;
        }
        if (primitive == Primitives::Texte) {
            if (!texteSous(a, X, Y))
                continue;
            grilleTexte(a, true);
            choisitTexte(a, X, Y);
            if (c.EtapeDéplacement == 1)
                déplacementObjetPris(false);
            é.IndiceObjetPointé = qint16(a);
            m_plan.drapeaux.EtatTraitement = 0;
            m_port.montreBarrePartiesParoi(false);
            Redessine();
            return;
        }
    }
}
