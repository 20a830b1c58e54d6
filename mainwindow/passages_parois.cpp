#include "mainwindow/passages_parois.h"

#include "core/messages.h"
#include "core/nombres.h"
#include "heatloss/listes_parois_projet.h"
#include "heatloss/types_gardes.h"
#include "mainwindow/etude.h"
#include "walls/bibliotheque_projet.h"

PassagesParoisÉtude::PassagesParoisÉtude(Etude& étude, Messages& messages) : m_étude(étude), m_messages(messages) {}

void PassagesParoisÉtude::rechargeListesProjet(const QString& chemin)
{
    ServicesListesProjet services{m_messages, m_étude.plan.drapeaux};
    if (BibliothèqueChargerFichier(m_étude.déperditions, chemin, services))
        suitLesTypesRemplacés();
}

void PassagesParoisÉtude::transfèreVersProjet(FeuilleU& feuille)
{
    ParoisDuProjet& parois = m_étude.déperditions.parois;
    const QStringList avant = TextesDesListes(parois);
    ServicesListesProjet services{m_messages, m_étude.plan.drapeaux};
    TransfertParoisProjet(m_étude.déperditions, feuille, services);
    // Les types que la bibliothèque du projet n'a plus (ni sous un autre U, que le plan
    // prend sous son nouveau texte) : les murs et les pièces qui les prennent les gardent, et
    // la personne l'apprend.
    const QStringList après = TextesDesListes(parois);
    QStringList retirés;
    for (const QString& t : avant)
        if (!après.contains(t) && TexteAprèsRemplacement(t, parois.typesRemplacés) == t && !retirés.contains(t))
            retirés << t;
    suitLesTypesRemplacés();
    if (const QString message = MessageTypesGardés(m_étude.plan, retirés); !message.isEmpty())
        m_messages.information(message, IcôneMessage::Exclamation, QStringLiteral("Vestrane."));
}

bool PassagesParoisÉtude::litBibliothèqueProjet(FeuilleU& feuille)
{
    RemplitFeuilleDuProjet(feuille, m_étude.déperditions.FeuilleParoisProjet());
    return true;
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
