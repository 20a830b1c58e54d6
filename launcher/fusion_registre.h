#pragma once
// Deux lanceurs ouverts sur le même registre des études : chacun écrit le fichier à chaque
// case validée, et aucun n'écrit par-dessus ce que l'autre y a mis. Avant d'écrire, un
// lanceur dont le fichier a changé depuis sa dernière lecture ou écriture (la « base »)
// accorde ses lignes avec celles du fichier, étude par étude, une étude étant ses cinq
// textes :
// - une étude de la base que ce lanceur garde telle quelle reste si le fichier la tient
//   encore ; l'autre lanceur l'a supprimée ou modifiée quand le fichier ne la tient plus,
//   et elle part ;
// - une étude que ce lanceur a ajoutée ou modifiée (absente de la base) reste, une seule
//   fois même si l'autre a fait la même ;
// - une étude de la base que ce lanceur a supprimée ou modifiée quitte le fichier ;
// - une étude du fichier absente de la base (ajoutée ou modifiée par l'autre lanceur)
//   vient dans les lignes : à la place de l'étude de même référence qu'elle remplace, sinon
//   juste avant l'étude qui la suit dans le fichier et qui a sa place ici (elle-même, ou sa
//   version modifiée ici, de même référence) ; sans telle étude après elle, sous la
//   dernière étude.
// Deux lanceurs qui modifient la même étude chacun à sa façon laissent donc les deux
// versions : rien de ce qu'une personne a tapé n'est perdu. Une étude tenue plusieurs
// fois compte autant de fois. Les lignes blanches de ce lanceur restent à leur place.

#include <QList>
#include <QStringList>

struct FusionRegistre {
    // Les lignes d'études accordées, blanches comprises, dans leur ordre.
    QList<QStringList> lignes;
    // Pour chaque ligne, l'indice dans `miennes` de la ligne d'où elle vient, ou −1 pour
    // une étude venue du fichier.
    QList<int> origine;
};

// `base` : les études du fichier à la dernière lecture ou écriture de ce lanceur ;
// `miennes` : ses lignes d'études, blanches comprises ; `fichier` : les études que le
// fichier tient maintenant.
FusionRegistre FusionneRegistre(const QList<QStringList>& base, const QList<QStringList>& miennes,
                                const QList<QStringList>& fichier);
