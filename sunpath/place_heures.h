#pragma once
// Place des heures du diagramme solaire : aucune ligne du diagramme ne passe sur une heure,
// ni les masques, ni les cercles de hauteur, ni les diamètres et les pointillés de la rose,
// ni les courses des mois, ni les lignes des heures ; une heure ne couvre aucun autre texte
// (libellés de la rose, étiquettes du site, heures déjà placées) et reste dans la partie
// visible de l'image.
//
// Ce qui est déjà tracé est reporté sur une carte des pixels occupés, chaque ligne élargie
// d'un pixel de chaque côté de son épaisseur ; une heure y occupe ce que couvre son encre.
// 1. Elle garde sa place d'origine (son coin à une demi-largeur mesurée à gauche et
//    au-dessus du bout de juin de sa ligne) quand elle y est libre.
// 2. Sinon son encre va à la place libre la plus proche de ce bout, en tournant autour de
//    lui à partir du prolongement de sa ligne, pourvu qu'elle reste près de lui (à moins de
//    trois hauteurs de son encre) et plus près de lui que du bout de toute autre ligne des
//    heures : une heure ne se lit jamais au bout d'une autre ligne.
// 3. Sinon (le zénith, où les diamètres de la rose et les cercles serrés ne laissent aucune
//    place), elle s'écrit à la place la plus proche de sa place d'origine où elle ne couvre
//    aucun texte, sur une plaque de la couleur du fond qui cache les lignes sous elle.
//
#include "sunpath/liste_affichage.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <utility>
#include <vector>

class MesureTextes;

class PlaceHeures {
public:
    // `tracé` : tout ce qui est déjà dessiné, dans l'image de `largeur` × `hauteur` pixels
    // dont les `hauteurCachée` pixels du bas sont couverts (la barre de l'orientation).
    PlaceHeures(double largeur, double hauteur, double hauteurCachée, const ListeAffichage& tracé,
                const MesureTextes& mesure);

    // Un texte posé à côté de l'image (une étiquette du site) : aucune heure ne le couvre.
    void ajouteBoîte(const QRectF& boîte);

    // Les bouts de toutes les lignes des heures, du côté où leurs heures s'écrivent.
    void fixeBouts(QList<PointDessin> bouts) { m_bouts = std::move(bouts); }

    struct Place {
        PointDessin coin;            // coin haut gauche du texte
        std::optional<QRectF> plaque; // la plaque sous le texte, quand il lui en faut une
    };
    // La place de l'heure dont l'encre couvre `encre` depuis son coin et dont la ligne finit
    // en `bout` (un des bouts donnés) après être passée par `avant` ; `coinOrigine` est sa
    // place d'origine. L'heure (et sa plaque) compte ensuite pour les suivantes.
    Place place(const QRectF& encre, PointDessin bout, PointDessin avant, PointDessin coinOrigine);

    // La boîte est-elle dans la partie visible de l'image, sur aucune ligne, sur aucun texte ?
    bool libre(const QRectF& boîte) const;

private:
    void marqueSegment(PointDessin a, PointDessin b, double marge);
    void marqueCercle(PointDessin centre, double rayon, double marge);
    void marqueBoîte(const QRectF& boîte);
    void marquePoint(double x, double y, double marge);
    void cumule();
    long long occupés(int x0, int y0, int x1, int y1) const;
    bool visible(const QRectF& boîte) const;
    bool surUnTexte(const QRectF& boîte) const;
    bool plusPrèsDAutreBout(QPointF point, PointDessin bout) const;
    // Le premier coin, en tournant autour de `centre` à partir de l'angle `a0` et jusqu'à
    // `rayon`, où l'encre (ou sa plaque) satisfait `accepte` ; rien sinon.
    template <typename Accepte>
    std::optional<PointDessin> cherche(const QRectF& encre, QPointF centre, double a0, double rayon,
                                       Accepte accepte) const;

    int m_largeur = 0;
    int m_hauteur = 0;
    double m_basVisible = 0;
    std::vector<unsigned char> m_occupé;
    std::vector<long long> m_cumul; // (largeur + 1) × (hauteur + 1)
    QList<QRectF> m_boîtes;         // textes ajoutés et heures placées, élargis d'un pixel
    QList<PointDessin> m_bouts;
};
