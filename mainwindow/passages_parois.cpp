#include "mainwindow/passages_parois.h"

#include "heatloss/listes_parois_projet.h"
#include "mainwindow/etude.h"

PassagesParoisÉtude::PassagesParoisÉtude(Etude& étude, Messages& messages, QString cheminBibliothèque)
    : m_étude(étude), m_messages(messages), m_chemin(std::move(cheminBibliothèque))
{
}

void PassagesParoisÉtude::rechargeListesProjet()
{
    ServicesListesProjet services{m_messages, m_étude.plan.drapeaux};
    BibliothèqueChargerFichier(m_étude.déperditions, m_chemin, services);
}

void PassagesParoisÉtude::transfèreVersProjet(FeuilleU& feuille)
{
    ServicesListesProjet services{m_messages, m_étude.plan.drapeaux};
    TransfertParoisProjet(m_étude.déperditions, feuille, services);
}
