#include "mainwindow/champs_reglages.h"

#include "identification/champs_piece.h"
#include "mainwindow/reglages.h"

namespace ChampsRéglages {

namespace {

// Le nom d'une valeur par défaut : son libellé, sans le blanc qui le finit.
QString NomDéfaut(int ligne)
{
    for (const LigneDéfaut& l : LignesDéfauts())
        if (l.ligne == ligne)
            return l.libellé.trimmed();
    return {};
}

} // namespace

std::optional<ChampNombre> Défaut(int ligne)
{
    const QString nom = NomDéfaut(ligne);
    const QString température = QStringLiteral("une température");
    const QString tau = QStringLiteral("un coefficient Tau");
    const QString pourcentage = QStringLiteral("un pourcentage");
    switch (ligne) {
    case 1:
        return ChampNombre::Entre(nom, température, -60, 60, QStringLiteral("°C"));
    case 2:
        return ChampNombre::Positif(nom, QStringLiteral("un pas de pose"), 1, QStringLiteral("m"));
    case 3:
    case 4:
    case 5:
    case 6:
        return ChampNombre::Entre(nom, tau, 0, 1);
    case 7:
        // Vide : pas de récupération, comme 0 (le fichier l'écrit vide).
        return ChampNombre::Entre(nom, pourcentage, 0, 100, QStringLiteral("%")).vide(QStringLiteral("aucune"));
    case 9:
        return ChampNombre::Positif(nom, QStringLiteral("une hauteur"), 20, QStringLiteral("m"));
    case 10:
        return ChampNombre::Entre(nom, pourcentage, 0, 100, QStringLiteral("%"));
    case 11:
        return ChampNombre::Entre(nom, température, 0, 60, QStringLiteral("°C"));
    default:
        return std::nullopt;
    }
}

ChampNombre TempératureLocal()
{
    // La température d'une pièce de ce type, que le dialogue des pièces prend telle quelle.
    ChampNombre c = ChampsPièce::Température();
    c.nom = QStringLiteral("Liste de locaux, °C");
    return c.vide(QStringLiteral("la pièce garde sa température"));
}

ChampNombre Distance(int i)
{
    const QString distance = QStringLiteral("une distance");
    switch (i) {
    case 0:
        return ChampNombre::Entre(QStringLiteral("Distance d'une paroi extérieure (m)"), distance, 0, 9.99,
                                  QStringLiteral("m"));
    case 1:
        return ChampNombre::Entre(QStringLiteral("Distance d'une paroi intérieure (m)"), distance, 0, 9.99,
                                  QStringLiteral("m"));
    case 2:
        return ChampNombre::Positif(QStringLiteral("Rayon de courbure (m)"), QStringLiteral("un rayon de courbure"), 1,
                                    QStringLiteral("m"));
    default:
        return ChampNombre::Entre(QStringLiteral("Longueur du sol au collecteur (m)"), QStringLiteral("une longueur"),
                                  0, 20, QStringLiteral("m"));
    }
}

} // namespace ChampsRéglages
