#pragma once
// Drapeaux de traitement : la seule protection contre la réentrance des gestionnaires
// d'événements. Un gestionnaire que les changements du programme lui-même déclencheraient
// les teste et rend la main.
//
// On les pose avec `GardeDrapeau`, qui rend au drapeau sa valeur à la sortie de la
// portée, quelle que soit la sortie (retour anticipé, exception).

#include <QtGlobal>

struct DrapeauxTraitement {
    // 0 au repos ; 1 le programme change lui-même des contrôles ou des données ; 2 retour
    // d'une sous-fenêtre (attendu par la fenêtre des parois) ; 3 pris seulement par
    // l'écriture des lignes restantes de déperdition d'une pièce.
    qint16 EtatTraitement = 0;
    // Garde à un coup : le prochain gestionnaire qui le trouve à 1 le remet à 0 et ne
    // fait rien d'autre. La fenêtre des pièces seule s'en sert aussi avec la valeur 2.
    qint16 IgnoreEvénement = 0;
    // 1 pendant la recherche de la pièce sous un point : le survol du canevas attend.
    qint16 RechercheSurfaceEnCours = 0;
    // 1 pendant le remplissage des enregistrements et des contrôles : aucun recalcul.
    qint16 RemplissageEnCours = 0;

    // Prend un coup de `IgnoreEvénement` : vrai (et le drapeau remis à 0) s'il était
    // levé, l'événement étant alors absorbé.
    bool absorbeÉvénement()
    {
        if (IgnoreEvénement == 0)
            return false;
        IgnoreEvénement = 0;
        return true;
    }
};

// Pose un drapeau pour la durée d'une portée. À la sortie, le drapeau reprend sa valeur
// d'avant, ou la valeur de sortie donnée (un traitement qui remet `EtatTraitement` à 0
// en partant, même s'il l'a trouvé à 1).
class [[nodiscard]] GardeDrapeau {
public:
    GardeDrapeau(qint16& drapeau, qint16 valeur)
        : m_drapeau(drapeau), m_sortie(drapeau)
    {
        m_drapeau = valeur;
    }
    GardeDrapeau(qint16& drapeau, qint16 valeur, qint16 valeurSortie)
        : m_drapeau(drapeau), m_sortie(valeurSortie)
    {
        m_drapeau = valeur;
    }
    ~GardeDrapeau() { m_drapeau = m_sortie; }

    GardeDrapeau(const GardeDrapeau&) = delete;
    GardeDrapeau& operator=(const GardeDrapeau&) = delete;

private:
    qint16& m_drapeau;
    qint16 m_sortie;
};
