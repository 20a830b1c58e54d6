#pragma once
// Une feuille U d'essai (14 colonnes, 3 lignes fixes) avec des blocs de paroi posés ligne
// par ligne : ligne de type, couches, ligne d'entrée, ligne des résultats.

#include "condensation/bloc_paroi.h"
#include "core/grille.h"

#include <QList>
#include <QString>

struct CoucheEssai {
    QString désignation;
    QString épaisseur;
    QString résistance;
    QString matériau;
};

inline Grille FeuilleUVide(int lignes = 40)
{
    Grille g(lignes, 14, 3, 0);
    return g;
}

// Pose un bloc à partir de `début` ; rend la ligne de la résistance d'entrée.
inline int PoseBloc(Grille& g, int début, const QString& Rse, const QList<CoucheEssai>& couches, const QString& Rsi,
                    const QString& nom = QStringLiteral("Mur béton isolé"),
                    const QString& libelléSortie = QStringLiteral("Résistance de sortie mur extérieur"))
{
    g.fixeTexte(début, ColonneFeuilleU::Désignation, nom);
    g.fixeTexte(début, ColonneFeuilleU::Libellé, libelléSortie);
    g.fixeTexte(début, ColonneFeuilleU::Résistance, Rse);
    int l = début + 1;
    for (const CoucheEssai& c : couches) {
        g.fixeTexte(l, ColonneFeuilleU::Libellé, c.désignation);
        g.fixeTexte(l, ColonneFeuilleU::Épaisseur, c.épaisseur);
        g.fixeTexte(l, ColonneFeuilleU::Résistance, c.résistance);
        g.fixeTexte(l, ColonneFeuilleU::DonnéesMatériau, c.matériau);
        ++l;
    }
    g.fixeTexte(l, ColonneFeuilleU::Libellé, QStringLiteral("Résistance d'entrée mur extérieur"));
    g.fixeTexte(l, ColonneFeuilleU::Résistance, Rsi);
    g.fixeTexte(l + 1, ColonneFeuilleU::Libellé, QStringLiteral("Déphasage thermique de la paroi : 8 h 12 mn"));
    return l;
}

// Le bloc de l'exemple : isolant 0,10 m (R 2,5, µ 1) à l'extérieur, béton 0,20 m (R 0,10,
// µ 80) à l'intérieur, Rse 0,04, Rsi 0,13.
inline QList<CoucheEssai> CouchesExemple()
{
    return {{QStringLiteral("Laine minérale"), QStringLiteral("0.10"), QStringLiteral("2.5"), QStringLiteral("30£1030£1£")},
            {QStringLiteral("Béton plein"), QStringLiteral("0.20"), QStringLiteral("0.10"), QStringLiteral("2300£1000£80£")}};
}
