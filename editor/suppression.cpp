// Suppression d'un objet du plan par l'éditeur : la touche Suppr, le bouton « Gommer » et
// les boutons de suppression des dialogues des tubes et des pièces y passent.

#include "editor/session_editeur.h"

#include "core/plan_model.h"
#include "editor/port_editeur.h"

bool SessionÉditeur::SupprimeObjet(int z)
{
    const Geste geste(*this);
    if (!m_plan.supprime(z).réussi())
        return false;
    m_port.écritAide(QString::number(m_plan.IndiceObjetEnCours()) + QStringLiteral(" : ") + AideRepos());
    m_port.ArrêteCommande();
    m_plan.ObjetSélectionné = 0;
    // L'objet effacé n'est plus choisi, même quand la commande n'a pu être arrêtée : ses
    // poignées et le bouton « Propriétés » disparaissent avec lui (les objets suivants ont
    // pris sa place et son numéro), et le plan se redessine sans eux.
    oublieSélection();
    m_port.montreBoutonPropriétés(false);
    m_port.montreBarrePartiesParoi(false);
    m_port.Redessine();
    return true;
}
