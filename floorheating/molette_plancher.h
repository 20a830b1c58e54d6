#pragma once
// Défilement de la feuille des couches à la molette : trois lignes par cran quand elles
// tiennent dans la grille, sinon une, sinon rien. Les rotations de la molette arrivent
// en huitièmes de degré ; elles sont additionnées et chaque tranche de 120 fait un cran.

// Nouvelle ligne du haut pour un cran : s = +1 vers l'avant (loin de l'utilisateur), −1
// vers l'arrière ; T la ligne du haut, R le nombre de lignes de la grille.
inline int LigneHautMolette(int T, int s, int R)
{
    if (0 < T - 3 * s && T - 3 * s < R)
        return T - 3 * s;
    if (0 <= T - s && T - s < R)
        return T - s;
    return T;
}

// Additionne les rotations et rend les crans entiers qu'elles font (signés).
class CransMolette {
public:
    int ajoute(int rotation)
    {
        m_reste += rotation;
        const int crans = m_reste / 120;
        m_reste -= crans * 120;
        return crans;
    }
    void oublie() { m_reste = 0; }

private:
    int m_reste = 0;
};
