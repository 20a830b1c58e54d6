#include "mainwindow/champs_reglages.h"

#include "heatloss/champs_piece.h"
#include "mainwindow/reglages.h"

namespace ChampsRéglages {

std::optional<ChampNombre> Défaut(int ligne)
{
    // Une seule plage par valeur : celle que « Valider » applique (`LignesDéfauts`), dite
    // dès la saisie ; et la précision de son masque (« ## » : un nombre entier ; « 0.00 » :
    // deux décimales au plus), pour que « Valider » écrive le nombre accepté sans l'arrondir.
    const LigneDéfaut* l = LigneDéfautDe(ligne);
    if (!l)
        return std::nullopt;
    const bool entier = l->entière();
    QString genre, unité;
    switch (ligne) {
    case 1:
    case 11:
        genre = QStringLiteral("une température en degrés entiers");
        unité = QStringLiteral("°C");
        break;
    case 2:
        genre = QStringLiteral("un pas de pose");
        unité = QStringLiteral("m");
        break;
    case 7:
        genre = QStringLiteral("un pourcentage entier");
        unité = QStringLiteral("%");
        break;
    case 9:
        genre = QStringLiteral("une hauteur");
        unité = QStringLiteral("m");
        break;
    case 10:
        genre = QStringLiteral("un pourcentage");
        unité = QStringLiteral("%");
        break;
    default:
        genre = QStringLiteral("un coefficient Tau");
        break;
    }
    ChampNombre c = ChampNombre::Entre(l->libellé.trimmed(), genre, l->mini, l->maxi, unité);
    if (entier)
        c.entiers();
    else
        c.décimales(2);
    // Vide : pas de récupération, comme 0 (le fichier l'écrit vide).
    if (ligne == ValeursDéfaut::LigneRécupération)
        c.vide(QStringLiteral("aucune"));
    return c;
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
    // Les distances aux parois sont celles que prennent les côtés des pièces, que leur
    // enregistrement garde à deux décimales, sous 10 m.
    const QString distance = QStringLiteral("une distance");
    switch (i) {
    case 0:
        return ChampNombre::Entre(QStringLiteral("Distance d'une paroi extérieure (m)"), distance, 0, 9.99,
                                  QStringLiteral("m"))
            .décimales(2);
    case 1:
        return ChampNombre::Entre(QStringLiteral("Distance d'une paroi intérieure (m)"), distance, 0, 9.99,
                                  QStringLiteral("m"))
            .décimales(2);
    case 2:
        return ChampNombre::Positif(QStringLiteral("Rayon de courbure (m)"), QStringLiteral("un rayon de courbure"), 1,
                                    QStringLiteral("m"));
    default:
        return ChampNombre::Entre(QStringLiteral("Longueur du sol au collecteur (m)"), QStringLiteral("une longueur"),
                                  0, 20, QStringLiteral("m"));
    }
}

} // namespace ChampsRéglages
