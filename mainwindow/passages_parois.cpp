#include "mainwindow/passages_parois.h"

#include "core/nombres.h"
#include "heatloss/listes_parois_projet.h"
#include "mainwindow/etude.h"
#include "walls/bibliotheque_projet.h"

PassagesParoisÉtude::PassagesParoisÉtude(Etude& étude, Messages& messages, QString cheminBibliothèque)
    : m_étude(étude), m_messages(messages), m_chemin(std::move(cheminBibliothèque))
{
}

void PassagesParoisÉtude::rechargeListesProjet()
{
    ServicesListesProjet services{m_messages, m_étude.plan.drapeaux};
    if (BibliothèqueChargerFichier(m_étude.déperditions, m_chemin, services))
        suitLesTypesRemplacés();
}

void PassagesParoisÉtude::transfèreVersProjet(FeuilleU& feuille)
{
    ServicesListesProjet services{m_messages, m_étude.plan.drapeaux};
    TransfertParoisProjet(m_étude.déperditions, feuille, services);
    suitLesTypesRemplacés();
}

void PassagesParoisÉtude::litBibliothèqueProjet(FeuilleU& feuille)
{
    RemplitFeuilleDuProjet(feuille, m_étude.déperditions.FeuilleParoisProjet());
}

void PassagesParoisÉtude::suitLesTypesRemplacés()
{
    const QList<TypeRemplacé>& remplacés = m_étude.déperditions.parois.typesRemplacés;
    if (remplacés.isEmpty())
        return;
    RemplaceTypesDansLePlan(m_étude.plan, remplacés);
    if (m_typesRemplacés)
        m_typesRemplacés();
}

qint16 PassagesParoisÉtude::altitudeSite() const
{
    // L'altitude de la ligne 5 de la feuille des déperditions : celle de la commune choisie,
    // ou celle que l'utilisateur y a tapée, arrondie au mètre (la moitié au pair) ; vide ou
    // blanche sans site, d'où 0.
    return EnEntier16(ValeurNumérique(m_étude.déperditions.altitude())).value_or(0);
}
