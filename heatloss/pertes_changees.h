#pragma once
// Ce qu'un geste sur une pièce fait à la perte des autres. Effacée, ou mise à une autre
// température, une pièce change la perte de celles dont une paroi est en face d'elle, qu'elle
// entoure ou dans lesquelles elle est tracée, dont le sol recouvre le sien : chacune de
// celles-là l'apprend, avec sa perte d'avant et celle de maintenant, et ce qui l'a changée.
// Rien ne change en silence dans une autre feuille que celle qu'on regarde.
//
// - Tracer une pièce, déplacer un mur, sont des dessins ordinaires : ils ne disent rien ici
//   (ce qu'ils font passer d'une pièce à l'autre se dit ailleurs, heatloss/baies_comptees.h).
// - La pièce qu'on a effacée ou changée n'apprend rien : on vient de le faire.
// - Une pièce que le relevé des pièces en face effacées nomme déjà, avec ses deux pertes
//   (`PiècesEnFaceEffacées`), n'est pas nommée deux fois.
// - Une perte qui n'est pas écrite, avant ou maintenant (sans site, un nombre illisible),
//   ne se compare pas : ce qui manque se dit par ailleurs.

#include "heatloss/baies_comptees.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// Les pièces de `après` dont la perte n'est plus celle d'`avant`, quand une pièce d'`avant` a
// été effacée depuis ou que la température d'une pièce a changé ; sauf `déjàDites`. `indice` :
// l'indice nouveau d'un objet d'`avant` (`NouveauxIndices`).
QStringList PertesChangées(const RelevéBaies& avant, const RelevéBaies& après, const std::function<int(int)>& indice,
                           const QSet<int>& déjàDites);

namespace TextesPertes {
// « La pièce « Séjour » perd maintenant 1 794 W au lieu de 1 832 W, depuis l'effacement de la
// pièce « Chambre ». » : `effacées` les noms des pièces effacées, `changées` les pièces dont
// la température a changé, chacune avec sa température d'avant et de maintenant.
struct TempératureChangée {
    QString nom, avant, après;
};
QString PerteChangée(const QString& nom, const QString& avant, const QString& après, const QStringList& effacées,
                     const QList<TempératureChangée>& changées);
} // namespace TextesPertes
