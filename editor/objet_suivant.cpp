// La touche Tab sur le canevas (`ChercheObjetSuivant`) : le choix passe à l'objet suivant
// sous le point du dernier clic, pièce, tube ou texte. Chaque objet sous le point est atteint
// tour à tour, de même type ou non, le tube qui n'a pas encore d'enregistrement de boucle
// compris ; après le dernier objet du plan, le passage reprend au premier, jusqu'à revenir
// à l'objet choisi.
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
    // Les objets du plan vont de 1 à `IndiceObjetEnCours` − 1 (le dernier emplacement est
    // celui de l'objet en construction).
    const int nombre = plan.IndiceObjetEnCours() - 1;
    if (nombre < 1)
        return;
    const int départ = indice < 1 || indice > nombre ? 1 : indice;
    for (int n = 0; n < nombre; ++n) {
        const int a = 1 + (départ - 1 + n) % nombre;
        const QString primitive = plan.ObjetPrimitive.at(a).texte();
        const QString type = plan.ObjetType.at(a).texte();
        if (primitive == Primitives::PolyLigne && type == TypesObjets::Surface) {
            if (!pièceContient(a, X, Y))
                continue;
            double x = X, y = Y;
            {
                GardeDrapeau recherche(m_plan.drapeaux.RechercheSurfaceEnCours, 1, 0);
                montrePièce(a, x, y);
            }
            // La bande d'aide nomme la pièce atteinte, comme le clic qui la choisit.
            pièceChoisie(a, X, Y, true);
            m_plan.drapeaux.EtatTraitement = 0;
            return;
        }
        if (primitive == Primitives::PolyLigne && type == TypesObjets::Tube) {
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
            if (c.EtapeDéplacement == 0 && c.EtapeCoupeEtend == 0) {
                choisitSegment(a, segment, l);
                // « Propriétés » ouvre le dialogue du tube, comme après le clic qui le choisit.
                m_port.montreBoutonPropriétés(true);
            }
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
            m_port.montreBoutonPropriétés(true);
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
